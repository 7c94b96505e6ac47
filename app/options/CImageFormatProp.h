#pragma once

#include "app/settings/CAppProp.h"

// The image file format of captures, chosen from the schema's list such as
// "PNG Image (PNG)". Value any thread, the rest UI thread.
class CImageFormatProp : public CAppProp
{
public:
    CImageFormatProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    // The text inside the value's last parentheses ("JPG"); "PNG" without any.
    [[nodiscard]] QString GetExtension() const;
};
