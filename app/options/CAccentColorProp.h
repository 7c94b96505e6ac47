#pragma once

#include "app/settings/CAppProp.h"

// The user interface's accent colour, chosen by name from a fixed list of ten.
// Value any thread, the rest UI thread.
class CAccentColorProp : public CAppProp
{
public:
    CAccentColorProp(CPropsProvider* provider, const QString& name);

    // The value's position in the list of names; 0 for any other value.
    [[nodiscard]] int GetAccentIndex() const;
};
