#include "diagram/view/CDViewport.h"

#include "diagram/view/IViewController.h"
#include "diagram/view/LargeCheckerBoard.h"

#include "diagram/components/CDWndComponent.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"

#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace Common;
using namespace platform::gdi;

namespace {

QRect DeviceRect(const CGraphicsContext* context, Rect rect)
{
    NormalizeRect(&rect);
    const HDC attributes = context->GetAttribDC();
    if (attributes == nullptr)
        return {};
    const QPoint a = attributes->LPtoDP(QPoint(rect.left, rect.top));
    const QPoint b = attributes->LPtoDP(QPoint(rect.right, rect.bottom));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

void Line(CGraphicsContext* context, int x1, int y1, int x2, int y2)
{
    context->MoveTo(x1, y1);
    context->LineTo(x2, y2);
}

} // namespace

bool CDViewport::IsScreenContext(const CGraphicsContext* context) const
{
    return context != nullptr && context->GetSafeHdc() != nullptr && context->GetSafeHdc() == context->GetAttribDC()
        && !context->IsPrinting() && !context->GetSafeHdc()->IsRecording();
}

void CDViewport::SelectClip(CGraphicsContext* context, const Rect* logical)
{
    QPainterPath path;
    if (logical != nullptr)
        path.addRect(QRectF(logical->left, logical->top, logical->Width(), logical->Height()));
    const QPainterPath* clip = logical != nullptr ? &path : nullptr;
    if (HDC output = context->GetSafeHdc())
        output->SelectClipPath(clip, RGN_COPY);
    if (HDC attributes = context->GetAttribDC(); attributes != nullptr && attributes != context->GetSafeHdc())
        attributes->SelectClipPath(clip, RGN_COPY);
}

void CDViewport::OnDraw(CGraphicsContext* context)
{
    Rect rect;
    if (GetUpdateRect(rect, false)) {
        DPtoLPRect(rect);
        NormalizeRect(&rect);
        rect.top -= 20;
    } else {
        rect = GetVisibleLogicalRect();
        rect.left -= 20;
        rect.top -= 20;
    }
    Draw(context, rect);
}

void CDViewport::Draw(CGraphicsContext* context, const Rect& update)
{
    CDModel* model = GetDrawing();
    if (m_paintingSuspended != 0 || context == nullptr || model == nullptr)
        return;
    context->SetThemeIndex(model->GetThemeIndex());
    SelectClip(context, &update);
    Rect clipped = update;
    ClipToLogicalArea(clipped);
    IViewController* controller = GetViewController();
    CDComponent* focus = nullptr;
    if (controller != nullptr && !controller->GetSelection().IsEmpty())
        focus = controller->GetSelection()[controller->GetSelection().GetSize() - 1];
    Collection components;
    model->ComponentsInRect(&components, update);
    DrawBackground(this, context, update);
    if (m_simpleGridStyle != 0)
        DrawGrid(context, clipped);
    else
        DrawAdaptiveGrid(context, clipped);
    DrawPageBoundaries(context, clipped);
    DrawComponents(context, &components);
    if (controller != nullptr && !controller->IsEditingText()) {
        if (CDComponent* editing = controller->GetCtrlRectComponent()) {
            Collection single;
            single.Add(editing);
            DrawSelectionHandles(context, single, nullptr, update);
        } else {
            DrawSelectionHandles(context, controller->GetSelection(), focus, update);
        }
    }
    SelectClip(context, nullptr);
}

void CDViewport::DrawBackground(QWidget* window, CGraphicsContext* context, const Rect& rect)
{
    const bool screen = IsScreenContext(context);
    if (screen)
        FillDesk(context, rect);
    Rect clipped = rect;
    ClipToLogicalArea(clipped);
    FillCanvas(context, clipped, window);
    if (screen)
        DrawCanvasExtras(context, rect);
    DrawBackgroundComponent(context, clipped);
}

void CDViewport::DrawLogicalAreaBackground(QWidget* window, CGraphicsContext* context)
{
    DrawBackground(window, context, GetVisibleLogicalRect());
}

void CDViewport::FillDesk(CGraphicsContext* context, const Rect& rect)
{
    context->FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), kDeskColor);
}

void CDViewport::FillCanvas(CGraphicsContext* context, const Rect& rect, QWidget* window)
{
    if (m_transparencyGrid != 0 && window != nullptr) {
        HDC output = context->GetSafeHdc();
        QPainter* painter = output != nullptr ? output->Painter() : nullptr;
        if (painter == nullptr)
            return;
        painter->save();
        painter->resetTransform();
        painter->setBrushOrigin(0, 0);
        painter->fillRect(DeviceRect(context, rect), LargeCheckerBoardBrush());
        painter->restore();
        return;
    }
    quint32 page = 0x00FFFFFF;
    if (CDModel* model = GetDrawing())
        model->GetDWordValue(PROP_PAGE_COLOR, &page);
    context->FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), page);
}

void CDViewport::DrawBackgroundComponent(CGraphicsContext* context, const Rect&)
{
    if (CDModel* model = GetDrawing(); model != nullptr && model->GetBackground() != nullptr)
        model->GetBackground()->Draw(context);
}

