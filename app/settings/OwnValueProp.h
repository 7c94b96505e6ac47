#pragma once

#include "app/settings/CAppProp.h"

// Base of the option kinds that keep their value in a field of their own (colour,
// rectangle, size, binary) instead of the generic value: restore, commit and the
// modified test work on that field and its committed copy. Never edited as text in
// place, so the end of editing only notifies.
template <typename T> class OwnValueProp : public CAppProp
{
public:
    void ResetOriginalValue() override
    {
        std::unique_lock lock(ValueLock());
        m_current = m_committed;
    }
    void CommitModifiedValue() override
    {
        std::unique_lock lock(ValueLock());
        m_committed = m_current;
    }
    [[nodiscard]] bool IsModified() const override
    {
        std::shared_lock lock(ValueLock());
        return !(m_current == m_committed);
    }
    bool ClampValue(const QString&) override
    {
        OnValueChanged();
        return true;
    }

protected:
    OwnValueProp(CPropsProvider* provider, const QString& name, quint32 id, const PropValue& value, const T& initial,
        const QString& description)
        : CAppProp(provider, name, id, value, description)
        , m_current(initial)
        , m_committed(initial)
    { }

    [[nodiscard]] T Current() const { return ReadOwnValue(m_current); }
    void Change(const T& value) { ChangeOwnValue(m_current, value); }
    // Stores a value read from a file or text, without the change protocol.
    void Store(const T& value)
    {
        std::unique_lock lock(ValueLock());
        m_current = value;
    }

    T m_current; // guarded by ValueLock()
    T m_committed; // guarded by ValueLock()
};
