#pragma once

#include "mainwnd/CaptureWidgetOwner.h"
#include "uikit/CButtonsMenuCtrl.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

// The capture widget's face and behaviour inside the main window: the round tiles of
// the six main commands, the compact size, the captions and tooltips of the tiles,
// showing and hiding, and the remembered place. The main window owns one and forwards
// its events to it. UI thread only.
class CCaptureWidget
{
public:
    // Child id of the tiles control.
    static constexpr int kTilesId = 110;
    static constexpr double kStartAngle = 126.0;
    static constexpr int kColorStyle = 5;
    // The tiles' side in heights of the default GUI font.
    static constexpr int kSideInFontHeights = 9;

    explicit CCaptureWidget(CaptureWidgetOwner& owner);

    // Makes the tiles as a visible child of the main window's client area.
    bool CreateWidgetControls();
    [[nodiscard]] CButtonsMenuCtrl* Tiles() const { return m_tiles; }
    void InvalidateWidgetControls();
    // Tile texts and tooltips from the command texts and the current hot keys.
    void UpdateWidgetCaptions();
    // Takes the pictures of the small-icon size's row for the tiles and the menus.
    void OnIconSizeChanged(int smallIcon);

    // The window size that fits the tiles, sizing the tiles on the way.
    [[nodiscard]] QSize GetWidgetSize();
    void UpdateCompactSize();
    [[nodiscard]] QSize CompactSize() const { return m_compactSize; }
    // Gives the window its compact size, inside the primary work area.
    void ApplyWidgetSize();

    void ShowWidget(bool noActivate);
    void ShowWidgetFromTray() { ShowWidget(false); }
    void HideWidget(bool turnOff);
    // Close and minimise from the caption, the menu and the window manager; false for
    // window commands the app bar handles itself.
    bool OnSysCommand(int sysCommand);
    // Caption buttons: Close and the auto-hide toggle.
    bool OnCaptionButton(int id);

    // The widget's context menu at a global point.
    void ShowWidgetMenu(const QPoint& global);
    // No auto-hide while a menu or a program dialog is open.
    [[nodiscard]] bool CanAutoHide() const;

    // Reads the app-bar state and the place from the settings; a first start without a
    // place puts the compact widget vertically centred in the work area under the cursor.
    void RestorePlacement();
    void SavePlacement();
    // Whether the window shows at start: as it was last time, and always without a tray.
    [[nodiscard]] bool ShowAtStart() const;
    // Stores the auto-hide and taskbar choices in the capture settings when they changed.
    void StoreAutoHide(bool on);
    void StoreRemoveFromTaskbar(bool remove);

    // The place of a first start: the compact size, vertically centred in `workArea`
    // and horizontally at its right edge, where it stays clear of the work.
    [[nodiscard]] static QRect FirstStartRect(const QSize& compact, const QRect& workArea);

private:
    [[nodiscard]] QRect ClientRect() const;

    CaptureWidgetOwner& m_owner;
    QPointer<CButtonsMenuCtrl> m_tiles;
    QSize m_compactSize;
    bool m_lastShown = true;
    // Whether the window was taller than compact at the last look.
    bool m_taller = false;
};
