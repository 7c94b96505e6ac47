#include "mainwnd/TrayIcon.h"

#include "app/CommandIds.h"
#include "mainwnd/AreaSelectionQuery.h"
#include "mainwnd/CommandEnabling.h"
#include "mainwnd/TrayMenu.h"
#include "mainwnd/TrayMessages.h"
#include "mainwnd/TrayOwner.h"
#include "mainwnd/TrayTip.h"
#include "uikit/CSysTrayPopupMenu.h"
#include "uikit/MainWindowLink.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace {

// The shell keeps one character of its tip for the terminating zero.
constexpr qsizetype kAddedTipLength = 127;

QIcon trayIconImage()
{
    return QIcon(QStringLiteral(":/icon/306.svg"));
}

// The window Qt embeds into the tray host for the icon (found by the name Qt gives it),
// or 0 while there is none.
quintptr iconWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys") && widget->internalWinId())
            return widget->internalWinId();
    }
    return 0;
}

// Whether Qt keeps mouse input from the icon's window: an application-modal dialog
// blocks every window outside it while no popup is open.
bool iconInputBlocked()
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->windowModality() == Qt::ApplicationModal && !QApplication::activePopupWidget();
}

} // namespace

TrayIcon::TrayIcon(TrayOwner& owner, QObject* parent)
    : QObject(parent)
    , m_owner(owner)
    , m_pressWatch([this](quintptr window, int button) { OnButtonPress(window, button); })
{
    // Qt gets no context menu: ours opens from the click, after the modal guard.
    connect(&m_icon, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) { (void)OnTrayNotify(mouseMessageOf(reason)); });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::Add()
{
    m_icon.setIcon(trayIconImage());
    m_icon.setToolTip(m_owner.GetTitle().left(kAddedTipLength));
    m_icon.show();
}

platform::LParam TrayIcon::mouseMessageOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return WM_LBUTTONDOWN;
    case QSystemTrayIcon::DoubleClick:
        return WM_LBUTTONDBLCLK;
    case QSystemTrayIcon::Context:
        return WM_RBUTTONUP;
    default:
        return 0;
    }
}

void TrayIcon::OnButtonPress(quintptr window, int button)
{
    // While a program dialog is modal Qt drops clicks on the icon, yet the modal guard
    // must still flash that dialog.
    constexpr int kLeftButton = 1;
    constexpr int kRightButton = 3;
    if ((button != kLeftButton && button != kRightButton) || !iconInputBlocked() || window != iconWindow())
        return;
    // Queued: the handler may beep, raise windows and take the focus.
    const platform::LParam message = button == kLeftButton ? WM_LBUTTONDOWN : WM_RBUTTONUP;
    QMetaObject::invokeMethod(
        this, [this, message] { (void)OnTrayNotify(message); }, Qt::QueuedConnection);
}

platform::LResult TrayIcon::OnTrayNotify(platform::LParam mouseMessage)
{
    if (mouseMessage != WM_LBUTTONDOWN && mouseMessage != WM_LBUTTONDBLCLK && mouseMessage != WM_RBUTTONUP)
        return 0;
    if (IsModalDialogActive(false)) {
        m_owner.ShowWidget();
        (void)IsModalDialogActive(true);
        return 1;
    }
    if (IsAreaSelectionActive() || IsCountdownActive()) {
        m_owner.ShowWidget();
        return 1;
    }
    if (mouseMessage == WM_LBUTTONDOWN)
        ShowWidgetFromTray();
    else if (mouseMessage == WM_LBUTTONDBLCLK)
        OnTrayDoubleClick();
    else
        ShowTrayMenu();
    return 1;
}

void TrayIcon::ShowTrayMenu()
{
    const QPoint cursor = QCursor::pos();
    QWidget* window = m_owner.trayWindow();
    auto* menu = new CSysTrayPopupMenu(GetMainWindowLink(), window);
    m_owner.trayMenuOpened();
    BuildTrayMenu(*menu, m_owner);
    menu->setLayoutDirection(window->layoutDirection());
    // One popup at a time: an open menu, or the menu stub of an open popup dialog, goes.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    menu->Show(cursor);
}

void TrayIcon::OnTrayDoubleClick()
{
    if (IsCommandEnabled(ID_CAPTURE_FULLSCREEN))
        m_owner.PostCommand(ID_CAPTURE_FULLSCREEN);
}

void TrayIcon::ShowWidgetFromTray()
{
    m_owner.ShowWidget();
}

void TrayIcon::SetTrayTip(const QString& title)
{
    m_icon.setToolTip(trayTipText(m_owner.trayCaptureSettings(), title, m_owner.GetTitle()));
}

void TrayIcon::UpdateStateIndicators(bool forced)
{
    const int state = kStateIdle;
    if (state == m_indicatorState && !forced)
        return;
    m_indicatorState = state;
    const QString title = GetStatusTitle(m_owner.GetTitle());
    m_owner.ShowTilesControl();
    SetTrayTip(title);
    m_icon.setIcon(trayIconImage());
    m_owner.trayWindow()->setWindowTitle(QStringLiteral("Snapwright"));
}
