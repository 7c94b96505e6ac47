#include "mainwnd/TrayTip.h"

#include "app/CVersionInfo.h"
#include "app/CommandIds.h"
#include "mainwnd/CommandText.h"
#include "uikit/ModalDialogs.h"

namespace {

constexpr int kCaptureCommands[] = { ID_CAPTURE_FULLSCREEN, ID_CAPTURE_WINDOW, ID_CAPTURE_RECT };

const QString kKeySeparator = QStringLiteral(" - ");

void appendKeyLines(const CPropsProvider& settings, QString& text, bool includeDisabled, const QString& separator)
{
    for (int command : kCaptureCommands)
        BuildListText(settings, command, text, includeDisabled, separator);
}

} // namespace

QString GetApplicationTitle()
{
    CVersionInfo version;
    (void)version.Read();
    return QStringLiteral("%1 %2").arg(version.m_productName, version.m_productVersion);
}

QString GetProductName()
{
    CVersionInfo version;
    (void)version.Read();
    return version.m_productName;
}

QString GetStatusTitle(const QString& title)
{
    return QStringLiteral("%1 - Ready").arg(title);
}

void GetTrayTipText(const CPropsProvider& settings, QString& text)
{
    QString lines;
    appendKeyLines(settings, lines, false, kKeySeparator);
    if (!lines.isEmpty())
        text += QLatin1Char('\n') + lines + QStringLiteral("\n ");
}

void AppendCaptureKeyLines(const CPropsProvider& settings, QString& text, const QString& separator)
{
    appendKeyLines(settings, text, true, separator);
}

QString trayTipText(const CPropsProvider& settings, const QString& statusTitle, const QString& title)
{
    QString text;
    if (g_openDialogs.isEmpty()) {
        text = statusTitle;
        GetTrayTipText(settings, text);
    } else {
        text = title + QStringLiteral("\n\nWaiting for user input...\n ");
    }
    return text.left(kTrayTipLength);
}
