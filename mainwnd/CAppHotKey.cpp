#include "mainwnd/CAppHotKey.h"

#include "platform/VirtualKeys.h"

#include <optional>

namespace {

// The hexadecimal number at `pos`, as "%X" reads one: an optional 0x, then at least
// one digit; the value keeps its low 32 bits.
std::optional<quint32> readHex(const QString& text, qsizetype& pos)
{
    if (pos + 1 < text.size() && text[pos] == u'0' && (text[pos + 1] == u'x' || text[pos + 1] == u'X')
        && pos + 2 < text.size() && isxdigit(text[pos + 2].unicode()))
        pos += 2;
    quint32 value = 0;
    const qsizetype start = pos;
    while (pos < text.size() && text[pos].unicode() < 128 && isxdigit(text[pos].unicode())) {
        const char digit = char(text[pos].unicode());
        value = value * 16 + quint32(digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10);
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return value;
}

// The keyboard's name of the key, lower-cased with its first letter upper-cased.
QString keyName(quint32 virtualKey)
{
    QString name = platform::virtualKeyName(virtualKey).left(50).toLower();
    for (QChar& c : name)
        if (c.isLower()) {
            c = c.toUpper();
            break;
        }
    return name;
}

void AppendKeyName(QString& text, quint32 virtualKey, bool last)
{
    text += keyName(virtualKey);
    if (!last)
        text += u'+';
}

} // namespace

CAppHotKey::CAppHotKey(quint32 modifiers, quint32 virtualKey)
    : m_modifiers(modifiers)
    , m_virtualKey(virtualKey)
{ }

QString CAppHotKey::GetDisplayText()
{
    QString text;
    if (IsEmpty())
        return text;
    if (m_modifiers & kCtrl)
        AppendKeyName(text, platform::VK_CONTROL, false);
    if (m_modifiers & kShift)
        AppendKeyName(text, platform::VK_SHIFT, false);
    if (m_modifiers & kAlt)
        AppendKeyName(text, platform::VK_MENU, false);
    if (m_modifiers & kHasKey)
        AppendKeyName(text, m_virtualKey, true);
    else
        m_virtualKey = 0;
    return text;
}

QString CAppHotKey::ToString() const
{
    return QStringLiteral("%1+%2").arg(m_modifiers, 0, 16).arg(m_virtualKey, 0, 16).toUpper();
}

bool CAppHotKey::FromString(QString& text)
{
    if (text.isEmpty())
        return false;
    text.remove(u' ');
    text.remove(u'\t');
    qsizetype pos = 0;
    const auto modifiers = readHex(text, pos);
    if (!modifiers || pos >= text.size() || text[pos] != u'+')
        return false;
    ++pos;
    const auto key = readHex(text, pos);
    if (!key)
        return false;
    m_modifiers = *modifiers;
    m_virtualKey = *key;
    return true;
}
