#include "diagram/core/ThemeColors.h"

#include "diagram/core/CDThemeColors.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/SmartPtr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Common;
using platform::gdi::GetBValue;
using platform::gdi::GetGValue;
using platform::gdi::GetRValue;

namespace {

class ThemeModel : public IThemeIndexSource
{
public:
    explicit ThemeModel(int index)
        : m_index(index)
    {
    }
    int GetThemeIndex() const override { return m_index; }

private:
    int m_index;
};

} // namespace

TEST(ThemeColorsTest, FirstRowOfEveryThemeHoldsItsBaseColours)
{
    const COLORREF rows[kThemeCount][10] = {
        { 0xFFFFFF, 0x000000, 0xE6E6E7, 0x6A5444, 0xD59B5B, 0x317DED, 0x281FDA, 0x00C0FF, 0xC47244, 0x47AD70 },
        { 0xFFFFFF, 0x000000, 0xE1ECEE, 0x7D491F, 0xBD814F, 0x4D50C0, 0x59BB9B, 0xA26480, 0xC6AC4B, 0x4696F7 },
        { 0xFFFFFF, 0x000000, 0xF8F8F8, 0x000000, 0xDDDDDD, 0xB2B2B2, 0x969696, 0x808080, 0x5F5F5F, 0x4D4D4D },
        { 0xFFFFFF, 0x000000, 0xD1C2C9, 0x6D6769, 0x66B9CE, 0x84B09C, 0xC9B16B, 0xCF8565, 0xC96B7E, 0xBB79A3 },
        { 0xFFFFFF, 0x000000, 0xD1DEE3, 0x323232, 0x097FF0, 0x36299F, 0x7C581B, 0x42854E, 0x784860, 0x5998C1 },
        { 0xFFFFFF, 0x000000, 0xD7D1C5, 0x866B64, 0x4963D1, 0x00B4CC, 0xAEAD8C, 0x707B8C, 0x8CB08F, 0x4990D1 },
        { 0xFFFFFF, 0x000000, 0xFAF5DE, 0x464646, 0xBFA22D, 0x281FDA, 0x1B64EB, 0x9D6339, 0x784B47, 0x4A3C7D },
        { 0xFFFFFF, 0x000000, 0xDCE5E9, 0x646469, 0x1748D3, 0x1F2D9B, 0x6A8EA2, 0x516295, 0x858491, 0x5D5D85 },
        { 0xFFFFFF, 0x000000, 0xF9F5DB, 0x7B6104, 0xC66F0F, 0xD99D00, 0xD9D00B, 0x9BCF10, 0x62CA7C, 0x49C2A5 },
        { 0xFFFFFF, 0x000000, 0xDEEBEA, 0x556A67, 0x76A372, 0xB0CCB0, 0xD7CDA8, 0xAFBEC0, 0x97C5CE, 0xB7B7E8 },
        { 0xFFFFFF, 0x000000, 0xC3DDEB, 0x555F77, 0xD2B694, 0x4780DD, 0x81ABA5, 0x5CB2D8, 0x9DA77B, 0x8C8C96 },
        { 0xFFFFFF, 0x000000, 0xFFECD6, 0x6F5B4E, 0x3BD17F, 0x7A15EA, 0x0AB8FE, 0xDCAD00, 0xC88A73, 0x9FB31A },
        { 0xFFFFFF, 0x000000, 0xD6D4D4, 0x78635A, 0x00ADF0, 0xCCB560, 0x7D6CE6, 0x6DB76B, 0x5186E8, 0x4748C6 },
        { 0xFFFFFF, 0x000000, 0xEDE7F4, 0x9A3FB1, 0x683DB8, 0xBB66AC, 0x366CDE, 0x39B6F9, 0xA46DCF, 0x3D8DFA },
        { 0xFFFFFF, 0x000000, 0x9DF3FF, 0x6D5F57, 0x3786FE, 0xD99875, 0x162CB3, 0x2DCDF5, 0xD5BAAE, 0x847C77 },
        { 0xFFFFFF, 0x000000, 0xECE9DD, 0x534646, 0xA37C72, 0xCDB89F, 0x7ADAD2, 0x7ADAFA, 0x7284B8, 0x6A738E },
        { 0xFFFFFF, 0x000000, 0xC9FAFE, 0x264D44, 0x92B5A5, 0x47A4F3, 0x29BCE7, 0xA792D0, 0xC0859C, 0xC29E80 },
        { 0xFFFFFF, 0x000000, 0xC9DEE7, 0x1C274F, 0xA79138, 0x0AB8FE, 0x2E2DC3, 0x33AA84, 0x054396, 0x8D5A47 },
        { 0xFFFFFF, 0x000000, 0xD0D2D4, 0x3B3B3B, 0xB0A06E, 0x0AAFCC, 0xA4898D, 0x608574, 0x73929E, 0x8D847E },
        { 0xFFFFFF, 0x000000, 0xC9EEFB, 0x303B4E, 0x2EA2F0, 0x4E64A5, 0x808BB5, 0x6D98C3, 0x7495A1, 0x2975C1 },
        { 0xFFFFFF, 0x000000, 0xDEDEDE, 0x564442, 0x8A5453, 0x868043, 0xA34DA0, 0x2D65C4, 0x3D5D8B, 0xB5925C },
        { 0xFFFFFF, 0x000000, 0xD2D2D2, 0x666666, 0x8C38FF, 0x5900E4, 0x7F009C, 0x7F0068, 0xD35B00, 0x9E3400 },
    };
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const ThemeModel model(theme);
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(MapThemeColor(&model, COLORREF(column + 1)), rows[theme][column])
                << "theme " << theme << " column " << column + 1;
    }
    EXPECT_EQ(GetThemeColors(kThemeCount), nullptr);
    EXPECT_EQ(GetThemeColors(-1), nullptr);
}

