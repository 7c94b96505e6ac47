#pragma once

#include "capture/selection/AreaSelection.h"
#include "capture/selection/CGrabTrackerObj.h"
#include "platform/MessageTarget.h"

#include <QBasicTimer>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class CPropsProvider;

namespace capture {
class SelectionOwner;
}
namespace platform::kit {
class ToolTip;
}

// The selection overlay: a borderless window over the whole virtual screen showing
// the screen as it was when it opened, dimmed, on which the user picks a rectangle or a
// window; Apply cuts that part of the frozen copy into the owner's pending image. One
// at a time, made by PrepareAreaSelection or the first StartAreaSelection and kept
// hidden, without the frozen copy, between selections. Works in root-window device
// pixels whatever Qt's scale; UI thread only.
class CGettingAreaWnd : public QWidget, public platform::MessageTarget, public capture::TrackerHost
{
    Q_OBJECT
public:
    static constexpr int kMagnifierZoom = 4;
    static constexpr int kTopmostInterval = 100; // ms

    CGettingAreaWnd();
    ~CGettingAreaWnd() override;

    // The open overlay, or null; a hidden one between selections is not open.
    [[nodiscard]] static CGettingAreaWnd* Instance();
    // The last applied rectangle, normalised, in screen coordinates; the result
    // messages carry its address. Empty from the next opening until an Apply.
    [[nodiscard]] static const capture::TrackRect& SelectionRect();

    // Takes the frozen copy and lays the window over the virtual screen; false when
    // either fails (the window then stays hidden).
    bool CreateOverlay(platform::MessageTarget* owner);
    // Takes the rest of the opening: owner, mode, the first tracker; shows the window.
    void Begin(platform::MessageTarget* owner, capture::SelectionMode mode, const std::optional<QRect>& initial);

    // The first opening's one-time work, done while the window stays hidden: the native
    // window, Qt's accessibility bridge, fonts and icons, and screen-sized grab and
    // backing-store memory.
    void Prepare();

    void Apply(bool atCursor);
    void OnCancel();
    void Reset();
    void EndAreaSelection();
    void OnTrackingMenuClosed(QMenu* menu);

    [[nodiscard]] bool IsActive() const { return m_active; }
    [[nodiscard]] const QImage& FrozenBitmap() const { return m_frozen; }
    [[nodiscard]] capture::AreaSelection& Selection() { return *m_selection; }
    [[nodiscard]] QMenu* ContextMenu() const { return m_contextMenu; }

    // A screen position in root-window device pixels from a position in the window.
    [[nodiscard]] QPoint ToScreen(QPointF local) const;

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

    [[nodiscard]] capture::TrackRect VirtualScreen() const override { return m_screen; }
    void InvalidateScreenRect(const capture::TrackRect& rect) override;
    void RedrawScreenRect(const capture::TrackRect& rect) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void PostCommand(int command);
    void OnCommand(int command);
    void OnTimer();
    void UpdateToolTip(QPoint point);
    // Sizes the window over the virtual screen and makes its native window; false when
    // that fails.
    bool LayOver(const QRect& virtualScreen);
    [[nodiscard]] capture::SelectionMetrics MeasureMetrics() const;
    [[nodiscard]] QRect ToLogical(const capture::TrackRect& rect) const;
    [[nodiscard]] CPropsProvider* Settings() const;

    bool m_active = false;
    platform::WindowHandle m_owner = platform::WindowHandle::Null;
    capture::SelectionOwner* m_ownerMainWnd = nullptr; // valid while m_owner lives
    platform::MessageId m_selectedMessage = 0;
    platform::MessageId m_cancelledMessage = 0;
    capture::TrackRect m_screen;
    qreal m_ratio = 1.0; // device pixels per logical pixel
    QImage m_frozen;
    std::unique_ptr<capture::AreaSelection> m_selection;
    QPointer<QMenu> m_contextMenu;
    platform::kit::ToolTip* m_toolTip = nullptr;
    QString m_tipText;
    QString m_tipDescription;
    QBasicTimer m_topmostTimer;
    QPoint m_mousePosition; // of the mouse event being handled, in screen device pixels
    bool m_hookRegistered = false;
};

// Makes the hidden overlay ahead of its first opening, so that one is as fast as the
// later ones; nothing shows. Nothing when an overlay exists. Meant for an idle moment.
void PrepareAreaSelection();
// Opens the overlay for `owner` (mode 0 rectangle, 1 window) with an optional first
// rectangle in screen coordinates. True when it is open, also when it already was;
// false when the window or the frozen copy cannot be made.
bool StartAreaSelection(platform::MessageTarget* owner, int mode, const std::optional<QRect>& initial = {});
// Closes the overlay; nothing when none is open.
void EndAreaSelection();
