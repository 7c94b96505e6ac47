#include "diagram/components/CDComponent.h"
#include "diagram/components/CDLineBreakSet.h"
#include "diagram/components/ComponentIndex.h"
#include "diagram/components/TextRectFit.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/TextBoxComponent.h"
#include "tests/support/FixedDisplayMetrics.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Common;
using componenttest::BoxComponent;
using componenttest::TestModel;
using componenttest::TextBoxComponent;
using platform::gdi::GdiDc;

namespace {

// The fixed metrics with an external leading, so that the paddings above and below and
// an empty line's height can be told apart.
class LeadingMetrics : public testsupport::FixedDisplayMetrics
{
public:
    explicit LeadingMetrics(int leading)
        : m_leading(leading)
    { }
    platform::gdi::FontMetricsValues Metrics(const QFont& font) const override
    {
        platform::gdi::FontMetricsValues values = FixedDisplayMetrics::Metrics(font);
        values.leading = m_leading;
        return values;
    }

private:
    int m_leading;
};

using Line = std::pair<int, int>;

std::vector<Line> LinesOf(const CDLineBreakSet& set)
{
    std::vector<Line> lines;
    for (int k = 0; k < set.GetSize(); ++k)
        lines.emplace_back(set.GetStart(k), set.GetLength(k));
    return lines;
}

// The default font is 8 points, 10 pixels at 96 dpi: every character is 5 units wide and
// a line 10 high. Paddings are two characters (10) left and right, and the box loses
// one unit on each side for the missing line, so a box 40 wide leaves 19 units for text.
class ComponentTextTest : public ::testing::Test
{
protected:
    TextBoxComponent* AddText(int width, int height, const QString& text)
    {
        auto* box = new TextBoxComponent(0, 0, width, height, text);
        model->AppendChild(box);
        box->UpdateRegion();
        return box;
    }

    // Lays out as a pass does, with the component's font selected.
    std::vector<Line> Layout(CDComponent* component)
    {
        const auto* font = dynamic_cast<const CDFontProperties*>(component->FindProperty(PROP_FONT, false));
        const CGDIFont made = font->CreateFont();
        const CGDIFont previous = context.SelectObject(made);
        CDLineBreakSet lines;
        const int count = component->LayoutText(&context, &lines);
        EXPECT_EQ(count, lines.GetSize());
        context.SelectObject(previous);
        return LinesOf(lines);
    }

