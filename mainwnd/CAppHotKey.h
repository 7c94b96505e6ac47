#pragma once

#include <QString>

// One hot key: a key with any of Ctrl, Shift and Alt. The empty key has both fields 0.
class CAppHotKey
{
public:
    // Modifier flags.
    static constexpr quint32 kHasKey = 0x01; // the virtual-key code is valid
    static constexpr quint32 kShift = 0x04;
    static constexpr quint32 kCtrl = 0x08;
    static constexpr quint32 kAlt = 0x10;

    CAppHotKey() = default;
    CAppHotKey(quint32 modifiers, quint32 virtualKey);
    virtual ~CAppHotKey() = default;
    CAppHotKey(const CAppHotKey&) = default;
    CAppHotKey& operator=(const CAppHotKey&) = default;

    [[nodiscard]] quint32 GetModifiers() const { return m_modifiers; }
    [[nodiscard]] quint32 GetVirtualKey() const { return m_virtualKey; }
    [[nodiscard]] bool IsEmpty() const { return m_modifiers == 0 && m_virtualKey == 0; }
    bool operator==(const CAppHotKey& other) const
    {
        return m_modifiers == other.m_modifiers && m_virtualKey == other.m_virtualKey;
    }

    // The key as the user reads it: "Ctrl+Prt scr"; without a key it ends with "+"
    // ("Ctrl+"), and the key code is then cleared.
    QString GetDisplayText();
    // "%X+%X" of the flags and the key code: Print Screen is "1+2C".
    [[nodiscard]] virtual QString ToString() const;
    // Reads the text of ToString after removing its blanks from `text`; false, with
    // the key unchanged, unless both numbers were read.
    virtual bool FromString(QString& text);

private:
    quint32 m_modifiers = 0;
    quint32 m_virtualKey = 0;
};
