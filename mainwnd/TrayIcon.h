#pragma once

#include "platform/Message.h"
#include "platform/x11/ButtonPressWatch.h"

#include <QObject>
#include <QSystemTrayIcon>

class TrayOwner;

// The main window's icon in the notification area: its tip, the reactions to clicks on
// it, its menu and the state indicators. Owned by the main window from its creation to
// its destruction; without a tray host nothing shows and nothing is reported, and the
// icon appears once a host starts. UI thread only.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    explicit TrayIcon(TrayOwner& owner, QObject* parent = nullptr);
    ~TrayIcon() override;
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Puts the icon into the notification area, the owner's title as its tip.
    void Add();

    // A mouse message of the icon (WM_TRAY_NOTIFY's lParam): 1 when handled, else 0.
    // While a program dialog is open the click flashes it; while the overlay or the
    // countdown runs it only shows the widget.
    platform::LResult OnTrayNotify(platform::LParam mouseMessage);
    // The tray menu at the cursor.
    void ShowTrayMenu();
    // Captures the full screen when that command is enabled.
    void OnTrayDoubleClick();
    void ShowWidgetFromTray();

    // The tip for `title` (the status title), or the waiting text while a dialog is open.
    void SetTrayTip(const QString& title);
    // Shows the current state in the tip, the icon and the window text when it differs
    // from the one shown last, or always when forced.
    void UpdateStateIndicators(bool forced);

    [[nodiscard]] QSystemTrayIcon& systemTrayIcon() { return m_icon; }

    // The mouse message a click on the icon stands for; 0 for none.
    [[nodiscard]] static platform::LParam mouseMessageOf(QSystemTrayIcon::ActivationReason reason);

private:
    void OnButtonPress(quintptr window, int button);

    static constexpr int kStateIdle = 0;
    static constexpr int kStateNone = -1;

    TrayOwner& m_owner;
    QSystemTrayIcon m_icon;
    // The first update always shows its state.
    int m_indicatorState = kStateNone;
    platform::x11::ButtonPressWatch m_pressWatch;
};
