#include "diagram/shapes/CDTextBoxComponent.h"

#include "diagram/components/CDTextComponent.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/TextTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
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

constexpr quint32 kBlue = 0x00FF0000;
constexpr quint32 kRed = 0x000000FF;

template <class Value> const Value& ValueOf(const CDComponent& component, int id)
{
    const auto* value = dynamic_cast<const Value*>(component.FindProperty(id, false));
    EXPECT_NE(value, nullptr) << id;
    return *value;
}

TEST(CDTextComponentTest, NewTextHasItsTextAndAFrameAtTheOrigin)
{
    struct Case
    {
        const char* name;
        SmartPtr<CDTextComponent> text;
    };
    const Case cases[] = {
        { "text", SmartPtr<CDTextComponent>(new CDTextComponent()) },
        { "text box", SmartPtr<CDTextComponent>(new CDTextBoxComponent()) },
        { "pure text box", SmartPtr<CDTextComponent>(new CDPureTextBoxComponent()) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOf(*c.text), "Text");
        EXPECT_EQ(VerticesOf(*c.text), Points(4, QPoint(0, 0)));
        EXPECT_EQ(c.text->GetTypeId(), 12);
        EXPECT_TRUE(c.text->IsClosed());
        // A closed shape's values and descriptors, the text's among them.
        for (const int id : { PROP_FILL, PROP_LINE, PROP_SHADOW, PROP_TEXT, PROP_AUTOSIZE }) {
            EXPECT_NE(c.text->FindProperty(id, false), nullptr) << id;
            EXPECT_NE(c.text->GetDescriptor(id), nullptr) << id;
        }
        EXPECT_EQ(c.text->Create({ 0, 0, 80, 30 }), 1);
        EXPECT_EQ(c.text->GetTypeName(), "Text");
    }
}

TEST(CDTextComponentTest, CreateKeepsTheRectangleAsGiven)
{
    const SmartPtr<CDTextComponent> text(new CDTextComponent());
    ASSERT_EQ(text->Create({ 100, 50, 10, 20 }), 1);
    EXPECT_EQ(VerticesOf(*text), Frame(100, 50, 10, 20));
}

TEST(CDTextComponentTest, ClassesAreMadeByName)
{
    for (const char* name : { "CDTextComponent", "CDTextBoxComponent", "CDPureTextBoxComponent" }) {
        SCOPED_TRACE(name);
        const platform::RuntimeClass* made = platform::findRuntimeClass(name);
        ASSERT_NE(made, nullptr);
        const SmartPtr<CDComponent> text(dynamic_cast<CDComponent*>(made->create()));
        ASSERT_NE(text.Get(), nullptr);
        EXPECT_EQ(text->runtimeClass(), made);
        EXPECT_EQ(TextOf(*text), "Text");
    }
}

TEST(CDTextComponentTest, AutoSizeDoublesTheWidthTermOnly)
{
    const shapestest::PaddedTextMetrics metrics;
    platform::gdi::GdiDc dc(QSize(96, 96));
    CGraphicsContext context(&dc);
    const SmartPtr<CDTextComponent> text(new CDTextComponent());
    text->SetStringValue(PROP_TEXT, shapestest::kTenLetters);
    // Paddings (8, 1, 8, 1), a line 1 wide (the default at 96 dpi), text (50, 16).
    ASSERT_TRUE(text->AutoSize(10, 20, &context));
    ASSERT_EQ(text->GetLineWidth(), 1);
    EXPECT_EQ(VerticesOf(*text), Frame(10, 20, 144, 39));
    EXPECT_EQ(text->GetTypeName(), "Text");
}

