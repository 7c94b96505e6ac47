#include "uikit/CAppMessageBox.h"

#include "platform/kit/VisualManager.h"
#include "uikit/DialogIds.h"
#include "uikit/MessageBoxPlacement.h"
#include "uikit/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <climits>

namespace {

constexpr int kCheckBoxId = 0xFFFE;
constexpr int kCaptionPadding = 10;
constexpr int kWideCaption = 512;
constexpr int kWideButton = 522;
constexpr int kWidenStep = 10;

struct ButtonText
{
    int id;
    const char* text;
};

// Linux has no shared button strings, so the fallbacks are the captions.
constexpr ButtonText kButtonTexts[] = {
    {IDOK, "OK"},        {IDCANCEL, "Cancel"}, {IDABORT, "&Abort"}, {IDRETRY, "&Retry"},         {IDIGNORE, "&Ignore"},
    {IDYES, "&Yes"},     {IDNO, "&No"},        {IDHELP, "&Help"},   {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"},
};

QString withoutMnemonics(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&')
                result += u'&', ++i;
            continue;
        }
        result += text[i];
    }
    return result;
}

QStyle::StandardPixmap iconFor(unsigned iconBits)
{
    switch (iconBits) {
    case MB_ICONERROR: return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case MB_ICONWARNING: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

CAppMessageBox::CAppMessageBox(QWidget* parent, const AppMsgBoxParams& params)
    : CAppDialog(parent)
    , m_params(params)
{
    unsigned iconBits = m_params.style & 0xF0;
    if (iconBits == 0) {
        const unsigned buttons = m_params.style & 0xF;
        if (buttons == MB_OK || buttons == MB_OKCANCEL)
            iconBits = MB_ICONWARNING;
        else if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL)
            iconBits = MB_ICONQUESTION;
    }
    if (iconBits >= MB_ICONERROR && iconBits <= MB_ICONINFORMATION)
        m_icon = style()->standardIcon(iconFor(iconBits), nullptr, this);
    m_caption = m_params.caption.isEmpty() ? QStringLiteral("Error") : m_params.caption;
    m_text = m_params.text;
    m_checkBoxText = m_params.checkBoxText;
    const unsigned defBits = (m_params.style >> 8) & 0xF;
    m_defaultButton = defBits <= 3 ? int(defBits) : -1;
    m_textFlags = Qt::TextWordWrap | Qt::TextExpandTabs | (m_params.style & MB_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
    setWindowTitle(m_caption);
    PreInitDialog();
}

QString CAppMessageBox::ButtonCaption(int id)
{
    for (const auto& entry : kButtonTexts)
        if (entry.id == id)
            return QString::fromLatin1(entry.text);
    return QString();
}

void CAppMessageBox::AddButton(int id, const QString& caption)
{
    auto* button = new QPushButton(caption.isEmpty() ? ButtonCaption(id) : caption, this);
    button->setProperty("commandId", id);
    button->setAutoDefault(false);
    button->setDefault(m_buttons.size() == m_defaultButton);
    int width = m_buttonWidth;
    const int captionWidth = QFontMetrics(button->font()).horizontalAdvance(withoutMnemonics(button->text()));
    if (captionWidth > width - kCaptionPadding)
        width = captionWidth >= kWideCaption ? kWideButton : captionWidth + kCaptionPadding;
    button->setGeometry(m_rowWidth, 0, width, m_buttonHeight);
    m_rowWidth += width + m_buttonGap;
    if (id == IDCANCEL)
        m_closable = true;
    connect(button, &QPushButton::clicked, this, [this, id] { OnButton(id); });
    m_buttons.append(button);
}

void CAppMessageBox::PreInitDialog()
{
    m_messageFont = QApplication::font();
    setFont(m_messageFont);
    // Dialog units from the dialog's font: a quarter of the average character width
    // across, an eighth of the character height down.
    const QFontMetrics dialogMetrics(font());
    const int baseX = (dialogMetrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) + 26) / 52;
    const int baseY = dialogMetrics.height();
    const auto dx = [baseX](int& v) { v = (v * baseX + 2) / 4; };
    const auto dy = [baseY](int& v) { v = (v * baseY + 4) / 8; };
    dx(m_marginLeft), dy(m_marginTop), dx(m_marginRight), dy(m_marginBottom);
    dx(m_iconGap), dy(m_spacing), dx(m_buttonGap), dy(m_checkHeight), dx(m_buttonWidth), dy(m_buttonHeight);

    if (!m_params.ignoreStandardButtons) {
        static const std::vector<std::vector<int>> kSets = {
            {IDOK}, {IDOK, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
            {IDYES, IDNO}, {IDRETRY, IDCANCEL}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}};
        const unsigned set = m_params.style & 0xF;
        if (set < kSets.size())
            for (int id : kSets[set])
                AddButton(id);
        if (m_params.style & MB_HELP)
            AddButton(IDHELP);
    }
    for (size_t i = 0; i < m_params.extraButtonId.size(); ++i)
        if (m_params.extraButtonId[i] != 0)
            AddButton(m_params.extraButtonId[i], m_params.extraButtonText[i]);
    if ((m_params.style & 0xF) == MB_OK && m_buttons.size() == 1)
        m_closable = true;

    const QFontMetrics metrics(m_messageFont);
    const int captionWidth = metrics.horizontalAdvance(m_caption);
    int contentWidth = std::max(m_rowWidth, 2 * captionWidth);

    const bool hasIcon = !m_icon.isNull();
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QScreen* screen = (parentWidget() ? parentWidget()->screen() : nullptr);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int workWidth = screen ? screen->availableGeometry().width() : 1024;
    const int maxTextWidth = workWidth - m_marginLeft - m_marginRight - (hasIcon ? iconSize + m_iconGap : 0);

    QSize listSize;
    if (!m_params.list.isEmpty()) {
        // A proportional font would put each line's columns somewhere else.
        m_listFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        m_listFont.setPointSizeF(m_messageFont.pointSizeF());
        listSize = QFontMetrics(m_listFont)
                       .boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), Qt::TextExpandTabs, m_params.list)
                       .size();
    }

    const int ratio = m_params.showCheckBox ? 5 : 4;
    const int measureFlags = Qt::TextWordWrap | Qt::TextExpandTabs;
    // The text may take the list's width before it wraps.
    int width = std::min(std::max(captionWidth, listSize.width()), maxTextWidth);
    QRect measured;
    do {
        measured = metrics.boundingRect(QRect(0, 0, std::max(width, 1), INT_MAX / 2), measureFlags, m_text);
        if (measured.width() > ratio * measured.height() || measured.width() >= maxTextWidth)
            break;
        width += kWidenStep;
    } while (width < maxTextWidth);
    QRect text(0, 0, measured.width(), measured.height());
    QRect list;
    if (listSize.isValid())
        list = QRect(QPoint(0, text.height() + metrics.lineSpacing() / 2), listSize);
    const QRect block = text.united(list);

    if (m_params.showCheckBox)
        contentWidth = std::max(contentWidth, metrics.horizontalAdvance(withoutMnemonics(m_checkBoxText)) +
                                                  2 * m_checkHeight + (hasIcon ? iconSize : 0));
    QPoint blockAt(0, 0);
    int blockWidth = block.width();
    int blockHeight = block.height();
    if (hasIcon) {
        m_iconRect = QRect(0, 0, iconSize, iconSize);
        blockAt.setX(iconSize + m_iconGap);
        if (block.height() < iconSize)
            blockAt.setY((iconSize - block.height()) / 2);
        blockWidth = blockAt.x() + block.width();
        blockHeight = std::max(block.height(), iconSize);
    }
    contentWidth = std::max(contentWidth, blockWidth);
    if (m_params.style & MB_RIGHT)
        blockAt.setX(contentWidth - block.width());
    text.translate(blockAt);
    if (list.isValid())
        list.translate(blockAt);

    int buttonsTop = blockHeight + m_spacing / 2;
    if (m_params.showCheckBox) {
        const int checkTop = blockHeight + (m_spacing / 2) / 2;
        m_checkBox = new QCheckBox(m_checkBoxText, this);
        m_checkBox->setProperty("commandId", kCheckBoxId);
        m_checkBox->setChecked(m_params.isChecked);
        // The check box starts at the left margin, under the icon.
        m_checkBox->setGeometry(m_marginLeft, m_marginTop + checkTop, contentWidth,
                                std::max(m_checkHeight, m_checkBox->sizeHint().height()));
        buttonsTop = checkTop + m_checkBox->height() + m_spacing / 2;
    }

    m_textRect = text.translated(m_marginLeft, m_marginTop);
    if (list.isValid())
        m_listRect = list.translated(m_marginLeft, m_marginTop);
    m_iconRect.translate(m_marginLeft, m_marginTop);
    const int clientWidth = m_marginLeft + contentWidth + m_marginRight;
    const int rowLeft = (clientWidth - m_rowWidth) / 2;
    QList<QPushButton*> row = m_buttons;
    if (layoutDirection() == Qt::RightToLeft)
        std::reverse(row.begin(), row.end());
    int offset = 0;
    for (QPushButton* button : row) {
        button->move(rowLeft + offset, m_marginTop + buttonsTop);
        offset += button->width() + m_buttonGap;
    }
    setFixedSize(clientWidth, m_marginTop + buttonsTop + m_buttonHeight + m_marginBottom);
}

