#include "diagram/components/CDTextCompEdit.h"

#include "platform/gdi/GdiDc.h"
#include "platform/gdi/WindowStyles.h"

#include <QTextOption>

#include <algorithm>
#include <variant>

namespace gdi = platform::gdi;

CDTextCompEdit::CDTextCompEdit(CDComponent* component)
    : m_component(component)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool CDTextCompEdit::Create(unsigned style, QWidget* parent, int id)
{
    if (parent == nullptr)
        return false;
    setParent(parent);
    hide();
    setGeometry(0, 0, 0, 0);
    m_id = id;
    m_style = style;
    ApplyStyle();
    return true;
}

void CDTextCompEdit::Destroy()
{
    m_component = nullptr;
    m_placement.reset();
    hide();
    deleteLater();
}

void CDTextCompEdit::SetStyle(unsigned style)
{
    m_style = style;
    hide();
    ApplyStyle();
}

void CDTextCompEdit::ApplyStyle()
{
    QTextOption option = document()->defaultTextOption();
    const unsigned align = m_style & (gdi::ES_CENTER | gdi::ES_RIGHT);
    option.setAlignment(align == gdi::ES_RIGHT ? Qt::AlignRight
            : align == gdi::ES_CENTER          ? Qt::AlignHCenter
                                               : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
    setLineWrapMode((m_style & gdi::ES_AUTOHSCROLL) != 0 ? NoWrap : WidgetWidth);
    setFrameShape((m_style & gdi::WS_BORDER) != 0 ? QFrame::Box : QFrame::NoFrame);
}

void CDTextCompEdit::SetWindowText(const QString& text)
{
    setPlainText(text);
}

void CDTextCompEdit::SetFont(gdi::HGDIOBJ font)
{
    const gdi::GdiObject* object = gdi::LookupObject(font);
    const auto* logFont = object != nullptr ? std::get_if<gdi::LOGFONT>(object) : nullptr;
    if (logFont != nullptr)
        setFont(gdi::FontFromLogFont(*logFont, gdi::LogFontPixelHeight(*logFont)));
}

void CDTextCompEdit::SetMargins(int left, int right)
{
    // A text wider than its box asks for less than no margin.
    m_leftMargin = std::max(left, 0);
    m_rightMargin = std::max(right, 0);
    setViewportMargins(m_leftMargin, 0, m_rightMargin, 0);
}

void CDTextCompEdit::RequestPlacement(const QRect& rect)
{
    const bool pending = m_placement.has_value();
    m_placement = rect;
    if (!pending)
        QMetaObject::invokeMethod(this, &CDTextCompEdit::ApplyPlacement, Qt::QueuedConnection);
}

void CDTextCompEdit::ApplyPlacement()
{
    if (!m_placement || m_component == nullptr)
        return;
    setGeometry(*m_placement);
    m_placement.reset();
    show();
    setFocus(Qt::OtherFocusReason);
}
