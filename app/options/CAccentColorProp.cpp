#include "app/options/CAccentColorProp.h"

#include "app/StaticGlobals.h"
#include "app/options/OptionClassIds.h"

#include <algorithm>

CAccentColorProp::CAccentColorProp(CPropsProvider* provider, const QString& name)
    : CAppProp(provider, name, OPT_UI_ACCENT_COLOR, PropValue::fromText(AppStrings::AccentColorNames.first()),
          QStringLiteral("This option  allows you to set a color that is used for emphasis in a user interface."))
{
    for (const QString& colorName : AppStrings::AccentColorNames)
        AddOption(colorName);
    AllowEdit(false);
}

int CAccentColorProp::GetAccentIndex() const
{
    return int(std::max<qsizetype>(AppStrings::AccentColorNames.indexOf(FormatValue()), 0));
}
