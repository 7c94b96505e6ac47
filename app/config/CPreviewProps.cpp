#include "app/config/CPreviewProps.h"

#include "app/StaticGlobals.h"
#include "app/config/PreviewOptionIds.h"
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBoolProp.h"
#include "platform/Folders.h"
#include "platform/VersionNumbers.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <cstdlib>

bool CPreviewProps::DeclareProps()
{
    auto integer = [this](const char* name, quint32 id, int value) {
        return new CAppProp(this, QString::fromLatin1(name), id, PropValue::fromInt(value));
    };
    auto flag = [this](const char* name, quint32 id, bool value) {
        return new CBoolProp(this, QString::fromLatin1(name), id, value);
    };

    auto* view = new CAppPropGroup(this, QStringLiteral("View"), PVW_GROUP_VIEW);
    view->SetShown(false);
    if (!AddProp(view))
        return false;
    AddProp(flag("MinimizeRibbon", PVW_MINIMIZE_RIBBON, true), view);
    AddProp(flag("StatusBar", PVW_STATUS_BAR, true), view);
    AddProp(flag("Grid", PVW_GRID, false), view);
    AddProp(flag("Rulers", PVW_RULERS, false), view);
    AddProp(flag("TranspGrid", PVW_TRANSP_GRID, false), view);

    auto* recent = new CAppPropGroup(this, QStringLiteral("RecentProps"), PVW_GROUP_RECENT_PROPS);
    recent->SetShown(false);
    if (!AddProp(recent))
        return false;
    // The kit's regular interface font is the application font.
    const QFont font = QGuiApplication::font();
    const int shadowOffset = DiagramMetrics().smallIconWidth / 4;
    AddProp(integer("ThemeColors", PVW_THEME_COLORS, 0), recent);
    AddProp(integer("QuickStyle", PVW_QUICK_STYLE, 0), recent);
    AddProp(new CAppProp(this, QStringLiteral("FontName"), PVW_FONT_NAME, PropValue::fromText(font.family())), recent);
    AddProp(integer("FontHeight", PVW_FONT_HEIGHT, std::abs(QFontInfo(font).pixelSize())), recent);
    AddProp(integer("FontWeight", PVW_FONT_WEIGHT, font.weight()), recent);
    AddProp(flag("FontItalic", PVW_FONT_ITALIC, font.italic()), recent);
    AddProp(flag("FontUnderline", PVW_FONT_UNDERLINE, font.underline()), recent);
    AddProp(flag("FontStrikeOut", PVW_FONT_STRIKEOUT, font.strikeOut()), recent);
    AddProp(integer("TextHAlign", PVW_TEXT_HALIGN, 1), recent);
    AddProp(integer("TextVAlign", PVW_TEXT_VALIGN, 4), recent);
    AddProp(integer("TextColor", PVW_TEXT_COLOR, 2), recent);
    AddProp(flag("TextMultiline", PVW_TEXT_MULTILINE, true), recent);
    AddProp(integer("OutlineStyle", PVW_OUTLINE_STYLE, 1), recent);
    AddProp(integer("OutlineSize", PVW_OUTLINE_SIZE, 3), recent);
    AddProp(integer("OutlineColor", PVW_OUTLINE_COLOR, 2), recent);
    AddProp(integer("SrcEndpoint", PVW_SRC_ENDPOINT, 0), recent);
    AddProp(integer("TrgEndpoint", PVW_TRG_ENDPOINT, 0), recent);
    AddProp(integer("FillStyle", PVW_FILL_STYLE, 1), recent);
    AddProp(integer("FillColor", PVW_FILL_COLOR, 1), recent);
    AddProp(integer("FillBkColor", PVW_FILL_BK_COLOR, 21), recent);
    AddProp(integer("ShadowStyle", PVW_SHADOW_STYLE, 0), recent);
    AddProp(integer("ShadowXOffset", PVW_SHADOW_X_OFFSET, shadowOffset), recent);
    AddProp(integer("ShadowYOffset", PVW_SHADOW_Y_OFFSET, shadowOffset), recent);
    AddProp(integer("ShadowColor", PVW_SHADOW_COLOR, 31), recent);
    AddProp(integer("ShadowTrans", PVW_SHADOW_TRANS, 128), recent);

    auto* insert = new CAppPropGroup(this, QStringLiteral("RecentInsert"), PVW_GROUP_RECENT_INSERT);
    insert->SetShown(false);
    if (!AddProp(insert))
        return false;
    // The XDG pictures folder always has a name ($HOME/Pictures at least), so the
    // capture folder is never needed in its place.
    AddProp(new CAppProp(this, QStringLiteral("PictureFolder"), PVW_PICTURE_FOLDER,
                PropValue::fromText(platform::folders::pictures())),
        insert);
    AddProp(integer("Marker", PVW_MARKER, 0), insert);
    return true;
}

QString CPreviewProps::GetComment() const
{
    return QStringLiteral("%1 preview settings").arg(QString::fromUtf8(platform::kProductName));
}
