#pragma once

#include "app/settings/CAppProp.h"

// Whether captures are named automatically or the user is asked; the schema gives
// its choices. Value any thread, the rest UI thread.
class CZelFileNamingProp : public CAppProp
{
public:
    CZelFileNamingProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {})
        : CAppProp(provider, name, id, PropValue::fromText({}), description)
    { }
};