    LeadingMetrics metrics { 0 };
    GdiDc dc { QSize(96, 96) };
    CGraphicsContext context { &dc };
    SmartPtr<TestModel> model { new TestModel };
};

TEST_F(ComponentTextTest, LayoutBreaksAtBlanksLineEndsAndTheBoxEdge)
{
    struct Case
    {
        const char* name;
        const char* text;
        int width;
        bool wordBreak;
        bool multiline;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        { "second word does not fit", "ab cd", 40, true, true, { { 0, 3 }, { 3, 2 } } },
        { "without word-break one line", "ab cd", 40, false, true, { { 0, 5 } } },
        { "wide enough for both words", "ab cd", 60, true, true, { { 0, 5 } } },
        { "carriage return and line feed", "ab\r\ncd", 40, true, true, { { 0, 2 }, { 4, 2 } } },
        { "trailing line break adds an empty line", "ab\r\n", 40, true, true, { { 0, 2 }, { 4, 0 } } },
        { "line feed alone", "ab\ncd", 40, true, true, { { 0, 2 }, { 3, 2 } } },
        { "carriage return alone", "ab\rcd", 40, true, true, { { 0, 2 }, { 3, 2 } } },
        { "a word wider than the box stays whole", "abcdefgh", 40, true, true, { { 0, 8 } } },
        { "a long word gets its own line", "ab abcdefgh cd", 40, true, true, { { 0, 3 }, { 3, 9 }, { 12, 2 } } },
        { "a wide line still ends at its break", "ab abcdefgh\ncd", 40, true, true, { { 0, 11 }, { 12, 2 } } },
        { "no Multiline is one line, line feeds included", "ab\ncd ef", 40, true, false, { { 0, 8 } } },
        { "an empty multi-line text has no lines", "", 40, true, true, {} },
        { "an empty single-line text is one empty line", "", 40, true, false, { { 0, 0 } } },
        { "one word a line", "ab cd ef gh", 40, true, true, { { 0, 3 }, { 3, 3 }, { 6, 3 }, { 9, 2 } } },
        { "two words a line", "ab cd ef gh", 50, true, true, { { 0, 6 }, { 6, 5 } } },
        { "blanks before a line's first word are measured", "   ab cd", 40, true, true, { { 0, 6 }, { 6, 2 } } },
        { "blanks between words are measured", "ab    cd", 50, true, true, { { 0, 6 }, { 6, 2 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = AddText(c.width, 40, QString::fromLatin1(c.text));
        box->SetIntValue(PROP_WORDBREAK, c.wordBreak);
        box->SetIntValue(PROP_MULTILINE, c.multiline);
        EXPECT_EQ(Layout(box), c.lines);
    }
}

// Characters 2.5 pixels wide, counting every character measured.
class FractionalMetrics : public LeadingMetrics
{
public:
    FractionalMetrics()
        : LeadingMetrics(0)
    { }
    qreal HorizontalAdvanceF(const QFont&, const QString& text) const override
    {
        measured += text.size();
        return 2.5 * qreal(text.size());
    }

    mutable qsizetype measured = 0;
};

TEST_F(ComponentTextTest, TheLineSoFarIsMeasuredUnroundedAndEachCharacterAtMostTwice)
{
    const FractionalMetrics fractional;
    QString manyWords;
    for (int word = 0; word < 2000; ++word)
        manyWords += QStringLiteral("ab ");
    manyWords.chop(1);
    const int n = int(manyWords.size());
    // A 40 wide box leaves 19 units; "ab ab ab ab" is 27.5 wide and fits in 28 units
    // (a box 49 wide) but not in 27, where summing rounded words would have made it 29.
    struct Case
    {
        const char* name;
        QString text;
        int width;
        bool wordBreak;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        { "rounded once, fits", QStringLiteral("ab ab ab ab"), 49, true, { { 0, 11 } } },
        { "rounded once, one unit short", QStringLiteral("ab ab ab ab"), 48, true, { { 0, 9 }, { 9, 2 } } },
        { "a long line without word-break", manyWords, 40, false, { { 0, n } } },
        { "a long line in a wide box", manyWords, 100000, true, { { 0, n } } },
        { "a long text wrapped two words a line", manyWords, 35, true, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = AddText(c.width, 40, c.text);
        box->SetIntValue(PROP_WORDBREAK, c.wordBreak);
        box->SetIntValue(PROP_MULTILINE, 1);
        fractional.measured = 0;
        const std::vector<Line> lines = Layout(box);
        if (!c.lines.empty())
            EXPECT_EQ(lines, c.lines);
        else
            EXPECT_EQ(lines.size(), 1000U);
        EXPECT_LE(fractional.measured, 2 * c.text.size());
    }
}

TEST_F(ComponentTextTest, LayoutMeasuresAtUnitHorizontalScaleAndGivesTheMappingBack)
{
    // 45 wide leaves 24 units, short of "ab cd" (25) at 100 %. Measured at 150 % and
    // mapped back, the characters come to 7 pixels and the text to 23 units, which would fit.
    auto* box = AddText(45, 40, QStringLiteral("ab cd"));
    const std::vector<Line> twoLines { { 0, 3 }, { 3, 2 } };
    EXPECT_EQ(Layout(box), twoLines);
    context.SetMapMode(platform::gdi::MM_ANISOTROPIC);
    context.SetWindowExt(100, 100);
    context.SetViewportExt(150, 150);
    EXPECT_EQ(Layout(box), twoLines);
    EXPECT_EQ(dc.GetMapping().GetWindowExt(), QSize(100, 100));
}

TEST_F(ComponentTextTest, FormatComesFromTheTextValues)
{
    namespace gdi = platform::gdi;
    auto* box = AddText(40, 40, QStringLiteral("ab"));
    EXPECT_EQ(box->GetTextFormat(), gdi::DT_WORDBREAK | gdi::DT_CENTER | gdi::DT_VCENTER);
    box->SetIntValue(PROP_WORDBREAK, 0);
    box->SetIntValue(PROP_MULTILINE, 0);
    box->SetIntValue(PROP_HORZ_ALIGN, 2);
    box->SetIntValue(PROP_VERT_ALIGN, 8);
    EXPECT_EQ(box->GetTextFormat(), gdi::DT_RIGHT | gdi::DT_BOTTOM | gdi::DT_SINGLELINE);
    // Without text values: one line, top left.
    CDComponent plain;
    EXPECT_EQ(plain.GetTextFormat(), gdi::DT_SINGLELINE);
}

TEST_F(ComponentTextTest, PaddingsAreTwoCharactersAcrossAndTheLeadingSplitDown)
{
    const struct
    {
        int leading;
        Rect padding;
    } cases[] = { { 0, { 10, 0, 10, 0 } }, { 2, { 10, 1, 10, 1 } }, { 3, { 10, 1, 10, 2 } } };
    auto* box = AddText(40, 40, QStringLiteral("ab"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leading);
        LeadingMetrics leading(c.leading);
        Rect padding;
        EXPECT_EQ(box->GetTextPadding(&padding, &context), c.padding);
    }
}

TEST_F(ComponentTextTest, ExtentIsTheWidestLineByTheLinesHeights)
{
    LeadingMetrics leading(2);
    struct Case
    {
        const char* name;
        const char* text;
        bool multiline;
        QSize extent;
    };
    const Case cases[] = {
        { "two lines, the first with its blank", "ab cd", true, { 15, 20 } },
        { "an empty middle line is a blank high", "ab\n\ncd", true, { 10, 30 } },
        { "single line", "ab cd", false, { 25, 10 } },
        // No lines: one average character by a line with its leading.
        { "empty multi-line text", "", true, { 5, 12 } },
        // One empty line, measured as a blank.
        { "empty single-line text", "", false, { 5, 10 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = AddText(40, 40, QString::fromLatin1(c.text));
        box->SetIntValue(PROP_MULTILINE, c.multiline);
        QSize extent;
        EXPECT_EQ(box->GetTextExtent(&extent, &context), c.extent);
        EXPECT_EQ(extent, c.extent);
    }
}

TEST_F(ComponentTextTest, ExtentUsesTheFontValueAndLeavesTheContextsFontSelected)
{
    auto* box = AddText(200, 40, QStringLiteral("abcd"));
    box->SetIntValue(PROP_MULTILINE, 0);
    CDFontProperties big(PROP_FONT);
    big.SetFontSize(24); // 32 pixels: characters 16 wide
    box->ReplaceProperty(big);
    const platform::gdi::LOGFONT before = dc.GetLogFont();
    QSize extent;
    EXPECT_EQ(box->GetTextExtent(&extent, &context), QSize(64, 32));
    EXPECT_EQ(dc.GetLogFont(), before);
}

TEST_F(ComponentTextTest, AutoSizeGrowsAboutTheCentreButNeverShrinks)
{
    // "abcdef" on one line: 30 wide and 11 high, so the rectangle needs 10 + 30 + 10 = 50 by 10.
    struct Case
    {
        const char* name;
        Rect box;
        int autoSize;
        Rect result;
    };
    const Case cases[] = {
        { "too narrow grows on both sides", { 0, 0, 40, 20 }, 1, { -5, 0, 45, 20 } },
        { "too low grows up and down", { 0, 0, 60, 7 }, 1, { 0, -2, 60, 8 } },
        { "large enough stays", { 0, 0, 80, 30 }, 1, { 0, 0, 80, 30 } },
        { "AutoSize 0 stays", { 0, 0, 40, 7 }, 0, { 0, 0, 40, 7 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = new TextBoxComponent(c.box.left, c.box.top, c.box.right, c.box.bottom, QStringLiteral("abcdef"));
        model->AppendChild(box);
        box->SetIntValue(PROP_MULTILINE, 0);
        box->SetIntValue(PROP_AUTOSIZE, c.autoSize);
        box->UpdateRegion();
        box->AutoSizeToText(nullptr);
        EXPECT_EQ(box->GetTextRect(), c.result);
        EXPECT_EQ(box->GetBounds(), c.result); // the region followed
    }
}

TEST(TextRectFitTest, GrowKeepsLargerAxesWhileFitSetsBothExactly)
{
    const QSize needed(50, 10);
    EXPECT_EQ(GrowTextRect({ 0, 0, 80, 30 }, needed), (Rect { 0, 0, 80, 30 }));
    EXPECT_EQ(FitTextRect({ 0, 0, 80, 30 }, needed), (Rect { 15, 10, 65, 20 }));
    EXPECT_EQ(GrowTextRect({ 0, 0, 40, 30 }, needed), (Rect { -5, 0, 45, 30 }));
    EXPECT_EQ(FitTextRect({ 0, 0, 40, 30 }, needed), (Rect { -5, 10, 45, 20 }));
}

TEST(TextRectFitTest, InsideLineTakesHalfTheLineAndAtLeastOneUnitOff)
{
    const struct
    {
        int lineWidth;
        int minRightInset;
        Rect inside;
    } cases[] = {
        { 0, 1, { 1, 1, 99, 39 } },
        { 0, 0, { 1, 1, 100, 39 } },
        { 3, 0, { 1, 1, 98, 38 } },
        { 4, 1, { 2, 2, 98, 38 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineWidth);
        EXPECT_EQ(InsideLine({ 0, 0, 100, 40 }, c.lineWidth, c.minRightInset), c.inside);
    }
}

TEST_F(ComponentTextTest, RebuildGrowsTheTextBoundsByTheWholeShortfallOnEachSide)
{
    // Regions 40 wide; "abcdef" on one line needs 50, so 10 more on each side: 60.
    auto* box = AddText(40, 40, QStringLiteral("abcdef"));
    box->SetIntValue(PROP_MULTILINE, 0);
    box->UpdateRegion();
    EXPECT_EQ(box->GetBounds(), (Rect { 0, 0, 40, 40 }));
    EXPECT_EQ(box->GetTextBounds(), (Rect { -10, 0, 50, 40 }));

    // A text that fits, and no text at all, leave the region's bounds.
    box->SetStringValue(PROP_TEXT, QStringLiteral("ab"));
    box->UpdateRegion();
    EXPECT_EQ(box->GetTextBounds(), (Rect { 0, 0, 40, 40 }));
    box->SetStringValue(PROP_TEXT, QString());
    box->UpdateRegion();
    EXPECT_EQ(box->GetTextBounds(), (Rect { 0, 0, 40, 40 }));
}

// An index that notes what happens to it, and whether each component is in it.
class RecordingIndex : public ComponentIndex
{
public:
    struct Step
    {
        bool added;
        CDComponent* component;
        Rect bounds;
        bool operator==(const Step&) const = default;
    };
    void AddComponent(CDComponent* c) override { steps.push_back({ true, c, c->GetBounds() }); }
    void RemoveComponent(CDComponent* c) override { steps.push_back({ false, c, c->GetBounds() }); }
    std::vector<Step> steps;
};

class IndexedModel : public TestModel
{
public:
    [[nodiscard]] ComponentIndex* GetComponentIndex() const override { return &index; }
    mutable RecordingIndex index;
};

TEST(ComponentIndexTest, RebuiltComponentLeavesItsIndexAndComesBackWithItsNewBounds)
{
    SmartPtr<IndexedModel> model(new IndexedModel);
    auto* box = new BoxComponent(0, 0, 10, 10);
    model->AppendChild(box);
    box->UpdateRegion();
    auto* inner = new BoxComponent(0, 0, 5, 5);
    box->AppendChild(inner);
    model->index.steps.clear();

    box->Translate(5, 0);
    using Step = RecordingIndex::Step;
    EXPECT_EQ(
        model->index.steps, (std::vector<Step> { { false, box, { 0, 0, 10, 10 } }, { true, box, { 5, 0, 15, 10 } } }));

    // A child of a component is in no index: its parent has none.
    model->index.steps.clear();
    inner->Translate(1, 0);
    EXPECT_TRUE(model->index.steps.empty());
    EXPECT_EQ(inner->GetOwnerIndex(), nullptr);
    EXPECT_EQ(box->GetOwnerIndex(), &model->index);
}

} // namespace
