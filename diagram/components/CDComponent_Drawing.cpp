#include "diagram/components/CDComponent.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/IPropertyContainer.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include <QPainterPath>
#include <QPolygon>

#include <memory>
#include <optional>

using namespace Common;
namespace gdi = platform::gdi;

namespace {

constexpr gdi::COLORREF kPlainColor = 0xC0C0C0;
constexpr int kLastTransparentFillStyle = 16;

template <class Value> const Value* FindValue(const CDComponent& component, int id)
{
    return dynamic_cast<const Value*>(component.FindProperty(id, false));
}

// The pen, both contexts at once when they are the same.
void SelectPen(CGraphicsContext* context, const CGDIPen& pen, CGDIPen* previous)
{
    CGDIPen old = context->SelectObject(pen);
    if (previous != nullptr)
        *previous = std::move(old);
}

// Keeps a copy of `value` (none for null) and answers it, for the context to point at.
template <class Value> const Value* KeepCopy(std::optional<Value>& copy, const Value* value)
{
    if (value != nullptr)
        copy = *value;
    else
        copy.reset();
    return copy ? &*copy : nullptr;
}

gdi::COLORREF ResolveColor(const CGraphicsContext* context, gdi::COLORREF color)
{
    return MapThemeColor(context->GetThemeIndex(), color);
}

// Where an in-place editor stands over the text: a screen pass, not printing and not a
// recording, whose pixels leave the program without the editor.
bool DrawsOnScreen(const CGraphicsContext* context)
{
    return context->GetSafeHdc() == context->GetAttribDC() && !context->IsPrinting()
        && dynamic_cast<const CMetafileGraphicsContext*>(context) == nullptr;
}

} // namespace

void CDComponent::Draw(CGraphicsContext* context)
{
    if (!IsComponentVisible(*this))
        return;
    PushTransform();
    PrepareDC(context);
    OnDraw(context);
    if (!m_tracking && !m_plain) {
        if (IsEditingText() && DrawsOnScreen(context))
            PlaceEditWindow(context);
        else
            m_textBounds = DrawText(context);
    }
    CleanupDC(context);
    PopTransform();
}

void CDComponent::PrepareDC(CGraphicsContext* context)
{
    context->SaveDC();
    m_outerLinePen = context->GetLinePen();
    m_outerFillBrush = context->GetFillBrush();
    if (m_tracking || m_plain) {
        m_passPen = CGDIPen(gdi::PS_DOT, 0, m_tracking ? 0 : kPlainColor);
        SelectPen(context, m_passPen, &m_savedPen);
        context->SelectStockObject(gdi::NULL_BRUSH);
        if (m_tracking)
            context->SetROP2(gdi::R2_NOTXORPEN);
        context->SetBkMode(gdi::TRANSPARENT);
        return;
    }
    if (const auto* line = FindValue<CDLineProperties>(*this, PROP_LINE)) {
        context->SelectObject(CGDIPen(line->GetPen(context), false));
        context->SetBkMode(gdi::TRANSPARENT);
        context->SetLinePen(KeepCopy(m_passLinePen, line->GetGdiPlusPen(context)));
    }
    if (const auto* fill = FindValue<CDFillProperties>(*this, PROP_FILL)) {
        context->SelectObject(CGDIBrush(fill->GetBrush(context), false));
        const int style = fill->GetFillStyle();
        const bool transparent = style == 0 || (style >= 2 && style <= kLastTransparentFillStyle);
        context->SetBkMode(transparent ? gdi::TRANSPARENT : gdi::OPAQUE);
        context->SetBkColor(ResolveColor(context, fill->GetGradientColor()));
        QRect area = ToPaintRect(m_bounds);
        const CDFillBrush* brush = fill->GetGdiPlusBrush(context, area);
        context->SetFillBrush(KeepCopy(m_passFillBrush, brush != nullptr ? &brush->brush : nullptr));
    }
    if (const auto* font = FindValue<CDFontProperties>(*this, PROP_FONT)) {
        m_passFont = font->CreateFont();
        context->SelectObject(m_passFont);
    }
    quint32 fontColor = 0;
    if (GetDWordValue(PROP_FONT_COLOR, &fontColor))
        context->SetTextColor(ResolveColor(context, fontColor));
}

void CDComponent::RestoreOuterPenAndBrush(CGraphicsContext* context)
{
    context->SetLinePen(m_outerLinePen);
    context->SetFillBrush(m_outerFillBrush);
    m_outerLinePen = nullptr;
    m_outerFillBrush = nullptr;
    m_passLinePen.reset();
    m_passFillBrush.reset();
}

void CDComponent::CleanupDC(CGraphicsContext* context)
{
    context->RestoreDC(-1);
    RestoreOuterPenAndBrush(context);
    if (m_passPen.GetHandle() != 0) {
        SelectPen(context, m_savedPen, nullptr);
        m_savedPen = CGDIPen();
        m_passPen = CGDIPen();
    }
    m_passFont = CGDIFont();
}

void CDComponent::OnDraw(CGraphicsContext* context)
{
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->Draw(context);
}

Rect CDComponent::DrawText(CGraphicsContext*)
{
    return m_bounds;
}