bool CAppMessageBox::OnInitDialog()
{
    CAppDialog::OnInitDialog();
    PlaceMessageBox(this, parentWidget());
    QApplication::beep();
    if (m_defaultButton >= 0 && m_defaultButton < m_buttons.size()) {
        m_buttons[m_defaultButton]->setFocus();
        return false;
    }
    return true;
}

void CAppMessageBox::DrawMessageText(QPainter& painter)
{
    painter.setFont(m_messageFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(m_textRect, m_textFlags, m_text);
    if (m_listRect.isValid()) {
        painter.setFont(m_listFont);
        painter.drawText(m_listRect, Qt::AlignLeft | Qt::TextExpandTabs, m_params.list);
    }
}

void CAppMessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_icon.isNull())
        m_icon.paint(&painter, m_iconRect);
    DrawMessageText(painter);
    if (m_params.showSeparator && m_checkBox) {
        const int y = m_checkBox->y() - 2;
        painter.fillRect(QRect(m_marginLeft, y, width() - m_marginLeft - m_marginRight, 1),
                         platform::kit::visualManager().colors().shadow);
        painter.fillRect(QRect(m_marginLeft, y + 1, width() - m_marginLeft - m_marginRight, 1),
                         platform::kit::visualManager().colors().window);
    }
}

