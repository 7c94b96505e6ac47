#pragma once

#include "app/settings/CAppProp.h"

// Base of the options whose value is a path chosen with a picker: the value text, and
// a default path that stands for it while it is empty. Never typed in place.
// Value any thread, the rest UI thread.
class PathValueProp : public CAppProp
{
public:
    // The value; the default path while the value is empty.
    [[nodiscard]] QString GetPath() const;
    void SetPath(const QString& path) { SetText(path); }
    [[nodiscard]] QString GetDefaultPath() const { return ReadOwnValue(m_defaultPath); }
    void SetDefaultPath(const QString& path);

protected:
    PathValueProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description);

private:
    QString m_defaultPath; // guarded by ValueLock()
};
