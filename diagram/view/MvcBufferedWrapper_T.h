#pragma once

#include "diagram/components/RectFunctions.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/CMvcVisualComponent.h"
#include "diagram/core/Rect.h"

#include "platform/gdi/GdiDc.h"

#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QWidget>

#include <optional>

namespace Common {

// A view painted through an off-screen image: each invalidation renders the drawing and
// the rulers into the image at once, and every paint event only copies the image. The
// image has slack on both sides so small growth keeps it. Owns the image. UI thread only.
template <class View> class MvcBufferedWrapper_T : public View
{
public:
    static constexpr int kSlack = 100;

    using View::View;
    ~MvcBufferedWrapper_T() override { DestroyOffscreenBuffer(); }

    [[nodiscard]] bool GetBuffering() const { return m_buffering; }
    void SetBuffering(bool on) { m_buffering = on; }
    [[nodiscard]] bool GetPaintingEnabled() const { return m_paintingEnabled; }
    void SetPaintingEnabled(bool on) { m_paintingEnabled = on; }
    // The buffer's recorded dimension; empty without one.
    [[nodiscard]] QSize GetBufferDimension() const { return m_buffer ? m_dimension : QSize(); }
    [[nodiscard]] const QImage* GetBuffer() const { return m_buffer ? &*m_buffer : nullptr; }

    bool CreateOffscreenBuffer()
    {
        if (!m_buffering || m_buffer || this->GetWnd() == nullptr)
            return false;
        const Rect area = this->GetWholeArea();
        if (area.Width() <= 0 || area.Height() <= 0)
            return false;
        QImage image(area.Width() + kSlack, area.Height() + kSlack, QImage::Format_RGB32);
        if (image.isNull())
            return false;
        // What no drawing covers (the margins beyond the strips) shows the window colour.
        image.fill(WindowColour());
        image.setDotsPerMeterX(DotsPerMeter(this->GetWnd()->logicalDpiX()));
        image.setDotsPerMeterY(DotsPerMeter(this->GetWnd()->logicalDpiY()));
        m_dimension = image.size();
        m_buffer = std::move(image);
        return true;
    }
    void DestroyOffscreenBuffer() { m_buffer.reset(); }

    // Renders the window's pending area (or the visible area) into the buffer.
    virtual void UpdateBuffer()
    {
        if (!m_buffering || !m_paintingEnabled || !m_buffer)
            return;
        platform::gdi::GdiDc dc(&*m_buffer);
        CGraphicsContext context(&dc);
        const int saved = context.SaveDC();
        this->PrepareDC(&context);
        Rect rect;
        if (this->GetUpdateRect(rect, false))
            this->DPtoLPRect(rect);
        else
            rect = this->GetVisibleLogicalRect();
        NormalizeRect(&rect);
        FillBackground(&context, rect);
        View::Draw(&context, rect);
        context.RestoreDC(saved);
    }
    // Copies the device rectangle of the buffer to the same place of the target.
    virtual void PaintFromBuffer(CGraphicsContext* context, const Rect& device)
    {
        const Rect area = this->GetWholeArea();
        const Rect rect { std::max(device.left, area.left), std::max(device.top, area.top),
                          std::min(device.right, area.right), std::min(device.bottom, area.bottom) };
        QPainter* painter = context->GetSafeHdc() != nullptr ? context->GetSafeHdc()->Painter() : nullptr;
        if (!m_buffering || !m_buffer || painter == nullptr) {
            const int saved = context->SaveDC();
            this->PrepareDC(context);
            View::Draw(context, this->GetVisibleLogicalRect());
            context->RestoreDC(saved);
            return;
        }
        if (rect.Width() <= 0 || rect.Height() <= 0)
            return;
        painter->save();
        painter->resetTransform();
        painter->setClipping(false);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(QPoint(rect.left, rect.top), *m_buffer, QRect(rect.left, rect.top, rect.Width(), rect.Height()));
        painter->restore();
    }
    void OnPaintBuffered(CGraphicsContext* context) { PaintFromBuffer(context, this->GetWholeArea()); }
    // The window colour under the drawing.
    virtual void FillBackground(CGraphicsContext* context, const Rect& rect)
    {
        context->FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), platform::gdi::fromQColor(WindowColour()));
    }

    using View::Draw;
    // Straight drawing for printers and recordings, a copy of the buffer on the screen.
    void Draw(CGraphicsContext* context, const Rect& update) override
    {
        if (!m_buffering || context->IsPrinting() || context->GetSafeHdc() != context->GetAttribDC()) {
            View::Draw(context, update);
            return;
        }
        Rect rect;
        if (!this->GetUpdateRect(rect, false))
            rect = this->GetWholeArea();
        NormalizeRect(&rect);
        PaintFromBuffer(context, rect);
    }
    void OnInitialUpdate() override
    {
        View::OnInitialUpdate();
        CreateOffscreenBuffer();
        UpdateBuffer();
    }
    void InvalidateLogicalRect(const Rect& rect, bool erase, bool updateNow) override
    {
        this->EraseCursorGuide();
        Rect logical = rect;
        NormalizeRect(&logical);
        ++logical.right;
        ++logical.bottom;
        this->LPtoDPRect(logical);
        NormalizeRect(&logical);
        this->InvalidateDeviceRect(logical, erase);
        UpdateBuffer();
        if (updateNow)
            this->UpdateWindow();
    }
    void InvalidateVisual(CMvcVisualComponent* visual, bool erase, bool updateNow) override
    {
        View::InvalidateVisual(visual, erase, false);
        UpdateBuffer();
        if (updateNow)
            this->UpdateWindow();
    }
    // A new size is a new picture, as a window that redraws when resized has it: the
    // whole view is pending, and a buffer made anew is rendered whole.
    QSize SetSize(int cx, int cy) override
    {
        const QSize before = this->GetSize();
        const QSize previous = View::SetSize(cx, cy);
        if (m_buffering && this->GetWnd() != nullptr) {
            const Rect area = this->GetWholeArea();
            if (m_buffer && (m_dimension.width() < area.Width() || m_dimension.height() < area.Height()))
                DestroyOffscreenBuffer();
            if (CreateOffscreenBuffer() || before != this->GetSize())
                this->InvalidateDeviceRect(this->GetBounds(), false);
            UpdateBuffer();
        }
        return previous;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_buffering || !m_buffer) {
            View::paintEvent(event);
            return;
        }
        const QRect painted = event->rect();
        {
            typename View::DC dc(*this, 0);
            PaintFromBuffer(&dc, { painted.left(), painted.top(), painted.right() + 1, painted.bottom() + 1 });
            this->DrawFeedbackOverlay(&dc);
            this->DrawGuideOverlay(&dc);
        }
        this->ValidateDeviceRect({ painted.left(), painted.top(), painted.right() + 1, painted.bottom() + 1 });
    }

private:
    static QColor WindowColour() { return QPalette().color(QPalette::Base); }
    static int DotsPerMeter(int dpi) { return int(dpi / 0.0254 + 0.5); }

    bool m_buffering = true;
    bool m_paintingEnabled = true;
    std::optional<QImage> m_buffer;
    QSize m_dimension;
};

} // namespace Common
