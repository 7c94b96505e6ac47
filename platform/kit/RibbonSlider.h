#pragma once

#include <QWidget>

namespace platform::kit {

// The parts of a slider the mouse can press or hover: the thumb or its channel (one
// part), the plus button and the minus button.
enum class SliderPart { None, Thumb, Plus, Minus };

// The kit's slider element of a ribbon or status bar: a position in a range, moved by
// dragging along the channel (linear over the range) or by the zoom buttons, which step
// by the page size. Every change the user makes sends its command. Subclasses change
// what the buttons and a release do. Owned by its bar; UI thread only.
class RibbonSlider : public QWidget
{
    Q_OBJECT
public:
    // `channelWidth` is the width of the channel the thumb runs along.
    RibbonSlider(int commandId, int channelWidth, QWidget* parent = nullptr);

    [[nodiscard]] int commandId() const { return m_commandId; }
    void setRange(int minimum, int maximum);
    [[nodiscard]] int rangeMin() const { return m_min; }
    [[nodiscard]] int rangeMax() const { return m_max; }
    // Clamped into the range.
    void setPos(int position, bool redraw = true);
    [[nodiscard]] int pos() const { return m_pos; }
    void setPageSize(int size) { m_pageSize = size; }
    [[nodiscard]] int pageSize() const { return m_pageSize; }
    void setZoomButtons(bool shown);
    [[nodiscard]] bool hasZoomButtons() const { return m_zoomButtons; }

    [[nodiscard]] SliderPart pressedPart() const { return m_pressed; }
    [[nodiscard]] SliderPart highlightedPart() const { return m_highlighted; }

    [[nodiscard]] QRect channelRect() const;
    [[nodiscard]] QRect thumbRect() const;
    [[nodiscard]] QRect minusRect() const;
    [[nodiscard]] QRect plusRect() const;
    [[nodiscard]] SliderPart hitTest(const QPointF& point) const;
    // The position at x: linear from the channel's left end (minimum) to its right end
    // (maximum), rounded to the nearest, clamped.
    [[nodiscard]] int posFromPoint(qreal x) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kButtonSide = 16;
    static constexpr int kGap = 2;
    static constexpr int kThumbWidth = 9; // odd, so the thumb has a middle pixel

signals:
    void commandTriggered(int commandId);

protected:
    // The activation of the highlighted part without a mouse release (the + and - keys
    // while the slider has the focus): a button runs StepButton.
    virtual void OnButtonClick();
    virtual void OnLButtonDown(const QPointF& point);
    // A release on the part that was pressed: a button runs StepButton, the thumb or
    // channel takes the position under the mouse and sends the command.
    virtual void OnLButtonUp(const QPointF& point);
    // What the plus or minus button does: here a step of the page size, then the command.
    virtual void StepButton(SliderPart part);
    void NotifyCommand() { emit commandTriggered(m_commandId); }
    void SetHighlighted(SliderPart part);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetPressed(SliderPart part);

    int m_commandId;
    int m_channelWidth;
    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
    int m_pageSize = 10;
    bool m_zoomButtons = false;
    SliderPart m_pressed = SliderPart::None;
    SliderPart m_highlighted = SliderPart::None;
};

} // namespace platform::kit
