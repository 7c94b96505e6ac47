#include "uikit/CAppWizardSheet.h"

#include "platform/kit/VisualManager.h"
#include "uikit/CAppWizardPage.h"
#include "uikit/DialogIds.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int kHeaderImageLeft = 5;
constexpr int kTitleInset = 10;
constexpr int kPanelInsetY = 10;
constexpr int kPanelInsetRight = 2;
constexpr int kFinishGap = 10;

// Paints the sheet's header for the active page.
class WizardHeader : public QWidget
{
public:
    explicit WizardHeader(CAppWizardSheet* sheet)
        : QWidget(sheet)
        , m_sheet(sheet)
    {
        setObjectName(QStringLiteral("wizardHeader"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (height() <= 0)
            return;
        QPainter painter(this);
        m_sheet->DrawPageHeader(painter, m_sheet->GetActiveIndex(), rect());
    }

private:
    CAppWizardSheet* m_sheet;
};

} // namespace

CAppWizardSheet::CAppWizardSheet(const QString& title, QWidget* parent)
    : CAppPropertySheet(title, parent)
    , m_header(new WizardHeader(this))
{
    m_buttons->hide();
    m_tabs->tabBar()->hide();
    m_tabs->setDocumentMode(true);
    auto* layout = qobject_cast<QBoxLayout*>(this->layout());
    layout->insertWidget(0, m_header);
    m_header->setFixedHeight(0);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch();
    const struct
    {
        int id;
        const char* text;
    } buttons[] = { { ID_WIZBACK, "< Back" }, { ID_WIZNEXT, "Next >" }, { ID_WIZFINISH, "Finish" },
        { IDCANCEL, "Cancel" }, { IDHELP, "Help" } };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.text), this);
        button->setObjectName(QStringLiteral("wizardButton%1").arg(b.id));
        button->setAutoDefault(false);
        if (b.id == ID_WIZFINISH || b.id == IDCANCEL)
            row->addSpacing(kFinishGap);
        row->addWidget(button);
        m_wizardButtons.insert(b.id, button);
    }
    layout->addLayout(row);
    Button(ID_WIZFINISH)->hide();
    Button(ID_WIZNEXT)->setDefault(true);
    connect(Button(ID_WIZBACK), &QPushButton::clicked, this, &CAppWizardSheet::OnBack);
    connect(Button(ID_WIZNEXT), &QPushButton::clicked, this, &CAppWizardSheet::OnNext);
    connect(Button(ID_WIZFINISH), &QPushButton::clicked, this, &CAppWizardSheet::OnFinish);
    connect(Button(IDCANCEL), &QPushButton::clicked, this, &CAppWizardSheet::reject);
}

void CAppWizardSheet::AddPage(CAppWizardPage* page)
{
    page->m_sheet = this;
    CAppPropertySheet::AddPage(page);
}

int CAppWizardSheet::GetPageCount() const
{
    return m_tabs->count();
}

int CAppWizardSheet::GetActiveIndex() const
{
    return m_tabs->currentIndex();
}

CAppWizardPage* CAppWizardSheet::GetPage(int index) const
{
    return qobject_cast<CAppWizardPage*>(m_tabs->widget(index));
}

void CAppWizardSheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    m_tabs->setCurrentIndex(index);
    m_header->update();
    if (CAppWizardPage* page = GetPage(index))
        page->OnSetActive();
}

void CAppWizardSheet::InitLook()
{
    setWindowIcon(QApplication::windowIcon());
    m_headerHeight = QFontMetrics(QApplication::font()).height() * 7 / 2;
    m_header->setFixedHeight(m_headerHeight);
    setDragByClientArea(true);
    m_finishShown = false;
}

void CAppWizardSheet::SetHeaderImages(const QImage& strip, int cellSize)
{
    m_headerImages.clear();
    if (cellSize <= 0)
        return;
    for (int x = 0; x + cellSize <= strip.width(); x += cellSize)
        m_headerImages.append(QPixmap::fromImage(strip.copy(x, 0, cellSize, qMin(cellSize, strip.height()))));
    m_header->update();
}

void CAppWizardSheet::ShowFinishButton(bool show)
{
    if (!show) {
        Button(ID_WIZFINISH)->hide();
        Button(ID_WIZNEXT)->setText(QStringLiteral("Next >"));
        Button(ID_WIZNEXT)->show();
        m_finishShown = false;
        return;
    }
    if (m_finishShown)
        return;
    Button(ID_WIZNEXT)->show();
    Button(ID_WIZFINISH)->setEnabled(true);
    Button(ID_WIZFINISH)->show();
    m_finishShown = true;
}

void CAppWizardSheet::SetWizardButtons(unsigned flags)
{
    if (!m_finishShown) {
        QMetaObject::invokeMethod(
            this, [this, flags] { ApplyStandardButtons(flags); }, Qt::QueuedConnection);
        return;
    }
    EnableButton(ID_WIZBACK, flags & PSWIZB_BACK);
    EnableButton(ID_WIZNEXT, flags & PSWIZB_NEXT);
    EnableButton(ID_WIZFINISH, (flags & PSWIZB_FINISH) && !(flags & PSWIZB_DISABLEDFINISH));
}

