#include "app/options/CZelRegionProp.h"

#include "app/StaticGlobals.h"
#include "app/WindowHelpers.h"

#include <QCursor>

#include <algorithm>

CZelRegionProp::CZelRegionProp(CPropsProvider* provider, const QString& name, quint32 id, const QString& description)
    : CAppProp(provider, name, id, PropValue::fromText({}), description)
{ }

bool CZelRegionProp::GetPresetRect(QRect& rect) const
{
    return GetPresetRect(MonitorWorkAreaAt(QCursor::pos()).size(), rect);
}

bool CZelRegionProp::GetPresetRect(const QSize& workArea, QRect& rect) const
{
    const QString value = FormatValue();
    // The first preset is "Free Select", which has no size.
    if (AppStrings::AreaSizePresets.indexOf(value) <= 0)
        return false;
    const QStringList sides = value.split(u'x');
    const int width = std::min(sides.value(0).toInt(), workArea.width());
    const int height = std::min(sides.value(1).toInt(), workArea.height());
    if (width <= 0 || height <= 0)
        return false;
    rect = QRect((workArea.width() - width) / 2, (workArea.height() - height) / 2, width, height);
    return true;
}
