#include "diagram/shapes/CDTextBlockComponent.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/TextTestSupport.h"
#include "tests/support/ImageAt96Dpi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Common;
using Points = std::vector<QPoint>;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::Store;
using shapestest::Frame;
using shapestest::FramePointRecord;
using shapestest::TextOf;
using shapestest::VerticesOf;

const QColor kBackground(Qt::white);

int ShadowStyleOf(const CDComponent& component)
{
    const auto* shadow = dynamic_cast<const CDShadowProperties*>(component.FindProperty(PROP_SHADOW, false));
    return shadow != nullptr ? shadow->GetShadowStyle() : -1;
}

TEST(CDTextBlockComponentTest, NewBlockIsClosedTextWithTheShadowOff)
{
    const SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent());
    EXPECT_EQ(TextOf(*block), "Text");
    EXPECT_EQ(VerticesOf(*block), Points(4, QPoint(0, 0)));
    EXPECT_TRUE(block->IsClosed());
    EXPECT_EQ(block->GetTypeId(), 12);
    EXPECT_EQ(ShadowStyleOf(*block), 0);
    // Neither filled nor outlined.
    EXPECT_EQ(block->FindProperty(PROP_FILL, false), nullptr);
    EXPECT_EQ(block->FindProperty(PROP_LINE, false), nullptr);
    for (const int id : { PROP_TEXT, PROP_FONT, PROP_WORDBREAK, PROP_SHADOW })
        EXPECT_NE(block->GetDescriptor(id), nullptr) << id;
    EXPECT_EQ(block->GetDescriptor(PROP_FILL), nullptr);

    const platform::RuntimeClass* byName = platform::findRuntimeClass("CDTextBlockComponent");
    ASSERT_NE(byName, nullptr);
    const SmartPtr<CDComponent> made(dynamic_cast<CDComponent*>(byName->create()));
    ASSERT_NE(made.Get(), nullptr);
    EXPECT_EQ(TextOf(*made), "Text");
}

TEST(CDTextBlockComponentTest, AutoSizeTriplesTheWidthTermOnly)
{
    const shapestest::PaddedTextMetrics metrics;
    platform::gdi::GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    struct Case
    {
        const char* name;
        bool withLine;
        Points frame;
    };
    // Paddings (8, 1, 8, 1) and text (50, 16); the default line is 1 wide at 96 dpi.
    const Case cases[] = {
        { "no line", false, Frame(10, 20, 208, 38) },
        { "line 1 wide", true, Frame(10, 20, 211, 39) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent());
        block->SetStringValue(PROP_TEXT, shapestest::kTenLetters);
        if (c.withLine)
            block->AddProperty(CDLineProperties());
        ASSERT_TRUE(block->AutoSize(10, 20, &context));
        EXPECT_EQ(VerticesOf(*block), c.frame);
        EXPECT_EQ(block->GetTypeName(), "TextBlock");
    }
}

TEST(CDTextBlockComponentTest, SetFrameKeepsTheRectangleAsGivenAndCornersStayARectangle)
{
    platform::gdi::GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    const SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent());
    ASSERT_TRUE(block->SetFrame({ 60, 30, 0, 0 }, &context));
    EXPECT_EQ(VerticesOf(*block), Frame(60, 30, 0, 0));
    ASSERT_TRUE(block->SetFrame({ 0, 0, 60, 30 }, &context));
    EXPECT_EQ(block->SetVertexAt(1, 10, -5), 0);
    EXPECT_EQ(VerticesOf(*block), Frame(0, -5, 70, 30));
    EXPECT_EQ(block->SetVertexAt(0, 70, 0), 1);
    EXPECT_EQ(VerticesOf(*block), Frame(0, -5, 70, 30));
}

// Counts the pixels inside `area` (edges included) that differ from the background.
int MarkedPixels(const QImage& image, const QRect& area)
{
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            marked += image.pixelColor(x, y) != kBackground ? 1 : 0;
    }
    return marked;
}