void CAppMessageBox::OnButton(int id)
{
    if (id == IDHELP) {
        emit helpRequested();
        return;
    }
    if (id == kCheckBoxId || (id == IDCANCEL && !m_closable))
        return;
    if (m_closable && (m_params.style & 0xF) == MB_OK && m_buttons.size() == 1)
        id = IDOK;
    if (m_params.checkResult)
        *m_params.checkResult = (m_checkBox && m_checkBox->isChecked()) ? id : 0;
    done(id);
}

void CAppMessageBox::reject()
{
    OnButton(IDCANCEL);
}

QString CAppMessageBox::ClipboardText() const
{
    const QString line = QStringLiteral("---------------------------\r\n");
    QString list = m_params.list;
    if (!list.isEmpty())
        list.replace(u'\n', QStringLiteral("\r\n")).append(QStringLiteral("\r\n"));
    QString text = line + m_caption + QStringLiteral("\r\n") + line + m_text + QStringLiteral("\r\n") + list + line;
    if (m_checkBox)
        text += (m_checkBox->isChecked() ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) +
                withoutMnemonics(m_checkBoxText) + QStringLiteral("\r\n") + line;
    for (const QPushButton* button : m_buttons)
        text += QStringLiteral("[ ") + withoutMnemonics(button->text()) + QStringLiteral(" ] ");
    return text + QStringLiteral("\r\n") + line;
}

void CAppMessageBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert)) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(ClipboardText());
    }
    CAppDialog::keyPressEvent(event);
}