void CDViewport::DrawOriginAxes(CGraphicsContext* context)
{
    const QPoint origin = GetLogicalAreaOrigin();
    const QSize size = GetLogicalAreaSize();
    const int right = origin.x() + size.width();
    const int bottom = origin.y() + size.height();
    const CGDIPen pen(PS_SOLID, 10, 0x00FF0000);
    const CGDIPen previous = context->SelectObject(pen);
    if (origin.y() <= 0 && 0 <= bottom)
        Line(context, origin.x(), 0, right, 0);
    if (origin.x() <= 0 && 0 <= right)
        Line(context, 0, bottom, 0, origin.y());
    context->SelectObject(previous);
}

void CDViewport::DrawPageBoundaries(CGraphicsContext* context, const Rect& rect)
{
    const int pw = m_pageSize.width();
    const int ph = m_pageSize.height();
    if (!IsScreenContext(context) || m_pageBoundaries == 0 || pw <= 0 || ph <= 0)
        return;
    const CGDIPen pen(PS_DOT, 0, 0x000000FF);
    const CGDIPen previous = context->SelectObject(pen);
    const int previousMode = context->SetBkMode(TRANSPARENT);
    const QPoint origin = GetLogicalAreaOrigin();
    // 64 bits: a break past the last one shown must not wrap back into the rectangle.
    for (std::int64_t x = rect.left + pw - std::abs(std::int64_t(origin.x()) - rect.left) % pw; x <= rect.right;
         x += pw)
        Line(context, int(x), rect.top, int(x), rect.bottom);
    if (m_yDirection == 1) {
        for (std::int64_t y = rect.top + ph - std::abs(std::int64_t(origin.y()) - rect.top) % ph; y <= rect.bottom;
             y += ph)
            Line(context, rect.left, int(y), rect.right, int(y));
    } else {
        const std::int64_t areaHeight = GetLogicalAreaSize().height();
        for (std::int64_t y = rect.bottom + std::abs((origin.y() + areaHeight - rect.bottom) % ph) - ph; y >= rect.top;
             y -= ph)
            Line(context, rect.left, int(y), rect.right, int(y));
    }
    context->SetBkMode(previousMode);
    context->SelectObject(previous);
}

void CDViewport::DrawComponents(CGraphicsContext* context, const Collection* components)
{
    CDModel* model = GetDrawing();
    if (model == nullptr || context == nullptr)
        return;
    context->SetThemeIndex(model->GetThemeIndex());
    const CGDIObject previousBrush = context->SelectStockObject(NULL_BRUSH);
    const CGDIObject previousPen = context->SelectStockObject(NULL_PEN);
    const CGDIObject previousFont = context->SelectStockObject(SYSTEM_FONT);
    Collection topLevel;
    if (components == nullptr) {
        for (const SmartPtr<CDComponent>& child : model->GetChildren().Items())
            topLevel.Add(child.Get());
    }
    const Collection& drawn = components != nullptr ? *components : topLevel;
    CDComponent* singled = nullptr;
    if (IsScreenContext(context) && m_outputRendering == 0) {
        if (IViewController* controller = GetViewController())
            singled = controller->GetCtrlRectComponent();
    }
    for (CDComponent* component : drawn.Items()) {
        if (components != nullptr && dynamic_cast<CDWndComponent*>(component) != nullptr)
            continue;
        if (singled != nullptr && component != singled) {
            component->DrawPlain(context);
            continue;
        }
        component->DrawShadow(context);
        component->Draw(context);
    }
    if (components != nullptr) {
        for (const SmartPtr<CDComponent>& child : model->GetChildren().Items()) {
            if (dynamic_cast<CDWndComponent*>(child.Get()) != nullptr)
                child->Draw(context);
        }
    }
    context->SelectObject(CGDIBrush(previousBrush.GetHandle(), false));
    context->SelectObject(CGDIPen(previousPen.GetHandle(), false));
    context->SelectObject(CGDIFont(previousFont.GetHandle(), false));
}

void CDViewport::DrawForOutput(CGraphicsContext* context, int what)
{
    CDModel* model = GetDrawing();
    if (model == nullptr || context == nullptr)
        return;
    const QPoint origin = GetLogicalOrigin();
    const Rect device = GetBounds();
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    SyncWithModel();
    switch (what) {
    case 0:
        DrawLogicalAreaBackground(this, context);
        DrawComponents(context, nullptr);
        break;
    case 1:
        if (IViewController* controller = GetViewController())
            DrawComponents(context, &controller->GetSelection());
        break;
    case 3:
        if (CDComponent* background = model->GetBackground()) {
            Collection single;
            single.Add(background);
            DrawComponents(context, &single);
        }
        DrawComponents(context, nullptr);
        break;
    default:
        DrawComponents(context, nullptr);
        break;
    }
    SetOrigin(device.left, device.top);
    SetSize(device.Width(), device.Height());
    SetLogOrigin(origin.x(), origin.y());
    setUpdatesEnabled(updates);
}
