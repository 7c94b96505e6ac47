#include "diagram/components/CDPointComponent.h"

#include "diagram/components/CDComponentPosition.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/support/FixedDisplayMetrics.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using Points = std::vector<QPoint>;

SmartPtr<CDPointComponent> Make(const Points& vertices)
{
    SmartPtr<CDPointComponent> component(new CDPointComponent());
    component->SetVertices(vertices);
    return component;
}

const Points kSquare = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
using testsupport::kDotsPerMeterAt96Dpi;

// The bounds of the pixels darker than mid-grey; empty when there are none.
QRect DarkPixelBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(CDPointComponentTest, InsertVertexTakesIndexesFromZeroToTheCount)
{
    struct Case
    {
        const char* name;
        int index;
        Points expected;
    };
    const Case cases[] = {
        { "at the count appends", 3, { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 7, 8 } } },
        { "at 0 goes first", 0, { { 7, 8 }, { 0, 0 }, { 10, 0 }, { 10, 10 } } },
        { "past the count does nothing", 4, { { 0, 0 }, { 10, 0 }, { 10, 10 } } },
        { "below 0 does nothing", -1, { { 0, 0 }, { 10, 0 }, { 10, 10 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPointComponent> component = Make({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
        // The point arrives in drawing coordinates and is stored in the component's own.
        component->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 100, 200));
        component->InsertVertex(c.index, { 107, 208 });
        Points vertices;
        EXPECT_EQ(component->GetVertices(&vertices), int(c.expected.size()));
        EXPECT_EQ(vertices, c.expected);
    }
}

TEST(CDPointComponentTest, OutOfRangeIndexesChangeNothing)
{
    const SmartPtr<CDPointComponent> empty(new CDPointComponent());
    EXPECT_EQ(empty->DeleteVertex(0), QPoint(0, 0));
    EXPECT_EQ(empty->GetVertexCount(), 0);
    EXPECT_EQ(empty->GetVertex(0), QPoint(0, 0));
    EXPECT_EQ(empty->SetVertexAt(0, 1, 1), 3);
    EXPECT_EQ(empty->SetCtrlPointAt(0, 1, 1), 3);

    const SmartPtr<CDPointComponent> square = Make(kSquare);
    EXPECT_EQ(square->SetVertex(4, { 1, 1 }), QPoint(0, 0));
    EXPECT_EQ(square->DeleteVertex(-1), QPoint(0, 0));
    EXPECT_EQ(square->DeleteVertex(1), QPoint(10, 0));
    Points vertices;
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices, (Points { { 0, 0 }, { 10, 10 }, { 0, 10 } }));
}

TEST(CDPointComponentTest, VerticesMoveInDrawingCoordinatesThroughEveryTransform)
{
    // A quarter turn: local (x, y) shows at (-y, x), inside a parent moved by (100, 0).
    const SmartPtr<CDComponent> parent(new CDComponent());
    parent->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 100, 0));
    auto* square = new CDPointComponent();
    square->SetVertices(kSquare);
    square->SetTransform(std::make_unique<CDTransform>(0, 1, -1, 0, 0, 0));
    parent->AppendChild(square);

    EXPECT_EQ(square->GetVertex(1), QPoint(100, 10));
    // Down the screen is along the local x axis.
    EXPECT_EQ(square->SetVertexAt(1, 0, 5), 0);
    EXPECT_EQ(square->GetVertex(1), QPoint(100, 15));
    Points vertices;
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices[1], QPoint(15, 0));

    EXPECT_EQ(square->SetVertex(2, { 90, 20 }), QPoint(90, 10));
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices[2], QPoint(20, 10));

    Points handles;
    square->GetHandles(&handles, CDComponent::HANDLE_KIND_VERTEX);
    EXPECT_EQ(handles, (Points { { 100, 0 }, { 100, 15 }, { 90, 20 }, { 90, 0 } }));
    square->SetCtrlHandles({ { 1, 2 } });
    EXPECT_EQ(square->SetCtrlPointAt(0, 3, 0), 0);
    square->GetHandles(&handles, CDComponent::HANDLE_KIND_CONTROL_POINT);
    EXPECT_EQ(handles, (Points { { 101, 1 } }));

    // The parent-space offset of a move goes through the own transform only.
    square->OffsetBy(0, 5);
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices[0], QPoint(5, 0));
}