int FramePixels(const QImage& image, const QRect& frame)
{
    return MarkedPixels(image, { frame.topLeft(), QSize(frame.width(), 1) })
        + MarkedPixels(image, { frame.bottomLeft(), QSize(frame.width(), 1) })
        + MarkedPixels(image, { frame.topLeft(), QSize(1, frame.height()) })
        + MarkedPixels(image, { frame.topRight(), QSize(1, frame.height()) });
}

TEST(CDTextBlockComponentTest, DrawsOnlyItsTextAndItsFrameOnlyWhileTracked)
{
    const testsupport::FixedDisplayMetrics metrics;
    const QRect frame(QPoint(10, 10), QPoint(110, 50));
    const auto draw = [&frame](bool tracking) {
        QImage image = testsupport::ImageAt96Dpi(120, 60, kBackground);
        const SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent());
        block->SetStringValue(PROP_TEXT, QStringLiteral("MMMM"));
        {
            platform::gdi::GdiDc dc(&image);
            CGraphicsContext context(&dc);
            block->SetFrame({ frame.left(), frame.top(), frame.right(), frame.bottom() }, &context);
            block->SetTrackingFlag(tracking);
            block->Draw(&context);
        }
        return image;
    };

    const QImage normal = draw(false);
    EXPECT_EQ(FramePixels(normal, frame), 0) << "no frame";
    EXPECT_GT(MarkedPixels(normal, frame.adjusted(1, 1, -1, -1)), 0) << "the text";
    EXPECT_EQ(MarkedPixels(normal, QRect(0, 0, 120, 9)), 0) << "nothing outside the frame";

    const QImage tracked = draw(true);
    // A dotted outline: every other pixel or so along each edge.
    EXPECT_GT(FramePixels(tracked, frame), 2 * (frame.width() + frame.height()) / 3);
}

TEST(CDTextBlockComponentTest, RecordIsSchemaOneThenThePointRecordAndAnySchemaReads)
{
    platform::gdi::GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    const SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent());
    ASSERT_TRUE(block->SetFrame({ 0, 0, 40, 20 }, &context));
    componenttest::RemoveAllValues(*block);
    const QByteArray tag = ClassTag("CDTextBlockComponent", 1);
    EXPECT_EQ(Store(*block).toHex(), (tag + Ints({ 1 }) + FramePointRecord()).toHex());
    for (const qint32 schema : { 1, 0, 7, -1 }) {
        SCOPED_TRACE(schema);
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(tag + Ints({ schema }) + FramePointRecord());
        auto* readBlock = dynamic_cast<CDTextBlockComponent*>(read.Get());
        ASSERT_NE(readBlock, nullptr);
        EXPECT_EQ(VerticesOf(*readBlock), Frame(0, 0, 40, 20));
        EXPECT_EQ(TextOf(*readBlock), "Text");
    }
    const QByteArray good = tag + Ints({ 1 }) + FramePointRecord();
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(good, load, componenttest::kUseRounds), good.size());
}

TEST(CDTextBlockComponentTest, CopyTakesTheValuesAsTheyStand)
{
    platform::gdi::GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    const SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent());
    ASSERT_TRUE(block->SetFrame({ 5, 6, 70, 40 }, &context));
    block->SetStringValue(PROP_TEXT, QString());
    block->RemoveProperty(PROP_SHADOW);
    const SmartPtr<CDComponent> copy(block->Clone());
    auto* copied = dynamic_cast<CDTextBlockComponent*>(copy.Get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(VerticesOf(*copied), Frame(5, 6, 70, 40));
    // The constructor's defaults do not come back.
    EXPECT_EQ(TextOf(*copied), "");
    EXPECT_EQ(copied->FindProperty(PROP_SHADOW, false), nullptr);
    EXPECT_EQ(copied->GetTypeName(), "TextBlock");
}

} // namespace
