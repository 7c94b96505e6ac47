#pragma once

#include "uikit/CButtonsMenuItem.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace platform {
class CommandUpdate;
}

// Repeats a held button's command; tests put in their own.
class ButtonsMenuRepeatTimer
{
public:
    virtual ~ButtonsMenuRepeatTimer() = default;
    // Calls `tick` every `milliseconds` from the event loop until Stop.
    virtual void Start(int milliseconds, std::function<void()> tick) = 0;
    virtual void Stop() = 0;
};

// The item index a key presses by position, -1 for other keys. `keypad` is true for
// keys of the number pad, whose digits count whatever the Num Lock state.
[[nodiscard]] int ButtonsMenuKeyIndex(int qtKey, bool keypad);

// A set of command buttons with their layout, hit test, input and drawing, free of any
// window: the control feeds it events and paints it. UI thread only.
class CButtonsMenuObject
{
public:
    struct Colors
    {
        QColor face;
        QColor faceGradientEnd; // invalid: plain face
        QColor border;
        QColor hover;           // invalid: the face is used
        QColor pressed;
    };

    CButtonsMenuObject();
    virtual ~CButtonsMenuObject();
    CButtonsMenuObject(const CButtonsMenuObject&) = delete;
    CButtonsMenuObject& operator=(const CButtonsMenuObject&) = delete;

    void AddItem(int commandId, int imageIndex);
    void SetItemText(int commandId, const QString& text);
    [[nodiscard]] int ItemCount() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] CButtonsMenuItem& Item(int index) { return *m_items.at(index); }
    [[nodiscard]] const CButtonsMenuItem& Item(int index) const { return *m_items.at(index); }
    [[nodiscard]] int HotItem() const { return m_hotItem; }
    [[nodiscard]] int PressedItem() const { return m_pressedItem; }

    // Styles 0 to 5; 0 takes the theme's colours and follows theme changes.
    void SetColorTheme(int style);
    [[nodiscard]] bool HasThemeColors() const { return m_themeColors; }
    [[nodiscard]] const Colors& CurrentColors() const { return m_colors; }

    void SetRect(const QRectF& rect);
    [[nodiscard]] QRectF Rect() const { return m_rect; }
    void SetStartAngle(double degrees);
    void SetCentreButton(bool on);
    void SetShadowSize(int size);
    void SetIconSize(int size) { m_iconSize = size; }
    [[nodiscard]] int IconSize() const { return m_iconSize; }
    void SetImageStrip(const QPixmap& strip) { m_imageStrip = strip; }
    void SetRepeatInterval(int milliseconds) { m_repeatInterval = milliseconds; }
    void SetRepeatTimer(std::unique_ptr<ButtonsMenuRepeatTimer> timer);
    // Where clicks and keys send their command ids.
    void SetCommandSink(std::function<void(int)> sink) { m_commandSink = std::move(sink); }
    // Asked to repaint whenever the look changes.
    void SetRedraw(std::function<void()> redraw) { m_redraw = std::move(redraw); }

    [[nodiscard]] virtual int HitTestItem(const QPointF& point) const = 0;
    [[nodiscard]] virtual QRegion WindowRegion(const QSize& client) const = 0;

    void OnMouseDown(const QPointF& point);
    void OnMouseUp(const QPointF& point);
    void OnMouseMove(const QPointF& point);
    void OnMouseLeave();
    void OnCancelMode();
    // True when the key was consumed.
    bool OnKeyDown(int qtKey, bool keypad);

    // Runs the update handler once per item command, skipping id 0 and the system and
    // reserved ranges; true when any item changed. A command the handler leaves alone
    // keeps its state, or is disabled with `disableIfNoHandler`.
    bool UpdateCommandUI(const std::function<void(platform::CommandUpdate&)>& handler,
                         bool disableIfNoHandler = false);

    // Label and description of the item at the point; nothing off the items.
    [[nodiscard]] std::optional<CommandStrings> ToolTipAt(const QPointF& point) const;

    void Draw(QPainter& painter, bool windowEnabled);

protected:
    [[nodiscard]] double StartAngle() const { return m_startAngle; }
    [[nodiscard]] bool HasCentreButton() const { return m_centreButton; }
    [[nodiscard]] int ShadowSize() const { return m_shadowSize; }
    // The style's brush for the face over `area`.
    [[nodiscard]] QBrush FaceBrush(const QRectF& area) const;
    // The shadow under the face, for any style.
    [[nodiscard]] static QBrush ShadowBrush(const QRectF& area);

    virtual void LayoutItems() = 0;
    // Shadow, face and outline under the items.
    virtual void DrawBackground(QPainter& painter) = 0;
    // Outlines over the items.
    virtual void DrawForeground(QPainter& painter) { (void)painter; }

private:
    void DrawIcon(QPainter& painter, CButtonsMenuItem& item, bool windowEnabled) const;
    void StopRepeat();
    void PostCommand(int index);
    void Redraw();

    std::vector<std::unique_ptr<CButtonsMenuItem>> m_items;
    int m_hotItem = -1;
    int m_pressedItem = -1;
    int m_iconSize = 16;
    int m_repeatInterval = 0;
    bool m_repeating = false;
    bool m_centreButton = false;
    int m_shadowSize = 0;
    bool m_themeColors = false;
    double m_startAngle = 90.0;
    bool m_layoutDirty = true;
    QRectF m_rect;
    QPixmap m_imageStrip;
    Colors m_colors;
    std::unique_ptr<ButtonsMenuRepeatTimer> m_repeatTimer;
    std::function<void(int)> m_commandSink;
    std::function<void()> m_redraw;
};