TEST(CDPointComponentTest, MovesAndShadowOffsetsStopAtTheIntLimits)
{
    // Vertices and offsets read from outside may lie at the edges of the range.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const SmartPtr<CDPointComponent> edge = Make({ { kMax - 1, 0 }, { kMax - 1, kMin + 1 }, { 0, kMin + 1 } });
    edge->OffsetBy(4, -4);
    Points vertices;
    edge->GetVertices(&vertices);
    EXPECT_EQ(vertices, (Points { { kMax, -4 }, { kMax, kMin }, { 4, kMin } }));

    CDShadowProperties shadow;
    shadow.SetShadowStyle(1);
    shadow.SetHorzOffset(kMax);
    shadow.SetVertOffset(kMin);
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    square->SetProperty(shadow);
    QImage image = testsupport::ImageAt96Dpi(8, 8);
    platform::gdi::GdiDc dc(&image);
    CGraphicsContext context(&dc);
    square->PrepareShadowDC(&context);
    EXPECT_EQ(square->GetWorldVertices(),
        (Points { { kMax, kMin }, { kMax, kMin }, { kMax, kMin + 10 }, { kMax, kMin + 10 } }));
    square->CleanupShadowDC(&context);
}

TEST(CDPointComponentTest, MovingAVertexUpdatesTheRegionAndSettingItDoesNot)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    square->UpdateRegion();
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 10, 10 }));
    square->SetVertexAt(2, 10, 10);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 10, 10 }));
    square->MoveVertex(2, 0, 0);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 20, 20 }));
    square->SetOrigin(5, 5);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 5, 5, 25, 25 }));
    while (square->GetVertexCount() > 0)
        square->DeleteVertex(0);
    EXPECT_TRUE(square->GetRegion().GetPolygons().empty());
}

TEST(CDPointComponentTest, LockedLayerHasNoVertexHandles)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    EXPECT_TRUE(square->HasVertexHandles());
    square->SetIntValue(PROP_LAYER_FLAGS, 3 | 4);
    EXPECT_FALSE(square->HasVertexHandles());
    EXPECT_TRUE(square->IsLayerLocked());
}

TEST(CDPointComponentTest, AnswersItsFacetsOnOneCount)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    IODVertices* vertices = QueryFacet<IODVertices>(square.Get());
    void* points = nullptr;
    ASSERT_TRUE(square->QueryGuid(IID_IODPoints, &points));
    EXPECT_EQ(points, vertices);
    IODCtrlHandles* handles = QueryFacet<IODCtrlHandles>(square.Get());
    ASSERT_NE(handles, nullptr);
    EXPECT_EQ(vertices->AddRef(), 2);
    EXPECT_EQ(handles->Release(), 1);
    EXPECT_EQ(vertices->GetVertexCount(), 4);
}

TEST(CDPointComponentTest, MementoGivesBackVerticesAndRemovesANewTransform)
{
    const SmartPtr<CDPointComponent> square = Make(kSquare);
    square->SetCtrlHandles({ { 3, 3 } });
    const std::unique_ptr<CDComponentPosition> saved = square->SavePosition();
    square->MoveVertex(0, -5, -5);
    square->SetCtrlHandles({ { 9, 9 } });
    square->Rotate(900, 5, 5, 1, 1);
    ASSERT_NE(square->GetTransform(), nullptr);

    EXPECT_TRUE(square->RestorePosition(saved.get()));
    Points vertices;
    square->GetVertices(&vertices);
    EXPECT_EQ(vertices, kSquare);
    Points handles;
    square->GetCtrlHandles(&handles);
    EXPECT_EQ(handles, (Points { { 3, 3 } }));
    EXPECT_EQ(square->GetTransform(), nullptr);
    EXPECT_EQ(square->GetRegionBounds(), (Rect { 0, 0, 10, 10 }));
}

