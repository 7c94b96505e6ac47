#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <memory>
#include <optional>

class QPainter;
class QPalette;
class QWidget;

namespace platform::kit {

enum class ColorScheme { Light = 0, Dark = 1 };

// The colours every kit widget draws with, derived from a scheme and an accent.
struct KitColors
{
    QColor window;           // list and edit backgrounds
    QColor face;             // buttons, headers, tool bars
    QColor dialogBackground;
    QColor text;
    QColor disabledText;
    QColor highlight;        // selected items
    QColor highlightedText;
    QColor hot;              // hovered items and buttons
    QColor pressed;
    QColor caption;
    QColor activeBorder;
    QColor inactiveBorder;
    QColor shadow;
    QColor lightShadow;
    QColor toolTip;
    QColor toolTipText;
    QColor toolTipBorder;
};

// The state of one push button as the visual manager draws it.
struct ButtonState
{
    bool pressed = false;
    bool hot = false;
    bool focused = false;
    bool on = false;
    bool isDefault = false;
    bool enabled = true;
};

// Glyphs of the kit's caption buttons.
enum class CaptionGlyph { Close, Maximize, Minimize, Restore, PinOn, PinOff };

// Draws the kit's widgets: owns the colours of the current scheme and accent and the
// drawing routines that a program may override. One instance is the default at a time
// (setDefaultVisualManager); UI thread only.
class VisualManager
{
public:
    VisualManager();
    virtual ~VisualManager();

    [[nodiscard]] ColorScheme scheme() const { return m_scheme; }
    [[nodiscard]] QColor accent() const { return m_accent; }
    [[nodiscard]] const KitColors& colors() const { return m_colors; }

    // Derives every colour from the scheme and the accent.
    virtual void setScheme(ColorScheme scheme, QColor accent);

    // Frame thickness of a window drawn by the kit.
    [[nodiscard]] virtual int frameWidth(const QWidget* window) const;

    // Fills a push button's face and returns the colour of its text.
    virtual QColor drawPushButton(QPainter& painter, const QRect& rect, const ButtonState& state) const;
    [[nodiscard]] virtual QColor pushButtonTextColor(const ButtonState& state) const;

    // Fills one item of a kit combo-box list and returns the colour of its text.
    virtual QColor fillComboItem(QPainter& painter, const QRect& rect, bool selected) const;

    // The 1-pixel frame of a kit window: border colour over the dialog background.
    virtual void drawWindowFrame(QPainter& painter, const QRect& rect, int width, bool active) const;

    // The window region of a frame window: none (the whole window) by default.
    [[nodiscard]] virtual std::optional<QRegion> frameRegion(const QSize& window, bool maximized) const;

    // The border of a frame window that is not a dialog: the frame colour with a 1-pixel
    // border in the active or inactive border colour.
    virtual void drawFrameBorder(QPainter& painter, const QRect& rect, int width, bool active) const;

    // The caption bar's background with its 1-pixel frame, and its title, drawn from
    // `text.left()` up to `text.right()`.
    virtual void drawCaptionBar(QPainter& painter, const QRect& caption, bool active) const;
    virtual void drawCaptionText(QPainter& painter, const QRect& text, const QString& title, bool active) const;

    // A caption button: its face for the hot and pressed states, then its glyph.
    virtual void drawCaptionButton(QPainter& painter, const QRect& rect, CaptionGlyph glyph,
                                   const ButtonState& state, bool active) const;
    [[nodiscard]] virtual QColor captionGlyphColor(const ButtonState& state, bool active) const;

    // The button face the caption buttons and the capture widget's buttons share: a
    // 1-pixel light-shadow frame over the pressed, hot or face colour. Returns the colour
    // of the text or glyph on it.
    virtual QColor drawButtonFace(QPainter& painter, const QRect& rect, const ButtonState& state) const;

    [[nodiscard]] QPalette palette() const;

protected:
    KitColors m_colors;

private:
    ColorScheme m_scheme = ColorScheme::Light;
    QColor m_accent;
};

// The thickness of a sizable frame window's border (the system frame width).
[[nodiscard]] int systemFrameWidth(const QWidget* window);

// Each component above 128: such a colour takes black text, any other white.
[[nodiscard]] bool isLightColor(const QColor& color);

// Makes `manager` the default visual manager and restyles the application with it.
void setDefaultVisualManager(std::unique_ptr<VisualManager> manager);
// The default visual manager; a plain one is made on first use.
[[nodiscard]] VisualManager& visualManager();

} // namespace platform::kit
