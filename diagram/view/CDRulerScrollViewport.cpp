#include "diagram/view/CDRulerScrollViewport.h"

#include <QCursor>

using namespace Common;

CDRulerScrollViewport::CDRulerScrollViewport(QWidget* parent)
    : Base(parent)
{
    SetMargins({ 50, 50 });
    SetMinMargins({ 50, 50 });
}

platform::gdi::COLORREF CDRulerScrollViewport::GetPixel(QPoint device)
{
    const QImage* buffer = GetBuffer();
    if (buffer == nullptr || !buffer->rect().contains(device))
        return 0x00FFFFFF;
    const QRgb pixel = buffer->pixel(device);
    return platform::gdi::RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void CDRulerScrollViewport::BeginZoom()
{
    SetPaintingEnabled(false);
    SetBarRedraw(false);
}

void CDRulerScrollViewport::EndZoom()
{
    SetPaintingEnabled(true);
    SetBarRedraw(true);
    for (QScrollBar* bar : { GetHorzBar(), GetVertBar() }) {
        if (bar != nullptr && bar->isVisible())
            bar->repaint();
    }
    // What the zoom invalidated was not rendered while painting was off.
    UpdateBuffer();
}

void CDRulerScrollViewport::ZoomAbout(int percent, QPoint at)
{
    BeginZoom();
    Base::ZoomAbout(percent, at);
    EndZoom();
}

void CDRulerScrollViewport::ZoomToRect(const Rect& rect)
{
    BeginZoom();
    // Fitted to the room without bars: a fitted drawing needs none.
    HideScrollBars();
    Base::ZoomToRect(rect);
    EndZoom();
}

bool CDRulerScrollViewport::OnMouseWheel(int keys, int delta, QPoint)
{
    const int notches = TakeNotches(delta);
    if (notches == 0)
        return true;
    if ((keys & MK_CONTROL) != 0) {
        QWidget* window = GetWnd();
        QPoint at = window != nullptr ? window->mapFromGlobal(QCursor::pos()) : QPoint();
        if (window != nullptr && !window->rect().contains(at))
            at = window->rect().center();
        int minimum = 0;
        int maximum = 0;
        GetZoomRange(&minimum, &maximum);
        const int zoom = GetZoom().x;
        // One step per message, whatever the number of notches.
        if (notches < 1 && zoom > minimum)
            ZoomOut(at);
        else if (notches >= 1 && zoom < maximum)
            ZoomAbout(GetNextZoomStep(true), at);
        else
            return true;
        Invalidate(true, false);
        return true;
    }
    if ((keys & MK_SHIFT) != 0) {
        if (IsHorzShown())
            ScrollAndRedraw(-notches * GetLineStep(), 0);
    } else if (IsVertShown()) {
        ScrollAndRedraw(0, -notches * GetLineStep() * GetYDirection());
    }
    return true;
}

bool CDRulerScrollViewport::OnWndMsg(MessageId message, WParam wParam, LParam lParam, LResult* result)
{
    if (!m_initialised)
        return false;
    return Base::OnWndMsg(message, wParam, lParam, result);
}

bool CDRulerScrollViewport::OnCmdMsg(int id, int code, void* extra, void* handlerInfo)
{
    return m_initialised && Base::OnCmdMsg(id, code, extra, handlerInfo);
}