TEST(CDPointComponentTest, RecordHoldsVerticesAndControlPointsBeforeTheComponent)
{
    const SmartPtr<CDPointComponent> source = Make({ { 1, 2 }, { -3, 4 } });
    source->SetCtrlHandles({ { 5, 6 } });
    componenttest::RemoveAllValues(*source);
    const QByteArray expected = ClassTag("CDPointComponent", 1) + Ints({ 1, 2, 1, 2, -3, 4, 1, 5, 6 })
        + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    EXPECT_EQ(Store(*source).toHex(), expected.toHex());

    const SmartPtr<CDComponent> read = LoadComponent(expected);
    auto* point = dynamic_cast<CDPointComponent*>(read.Get());
    ASSERT_NE(point, nullptr);
    Points vertices;
    point->GetVertices(&vertices);
    EXPECT_EQ(vertices, (Points { { 1, 2 }, { -3, 4 } }));
    Points handles;
    point->GetCtrlHandles(&handles);
    EXPECT_EQ(handles, (Points { { 5, 6 } }));

    const SmartPtr<CDComponent> none = LoadComponent(
        ClassTag("CDPointComponent", 1) + Ints({ 1, 0, 0, 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag);
    ASSERT_NE(dynamic_cast<CDPointComponent*>(none.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<CDPointComponent*>(none.Get())->GetVertexCount(), 0);

    EXPECT_THROW(
        LoadComponent(ClassTag("CDPointComponent", 1) + Ints({ 1, 0x7FFFFFFF, 0 })), platform::ArchiveException);
    // Coordinates beyond 2^20 either way would take sums and mappings past 32 bits.
    struct Row
    {
        QPoint point;
        bool readable;
    };
    for (const Row& row : { Row { { 1 << 20, -(1 << 20) }, true }, Row { { (1 << 20) + 1, 0 }, false },
             Row { { 0, -(1 << 20) - 1 }, false }, Row { { 0x7FFFFFFF, 0 }, false } }) {
        SCOPED_TRACE(testing::PrintToString(std::pair(row.point.x(), row.point.y())));
        const QByteArray record = ClassTag("CDPointComponent", 1) + Ints({ 1, 1, row.point.x(), row.point.y(), 0 })
            + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
        if (row.readable)
            EXPECT_NO_THROW(LoadComponent(record));
        else
            EXPECT_THROW(LoadComponent(record), platform::ArchiveException);
    }
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(expected, load, componenttest::kUseRounds), expected.size());
}

TEST(CDPointComponentTest, CloneCopiesVerticesAndControlPoints)
{
    const SmartPtr<CDPointComponent> source = Make(kSquare);
    source->SetCtrlHandles({ { 2, 3 } });
    const SmartPtr<CDComponent> clone(source->Clone());
    auto* copy = dynamic_cast<CDPointComponent*>(clone.Get());
    ASSERT_NE(copy, nullptr);
    Points vertices;
    copy->GetVertices(&vertices);
    EXPECT_EQ(vertices, kSquare);
    EXPECT_EQ(copy->GetCtrlHandleCount(), 1);

    const SmartPtr<CDPointComponent> other(new CDPointComponent());
    other->CopyFrom(*source);
    other->GetVertices(&vertices);
    EXPECT_EQ(vertices, kSquare);
    EXPECT_EQ(other->GetWorldVertices(), kSquare);
}

} // namespace

// The default 8-point font at 96 dpi with fixed metrics: characters 5 wide, lines 10 high,
// paddings of two characters (10) left and right and none above and below.
class PointComponentTextTest : public ::testing::Test
{
protected:
    static SmartPtr<CDPointComponent> MakeText(const QString& text, const Points& frame)
    {
        SmartPtr<CDPointComponent> component = Make(frame);
        component->InitTextDefaults();
        component->SetStringValue(PROP_TEXT, text);
        return component;
    }

    testsupport::FixedDisplayMetrics metrics;
};

TEST_F(PointComponentTextTest, TextFrameLosesHalfTheLineOnEachSideAndThePaddings)
{
    // Frame (0, 0)-(200, 100), text "ab" 10 x 10. A width of 3 takes 3 / 2 = 1 off the
    // near sides and the other 2 off the far ones; a width of 0 still takes 1 off each.
    struct Case
    {
        const char* name;
        int lineWidth;
        int horzAlign;
        int vertAlign;
        Rect drawn;
    };
    const Case cases[] = {
        { "width 3, top left", 3, 0, 0, { 1 + 10, 1, 1 + 10 + 10, 1 + 10 } },
        { "width 3, bottom right", 3, 2, 8, { 200 - 2 - 10 - 10, 100 - 2 - 10, 200 - 2 - 10, 100 - 2 } },
        { "width 0, top left", 0, 0, 0, { 1 + 10, 1, 1 + 10 + 10, 1 + 10 } },
        { "width 0, bottom right", 0, 2, 8, { 200 - 1 - 10 - 10, 100 - 1 - 10, 200 - 1 - 10, 100 - 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPointComponent> component
            = MakeText(QStringLiteral("ab"), { { 0, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } });
        CDLineProperties line(PROP_LINE);
        line.SetLogicalWidth(c.lineWidth);
        component->SetProperty(line);
        component->SetIntValue(PROP_HORZ_ALIGN, c.horzAlign);
        component->SetIntValue(PROP_VERT_ALIGN, c.vertAlign);
        platform::gdi::GdiDc dc(QSize(96, 96));
        CGraphicsContext context(&dc);
        component->Draw(&context);
        EXPECT_EQ(component->GetTextBounds(), c.drawn);
    }
}

TEST_F(PointComponentTextTest, EmptyTextDrawsNothingAndAnswersTheBounds)
{
    const SmartPtr<CDPointComponent> component = MakeText(QString(), kSquare);
    component->UpdateRegion();
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    platform::gdi::GdiDc dc(&image);
    CGraphicsContext context(&dc);
    component->Draw(&context);
    EXPECT_EQ(component->GetTextBounds(), component->GetBounds());
    EXPECT_EQ(DarkPixelBounds(image), QRect());
}

TEST_F(PointComponentTextTest, TextTurnsWithTheComponent)
{
    // The frame (20, 20)-(180, 180) turns about its centre (100, 100). The line is laid out
    // upright, centred, measured 40 wide: it starts 20 before the centre along its
    // direction, which a quarter turn (clockwise on the screen) points down and three
    // quarters up.
    struct Case
    {
        const char* name;
        int angle;
        bool tallerThanWide;
        int (*start)(const QRect&);
        int expectedStart;
    };
    const Case cases[] = {
        { "upright", 0, false, [](const QRect& r) { return r.left(); }, 80 },
        { "quarter turn", 900, true, [](const QRect& r) { return r.top(); }, 80 },
        { "three quarters", 2700, true, [](const QRect& r) { return r.bottom() + 1; }, 120 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPointComponent> component
            = MakeText(QStringLiteral("HHHHHHHH"), { { 20, 20 }, { 180, 20 }, { 180, 180 }, { 20, 180 } });
        if (c.angle != 0)
            component->Rotate(c.angle, 100, 100, 1, 1);
        component->UpdateRegion();
        QImage image(200, 200, QImage::Format_ARGB32);
        image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
        image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
        image.fill(Qt::white);
        {
            platform::gdi::GdiDc dc(&image);
            CGraphicsContext context(&dc);
            component->Draw(&context);
        }
        const QRect dark = DarkPixelBounds(image);
        ASSERT_FALSE(dark.isEmpty());
        EXPECT_EQ(dark.height() > dark.width(), c.tallerThanWide) << dark.width() << " x " << dark.height();
        EXPECT_NEAR(c.start(dark), c.expectedStart, 3);
    }
}

TEST_F(PointComponentTextTest, TextRectIsTheFrameWithTheTurnTakenOff)
{
    const SmartPtr<CDPointComponent> component
        = MakeText(QStringLiteral("ab"), { { 0, 0 }, { 100, 0 }, { 100, 40 }, { 0, 40 } });
    component->Rotate(900, 50, 20, 1, 1);
    component->UpdateRegion();
    // The frame stands 40 x 100 in the drawing; upright about its centre it is 100 x 40 again.
    const Rect text = component->GetTextRect();
    EXPECT_EQ(text.Width(), 100);
    EXPECT_EQ(text.Height(), 40);
    EXPECT_NEAR((text.left + text.right) / 2.0, 50, 1);
    EXPECT_NEAR((text.top + text.bottom) / 2.0, 20, 1);
}

TEST_F(PointComponentTextTest, SetTextRectScalesAboutTheAlignedSide)
{
    // Frame (0, 0)-(100, 40) grown to 150 x 60: left-top text keeps the left-top corner,
    // right-bottom text the right-bottom one, centred text the centre.
    struct Case
    {
        const char* name;
        int horzAlign;
        int vertAlign;
        Rect expected;
    };
    const Case cases[] = {
        { "left top", 0, 0, { 0, 0, 150, 60 } },
        { "right bottom", 2, 8, { -50, -20, 100, 40 } },
        { "centre", 1, 4, { -25, -10, 125, 50 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPointComponent> component
            = MakeText(QStringLiteral("ab"), { { 0, 0 }, { 100, 0 }, { 100, 40 }, { 0, 40 } });
        component->SetIntValue(PROP_HORZ_ALIGN, c.horzAlign);
        component->SetIntValue(PROP_VERT_ALIGN, c.vertAlign);
        component->UpdateRegion();
        component->SetTextRect({ 0, 0, 150, 60 });
        EXPECT_EQ(component->GetTextRect(), c.expected);
    }
    // An empty frame has nothing to scale.
    const SmartPtr<CDPointComponent> empty = MakeText(QStringLiteral("ab"), {});
    empty->SetTextRect({ 0, 0, 150, 60 });
    EXPECT_EQ(empty->GetTransform(), nullptr);
}

TEST_F(PointComponentTextTest, AutoSizeFitsTheFrameToTheTextAboutItsCentre)
{
    // "ab" needs 10 + 10 + 10 = 30 wide (paddings and text, no line) and 10 high, so the
    // frame (0, 0)-(100, 40) shrinks to (35, 15)-(65, 25) whatever AutoSize says;
    // with Wordbreak 1 the width stays and only the height fits.
    struct Case
    {
        const char* name;
        int wordBreak;
        Rect expected;
    };
    const Case cases[] = {
        { "one line", 0, { 35, 15, 65, 25 } },
        { "wrapped keeps its width", 1, { 0, 15, 100, 25 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPointComponent> component
            = MakeText(QStringLiteral("ab"), { { 0, 0 }, { 100, 0 }, { 100, 40 }, { 0, 40 } });
        component->SetIntValue(PROP_AUTOSIZE, 0);
        component->SetIntValue(PROP_WORDBREAK, c.wordBreak);
        component->UpdateRegion();
        component->AutoSizeToText(nullptr);
        EXPECT_EQ(component->GetTextRect(), c.expected);
    }
}

TEST_F(PointComponentTextTest, EmptyLineAdvancesByABlanksHeight)
{
    // Three lines of 10 in the frame (0, 0)-(200, 100) inset to (11, 1)-(189, 99): the
    // empty middle one still takes its 10, so the last line ends 30 below the first's top.
    struct Case
    {
        const char* name;
        int vertAlign;
        Rect drawn;
    };
    const Case cases[] = {
        { "top", 0, { 11, 1, 21, 31 } },
        { "centred", 4, { 11, 1 + (98 - 30) / 2, 21, 1 + (98 - 30) / 2 + 30 } },
        { "bottom", 8, { 11, 99 - 30, 21, 99 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPointComponent> component
            = MakeText(QStringLiteral("ab\r\n\r\ncd"), { { 0, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } });
        component->SetIntValue(PROP_HORZ_ALIGN, 0);
        component->SetIntValue(PROP_VERT_ALIGN, c.vertAlign);
        platform::gdi::GdiDc dc(QSize(96, 96));
        CGraphicsContext context(&dc);
        component->Draw(&context);
        EXPECT_EQ(component->GetTextBounds(), c.drawn);
    }
}
