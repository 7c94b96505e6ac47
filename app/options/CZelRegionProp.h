#pragma once

#include "app/settings/CAppProp.h"

#include <QRect>
#include <QSize>

// A fixed size for area captures ("640x480"), or "Free Select"; the schema gives the
// choices. Value any thread, the rest UI thread.
class CZelRegionProp : public CAppProp
{
public:
    CZelRegionProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description = {});

    // The preset size clipped to and centred in the work area of the monitor under the
    // cursor, with that work area's corner at (0, 0); false for "Free Select" or a
    // value that is no size of the list.
    bool GetPresetRect(QRect& rect) const;
    // The same within a work area of the given size.
    bool GetPresetRect(const QSize& workArea, QRect& rect) const;
};
