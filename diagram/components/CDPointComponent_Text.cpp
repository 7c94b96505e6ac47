#include "diagram/components/CDPointComponent.h"

#include "diagram/components/CDLineBreakSet.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/TextMeasure.h"
#include "diagram/components/TextRectFit.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include <cmath>
#include <memory>
#include <optional>

using namespace Common;
namespace gdi = platform::gdi;

namespace {

constexpr int kCentreHandle = 8;

// The handle that stays put when the text rectangle is resized: the corner or side
// the text is aligned to.
int AnchorHandle(unsigned flags)
{
    const int column = (flags & gdi::DT_CENTER) != 0 ? 1 : (flags & gdi::DT_RIGHT) != 0 ? 2 : 0;
    const int row = (flags & gdi::DT_VCENTER) != 0 ? 1 : (flags & gdi::DT_BOTTOM) != 0 ? 2 : 0;
    static constexpr int kHandles[3][3] = { { 0, 1, 2 }, { 7, 8, 3 }, { 6, 5, 4 } };
    return kHandles[row][column];
}

// Restores the font selected before a rotated copy was selected.
class ScopedFontSelection
{
public:
    explicit ScopedFontSelection(CGraphicsContext* context)
        : m_context(context)
    { }
    ~ScopedFontSelection()
    {
        if (m_font.GetHandle() != 0)
            m_context->SelectObject(m_previous);
    }
    ScopedFontSelection(const ScopedFontSelection&) = delete;
    ScopedFontSelection& operator=(const ScopedFontSelection&) = delete;

    void Select(CGDIFont font)
    {
        m_font = std::move(font);
        m_previous = m_context->SelectObject(m_font);
    }

private:
    CGraphicsContext* m_context;
    CGDIFont m_font;
    CGDIFont m_previous;
};

} // namespace

void CDPointComponent::TurnUpright(CDTransform* transform) const
{
    if (const int angle = GetWorldAngle(); angle != 0) {
        const QPointF centre = GetHandlePointF(kCentreHandle);
        transform->RotateAbout(float(centre.x()), float(centre.y()), -angle, 1, 1);
    }
}

Rect CDPointComponent::GetTextRect() const
{
    CDTransform world = WorldTransform();
    TurnUpright(&world);
    const std::vector<QPoint> upright = Mapped(world, m_vertices);
    return GetPointsBounds(upright.data(), int(upright.size()));
}

void CDPointComponent::SetTextRect(const Rect& rect)
{
    const Rect current = GetTextRect();
    if (current.Width() == 0 && current.Height() == 0)
        return;
    const QPointF anchorWorld = GetHandlePointF(AnchorHandle(GetTextFormat()));
    const QPointF anchor = WorldTransform().InverseMapPointF(float(anchorWorld.x()), float(anchorWorld.y()));
    const float sx = current.Width() == 0 ? 1.0f : float(std::abs(rect.right - rect.left)) / float(current.Width());
    const float sy = current.Height() == 0 ? 1.0f : float(std::abs(rect.bottom - rect.top)) / float(current.Height());
    const auto ax = float(anchor.x());
    const auto ay = float(anchor.y());
    const CDTransform scaling(sx, 0, 0, sy, ax - ax * sx, ay - ay * sy);

    CDComponent* target = this;
    if (CDComponent* parent = GetParent();
        parent != nullptr && parent->GetChildCount() == 1 && dynamic_cast<CDSymbolComponent*>(parent) != nullptr)
        target = parent;
    const CDTransform own = target->GetTransform() != nullptr ? *target->GetTransform() : CDTransform();
    target->SetTransform(std::make_unique<CDTransform>(own.Multiply(scaling)));
    target->UpdateRegion();
}