TEST(CDTextComponentTest, CornerMoveKeepsTheFrameARectangle)
{
    struct Case
    {
        const char* name;
        int index;
        QPoint offset;
        int result;
        Points frame;
    };
    const Case cases[] = {
        { "bottom right", 2, { 10, 5 }, 0, Frame(0, 0, 50, 25) },
        { "top right takes the top along", 1, { 10, 5 }, 0, Frame(0, 5, 50, 20) },
        { "bottom left takes the left along", 3, { -10, 5 }, 0, Frame(-10, 0, 40, 25) },
        { "no width left", 2, { -40, 5 }, 1, Frame(0, 0, 40, 20) },
        { "no height left", 0, { 5, 20 }, 2, Frame(0, 0, 40, 20) },
        { "nothing left", 2, { -40, -20 }, 3, Frame(0, 0, 40, 20) },
        { "no such corner", 4, { 10, 5 }, 3, Frame(0, 0, 40, 20) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDTextComponent> text(new CDTextComponent());
        ASSERT_EQ(text->Create({ 0, 0, 40, 20 }), 1);
        EXPECT_EQ(text->SetVertexAt(c.index, c.offset.x(), c.offset.y()), c.result);
        EXPECT_EQ(VerticesOf(*text), c.frame);
    }

    // The offset is on the parent: a frame drawn twice as wide moves half as far in its own space.
    const SmartPtr<CDTextComponent> scaled(new CDTextComponent());
    ASSERT_EQ(scaled->Create({ 0, 0, 40, 20 }), 1);
    auto twiceAsWide = std::make_unique<CDTransform>();
    twiceAsWide->m11 = 2;
    scaled->SetTransform(std::move(twiceAsWide));
    EXPECT_EQ(scaled->SetVertexAt(2, 10, 5), 0);
    EXPECT_EQ(VerticesOf(*scaled), Frame(0, 0, 45, 25));
}

TEST(CDTextComponentTest, PureTextBoxEndsWithoutFillLineAndShadowButKeepsTheColours)
{
    CDPropertySetContainer style;
    auto fill = std::make_unique<CDFillProperties>();
    fill->SetFillStyle(1);
    fill->SetFillColor(kBlue);
    style.AddValue(std::move(fill), true);
    auto line = std::make_unique<CDLineProperties>();
    line->SetLineStyle(1);
    line->SetLineColor(kRed);
    style.AddValue(std::move(line), true);
    auto shadow = std::make_unique<CDShadowProperties>();
    shadow->SetShadowStyle(1);
    style.AddValue(std::move(shadow), true);

    const SmartPtr<CDTextComponent> pure(new CDPureTextBoxComponent());
    pure->SetDefaultProperties(style);
    EXPECT_EQ(ValueOf<CDFillProperties>(*pure, PROP_FILL).GetFillStyle(), 0);
    EXPECT_EQ(ValueOf<CDFillProperties>(*pure, PROP_FILL).GetFillColor(), kBlue);
    EXPECT_EQ(ValueOf<CDLineProperties>(*pure, PROP_LINE).GetLineStyle(), 0);
    EXPECT_EQ(ValueOf<CDLineProperties>(*pure, PROP_LINE).GetLineColor(), kRed);
    EXPECT_EQ(ValueOf<CDShadowProperties>(*pure, PROP_SHADOW).GetShadowStyle(), 0);

    // A text box takes the style as it stands.
    const SmartPtr<CDTextComponent> box(new CDTextBoxComponent());
    box->SetDefaultProperties(style);
    EXPECT_EQ(ValueOf<CDFillProperties>(*box, PROP_FILL).GetFillStyle(), 1);
    EXPECT_EQ(ValueOf<CDLineProperties>(*box, PROP_LINE).GetLineStyle(), 1);
    EXPECT_EQ(ValueOf<CDShadowProperties>(*box, PROP_SHADOW).GetShadowStyle(), 1);
}

TEST(CDTextComponentTest, CopyOfATextBoxIsATextComponentWithTheSameFrameAndValues)
{
    const SmartPtr<CDTextComponent> pure(new CDPureTextBoxComponent());
    ASSERT_EQ(pure->Create({ 5, 6, 70, 40 }), 1);
    pure->SetStringValue(PROP_TEXT, QStringLiteral("Copied"));
    const SmartPtr<CDComponent> copy(pure->Clone());
    ASSERT_NE(copy.Get(), nullptr);
    EXPECT_EQ(copy->runtimeClass(), &CDTextComponent::s_runtimeClass);
    EXPECT_EQ(TextOf(*copy), "Copied");
    EXPECT_EQ(VerticesOf(dynamic_cast<CDPointComponent&>(*copy)), Frame(5, 6, 70, 40));
}

TEST(CDTextComponentTest, RecordIsSchemaTwoThenTheClosedShape)
{
    struct Case
    {
        const char* name;
        SmartPtr<CDTextComponent> text;
        QByteArray tag;
    };
    const Case cases[] = {
        { "text", SmartPtr<CDTextComponent>(new CDTextComponent()), ClassTag("CDTextComponent", 2) },
        { "text box", SmartPtr<CDTextComponent>(new CDTextBoxComponent()), ClassTag("CDTextBoxComponent", 1) },
        { "pure text box", SmartPtr<CDTextComponent>(new CDPureTextBoxComponent()),
            ClassTag("CDPureTextBoxComponent", 1) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.text->Create({ 0, 0, 40, 20 }), 1);
        componenttest::RemoveAllValues(*c.text);
        // The text's schema, the closed shape's schema and its (unused) shape rectangle.
        const QByteArray expected = c.tag + Ints({ 2 }) + Ints({ 2, 0, 0, 0, 0 }) + FramePointRecord();
        EXPECT_EQ(Store(*c.text).toHex(), expected.toHex());
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(expected);
        ASSERT_NE(read.Get(), nullptr);
        EXPECT_EQ(read->runtimeClass(), c.text->runtimeClass());
        EXPECT_EQ(VerticesOf(dynamic_cast<CDPointComponent&>(*read)), Frame(0, 0, 40, 20));
    }
    const QByteArray good = ClassTag("CDTextComponent", 2) + Ints({ 2 }) + Ints({ 2, 0, 0, 0, 0 }) + FramePointRecord();
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(good, load, componenttest::kUseRounds), good.size());
}

TEST(CDTextComponentTest, OlderRecordHoldsTheTextThenThePointRecord)
{
    QByteArray text;
    platform::Archive archive(&text, platform::Archive::Mode::Store);
    archive << QStringLiteral("Written long ago");
    for (const qint32 schema : { 0, 1 }) {
        SCOPED_TRACE(schema);
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(
            ClassTag("CDTextComponent", 2) + Ints({ schema }) + text + FramePointRecord());
        ASSERT_NE(read.Get(), nullptr);
        EXPECT_EQ(TextOf(*read), "Written long ago");
        EXPECT_EQ(VerticesOf(dynamic_cast<CDPointComponent&>(*read)), Frame(0, 0, 40, 20));
    }
}

} // namespace
