#pragma once

// A provider that declares options of every kind, shared by the settings tests.
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBlobProp.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CColorProp.h"
#include "app/settings/CPopupEditProp.h"
#include "app/settings/CPropsProvider.h"
#include "app/settings/CRectProp.h"

#include "tests/support/FileBytes.h"

#include <QFile>

namespace settingstest {

enum : quint32 {
    ID_GENERAL = 1,
    ID_SHAPES = 2,
    ID_NESTED = 3,
    ID_INNER_GROUP = 4,
    ID_FLAG = 100,
    ID_COUNT = 101,
    ID_WIDTH = 102,
    ID_SHORT = 103,
    ID_RATIO = 104,
    ID_SCALE = 105,
    ID_TEXT = 106,
    ID_CHAR = 107,
    ID_USHORT = 108,
    ID_ULONG = 109,
    ID_UINT = 110,
    ID_MODE = 111,
    ID_AREA = 200,
    ID_DIMENSIONS = 201,
    ID_TINT = 202,
    ID_DATA = 203,
    ID_EDITOR = 204,
    ID_EFFECTS = 205,
    ID_SHADOW = 206,
    ID_DEPTH = 207,
    ID_INNER = 300,
    ID_VOLATILE = 400,
};

class SettingsTestProvider : public CPropsProvider
{
public:
    bool DeclareProps() override
    {
        auto* general = new CAppPropGroup(this, QStringLiteral("General"), ID_GENERAL);
        if (!AddProp(general))
            return false;
        AddProp(new CBoolProp(this, QStringLiteral("Flag"), ID_FLAG, false), general);
        AddProp(new CAppProp(this, QStringLiteral("Count"), ID_COUNT, PropValue::fromInt(5)), general);
        AddProp(new CAppProp(this, QStringLiteral("Width"), ID_WIDTH, PropValue::fromI4(640)), general);
        AddProp(new CAppProp(this, QStringLiteral("Short"), ID_SHORT, PropValue::fromI2(3)), general);
        AddProp(new CAppProp(this, QStringLiteral("Ratio"), ID_RATIO, PropValue::fromR8(1.5)), general);
        AddProp(new CAppProp(this, QStringLiteral("Scale"), ID_SCALE, PropValue::fromR4(0.25f)), general);
        AddProp(
            new CAppProp(this, QStringLiteral("Text"), ID_TEXT, PropValue::fromText(QStringLiteral("plain"))), general);
        AddProp(new CAppProp(this, QStringLiteral("Char"), ID_CHAR, PropValue::fromUI1('x')), general);
        AddProp(new CAppProp(this, QStringLiteral("UShort"), ID_USHORT, PropValue::fromUI2(7)), general);
        AddProp(new CAppProp(this, QStringLiteral("ULong"), ID_ULONG, PropValue::fromUI4(8)), general);
        AddProp(new CAppProp(this, QStringLiteral("UInt"), ID_UINT, PropValue::fromUInt(9)), general);
        auto* mode = new CAppProp(this, QStringLiteral("Mode"), ID_MODE, PropValue::fromText(QStringLiteral("Fast")));
        mode->AddOption(QStringLiteral("Fast"));
        mode->AddOption(QStringLiteral("Slow"));
        AddProp(mode, general);
        auto* scratch = new CAppProp(this, QStringLiteral("Scratch"), ID_VOLATILE, PropValue::fromInt(1));
        scratch->SetPersisted(false);
        AddProp(scratch, general);

        auto* shapes = new CAppPropGroup(this, QStringLiteral("Shapes"), ID_SHAPES);
        AddProp(shapes);
        AddProp(new CRectProp(this, QStringLiteral("Area"), ID_AREA, { 1, 2, 3, 4 }), shapes);
        AddProp(new CSizeProp(this, QStringLiteral("Dimensions"), ID_DIMENSIONS, { 10, 20 }), shapes);
        AddProp(new CColorProp(this, QStringLiteral("Tint"), ID_TINT, { 1.0, 0.5, 0.0, 1.0 }), shapes);
        AddProp(new CBlobProp(this, QStringLiteral("Data"), ID_DATA), shapes);
        AddProp(new CPopupEditProp(this, QStringLiteral("Editor"), ID_EDITOR), shapes);
        auto* effects = new CBoolGroupProp(this, QStringLiteral("Effects"), ID_EFFECTS, true);
        AddProp(effects, shapes);
        AddProp(new CBoolProp(this, QStringLiteral("Shadow"), ID_SHADOW, false), effects);
        AddProp(new CAppProp(this, QStringLiteral("Depth"), ID_DEPTH, PropValue::fromInt(2)), effects);

        auto* nested = new CAppPropGroup(this, QStringLiteral("Nested"), ID_NESTED);
        AddProp(nested);
        auto* inner = new CAppPropGroup(this, QStringLiteral("Inner"), ID_INNER_GROUP);
        AddProp(inner, nested);
        AddProp(new CAppProp(this, QStringLiteral("Deep"), ID_INNER, PropValue::fromInt(11)), inner);
        return true;
    }

    QString GetComment() const override { return QStringLiteral("Veltor Snapwright test settings"); }
};

using testsupport::readFile;
using testsupport::writeFile;

} // namespace settingstest
