#include "diagram/components/CDComponent.h"

#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/TextEditView.h"
#include "diagram/components/TextRectFit.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/WindowStyles.h"

#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>
#include <memory>

using namespace Common;
namespace gdi = platform::gdi;

namespace {

// The editor's frame and inner space above and below one text line.
constexpr int kEditHeightExtra = 6;

// Alignment from HorzAlign (centred unless it says left or right), no horizontal
// scrolling where both Multiline and Wordbreak are on.
unsigned EditStyle(const CDComponent& component, unsigned base)
{
    int align = 1;
    component.GetIntValue(PROP_HORZ_ALIGN, &align);
    unsigned style = base | (align == 0 ? gdi::ES_LEFT : align == 2 ? gdi::ES_RIGHT : gdi::ES_CENTER);
    int multiline = 0;
    int wordBreak = 0;
    component.GetIntValue(PROP_MULTILINE, &multiline);
    component.GetIntValue(PROP_WORDBREAK, &wordBreak);
    if (multiline == 0 || wordBreak == 0)
        style |= gdi::ES_AUTOHSCROLL;
    return style;
}

// The Font value at the zoom's size on the screen. Sizes below 2 points are refused, so
// such a font keeps its unscaled size and height.
CGDIFont MakeEditFont(const CDFontProperties& font, int zoomPercent)
{
    const std::unique_ptr<CDProperty> copy(font.Clone());
    auto& scaled = static_cast<CDFontProperties&>(*copy);
    scaled.SetFontSize(font.GetFontSize() * zoomPercent / 100);
    return scaled.CreateFont();
}

constexpr unsigned kCreateStyle
    = gdi::WS_CHILD | gdi::WS_CLIPSIBLINGS | gdi::WS_BORDER | gdi::ES_AUTOVSCROLL | gdi::ES_MULTILINE;
constexpr unsigned kUpdateStyle = kCreateStyle & ~gdi::WS_BORDER;

} // namespace

bool CDComponent::IsEditingText() const
{
    return m_editWindow != nullptr;
}

CDTextCompEdit* CDComponent::GetEditWindow() const
{
    return m_editWindow.data();
}

bool CDComponent::CreateEditWindow(TextEditView* view)
{
    const unsigned style = EditStyle(*this, kCreateStyle);
    std::unique_ptr<CDTextCompEdit> editor(view->CreateTextEditor(this));
    if (editor == nullptr || !editor->Create(style, view->GetWnd(), IDC_TEXT_EDITOR))
        return false;
    m_editWindow = editor.release(); // its parent window holds it from now on too

    QString text;
    GetStringValue(PROP_TEXT, &text);
    {
        // Only typing reports a change: the component's own text refits nothing.
        const QSignalBlocker quiet(m_editWindow.data());
        m_editWindow->SetWindowText(text);
    }
    if (const auto* font = dynamic_cast<const CDFontProperties*>(FindProperty(PROP_FONT, false))) {
        m_editFont = MakeEditFont(*font, view->GetZoom().height());
        m_editWindow->SetFont(m_editFont.GetHandle());
    }
    m_editWindow->selectAll();
    m_editWindow->ensureCursorVisible();
    m_editAngle = GetWorldAngle();
    return true;
}

void CDComponent::UpdateEditWindow(TextEditView* view)
{
    if (m_editWindow == nullptr || view == nullptr)
        return;
    const unsigned style = EditStyle(*this, kUpdateStyle);
    if (style != m_editWindow->GetStyle())
        m_editWindow->SetStyle(style);
    const QTextCursor cursor = m_editWindow->textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    {
        const QSignalBlocker quiet(m_editWindow.data());
        m_editWindow->SetWindowText(m_editWindow->GetWindowText());
    }
    if (const auto* font = dynamic_cast<const CDFontProperties*>(FindProperty(PROP_FONT, false))) {
        m_editFont = MakeEditFont(*font, view->GetZoom().height());
        m_editWindow->SetFont(m_editFont.GetHandle());
    }
    QTextCursor restored = m_editWindow->textCursor();
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    m_editWindow->setTextCursor(restored);
    m_editWindow->ensureCursorVisible();
}

void CDComponent::DestroyEditWindow()
{
    m_editAngle = 0;
    if (CDTextCompEdit* editor = m_editWindow.data()) {
        m_editWindow.clear();
        editor->Destroy();
    }
    m_editFont = CGDIFont();
}

QString CDComponent::GetEditText() const
{
    return m_editWindow != nullptr ? m_editWindow->GetWindowText() : QString();
}

void CDComponent::PlaceEditWindow(CGraphicsContext* context)
{
    if (m_editWindow == nullptr)
        return;
    const unsigned flags = GetTextFormat();
    QSize extent;
    GetTextExtent(&extent, context);
    Rect r = InsideLine(GetTextRect(), GetLineWidth(), 0);

    const int editHeight = extent.height() + kEditHeightExtra;
    if ((flags & gdi::DT_VCENTER) != 0) {
        r.top = r.top + r.Height() / 2 - editHeight / 2;
        r.bottom = r.top + editHeight;
    } else if ((flags & gdi::DT_BOTTOM) != 0) {
        r.top = r.bottom - editHeight;
    } else {
        r.bottom = r.top + editHeight;
    }

    Rect padding;
    GetTextPadding(&padding, context);
    const int width = r.Width();
    const int centred = (width - extent.width()) / 2;
    int leftMargin = centred <= padding.left - 1 ? centred - 1 : padding.left - 1;
    const int rest = width - leftMargin - extent.width();
    int rightMargin = rest <= padding.right - 1 ? rest - 1 : padding.right - 1;
    const bool wraps = (flags & gdi::DT_WORDBREAK) != 0 && (flags & gdi::DT_SINGLELINE) == 0;
    if (!wraps) {
        if ((flags & gdi::DT_CENTER) != 0) {
            leftMargin = 0;
            rightMargin = 0;
        } else if ((flags & gdi::DT_RIGHT) != 0) {
            leftMargin = 0;
        }
    }
    m_editWindow->SetMargins(
        context->LPtoDPSize(QSize(leftMargin, 0)).width(), context->LPtoDPSize(QSize(rightMargin, 0)).width());

    const gdi::GdiDc* dc = context->GetAttribDC();
    if (dc == nullptr)
        return;
    const QPoint a = dc->LPtoDP(QPoint(r.left, r.top));
    const QPoint b = dc->LPtoDP(QPoint(r.right, r.bottom));
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int right = std::max(a.x(), b.x());
    const int bottom = std::max(a.y(), b.y());
    m_editWindow->RequestPlacement(QRect(left, top, right - left + 1, bottom - top));
}
