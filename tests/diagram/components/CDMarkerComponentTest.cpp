#include "diagram/components/CDMarkerComponent.h"
#include "diagram/components/SelectionHandleSize.h"

#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/VertexTestSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace Common;
using componenttest::TestModel;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using Points = std::vector<QPoint>;

class CDMarkerComponentTest : public ::testing::Test
{
protected:
    void SetUp() override { SetSmallIconWidth(16); }

    // A marker of the class named, on (10, 10)-(50, 40) in a drawing, with its defaults.
    CDMarkerComponent* Place(const char* className)
    {
        const platform::RuntimeClass* kind = platform::findRuntimeClass(className);
        EXPECT_NE(kind, nullptr);
        auto* marker = dynamic_cast<CDMarkerComponent*>(kind->create());
        EXPECT_NE(marker, nullptr);
        model->AppendChild(marker);
        EXPECT_EQ(marker->Create({ 10, 10, 50, 40 }), 1);
        marker->SetDefaultProperties(CDPropertySetContainer());
        return marker;
    }

    QImage Draw(CDComponent* component)
    {
        QImage image = testsupport::ImageAt96Dpi(60, 50);
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        component->DrawShadow(&context);
        component->Draw(&context);
        return image;
    }

    SmartPtr<TestModel> model { new TestModel };
};

TEST_F(CDMarkerComponentTest, EachColourBlendsOverWhiteAtAlpha0x20WithoutOutlineOrShadow)
{
    struct Case
    {
        const char* className;
        quint32 color;
        QColor pixel;
    };
    const Case cases[] = {
        { "CDMarkerComponent", 0x00FFFF, QColor(255, 255, 223) },
        { "CDRedMarkerComp", 0x0000FF, QColor(255, 223, 223) },
        { "CDBrightGreenMarkerComp", 0x00FF00, QColor(223, 255, 223) },
        { "CDTurquoiseMarkerComp", 0xFFFF00, QColor(223, 255, 255) },
        { "CDPinkMarkerComp", 0xFF00FF, QColor(255, 223, 255) },
        { "CDBlueMarkerComp", 0xFF0000, QColor(223, 223, 255) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        CDMarkerComponent* marker = Place(c.className);
        EXPECT_EQ(marker->GetMarkerColor(), c.color);
        EXPECT_FALSE(marker->HasValue(PROP_SHADOW));
        int lineStyle = -1;
        int lineWidth = -1;
        marker->GetIntValue(PROP_LINE_STYLE, &lineStyle);
        marker->GetIntValue(PROP_LINE_WIDTH, &lineWidth);
        EXPECT_EQ(lineStyle, 0);
        EXPECT_EQ(lineWidth, 2);
        const QImage image = Draw(marker);
        EXPECT_EQ(image.pixelColor(30, 25), c.pixel);
        EXPECT_EQ(image.pixelColor(11, 25), c.pixel);
        EXPECT_EQ(image.pixelColor(55, 45), QColor(Qt::white));
        model->RemoveChildComponent(marker);
    }
}

TEST_F(CDMarkerComponentTest, WithoutFillOnlyTheOutlineIsDrawn)
{
    CDMarkerComponent* marker = Place("CDMarkerComponent");
    marker->RemoveProperty(PROP_FILL);
    QImage image = Draw(marker);
    EXPECT_EQ(image.pixelColor(30, 25), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 25), QColor(Qt::white));

    marker->SetIntValue(PROP_LINE_STYLE, 1);
    marker->SetDWordValue(PROP_LINE_COLOR, 0xFF0000); // COLORREF blue
    image = Draw(marker);
    EXPECT_EQ(image.pixelColor(30, 25), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 25), QColor(Qt::blue));
}

TEST_F(CDMarkerComponentTest, ColourClassRecordReadsBackAsThatClass)
{
    SmartPtr<CDMarkerComponent> red(new CDRedMarkerComp);
    componenttest::RemoveAllValues(*red);
    red->SetVertexCount(4);
    red->SetShapeRect({ 1, 2, 30, 40 });
    const QByteArray record = ClassTag("CDRedMarkerComp", 1) + Ints({ 1, 0x0000FF }) + Ints({ 2 })
        + Ints({ 2, 1, 2, 30, 40 }) + Ints({ 1, 4, 1, 2, 30, 2, 30, 40, 1, 40, 0 }) + Ints({ 2, 0, 0, 0, 0, 0 })
        + kNullTag + Ints({ 0, 0 }) + kNullTag;
    EXPECT_EQ(diagramtest::Store(*red).toHex(), record.toHex());

    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    auto* loaded = dynamic_cast<CDRedMarkerComp*>(read.Get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetMarkerColor(), 0x0000FFU);
    EXPECT_EQ(componenttest::VerticesOf(*loaded), (Points { { 1, 2 }, { 30, 2 }, { 30, 40 }, { 1, 40 } }));
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(record, load, componenttest::kUseRounds), record.size());

    // A clone is a plain marker that keeps the colour.
    const SmartPtr<CDComponent> clone(loaded->Clone());
    EXPECT_EQ(clone->runtimeClass(), &CDMarkerComponent::s_runtimeClass);
    EXPECT_EQ(dynamic_cast<CDMarkerComponent*>(clone.Get())->GetMarkerColor(), 0x0000FFU);
}

} // namespace
