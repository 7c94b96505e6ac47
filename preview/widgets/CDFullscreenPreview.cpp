#include "preview/widgets/CDFullscreenPreview.h"

#include "app/RegisteredMessages.h"
#include "capture/CMonitors.h"
#include "capture/image/CGDib.h"
#include "diagram/view/CDViewport.h"
#include "platform/WaitCursor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The monitor sharing the most of `rect`, else the one nearest to it, else the primary.
QRect MonitorNearest(const QRect& rect)
{
    const CMonitors monitors;
    QRect best;
    qint64 bestArea = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const CMonitor& monitor : monitors.GetMonitors()) {
        const QRect screen = monitor.GetRect();
        const QRect common = screen.intersected(rect);
        const qint64 area = qint64(common.width()) * common.height();
        const qint64 dx = std::max({ 0, screen.left() - rect.right(), rect.left() - screen.right() });
        const qint64 dy = std::max({ 0, screen.top() - rect.bottom(), rect.top() - screen.bottom() });
        const qint64 distance = dx * dx + dy * dy;
        if (area > bestArea || (bestArea == 0 && area == 0 && distance < bestDistance)) {
            best = screen;
            bestArea = area;
            bestDistance = distance;
        }
    }
    if (best.isEmpty())
        best = GetPrimaryMonitor(monitors.GetMonitors()).GetRect();
    return best;
}

} // namespace

QRect FitCentred(const QRect& client, const QSize& image)
{
    if (image.isEmpty())
        return {};
    const double scale = std::min(double(client.width()) / image.width(), double(client.height()) / image.height());
    double width = image.width();
    double height = image.height();
    if (scale < 1) {
        width *= scale;
        height *= scale;
    }
    const int left = int((client.width() - width) * 0.5 + client.left());
    const int top = int((client.height() - height) * 0.5 + client.top());
    const int right = int(left + width);
    const int bottom = int(top + height);
    return { left, top, right - left, bottom - top };
}

CDFullscreenPreview::CDFullscreenPreview()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

CDFullscreenPreview::~CDFullscreenPreview()
{
    // The frame may be going away itself; a dead handle just answers NoWindow.
    if (m_created && platform::isWindow(m_frameHandle))
        (void)platform::sendMessage(m_frameHandle, WM_FULLSCREEN_PREVIEW_CLOSED, platform::WParam(handle()), 0);
}

int CDFullscreenPreview::Create(CDViewport* view)
{
    const platform::WaitCursor waitCursor;
    m_view = view;
    if (!view || !view->GetWnd())
        return 0;
    QWidget* frame = view->GetWnd()->parentWidget();
    while (frame && !frame->isWindow())
        frame = frame->parentWidget();
    if (!frame)
        return 0;
    m_frame = frame;
    if (auto* target = dynamic_cast<platform::MessageTarget*>(frame))
        m_frameHandle = target->handle();

    const QRect monitor = MonitorNearest(frame->frameGeometry());
    if (monitor.isEmpty())
        return 0;
    auto background = std::make_unique<Common::CGDib>();
    if (!background->GrabScreen(monitor, QImage::Format_RGB32, true) || !background->Darken())
        return 0;
    // Over the checkerboard, which leaves the clear colour no part to play.
    constexpr int kBackgroundAndComponents = 3;
    std::unique_ptr<Common::CGDib> drawing
        = view->RenderToDib(QImage::Format_ARGB32, kBackgroundAndComponents, 0xFFFFFFFFu, true);
    if (!drawing)
        return 0;
    m_background = std::move(background);
    m_drawing = std::move(drawing);

    setWindowTitle(QString());
    setGeometry(monitor);
    create();
    if (!windowHandle())
        return 0;
    windowHandle()->setTransientParent(frame->windowHandle());
    m_created = true;
    return 1;
}

void CDFullscreenPreview::Layout()
{
    const QSize image = m_drawing ? m_drawing->GetBitmap().size() : QSize();
    m_drawingRect = FitCentred(rect(), image);
    show();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    setCursor(Qt::ArrowCursor);
}

platform::LResult CDFullscreenPreview::handleMessage(platform::MessageId id, platform::WParam, platform::LParam)
{
    if (id == WM_CLOSE)
        close();
    return 0;
}

void CDFullscreenPreview::PostClose()
{
    (void)platform::postMessage(handle(), WM_CLOSE);
}

bool CDFullscreenPreview::event(QEvent* event)
{
    // Every key is ours, shortcuts of other windows included.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CDFullscreenPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnPaint(painter);
}

void CDFullscreenPreview::OnPaint(QPainter& painter)
{
    if (m_background)
        m_background->Draw(painter, 0, 0, width(), height(), Common::CGDib::InterpolationModeDefault);
    if (m_drawing && !m_drawingRect.isEmpty())
        m_drawing->Draw(painter, m_drawingRect.x(), m_drawingRect.y(), m_drawingRect.width(), m_drawingRect.height(),
            Common::CGDib::InterpolationModeHighQuality);
}

void CDFullscreenPreview::keyPressEvent(QKeyEvent*)
{
    PostClose();
}

void CDFullscreenPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        PostClose();
}

void CDFullscreenPreview::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PostClose();
}

void CDFullscreenPreview::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    PostClose();
}