void CDPointComponent::AutoSizeToText(CGraphicsContext* context)
{
    std::optional<CMemoryGraphicsContext> screen;
    if (context == nullptr)
        context = &screen.emplace();
    Rect rect = GetTextRect();
    QSize needed = GetTextSizeNeeded(context);
    if (rect.Width() == 0)
        rect.right = rect.left + needed.width();
    if (rect.Height() == 0)
        rect.bottom = rect.top + needed.height();
    // Wrapped text keeps the width it wraps in.
    if (int wordBreak = 0; GetIntValue(PROP_WORDBREAK, &wordBreak) && wordBreak == 1)
        needed.setWidth(rect.Width());
    SetTextRect(FitTextRect(rect, needed));
    CDRgn region;
    RecalcRegion(&region, true);
}

Rect CDPointComponent::DrawText(CGraphicsContext* context)
{
    // The text the lines were laid out in: the editor's while one exists, so that a pass
    // off the screen (printing) during editing draws what is being typed.
    const QString text = GetTextSource();
    if (text.isEmpty())
        return CDComponent::DrawText(context);
    const gdi::GdiDc* measuring = MeasuringDC(context);
    if (measuring == nullptr)
        return CDComponent::DrawText(context);

    const unsigned flags = GetTextFormat();
    const int angle = GetWorldAngle();
    const int escapement = (-angle) % 3600;

    context->SaveDC();
    Rect drawn;
    {
        const gdi::LOGFONT font = measuring->GetLogFont();
        const gdi::COLORREF color = measuring->GetTextColor();
        ScopedFontSelection rotatedFont(context);
        if (font.lfEscapement != escapement || font.lfOrientation != escapement) {
            gdi::LOGFONT rotated = font;
            rotated.lfEscapement = escapement;
            rotated.lfOrientation = escapement;
            rotatedFont.Select(CGDIFont(gdi::CreateFontIndirect(rotated), true));
        }

        CDTransform upright;
        TurnUpright(&upright);
        const std::vector<QPoint> frame = Mapped(upright, m_world);
        // Held to the paint range: a frame from outside may span every int.
        Rect box = InsideLine(HeldToPaintRange(GetPointsBounds(frame.data(), int(frame.size()))), GetLineWidth(), 1);
        const int mid = (box.top + box.bottom) / 2;
        Rect padding;
        GetTextPadding(&padding, context);
        box.left += padding.left;
        box.top += padding.top;
        box.right -= padding.right;
        box.bottom -= padding.bottom;

        CDLineBreakSet lines;
        const int count = LayoutText(context, &lines);
        const QString blank = QStringLiteral(" ");
        const auto lineText = [&](int k) { return text.mid(lines.GetStart(k), lines.GetLength(k)); };
        int total = 0;
        for (int k = 0; k < count; ++k)
            total += MeasureText(context, lines.GetLength(k) > 0 ? lineText(k) : blank).height();

        int y = box.top;
        if ((flags & gdi::DT_VCENTER) != 0)
            y = box.top + (box.bottom - box.top - total) / 2;
        else if ((flags & gdi::DT_BOTTOM) != 0)
            y = box.bottom - total;

        const int oldMode = context->SetBkMode(gdi::TRANSPARENT);
        const bool flipped = CGraphicsContext::IsYAxisFlipped(context);
        for (int k = 0; k < count; ++k) {
            const QString line = lineText(k);
            QSize extent = MeasureText(context, line.isEmpty() ? blank : line);
            if (line.isEmpty())
                extent.setWidth(1);
            int x = box.left;
            if ((flags & gdi::DT_CENTER) != 0)
                x = box.left + (box.right - box.left - extent.width()) / 2;
            else if ((flags & gdi::DT_RIGHT) != 0)
                x = box.right - extent.width();
            const QPoint at = upright.InverseMapPoint(x, flipped ? 2 * mid - y : y);
            context->DrawTextGdiPlus(at.x(), at.y(), line, int(line.size()), -escapement / 10, &font, color);
            y += extent.height();
            drawn = UnionRects(drawn, Rect { at.x(), at.y(), at.x() + extent.width(), at.y() + extent.height() });
        }
        context->SetBkMode(oldMode);
    }
    context->RestoreDC(-1);
    return drawn;
}