void CAppWizardSheet::ApplyStandardButtons(unsigned flags)
{
    EnableButton(ID_WIZBACK, flags & PSWIZB_BACK);
    const bool finish = flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
    Button(ID_WIZNEXT)->setVisible(!finish);
    Button(ID_WIZFINISH)->setVisible(finish);
    EnableButton(ID_WIZNEXT, flags & PSWIZB_NEXT);
    EnableButton(ID_WIZFINISH, (flags & PSWIZB_FINISH) && !(flags & PSWIZB_DISABLEDFINISH));
}

bool CAppWizardSheet::IsButtonEnabled(int id) const
{
    const QPushButton* button = Button(id);
    return button && button->isEnabled();
}

void CAppWizardSheet::EnableButton(int id, bool enable)
{
    if (QPushButton* button = Button(id))
        button->setEnabled(enable);
}

void CAppWizardSheet::SetButtonText(int id, const QString& text)
{
    if (QPushButton* button = Button(id))
        button->setText(text);
}

void CAppWizardSheet::GetButtonText(int id, QString& text) const
{
    const QPushButton* button = Button(id);
    text = button ? button->text() : QString();
}

void CAppWizardSheet::GetTitle(QString& title) const
{
    title = windowTitle();
}

void CAppWizardSheet::PressButton(int button)
{
    const int id = button == PSBTN_BACK ? ID_WIZBACK
        : button == PSBTN_NEXT          ? ID_WIZNEXT
        : button == PSBTN_FINISH        ? ID_WIZFINISH
        : button == PSBTN_CANCEL        ? IDCANCEL
                                        : 0;
    if (QPushButton* target = Button(id))
        target->click();
}

void CAppWizardSheet::DrawPageHeader(QPainter& outer, int page, const QRect& header) const
{
    if (header.height() <= 0 || header.width() <= 0)
        return;
    const platform::kit::KitColors& colors = platform::kit::visualManager().colors();
    QPixmap buffer(header.size());
    buffer.fill(colors.dialogBackground);
    {
        QPainter painter(&buffer);
        const QRect local(QPoint(0, 0), header.size());
        const QRect panel = local.adjusted(0, kPanelInsetY, -kPanelInsetRight, -kPanelInsetY);
        painter.fillRect(panel.adjusted(2, 2, -2, -2), colors.face);
        painter.setPen(QPen(colors.shadow, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(panel.adjusted(0, 0, -1, -1), 2.5, 2.5);

        int titleLeft = local.left() + kHeaderImageLeft;
        const int image = GetHeaderImage(page);
        if (image >= 0 && image < m_headerImages.size()) {
            const QPixmap& pixmap = m_headerImages.at(image);
            painter.drawPixmap(titleLeft, local.top() + (local.height() - pixmap.height()) / 2, pixmap);
            titleLeft += pixmap.width();
        }
        const QRect title = QRect(titleLeft, local.top(), local.right() - titleLeft + 1, local.height())
                                .adjusted(kTitleInset, 0, -kTitleInset, 0);
        QFont bold = QApplication::font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colors.text);
        const CAppWizardPage* wizardPage = GetPage(page);
        const QString text = wizardPage ? wizardPage->HeaderTitle() : QString();
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    outer.drawPixmap(header.topLeft(), buffer);
}

void CAppWizardSheet::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    CAppPropertySheet::showEvent(event);
}

bool CAppWizardSheet::OnInitDialog()
{
    setWindowIcon(QApplication::windowIcon());
    for (const int id : { IDHELP, IDCANCEL }) {
        Button(id)->hide();
        Button(id)->setEnabled(false);
    }
    SetActivePage(GetActiveIndex() < 0 ? 0 : GetActiveIndex());
    return true;
}

QPushButton* CAppWizardSheet::Button(int id) const
{
    return m_wizardButtons.value(id, nullptr);
}

void CAppWizardSheet::GoTo(int answer, int step)
{
    if (answer == CAppWizardPage::kStayOnPage)
        return;
    if (answer == CAppWizardPage::kNeighbourPage) {
        SetActivePage(GetActiveIndex() + step);
        return;
    }
    for (int i = 0; i < GetPageCount(); ++i) {
        if (GetPage(i) && GetPage(i)->PageId() == answer) {
            SetActivePage(i);
            return;
        }
    }
}

void CAppWizardSheet::OnBack()
{
    CAppWizardPage* page = GetPage(GetActiveIndex());
    GoTo(page ? page->OnWizardBack() : CAppWizardPage::kNeighbourPage, -1);
}

void CAppWizardSheet::OnNext()
{
    CAppWizardPage* page = GetPage(GetActiveIndex());
    GoTo(page ? page->OnWizardNext() : CAppWizardPage::kNeighbourPage, +1);
}

void CAppWizardSheet::OnFinish()
{
    CAppWizardPage* page = GetPage(GetActiveIndex());
    if (!page || page->OnWizardFinish())
        done(ID_WIZFINISH);
}
