#pragma once

#include <QWidget>

class CSwViewport;

// The child that fills the preview frame's client area and hosts the view: it sizes the
// view, runs the view's initial update at its first size and draws a one-pixel frame
// around it. The view is owned by the frame. UI thread only.
class CSwPreviewClient : public QWidget
{
public:
    // The class library's first pane id, kept as a property for the frame's layout.
    static constexpr int kControlId = 0xE900;

    explicit CSwPreviewClient(QWidget* parent = nullptr);

    // The view to host; it becomes this window's child.
    void SetViewport(CSwViewport* viewport);
    [[nodiscard]] CSwViewport* GetViewport() const { return m_viewport; }
    // Whether the frame's top edge shows: not under an expanded ribbon.
    void SetTopEdgeShown(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSize(QSize size);
    [[nodiscard]] QRect ViewRect() const;

    CSwViewport* m_viewport = nullptr;
    QSize m_lastSize;
    bool m_topEdgeShown = false;
};