TEST(ThemeColorsTest, DerivedRowsMatchTheStoredExampleWithinOnePerChannel)
{
    // Theme 0, column 5: the base and its +80, +60, +40, -25 and -50 adjustments.
    const COLORREF stored[6] = { 0xD59B5B, 0xF6EBDE, 0xEED7BD, 0xE5C39C, 0xB5752E, 0x794E1E };
    const ThemeColorArray& theme = *GetThemeColors(0);
    for (int row = 0; row < 6; ++row) {
        const COLORREF derived = theme[size_t(row * 10 + 4)];
        SCOPED_TRACE(row);
        EXPECT_LE(std::abs(GetRValue(derived) - GetRValue(stored[row])), 1);
        EXPECT_LE(std::abs(GetGValue(derived) - GetGValue(stored[row])), 1);
        EXPECT_LE(std::abs(GetBValue(derived) - GetBValue(stored[row])), 1);
    }
}

TEST(ThemeColorsTest, DerivedRowsFollowTheColumnsPercentSets)
{
    // White lightened or black darkened stays; white darkened by 5 % is 242 (0.95 x 255
    // = 242.25), black lightened by 50 % is 127 (127.5 cut).
    const ThemeColorArray& theme = *GetThemeColors(0);
    EXPECT_EQ(theme[10], 0xF2F2F2u);   // column 1, -5
    EXPECT_EQ(theme[50], 0x7F7F7Fu);   // column 1, -50
    EXPECT_EQ(theme[11], 0x7F7F7Fu);   // column 2, +50
    EXPECT_EQ(theme[51], 0x0C0C0Cu);   // column 2, +5: 12.75 cut
    // Theme 2: black second text (column 4) takes column 2's set, the very light 0xDDDDDD
    // (column 5) column 3's set: -10 % of 221 is 198.9, cut to 198.
    const ThemeColorArray& grey = *GetThemeColors(2);
    EXPECT_EQ(grey[13], 0x7F7F7Fu);
    EXPECT_EQ(grey[14], 0xC6C6C6u);
    // An ordinary accent takes +80 first: theme 2, column 6 (0xB2B2B2, 178): 178 + 0.8 x 77 = 239.6.
    EXPECT_EQ(grey[15], 0xEFEFEFu);
}