void CDComponent::DrawShadow(CGraphicsContext* context)
{
    if (!IsComponentVisible(*this) || !HasVisibleShadow() || m_tracking)
        return;
    PushTransform();
    m_shadowPass = true;
    PrepareShadowDC(context);
    DrawShadowShape(context);
    if (!IsEditingText())
        DrawText(context);
    CleanupShadowDC(context);
    m_shadowPass = false;
    PopTransform();
}

void CDComponent::PrepareShadowDC(CGraphicsContext* context)
{
    context->SaveDC();
    m_outerLinePen = context->GetLinePen();
    m_outerFillBrush = context->GetFillBrush();
    const auto* shadow = FindValue<CDShadowProperties>(*this, PROP_SHADOW);
    if (shadow == nullptr) {
        context->SetLinePen(nullptr);
        context->SetFillBrush(nullptr);
        return;
    }
    const gdi::COLORREF color = ResolveColor(context, shadow->GetShadowColor());
    const int alpha = ((100 - shadow->GetShadowTransparency()) * 255 / 100) & 0xFF;
    if (const auto* line = FindValue<CDLineProperties>(*this, PROP_LINE)) {
        context->SetLinePen(KeepCopy(m_passLinePen, line->GetGdiPlusPen(context)));
        if (m_passLinePen)
            m_passLinePen->setColor(QColor(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color), alpha));
    }
    const auto* fill = FindValue<CDFillProperties>(*this, PROP_FILL);
    const QBrush* brush = fill != nullptr && fill->GetFillStyle() != 0 ? shadow->GetShadowBrush(*context) : nullptr;
    context->SetFillBrush(KeepCopy(m_passFillBrush, brush));
    if (const auto* font = FindValue<CDFontProperties>(*this, PROP_FONT)) {
        m_passFont = font->CreateFont();
        context->SelectObject(m_passFont);
        context->SetTextColor(color);
    }
}

void CDComponent::CleanupShadowDC(CGraphicsContext* context)
{
    context->RestoreDC(-1);
    RestoreOuterPenAndBrush(context);
    m_passFont = CGDIFont();
}

bool CDComponent::HasVisibleShadow() const
{
    const auto* shadow = FindValue<CDShadowProperties>(*this, PROP_SHADOW);
    return shadow != nullptr && shadow->GetShadowStyle() != 0 && !m_tracking && !m_plain;
}

void CDComponent::DrawTracking(CGraphicsContext* context)
{
    SetTrackingFlag(true);
    Draw(context);
    SetTrackingFlag(false);
}

void CDComponent::DrawPlain(CGraphicsContext* context)
{
    const bool previous = SetPlainFlag(true);
    Draw(context);
    SetPlainFlag(previous);
}

void CDComponent::SetTrackingFlag(bool tracking)
{
    m_tracking = tracking;
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->SetTrackingFlag(tracking);
}

bool CDComponent::SetPlainFlag(bool plain)
{
    const bool previous = m_plain;
    m_plain = plain;
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->SetPlainFlag(plain);
    return previous;
}

Rect CDComponent::SelectClipRegion(CGraphicsContext* context)
{
    CDRgn own;
    BuildRegion(&own);
    int mode = gdi::RGN_AND;
    for (const CDPolygonRgn& polygon : own.GetPolygons()) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(polygon.GetPoints().begin(), polygon.GetPoints().end()))));
        path.closeSubpath();
        if (context->GetSafeHdc() != nullptr && context->GetSafeHdc() != context->GetAttribDC())
            context->GetSafeHdc()->SelectClipPath(&path, mode);
        if (context->GetAttribDC() != nullptr)
            context->GetAttribDC()->SelectClipPath(&path, mode);
        mode = gdi::RGN_OR;
    }
    return own.GetBounds();
}

void CDComponent::RecalcFonts(CGraphicsContext* context)
{
    RecalcOwnValues(context, context);
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->RecalcFonts(context);
}

void CDComponent::RecalcOwnValues(const CGraphicsContext* fontContext, const CGraphicsContext* lineContext)
{
    // Copied first: replacing a value changes the list.
    const std::vector<SmartPtr<CDProperty>> values = m_properties;
    for (const SmartPtr<CDProperty>& value : values) {
        if (const auto* font = dynamic_cast<const CDFontProperties*>(value.Get()); font && font->GetFontSize() > 0) {
            const std::unique_ptr<CDProperty> copy(font->Clone());
            // Sizes below 2 points are refused, so a 1-point font keeps its height.
            static_cast<CDFontProperties&>(*copy).SetFontSize(font->GetFontSize(), fontContext);
            SetProperty(*copy);
        } else if (const auto* line = dynamic_cast<const CDLineProperties*>(value.Get());
                   line && line->GetLineWidth() > 0) {
            const std::unique_ptr<CDProperty> copy(line->Clone());
            static_cast<CDLineProperties&>(*copy).SetLineWidth(line->GetLineWidth(), lineContext);
            SetProperty(*copy);
        }
    }
}

int CDComponent::GetLineWidth() const
{
    const auto* line = FindValue<CDLineProperties>(*this, PROP_LINE);
    return line != nullptr ? line->GetLogicalWidth() : 0;
}
