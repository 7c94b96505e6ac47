#include "diagram/components/CDTextCompEdit.h"

#include "diagram/components/CDComponent.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/TranslateEvent.h"
#include "diagram/core/WindowMessageEvent.h"

#include "platform/gdi/GdiDc.h"
#include "platform/gdi/WindowStyles.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <variant>

namespace gdi = platform::gdi;

CDTextCompEdit::CDTextCompEdit(CDComponent* component)
    : m_component(component)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { NotifyChange(); });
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

bool CDTextCompEdit::IsMultiline() const
{
    int multiline = 0;
    return m_component != nullptr && m_component->GetIntValue(Common::PROP_MULTILINE, &multiline) && multiline == 1;
}

bool CDTextCompEdit::TakesBeforeShortcuts(const QKeyEvent& event) const
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !IsMultiline();
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool CDTextCompEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && TakesBeforeShortcuts(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    const bool handled = QPlainTextEdit::event(event);
    // The frame and the margins are painted on the editor itself, the text on its viewport.
    if (event->type() == QEvent::Paint)
        DrawFrame(this, QPoint(0, 0));
    return handled;
}

void CDTextCompEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (IsMultiline())
            break;
        event->accept();
        Notify(kNotifyEnter);
        return;
    case Qt::Key_Escape:
        event->accept();
        Notify(kNotifyEscape);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // At the ends of the text the edit ignores the arrows; the view must not get them.
        QPlainTextEdit::keyPressEvent(event);
        event->accept();
        return;
    default:
        break;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CDTextCompEdit::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    DrawFrame(viewport(), viewport()->mapFrom(this, QPoint(0, 0)));
}

void CDTextCompEdit::DrawFrame(QPaintDevice* device, QPoint origin) const
{
    QPainter painter(device);
    painter.setPen(QPen(QColor::fromRgb(kFrameColor), 0, Qt::DotLine));
    const int right = origin.x() + width() - 1;
    const int bottom = origin.y() + height() - 1;
    painter.drawPolyline(
        QPolygon({ origin, QPoint(right, origin.y()), QPoint(right, bottom), QPoint(origin.x(), bottom), origin }));
}

void CDTextCompEdit::Notify(int code)
{
    Common::SendWindowMessage(parentWidget(), { Common::WM_NOTIFY, Common::WParam(m_id), Common::LParam(code) });
}

void CDTextCompEdit::NotifyChange()
{
    if (m_component == nullptr)
        return;
    Common::SendWindowMessage(parentWidget(),
        { Common::WM_COMMAND, Common::MakeLong(m_id, Common::EN_CHANGE),
            Common::LParam(Common::WindowHandleOf(this)) });
}
