#pragma once

#include "platform/gdi/GdiObjects.h"

#include <QPlainTextEdit>
#include <QRect>
#include <QRgb>

#include <optional>

class CDComponent;
class QKeyEvent;
class QPaintEvent;

// The child id of the in-place editor in its view's window.
inline constexpr int IDC_TEXT_EDITOR = 1024;

// The in-place editor of a component's text: a multi-line plain-text edit that the view's
// controller makes for the component and the component creates, places and deletes. Its
// style word says alignment, border and wrapping as an edit control's does. Placing,
// showing and focusing asked for during a drawing pass are applied once that pass's paint
// event has returned. It tells its parent window of every text change (WM_COMMAND with
// EN_CHANGE) and of Enter and Esc (WM_NOTIFY), and takes those keys and the arrows before
// any shortcut of the window. UI thread only.
class CDTextCompEdit : public QPlainTextEdit
{
public:
    // WM_NOTIFY codes: Enter (unless the component is Multiline) and Esc end the editing.
    static constexpr int kNotifyEnter = 100;
    static constexpr int kNotifyEscape = 101;
    // The dotted frame drawn around the editor.
    static constexpr QRgb kFrameColor = 0x59BE71;

    // A window object not yet created: no parent, hidden.
    explicit CDTextCompEdit(CDComponent* component);

    // Makes it a hidden child of `parent` with the style word and control id; false
    // without a parent.
    bool Create(unsigned style, QWidget* parent, int id);
    // Hides it, forgets its component and deletes it once control is back in the event
    // loop, so that a handler of its own events may end the editing.
    void Destroy();

    [[nodiscard]] CDComponent* GetComponent() const { return m_component; }
    [[nodiscard]] int GetDlgCtrlID() const { return m_id; }
    [[nodiscard]] unsigned GetStyle() const { return m_style; }
    // Replaces the style as a whole; the window stays hidden until it is placed again.
    void SetStyle(unsigned style);

    // Text is always plain text, never markup.
    void SetWindowText(const QString& text);
    [[nodiscard]] QString GetWindowText() const { return toPlainText(); }
    // Takes the font of a font handle (logical units are the screen's pixels); an unknown
    // handle changes nothing.
    void SetFont(platform::gdi::HGDIOBJ font);
    // The blank space inside the left and right border, in pixels.
    void SetMargins(int left, int right);
    [[nodiscard]] int GetLeftMargin() const { return m_leftMargin; }
    [[nodiscard]] int GetRightMargin() const { return m_rightMargin; }

    // Asks for the window at `rect` (device pixels of the parent), shown and focused.
    void RequestPlacement(const QRect& rect);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool IsMultiline() const;
    [[nodiscard]] bool TakesBeforeShortcuts(const QKeyEvent& event) const;
    void Notify(int code);
    void NotifyChange();
    // The dotted outline of the editor's whole rectangle, `origin` being its top-left on
    // `device`.
    void DrawFrame(QPaintDevice* device, QPoint origin) const;
    void ApplyStyle();
    void ApplyPlacement();

    CDComponent* m_component = nullptr; // not a reference: the component owns the editor
    unsigned m_style = 0;
    int m_id = 0;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    std::optional<QRect> m_placement;
};
