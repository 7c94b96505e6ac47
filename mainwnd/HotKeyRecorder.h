#pragma once

#include "mainwnd/CAppHotKey.h"

#include <QString>

// What the key-recording field does with the keyboard and the mouse, without the
// widget: the first key after the field is armed only arms it, modifiers are held,
// and the next key completes the combination. UI thread.
class HotKeyRecorder
{
public:
    enum class Outcome { PassOn, Swallow }; // to the field's ordinary processing, or not

    // A mouse button went down on the field: it arms.
    Outcome OnMouseDown();
    // A key message: `keyUp` for a key-up, `previousDown` the key's state before it
    // (always true for a key-up; a repeat for a key-down).
    Outcome OnKey(quint32 virtualKey, bool keyUp, bool previousDown);
    // The field got or lost the focus.
    void SetArmed(bool armed) { m_armed = armed; }
    // Empty key, not completed, empty text.
    void Reset();

    [[nodiscard]] const CAppHotKey& Key() const { return m_key; }
    [[nodiscard]] bool IsCompleted() const { return m_completed; }
    [[nodiscard]] bool IsArmed() const { return m_armed; }
    [[nodiscard]] const QString& Text() const { return m_text; }

private:
    void SetModifier(quint32 flag, bool down);

    CAppHotKey m_key;
    bool m_completed = false;
    bool m_armed = false;
    QString m_text;
};
