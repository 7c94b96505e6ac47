#pragma once

#include "diagram/view/MvcWrapper_T.h"

#include "diagram/model/CMvcVisualPart.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/components/CDRulerComponent.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDRuler.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/core/WinMessages.h"

#include "capture/printing/CDMeasure.h"
#include "platform/RulerColors.h"

#include <QCursor>
#include <QWidget>

// A view with a horizontal ruler strip in its top margin and a vertical one in its left
// margin, each scrolling with the view along its length. Guide lines on the strips follow
// the cursor and the tracked rectangle; they are kept as state and painted over the view
// in its paint event in not-xor, so the drawing is never redrawn for them. Owns both
// strips and the corner component. UI thread only.
template <class View> class CDRulerWrapper_T : public Common::MvcWrapper_T<View>
{
    using Base = Common::MvcWrapper_T<View>;

public:
    using Rect = Common::Rect;
    using CGraphicsContext = Common::CGraphicsContext;
    static constexpr platform::gdi::COLORREF kGuideColor = 0x000000FF;

    using Base::Base;
    ~CDRulerWrapper_T() override { DeleteStrips(); }

    bool Create(QWidget* window, Common::CMvcVisualPart* parent) override
    {
        m_horz = CreateHorzRuler(this->GetRuler());
        m_vert = CreateVertRuler(this->GetRuler());
        if (!Base::Create(window, parent) || m_horz.Get() == nullptr || m_vert.Get() == nullptr) {
            DeleteStrips();
            return false;
        }
        for (CDRulerComponent* strip : { m_horz.Get(), m_vert.Get() }) {
            strip->SetIntValue(Common::PROP_VISIBLE, 1);
            this->CreateComponentWindow(strip);
        }
        FollowLogicalArea();
        SetRulerSize(m_thickness);
        return true;
    }

    virtual SmartPtr<CDRulerComponent> CreateHorzRuler(CDRuler* scale) { return MakeStrip(scale, CDRulerComponent::kHorizontal); }
    virtual SmartPtr<CDRulerComponent> CreateVertRuler(CDRuler* scale) { return MakeStrip(scale, CDRulerComponent::kVertical); }
    // A filled square of the rulers' background for the corner between the strips, kept
    // and sized with them; made only when asked for.
    virtual CDComponent* CreateRulerCorner()
    {
        m_corner = new CDRectComponent;
        m_corner->Create({ 0, 0, 10, 10 });
        CDFillProperties fill;
        fill.SetFillStyle(1);
        fill.SetFillColor(platform::GetRulerColors().background);
        m_corner->SetPropertyValues(fill, 0xFFFF);
        SetRulerSize(m_thickness);
        return m_corner.Get();
    }
    [[nodiscard]] CDComponent* GetRulerCorner() const { return m_corner.Get(); }

    // 1 the horizontal strip, any other value the vertical one.
    void SetRulerVisible(int which, bool visible)
    {
        if (CDRulerComponent* strip = which == 1 ? m_horz.Get() : m_vert.Get()) {
            strip->SetIntValue(Common::PROP_VISIBLE, visible ? 1 : 0);
            Base::SetInnerRect(GetRulerMargins());
        }
    }
    [[nodiscard]] CDRulerComponent* GetHorzRuler() const { return m_horz.Get(); }
    [[nodiscard]] CDRulerComponent* GetVertRuler() const { return m_vert.Get(); }

    // Left: the vertical strip's width, top: the horizontal strip's height, each while
    // visible; none without a window.
    [[nodiscard]] Rect GetRulerMargins() const
    {
        if (this->GetWnd() == nullptr)
            return {};
        return { IsShown(m_vert.Get()) ? m_vert->GetRect().Width() : 0,
                 IsShown(m_horz.Get()) ? m_horz->GetRect().Height() : 0, 0, 0 };
    }

    // Stores the thickness and lays the strips out across their length in logical units.
    virtual void SetRulerSize(const CDMeasure& thickness)
    {
        m_thickness = thickness;
        CDRuler* scale = this->GetRuler();
        if (scale == nullptr)
            return;
        CDMeasure page;
        CDMeasure measured;
        scale->GetScale(page, measured);
        CDMeasure converted(measured.GetUnit(), 0.0f);
        converted.Assign(thickness);
        const float ratio = page.GetValue() != 0.0f ? measured.GetValue() / page.GetValue() : 1.0f;
        float logical = 0.0f;
        scale->MeasureToLogical(CDMeasure(measured.GetUnit(), converted.GetValue() * ratio), logical, true);
        const int t = int(logical);
        if (CDRulerComponent* strip = m_horz.Get()) {
            Rect rect = strip->GetRect();
            rect.bottom = rect.top + t;
            strip->SetRect(rect);
        }
        if (CDRulerComponent* strip = m_vert.Get()) {
            Rect rect = strip->GetRect();
            rect.right = rect.left + t;
            strip->SetRect(rect);
        }
        if (CDComponent* corner = m_corner.Get()) {
            Rect rect = corner->GetBounds();
            rect.right = rect.left + t;
            rect.bottom = rect.top + t;
            corner->SetBounds(rect);
        }
        Base::SetInnerRect(GetRulerMargins());
    }
    [[nodiscard]] const CDMeasure& GetRulerSize() const { return m_thickness; }

    virtual void DrawRulers(CGraphicsContext* context)
    {
        EraseCursorGuide();
        for (int which : { CDRulerComponent::kHorizontal, CDRulerComponent::kVertical }) {
            CDRulerComponent* strip = StripOf(which);
            if (!IsShown(strip))
                continue;
            const int saved = context->SaveDC();
            PrepareRulerDC(context, which);
            // Numbers at the strip's end stay inside it, so drawing it again changes nothing.
            const Rect rect = strip->GetRect();
            View::SelectClip(context, &rect);
            strip->Draw(context);
            View::SelectClip(context, nullptr);
            context->RestoreDC(saved);
        }
    }
    virtual void DrawRulerCorner(CGraphicsContext* context)
    {
        if (!IsShown(m_horz.Get()) || !IsShown(m_vert.Get()))
            return;
        const Rect margins = GetRulerMargins();
        const int saved = context->SaveDC();
        PrepareCornerDC(context);
        context->FillSolidRect(0, 0, margins.left, margins.top, platform::GetRulerColors().background);
        context->RestoreDC(saved);
    }
    // The strip's mapping: it scrolls with the view along its length and sits in the
    // margin across it.
    virtual void PrepareRulerDC(CGraphicsContext* context, int which)
    {
        const Rect bounds = this->GetBounds();
        const Rect margins = GetRulerMargins();
        const QPoint origin = this->GetLogicalOrigin();
        const bool horizontal = which == CDRulerComponent::kHorizontal;
        if (horizontal)
            this->PrepareMapping(context, { origin.x(), 0 }, { bounds.left, bounds.top - margins.top }, true, false, true);
        else
            this->PrepareMapping(context, { 0, origin.y() }, { bounds.left - margins.left, bounds.top }, false, true,
                                 this->GetYDirection() == 1);
    }
    virtual void PrepareCornerDC(CGraphicsContext* context)
    {
        const Rect bounds = this->GetBounds();
        const Rect margins = GetRulerMargins();
        this->PrepareMapping(context, { 0, 0 }, { bounds.left - margins.left, bounds.top - margins.top }, false,
                             false, true);
    }
    // The red cursor line on each visible strip, in not-xor.
    virtual void DrawCursorGuides(CGraphicsContext* context, QPoint logical)
    {
        DrawGuides(context, platform::gdi::PS_SOLID, { logical.x() }, { logical.y() });
    }
    // Dotted red lines at the rectangle's edges on each visible strip, in not-xor.
    virtual void DrawTrackingGuides(CGraphicsContext* context, const Rect& logical)
    {
        DrawGuides(context, platform::gdi::PS_DOT, { logical.left, logical.right }, { logical.top, logical.bottom });
    }
    // Gives a strip the extent of the logical area along its length.
    virtual void SetRulerRange(bool horizontal, const Rect& rect)
    {
        CDRulerComponent* strip = horizontal ? m_horz.Get() : m_vert.Get();
        if (this->GetWnd() == nullptr || strip == nullptr)
            return;
        Rect extent = rect;
        NormalizeRect(&extent);
        if (horizontal)
            strip->SetHighlight({ extent.left, 0 }, { extent.right, 0 });
        else
            strip->SetHighlight({ 0, extent.top }, { 0, extent.bottom });
    }

    // Guide state: shown lines are painted by the paint event until erased.
    void ShowCursorGuide(QPoint logical)
    {
        EraseCursorGuide();
        m_cursorGuide = logical;
        m_cursorShown = true;
        RepaintStrips();
    }
    void EraseCursorGuide()
    {
        if (std::exchange(m_cursorShown, false))
            RepaintStrips();
    }
    void ShowTrackingGuides(const Rect& logical)
    {
        EraseCursorGuide();
        m_trackingGuide = logical;
        m_trackingShown = true;
        RepaintStrips();
    }
    void EraseTrackingGuides()
    {
        if (std::exchange(m_trackingShown, false))
            RepaintStrips();
    }
    [[nodiscard]] bool GetGuidesEnabled() const { return m_guidesEnabled; }
    void SetGuidesEnabled(bool on) { m_guidesEnabled = on; }

    using View::Draw;
    void Draw(CGraphicsContext* context, const Rect& update) override
    {
        View::Draw(context, update);
        DrawRulers(context);
        DrawRulerCorner(context);
    }
    // The view's fonts, page size and hit tolerance, then the strips laid out again and
    // their fonts and regions made for the context.
    void RealizeFonts(CGraphicsContext* context) override
    {
        View::RealizeFonts(context);
        SetRulerSize(m_thickness);
        for (CDRulerComponent* strip : { m_horz.Get(), m_vert.Get() }) {
            if (strip == nullptr)
                continue;
            strip->RecalcFonts(context);
            strip->UpdateRegion();
        }
    }

    // The guides follow the drag feedback: the tracked rectangle's edges while moving or
    // scaling, the cursor while a vertex or a new shape is dragged.
    int DrawMoveFeedback(CDComponentSetTracker* tracker, int dx, int dy) override
    {
        const int result = View::DrawMoveFeedback(tracker, dx, dy);
        FollowTrackedBounds(tracker);
        return result;
    }
    void DrawScaleFeedback(CDComponentSetTracker* tracker, float sx, float sy, int handle) override
    {
        View::DrawScaleFeedback(tracker, sx, sy, handle);
        FollowTrackedBounds(tracker);
    }
    int DrawVertexFeedback(CDComponentSetTracker* tracker, int index, int dx, int dy) override
    {
        const int result = View::DrawVertexFeedback(tracker, index, dx, dy);
        if (m_guidesEnabled && this->GetWnd() != nullptr)
            DrawNewShapeFeedback(this->GetWnd()->mapFromGlobal(QCursor::pos()));
        return result;
    }
    int DrawCtrlHandleFeedback(CDComponentSetTracker* tracker, int index, int dx, int dy) override
    {
        const int result = View::DrawCtrlHandleFeedback(tracker, index, dx, dy);
        EraseCursorGuide();
        return result;
    }
    void EraseFeedback(CDComponentSetTracker* tracker) override
    {
        EraseTrackingGuides();
        View::EraseFeedback(tracker);
    }
    // The cursor guide at a device point.
    void DrawNewShapeFeedback(QPoint device) override
    {
        QPoint point = device;
        this->DPtoLPPoints(&point, 1);
        ShowCursorGuide(point);
    }
    void InvalidateLogicalRect(const Rect& rect, bool erase, bool updateNow) override
    {
        EraseCursorGuide();
        View::InvalidateLogicalRect(rect, erase, updateNow);
    }
    void InvalidateVisual(Common::CMvcVisualComponent* visual, bool erase, bool updateNow) override
    {
        EraseCursorGuide();
        View::InvalidateVisual(visual, erase, updateNow);
    }
    void OnBeforeComponentsChange(const Common::CCArray_T<CDComponent*>& components) override
    {
        EraseCursorGuide();
        EraseTrackingGuides();
        View::OnBeforeComponentsChange(components);
    }
    // The guides follow every mouse move over the view; the move still goes on.
    bool OnWndMsg(Common::MessageId message, Common::WParam wParam, Common::LParam lParam,
                  Common::LResult* result) override
    {
        if (message == Common::WM_MOUSEMOVE && m_guidesEnabled && this->GetController() != nullptr) {
            QPoint point = Common::PointFromParam(lParam);
            this->DPtoLPPoints(&point, 1);
            ShowCursorGuide(point);
        }
        return View::OnWndMsg(message, wParam, lParam, result);
    }
    void SetLogicalAreaOrigin(int x, int y) override
    {
        View::SetLogicalAreaOrigin(x, y);
        FollowLogicalArea();
    }
    using View::SetLogicalAreaSize;
    void SetLogicalAreaSize(int cx, int cy) override
    {
        View::SetLogicalAreaSize(cx, cy);
        FollowLogicalArea();
    }
    QSize SetSize(int cx, int cy) override
    {
        const QSize previous = Base::SetSize(cx, cy);
        FollowLogicalArea();
        return previous;
    }

    // Paints the shown guides over what the paint event drew.
    void DrawGuideOverlay(CGraphicsContext* context)
    {
        if (m_cursorShown)
            DrawCursorGuides(context, m_cursorGuide);
        if (m_trackingShown)
            DrawTrackingGuides(context, m_trackingGuide);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        View::paintEvent(event);
        typename View::DC dc(*this, 0);
        DrawGuideOverlay(&dc);
    }

private:
    void FollowTrackedBounds(CDComponentSetTracker* tracker)
    {
        if (m_guidesEnabled)
            ShowTrackingGuides(tracker->GetBounds());
    }
    [[nodiscard]] static bool IsShown(CDRulerComponent* strip)
    {
        int visible = 0;
        return strip != nullptr && strip->GetIntValue(Common::PROP_VISIBLE, &visible) && visible != 0;
    }
    [[nodiscard]] CDRulerComponent* StripOf(int which) const
    {
        return which == CDRulerComponent::kHorizontal ? m_horz.Get() : m_vert.Get();
    }
    static SmartPtr<CDRulerComponent> MakeStrip(CDRuler* scale, int orientation)
    {
        SmartPtr<CDRulerComponent> strip(new CDRulerComponent(scale));
        strip->Setup(orientation, {});
        return strip;
    }
    // The strips span the logical area along their length.
    void FollowLogicalArea()
    {
        if (m_horz.Get() == nullptr || m_vert.Get() == nullptr)
            return;
        const QPoint origin = this->GetLogicalAreaOrigin();
        const QSize size = this->GetLogicalAreaSize();
        Rect horz = m_horz->GetRect();
        horz.left = origin.x();
        horz.right = origin.x() + size.width();
        NormalizeRect(&horz);
        m_horz->SetRect(horz);
        Rect vert = m_vert->GetRect();
        vert.top = origin.y();
        vert.bottom = origin.y() + size.height();
        NormalizeRect(&vert);
        m_vert->SetRect(vert);
        SetRulerRange(true, horz);
        SetRulerRange(false, vert);
    }
    void DrawGuides(CGraphicsContext* context, int style, std::initializer_list<int> xs, std::initializer_list<int> ys)
    {
        const Common::CGDIPen pen(style, 0, kGuideColor);
        for (int which : { CDRulerComponent::kHorizontal, CDRulerComponent::kVertical }) {
            CDRulerComponent* strip = StripOf(which);
            if (!IsShown(strip))
                continue;
            const int saved = context->SaveDC();
            PrepareRulerDC(context, which);
            context->SelectObject(pen);
            context->SelectStockObject(platform::gdi::NULL_BRUSH);
            context->SetROP2(platform::gdi::R2_NOTXORPEN);
            const Rect rect = strip->GetRect();
            if (which == CDRulerComponent::kHorizontal) {
                for (int x : xs) {
                    context->MoveTo(x, rect.top + 4);
                    context->LineTo(x, rect.bottom);
                }
            } else {
                for (int y : ys) {
                    context->MoveTo(rect.left + 4, y);
                    context->LineTo(rect.right, y);
                }
            }
            context->RestoreDC(saved);
        }
    }
    // Both strips' device areas: the top and left margins of the whole area.
    void RepaintStrips()
    {
        QWidget* window = this->GetWnd();
        if (window == nullptr)
            return;
        const Rect area = this->GetWholeArea();
        const Rect margins = GetRulerMargins();
        window->update(QRect(area.left, area.top, area.Width(), margins.top));
        window->update(QRect(area.left, area.top, margins.left, area.Height()));
    }
    void DeleteStrips()
    {
        for (CDRulerComponent* strip : { m_horz.Get(), m_vert.Get() })
            if (strip != nullptr)
                this->DestroyComponentWindow(strip);
        m_horz = nullptr;
        m_vert = nullptr;
        m_corner = nullptr;
    }

    CDMeasure m_thickness { CDMeasureUnit::Inches, 0.21f };
    SmartPtr<CDRulerComponent> m_horz;
    SmartPtr<CDRulerComponent> m_vert;
    SmartPtr<CDComponent> m_corner;
    bool m_guidesEnabled = true;
    QPoint m_cursorGuide;
    bool m_cursorShown = false;
    Rect m_trackingGuide {};
    bool m_trackingShown = false;
};
