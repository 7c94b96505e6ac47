#include "mainwnd/CHotkeyEdit.h"

#include "platform/VirtualKeys.h"

#include <QKeyEvent>

CHotkeyEdit::CHotkeyEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void CHotkeyEdit::Reset()
{
    m_recorder.Reset();
    SetText({});
}

void CHotkeyEdit::SetText(const QString& text)
{
    setText(text);
    emit textShown(text);
}

bool CHotkeyEdit::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QLineEdit::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    const quint32 virtualKey = platform::virtualKeyFromKeyEvent(key->key(), key->nativeVirtualKey());
    const bool keyUp = type == QEvent::KeyRelease;
    const bool passOn = virtualKey == platform::VK_TAB || virtualKey == platform::VK_F12
        || virtualKey == platform::VK_RETURN || (virtualKey == platform::VK_ESCAPE && text().isEmpty());
    if (type == QEvent::ShortcutOverride) {
        // Keys being recorded are no shortcuts of the dialog (Alt combinations included).
        if (!passOn)
            event->accept();
        return QLineEdit::event(event) || !passOn;
    }
    if (m_recorder.OnKey(virtualKey, keyUp, keyUp || key->isAutoRepeat()) == HotKeyRecorder::Outcome::PassOn)
        return QLineEdit::event(event);
    SetText(m_recorder.Text());
    event->accept();
    return true;
}

void CHotkeyEdit::mousePressEvent(QMouseEvent* event)
{
    m_recorder.OnMouseDown();
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void CHotkeyEdit::focusInEvent(QFocusEvent* event)
{
    m_recorder.SetArmed(true);
    QLineEdit::focusInEvent(event);
}

void CHotkeyEdit::focusOutEvent(QFocusEvent* event)
{
    m_recorder.SetArmed(false);
    QLineEdit::focusOutEvent(event);
}
