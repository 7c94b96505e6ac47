#include "details/info/CAppAbout.h"

#include "app/CVersionInfo.h"
#include "app/DrawingHelpers.h"
#include "details/info/SystemInfoProgram.h"
#include "details/update/MainCommands.h"
#include "uikit/DialogIds.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kPictureResource = 285;
constexpr int kDialogWidth = 316;
constexpr int kDialogHeight = 182;
constexpr int kRowLeft = 6;
constexpr int kRowRight = 309;
constexpr int kRowGap = 23;

const QStringList kLegalParagraphs = {
    QStringLiteral("This program is protected by copyright law and international treaties. Copying or passing it on, "
                   "in whole or in part, other than as its licence terms allow, is not permitted."),
    QStringLiteral("The program is provided as it is, without any warranty. Its maker is not liable for any damage "
                   "that comes from its use, as far as the law allows."),
    QStringLiteral("Parts of this program use Qt, libcurl, OpenSSL and pugixml under their own licences."),
};

int MulDiv(int value, int numerator, int denominator)
{
    return int((qint64(value) * numerator * 2 + denominator) / (2 * qint64(denominator)));
}

} // namespace

QString BuildAboutText(const QString& productName, const QString& version, const QString& legal)
{
    QString text = QStringLiteral("\r\n%1\r\nVersion: %2\r\n%3\r\n").arg(productName, version, legal);
    text += QStringLiteral("\r\n\r\n");
    for (qsizetype i = 0; i < kLegalParagraphs.size(); ++i)
        text += kLegalParagraphs.at(i)
            + (i + 1 < kLegalParagraphs.size() ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n"));
    return text;
}

CAppAbout::CAppAbout(QWidget* parent)
    : CAppDialog(parent)
    , m_pictureFrame(new QWidget(this))
{
    CVersionInfo version;
    version.Read();
    m_text = BuildAboutText(version.m_productName, version.m_productVersion, version.m_legalCopyright);
    setWindowTitle(QStringLiteral("About %1").arg(version.m_productName));
    setFixedSize(DluX(kDialogWidth), DluY(kDialogHeight));

    m_pictureFrame->setObjectName(QStringLiteral("control%1").arg(kPictureId));
    m_pictureFrame->setGeometry(DluRect(7, 7, 70, 126));
    m_pictureFrame->hide();

    auto* edit = new QPlainTextEdit(this);
    edit->setObjectName(QStringLiteral("control%1").arg(kTextId));
    edit->setReadOnly(true);
    // The edit box breaks lines at "\n" alone.
    edit->setPlainText(QString(m_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    edit->setGeometry(DluRect(84, 7, 225, 126));

    const struct
    {
        int id;
        const char* text;
        int x;
        int command;
    } buttons[] = {
        { kLicenseId, "License Terms...", 6, ID_LICENSE_TEXT },
        { kSystemInfoId, "System Info...", 110, ID_SYSTEM_INFO },
        { kSupportId, "Tech Support...", 214, ID_CONTACT_US },
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setObjectName(QStringLiteral("control%1").arg(b.id));
        button->setAutoDefault(false);
        button->setGeometry(DluRect(b.x, 139, 90, 14));
        connect(button, &QPushButton::clicked, this, [this, command = b.command] { EndWithCommand(command); });
    }
    if (FindSystemInfoProgram().isEmpty()) {
        QPushButton* systemInfo = Button(kSystemInfoId);
        systemInfo->setEnabled(false);
        systemInfo->setToolTip(SystemInfoUnavailableReason());
    }

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(DluRect(6, 158, 303, 2));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("control%1").arg(kOkId));
    ok->setDefault(true);
    ok->setGeometry(DluRect(259, 163, 50, 14));
    connect(ok, &QPushButton::clicked, this, [this] { done(IDOK); });
}

QPushButton* CAppAbout::Button(int id) const
{
    return findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
}

// Dialog units of the dialog's font: a quarter of its average character width across,
// an eighth of its height down.
int CAppAbout::DluX(int units) const
{
    const QFontMetrics metrics(font());
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int average = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return MulDiv(units, average, 4);
}

int CAppAbout::DluY(int units) const
{
    return MulDiv(units, QFontMetrics(font()).height(), 8);
}

QRect CAppAbout::DluRect(int x, int y, int width, int height) const
{
    return QRect(DluX(x), DluY(y), DluX(width), DluY(height));
}

CAppAbout::ButtonRow CAppAbout::ComputeButtonRow(int left, int right, int gapPixels)
{
    ButtonRow row;
    row.gap = gapPixels / 3;
    row.width = (right - left - 2 * row.gap) / 3;
    for (int i = 0; i < 3; ++i)
        row.lefts[i] = left + i * (row.width + row.gap);
    return row;
}

void CAppAbout::ArrangeButtons()
{
    QPushButton* buttons[] = { Button(kLicenseId), Button(kSystemInfoId), Button(kSupportId) };
    for (QPushButton* button : buttons)
        if (!button)
            return;
    const ButtonRow row = ComputeButtonRow(DluX(kRowLeft), DluX(kRowRight), DluX(kRowGap));
    for (int i = 0; i < 3; ++i) {
        const QRect geometry = buttons[i]->geometry();
        buttons[i]->setGeometry(row.lefts[i], geometry.top(), row.width, geometry.height());
    }
}

bool CAppAbout::OnInitDialog()
{
    CAppDialog::OnInitDialog();
    setWindowIcon(QApplication::windowIcon());
    m_pictureRect = QRectF(m_pictureFrame->geometry());
    m_picture = LoadPngResource(kPictureResource);
    ArrangeButtons();
    return true;
}

void CAppAbout::EndWithCommand(int commandId)
{
    done(IDOK);
    PostMainCommand(commandId);
}

void CAppAbout::paintEvent(QPaintEvent* event)
{
    CAppDialog::paintEvent(event);
    if (m_picture.isNull() || m_pictureRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_pictureRect, m_picture, QRectF(m_picture.rect()));
}
