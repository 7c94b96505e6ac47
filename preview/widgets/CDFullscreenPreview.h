#pragma once

#include "platform/MessageTarget.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CDViewport;

namespace Common {
class CGDib;
}

// Closes a window that answers window messages (the full-screen preview does).
inline constexpr platform::MessageId WM_CLOSE = 0x0010;

// Where an image of `image` pixels lies in `client`: at its own size, or scaled down
// to fit keeping its aspect ratio (never enlarged), centred, edges truncated.
[[nodiscard]] QRect FitCentred(const QRect& client, const QSize& image);

// The preview's drawing shown alone over a darkened picture of the frame's monitor,
// until a key, a click or the loss of the focus closes it. The drawing is rendered once,
// when it opens. It tells the frame (WM_FULLSCREEN_PREVIEW_CLOSED, its handle in wParam)
// when it goes, and deletes itself once closed. UI thread only.
class CDFullscreenPreview : public QWidget, public platform::MessageTarget
{
    Q_OBJECT
public:
    CDFullscreenPreview();
    ~CDFullscreenPreview() override;

    // Grabs and darkens the monitor nearest the view's frame, renders the drawing and
    // makes the hidden window over that monitor. 0 when any step fails.
    int Create(CDViewport* view);
    // Places the drawing, shows the window and takes the focus.
    void Layout();

    [[nodiscard]] QRect GetDrawingRect() const { return m_drawingRect; }
    // The rendered drawing; null before Create succeeded.
    [[nodiscard]] const Common::CGDib* GetDrawingImage() const { return m_drawing.get(); }
    [[nodiscard]] QWidget* GetFrame() const { return m_frame; }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnPaint(QPainter& painter);
    void PostClose();

    QPointer<CDViewport> m_view;
    QPointer<QWidget> m_frame;
    platform::WindowHandle m_frameHandle = platform::WindowHandle::Null;
    std::unique_ptr<Common::CGDib> m_background;
    std::unique_ptr<Common::CGDib> m_drawing;
    QRect m_drawingRect;
    bool m_created = false;
};