TEST(ThemeColorsTest, OnlyOneToSixtyAreReferences)
{
    const ThemeModel model(0);
    struct Row
    {
        COLORREF color;
        COLORREF mapped;
    };
    const Row rows[] = {
        { 0, 0 },                 // black, never a reference
        { 1, 0xFFFFFF },
        { 5, 0xD59B5B },
        { 60, (*GetThemeColors(0))[59] },
        { 61, 61 },               // an almost black colour
        { 0xD59B5B, 0xD59B5B },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MapThemeColor(&model, row.color), row.mapped) << row.color;
        EXPECT_EQ(MapThemeColor(nullptr, row.color), row.mapped) << row.color; // no model: theme 0
    }
}

TEST(ThemeColorsTest, ThemeIndexOutsideTheTableLeavesReferencesUnresolved)
{
    for (const int index : { -1, 22, 1000 }) {
        const ThemeModel model(index);
        EXPECT_EQ(MapThemeColor(&model, 5), 5u) << index;
        // The small number is adjusted as a colour: darkened fully it is black, and
        // black is no reference here.
        EXPECT_EQ(AdjustThemeColorLightness(5, -100, &model), 0u) << index;
    }
    // Resolved, the same call finds black as entry 2.
    const ThemeModel theme0(0);
    EXPECT_EQ(AdjustThemeColorLightness(5, -100, &theme0), 2u);
}

TEST(ThemeColorsTest, LightnessAdjustmentFindsThemeEntriesAgain)
{
    const ThemeModel model(0);
    struct Row
    {
        COLORREF color;
        int percent;
        COLORREF expected;
    };
    const Row rows[] = {
        { 5, 80, 15 },          // the +80 tint is entry 15
        { 5, 10, 0xD9A46B },    // no entry: the plain colour
        { 4, 0, 4 },            // 0x6A5444 survives the round trip
        { 5, 0, 0xD59A5A },     // 0xD59B5B does not (green and red lose one)
        { 1, -5, 11 },          // white -5 is entry 11
        { 0xFFFFFF, -5, 0xF2F2F2 }, // a plain colour stays plain
        { 2, 100, 1 },          // black +100 is white, first found as entry 1
        { 0x808080, 200, 0xFFFFFF }, // percents beyond 100 count as 100
        { 0x808080, -200, 0 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(AdjustThemeColorLightness(row.color, row.percent, &model), row.expected)
            << row.color << " " << row.percent;
}

TEST(ThemeColorsTest, ContextThemeIndex)
{
    EXPECT_EQ(GetThemeIndex(nullptr), 0);
    struct Row
    {
        int index;
        int expected;
    };
    for (const Row row : { Row { -1, -1 }, Row { 0, 0 }, Row { 7, 7 }, Row { -9, -1 } }) {
        const CGraphicsContext context(nullptr, nullptr, false, row.index);
        EXPECT_EQ(GetThemeIndex(&context), row.expected);
    }
}

TEST(ThemeColorsTest, ThemeObjectRoundTripsThroughAnArchive)
{
    ThemeColorArray colors {};
    for (int i = 0; i < kThemeColorCount; ++i)
        colors[size_t(i)] = COLORREF(0x010203 * i);
    SmartPtr<CDThemeColors> theme(new CDThemeColors(QStringLiteral("Harbour"), colors));

    QByteArray bytes;
    {
        platform::Archive store(&bytes, platform::Archive::Mode::Store);
        store.WriteObject(theme.Get());
    }
    platform::Archive load(bytes);
    std::unique_ptr<platform::Serializable> read(load.ReadObject(&CDThemeColors::s_runtimeClass));
    auto* copy = dynamic_cast<CDThemeColors*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), QStringLiteral("Harbour"));
    EXPECT_EQ(copy->GetColors(), colors);
    EXPECT_EQ(load.Remaining(), 0);
    EXPECT_TRUE(copy->IsEqual(*theme));
    EXPECT_TRUE(copy->HasName(QStringLiteral("Harbour")));
    EXPECT_FALSE(copy->HasName(QStringLiteral("harbour")));

    // A record cut short raises the archive error.
    QByteArray cut = bytes.left(bytes.size() - 1);
    platform::Archive short_(cut);
    EXPECT_THROW(delete short_.ReadObject(&CDThemeColors::s_runtimeClass), platform::ArchiveException);

    SmartPtr<CDThemeColors> clone(theme->Clone());
    EXPECT_TRUE(clone->IsEqual(*theme));
    EXPECT_EQ(clone->GetColors(), colors);
}
