#include "diagram/components/CDComponent.h"

#include "diagram/components/CDLineBreakSet.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/TextMeasure.h"
#include "diagram/components/TextRectFit.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include <algorithm>
#include <optional>

using namespace Common;
namespace gdi = platform::gdi;

namespace {

// The Font value's font selected into both device contexts for the lifetime of the
// object; the context's own font stays where there is no Font value.
class ScopedComponentFont
{
public:
    ScopedComponentFont(const CDComponent& component, CGraphicsContext* context)
        : m_context(context)
    {
        if (const auto* font = dynamic_cast<const CDFontProperties*>(component.FindProperty(PROP_FONT, false))) {
            m_font = font->CreateFont();
            m_previous = context->SelectObject(m_font);
        }
    }
    ~ScopedComponentFont()
    {
        if (m_font.GetHandle() != 0)
            m_context->SelectObject(m_previous);
    }
    ScopedComponentFont(const ScopedComponentFont&) = delete;
    ScopedComponentFont& operator=(const ScopedComponentFont&) = delete;

private:
    CGraphicsContext* m_context;
    CGDIFont m_font;
    CGDIFont m_previous;
};

// A window extent that makes the horizontal scale 1 while a text is laid out; modes with
// fixed extents keep theirs.
class ScopedUnitHorizontalScale
{
public:
    explicit ScopedUnitHorizontalScale(CGraphicsContext* context)
        : m_context(context)
    {
        const gdi::GdiDc* dc = context->GetAttribDC();
        if (dc == nullptr)
            return;
        const QSize window = dc->GetMapping().GetWindowExt();
        const QSize viewport = dc->GetMapping().GetViewportExt();
        const int height = int(float(viewport.width()) / float(window.width()) * float(window.height()));
        const QSize previous = context->SetWindowExt(viewport.width(), height);
        if (!previous.isEmpty())
            m_previous = previous;
    }
    ~ScopedUnitHorizontalScale()
    {
        if (m_previous)
            m_context->SetWindowExt(m_previous->width(), m_previous->height());
    }
    ScopedUnitHorizontalScale(const ScopedUnitHorizontalScale&) = delete;
    ScopedUnitHorizontalScale& operator=(const ScopedUnitHorizontalScale&) = delete;

private:
    CGraphicsContext* m_context;
    std::optional<QSize> m_previous;
};

gdi::TEXTMETRIC TextMetrics(const CGraphicsContext* context)
{
    const gdi::GdiDc* dc = MeasuringDC(context);
    return dc != nullptr ? dc->GetTextMetrics() : gdi::TEXTMETRIC();
}

bool IsBlank(QChar c)
{
    return c == u' ';
}
bool EndsWord(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

} // namespace

unsigned CDComponent::GetTextFormat() const
{
    unsigned flags = 0;
    int value = 0;
    if (GetIntValue(PROP_WORDBREAK, &value) && value == 1)
        flags |= gdi::DT_WORDBREAK;
    if (GetIntValue(PROP_HORZ_ALIGN, &value))
        flags |= unsigned(value);
    if (GetIntValue(PROP_VERT_ALIGN, &value))
        flags |= unsigned(value);
    if (!GetIntValue(PROP_MULTILINE, &value) || value == 0)
        flags |= gdi::DT_SINGLELINE;
    return flags;
}

QString CDComponent::GetTextSource() const
{
    if (m_editWindow != nullptr)
        return m_editWindow->GetWindowText();
    QString text;
    GetStringValue(PROP_TEXT, &text);
    return text;
}

Rect CDComponent::GetTextPadding(Rect* padding, CGraphicsContext* context)
{
    const ScopedComponentFont font(*this, context);
    const gdi::TEXTMETRIC metrics = TextMetrics(context);
    padding->left = 2 * metrics.tmAveCharWidth;
    padding->right = 4 * metrics.tmAveCharWidth - padding->left;
    padding->top = metrics.tmExternalLeading / 2;
    padding->bottom = metrics.tmExternalLeading - padding->top;
    return *padding;
}

int CDComponent::LayoutText(CGraphicsContext* context, CDLineBreakSet* lines)
{
    lines->RemoveAll();
    const QString text = GetTextSource();
    const int n = int(text.size());
    const unsigned flags = GetTextFormat();
    if ((flags & gdi::DT_SINGLELINE) != 0) {
        lines->SetLowWord(0, 0);
        lines->SetHighWord(0, n);
        return 1;
    }
    const ScopedUnitHorizontalScale unitScale(context);
    const bool wordBreak = (flags & gdi::DT_WORDBREAK) != 0;

    // Held to the paint range: a text rectangle from outside may span every int.
    Rect r = InsideLine(HeldToPaintRange(GetTextRect()), GetLineWidth(), 1);
    Rect padding;
    GetTextPadding(&padding, context);
    r.left += padding.left;
    r.right -= padding.right;
    const int available = r.right - r.left + 1;

    // The line so far is measured piece by piece, each word with the blanks before it,
    // and the unrounded advances summed: measuring it whole at every word made a long
    // line cost the square of its length.
    const gdi::GdiDc* dc = MeasuringDC(context);
    int k = 0;
    const auto addLine = [&](int start, int length) {
        lines->SetLowWord(k, start);
        lines->SetHighWord(k, length);
        ++k;
    };
    int i = 0;
    while (i < n) {
        const int lineStart = i;
        int count = 0;
        int words = 0;
        int width = 0;
        qreal advance = 0;
        int measured = 0;
        int countBeforeWord = 0;
        int indexBeforeWord = i;
        for (;;) {
            countBeforeWord = count;
            indexBeforeWord = i;
            for (; i < n && IsBlank(text[i]); ++i)
                ++count;
            for (; i < n && !EndsWord(text[i]); ++i)
                ++count;
            if (dc != nullptr) {
                advance += dc->GetTextAdvance(text.mid(lineStart + measured, count - measured));
                width = dc->AdvanceToLogicalWidth(advance);
            }
            measured = count;
            ++words;
            for (; i < n && IsBlank(text[i]); ++i)
                ++count;
            if ((width > available && wordBreak) || i >= n || text[i] == u'\r' || text[i] == u'\n')
                break;
        }
        if (i < n && (text[i] == u'\r' || text[i] == u'\n')) {
            // A line ends at its break even when it is too wide.
            addLine(lineStart, count);
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++i;
            if (i >= n)
                addLine(i, 0);
        } else if (width <= available) {
            addLine(lineStart, count);
            break;
        } else if (words > 1 && wordBreak) {
            addLine(lineStart, countBeforeWord);
            i = indexBeforeWord;
        } else {
            addLine(lineStart, count);
        }
    }
    return lines->GetSize();
}

QSize CDComponent::GetTextExtent(QSize* size, CGraphicsContext* context)
{
    const ScopedComponentFont font(*this, context);
    CDLineBreakSet lines;
    LayoutText(context, &lines);
    const gdi::TEXTMETRIC metrics = TextMetrics(context);
    const QString text = GetTextSource();
    int width = 0;
    int height = 0;
    for (int k = 0; k < lines.GetSize(); ++k) {
        const int length = lines.GetLength(k);
        const QSize line = MeasureText(context, length > 0 ? text.mid(lines.GetStart(k), length) : QStringLiteral(" "));
        width = std::max(width, line.width());
        height += line.height();
    }
    if (width == 0 && height == 0) {
        width = metrics.tmAveCharWidth;
        height = metrics.tmHeight + metrics.tmExternalLeading;
    }
    *size = QSize(width, height);
    return *size;
}

QSize CDComponent::GetTextSizeNeeded(CGraphicsContext* context)
{
    const int lineWidth = GetLineWidth();
    Rect padding;
    GetTextPadding(&padding, context);
    QSize extent;
    GetTextExtent(&extent, context);
    return QSize(padding.left + padding.right + extent.width() + lineWidth,
        padding.top + padding.bottom + extent.height() + lineWidth);
}

void CDComponent::AutoSizeToText(CGraphicsContext* context)
{
    int autoSize = 1;
    if (GetIntValue(PROP_AUTOSIZE, &autoSize) && autoSize == 0)
        return;
    std::optional<CMemoryGraphicsContext> screen;
    if (context == nullptr)
        context = &screen.emplace();
    SetTextRect(GrowTextRect(GetTextRect(), GetTextSizeNeeded(context)));
    CDRgn region;
    RecalcRegion(&region, true);
}

void CDComponent::GrowTextBoundsToText()
{
    QString text;
    if (!GetStringValue(PROP_TEXT, &text) || text.isEmpty())
        return;
    CMemoryGraphicsContext screen;
    const QSize needed = GetTextSizeNeeded(&screen);
    // The whole shortfall goes to each side, not half of it.
    // In 64 bits: bounds from outside may span the whole int range.
    if (const qint64 d = needed.width() - (qint64(m_textBounds.right) - m_textBounds.left); d > 0) {
        m_textBounds.left = SaturatingNarrow(m_textBounds.left - d);
        m_textBounds.right = SaturatingNarrow(m_textBounds.right + d);
    }
    if (const qint64 d = needed.height() - (qint64(m_textBounds.bottom) - m_textBounds.top); d > 0) {
        m_textBounds.top = SaturatingNarrow(m_textBounds.top - d);
        m_textBounds.bottom = SaturatingNarrow(m_textBounds.bottom + d);
    }
}
