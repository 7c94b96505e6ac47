#include "mainwnd/CHotKeyProp.h"

#include "app/RegisteredMessages.h"
#include "app/settings/PropText.h"
#include "mainwnd/CHotkeyDlg.h"
#include "mainwnd/HotKeyHookTable.h"
#include "platform/KeySource.h"
#include "uikit/DialogIds.h"

#include <QApplication>
#include <QCursor>

#include <optional>

namespace {

// The window the key was registered for while its editor is open.
platform::WindowHandle s_editorWindow = platform::WindowHandle::Null;

// The decimal number at `pos` as "%d" reads one: blanks, a sign, at least one digit.
std::optional<qint32> readDecimal(const QString& text, qsizetype& pos)
{
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        negative = text[pos++] == u'-';
    const qsizetype start = pos;
    qint64 value = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        value = std::min<qint64>(value * 10 + (text[pos].unicode() - u'0'), qint64(1) << 32);
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return qint32(negative ? -value : value);
}

quint32 systemModifiers(quint32 flags)
{
    quint32 modifiers = 0;
    if (flags & CAppHotKey::kCtrl)
        modifiers |= platform::MOD_CONTROL;
    if (flags & CAppHotKey::kShift)
        modifiers |= platform::MOD_SHIFT;
    if (flags & CAppHotKey::kAlt)
        modifiers |= platform::MOD_ALT;
    return modifiers;
}

} // namespace

CHotKeyProp::CHotKeyProp(
    CPropsProvider* provider, const QString& name, quint32 id, const CAppHotKey& key, const QString& description)
    : OwnValueProp(provider, name, id, PropValue::fromText({}), key, description)
{
    AllowEdit(false);
}

void CHotKeyProp::InitHotKey(const CAppHotKey& key)
{
    std::unique_lock lock(ValueLock());
    m_current = key;
    m_committed = key;
}

QString CHotKeyProp::FormatValue() const
{
    CAppHotKey key = Current();
    return key.GetDisplayText();
}

bool CHotKeyProp::ParseValue(const QString& text)
{
    qsizetype pos = 0;
    const auto key = readDecimal(text, pos);
    if (!key || pos >= text.size() || text[pos] != u'|')
        return false;
    ++pos;
    const auto modifiers = readDecimal(text, pos);
    if (!modifiers)
        return false;
    Store(CAppHotKey(quint32(*modifiers), quint32(*key)));
    return true;
}

QString CHotKeyProp::GetXmlTag() const
{
    return QStringLiteral("Hotkey");
}

bool CHotKeyProp::WriteValueAttrs(pugi::xml_node& element)
{
    const CAppHotKey key = Current();
    proptext::writeAttribute(element, "vkey", qint64(key.GetVirtualKey()));
    proptext::writeAttribute(element, "mod", qint64(key.GetModifiers()));
    return true;
}

bool CHotKeyProp::ReadValueAttrs(const pugi::xml_node& element)
{
    const CAppHotKey key = Current();
    const auto virtualKey = quint32(proptext::readInt(element, "vkey", qint32(key.GetVirtualKey())));
    const auto modifiers = quint32(proptext::readInt(element, "mod", qint32(key.GetModifiers())));
    Store(CAppHotKey(modifiers, virtualKey));
    return true;
}

bool CHotKeyProp::Register(platform::WindowHandle window)
{
    Unregister();
    const CAppHotKey key = Current();
    if (key.IsEmpty())
        return true;
    const quint32 modifiers = systemModifiers(key.GetModifiers());
    HotKeyHookTable& table = HotKeyHookTable::instance();
    if (table.installHook()) {
        table.addEntry({ window, int(GetID()), modifiers, key.GetVirtualKey() });
        m_mode = InHookTable;
    } else {
        const int error = platform::keySource().registerHotKey(
            window, int(GetID()), modifiers | platform::MOD_NOREPEAT, key.GetVirtualKey(), WM_HOTKEY);
        if (error != 0) {
            m_lastError = error;
            return false;
        }
        m_mode = SystemHotKey;
    }
    m_lastError = 0;
    m_window = window;
    return true;
}

bool CHotKeyProp::Unregister()
{
    bool removed = false;
    if (m_mode != NotRegistered && platform::isWindow(m_window)) {
        if (m_mode == InHookTable) {
            HotKeyHookTable::instance().removeEntry(m_window, int(GetID()));
            removed = true;
        } else {
            removed = platform::keySource().unregisterHotKey(m_window, int(GetID()));
        }
    }
    m_mode = NotRegistered;
    m_window = platform::WindowHandle::Null;
    return removed;
}

void CHotKeyProp::OnClickButton()
{
    // The list window and its value cell are not known here: the editor opens at the
    // pointer, over the active window.
    OpenEditor(QApplication::activeWindow(), QRect(QCursor::pos(), QSize(1, 1)));
}

bool CHotKeyProp::OpenEditor(QWidget* listWindow, const QRect& valueCell)
{
    auto* dialog = new CHotkeyDlg(listWindow);
    if (!dialog->CreateFor(this, listWindow, valueCell)) {
        delete dialog;
        m_editor = nullptr;
        return false;
    }
    s_editorWindow = m_window;
    Unregister();
    m_editor = dialog;
    return true;
}

void CHotKeyProp::EndPopupEdit(CHotkeyDlg& dialog)
{
    m_editor = nullptr;
    const CAppHotKey recorded = dialog.GetRecordedKey();
    if (dialog.result() == IDOK && !(recorded == Current())) {
        Store(recorded);
        OnValueChanged();
    } else if (platform::isWindow(s_editorWindow)) {
        Register(s_editorWindow);
    }
    Redraw();
}

CAppProp* CreateHotKeyProp(CPropsProvider* provider, const QString& name, quint32 id, quint32 modifiers,
    quint32 virtualKey, const QString& description)
{
    return new CHotKeyProp(provider, name, id, CAppHotKey(modifiers, virtualKey), description);
}
