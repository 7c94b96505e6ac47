#include "diagram/components/CDPortComponent.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDSymbolComponent.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Common;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;

constexpr QRgb kPortBlue = qRgb(0, 0, 255);       // 0x00FF0000 as 0x00BBGGRR
constexpr QRgb kTrackedGreen = qRgb(0x71, 0xBE, 0x59); // 0x0059BE71

TEST(CDPortComponentTest, NewPortsStartAtTheOwnersOrigin)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 30, 40));
    const SmartPtr<CDPortComponent> port(new CDPortComponent());
    EXPECT_EQ(port->GetOwner(), nullptr);
    EXPECT_EQ(port->GetColor(), 0x00FF0000u);
    EXPECT_EQ(port->GetAttachAtPerimeter(), 0);
    EXPECT_EQ(port->GetVertexCount(), 1);
    EXPECT_EQ(port->GetTypeId(), 4);
    ASSERT_TRUE(symbol->AddPort(port.Get()));
    EXPECT_EQ(port->GetOwner(), symbol.Get());
    EXPECT_EQ(port->GetLocation(), QPoint(30, 40));

    ASSERT_NE(symbol->GetCenterPort(), nullptr);
    EXPECT_EQ(symbol->GetCenterPort()->GetAttachAtPerimeter(), 1);
    EXPECT_EQ(symbol->GetCenterPort()->GetRadius(), 3);
    EXPECT_EQ(symbol->GetCenterPort()->GetOwner(), symbol.Get());
    EXPECT_EQ(port->SetColor(0x123456), 0x00FF0000u);
    EXPECT_EQ(port->GetColor(), 0x123456u);
}

TEST(CDPortComponentTest, SetLocationAndGetLocationRoundTripUnderTheOwnersTransforms)
{
    struct Case
    {
        const char* name;
        CDTransform parent;
        CDTransform symbol;
        CDTransform port;
    };
    const Case cases[] = {
        { "translations", CDTransform(1, 0, 0, 1, -7, 3), CDTransform(1, 0, 0, 1, 100, 200), CDTransform() },
        { "quarter turn of the symbol", CDTransform(), CDTransform(0, 1, -1, 0, 50, 60), CDTransform() },
        { "quarter turns all along", CDTransform(0, -1, 1, 0, 5, 0), CDTransform(0, 1, -1, 0, 50, 60),
            CDTransform(-1, 0, 0, -1, 2, 9) },
    };
    const QPoint targets[] = { { 0, 0 }, { 17, -23 }, { -1000, 4321 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> parent(new CDComponent());
        parent->SetTransform(std::make_unique<CDTransform>(c.parent));
        auto* symbol = new CDSymbolComponent();
        symbol->SetTransform(std::make_unique<CDTransform>(c.symbol));
        parent->AppendChild(symbol);
        auto* port = new CDPortComponent();
        port->SetTransform(std::make_unique<CDTransform>(c.port));
        symbol->AddPort(port);
        for (const QPoint target : targets) {
            port->SetLocation(target);
            EXPECT_EQ(port->GetLocation(), target);
        }
    }
}

TEST(CDPortComponentTest, APortWithoutOwnerIsLocatedInItsOwnSpace)
{
    const SmartPtr<CDPortComponent> port(new CDPortComponent());
    port->SetLocation({ 4, 5 });
    EXPECT_EQ(port->GetLocation(), QPoint(4, 5));
    EXPECT_EQ(port->CanConnectTo(port.Get()), 0);
}

TEST(CDCirclePortTest, SetCenterMakesASnapPointThatCannotTurnOrScale)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 10, 20));
    CDCirclePort* center = symbol->GetCenterPort();
    center->SetCenter({ 15, 27 });
    EXPECT_EQ(center->GetLocation(), QPoint(15, 27));
    EXPECT_EQ(center->GetTypeName(), QStringLiteral("Snappoint"));
    quint32 fill = 0;
    EXPECT_TRUE(center->GetDWordValue(PROP_FILL_COLOR, &fill));
    EXPECT_EQ(fill, 0xFFFFFFFFu);
    int canRotate = 1;
    int canScale = 1;
    int canMove = 0;
    EXPECT_TRUE(center->GetIntValue(PROP_CAN_ROTATE, &canRotate));
    EXPECT_TRUE(center->GetIntValue(PROP_CAN_SCALE, &canScale));
    EXPECT_TRUE(center->GetIntValue(PROP_CAN_MOVE, &canMove));
    EXPECT_EQ(canRotate, 0);
    EXPECT_EQ(canScale, 0);
    EXPECT_EQ(canMove, 1);
    // The region is a point at the port's place on the drawing.
    EXPECT_EQ(center->GetRegion().GetBounds(), (Rect { 15, 27, 15, 27 }));
}

TEST(CDCirclePortTest, HandlesAreFourPointsAroundThePortForSelectionOnly)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetTransform(std::make_unique<CDTransform>(0, 1, -1, 0, 100, 0));
    CDCirclePort* center = symbol->GetCenterPort();
    center->SetLocation({ 100, 10 }); // local (10, 0)
    std::vector<QPoint> handles { { 1, 1 } };
    center->GetHandles(&handles, CDComponent::HANDLE_KIND_SELECTION);
    // Local (8, -2), (12, -2), (12, 2), (8, 2) turned a quarter onto the drawing.
    const std::vector<QPoint> expected = { { 102, 8 }, { 102, 12 }, { 98, 12 }, { 98, 8 } };
    EXPECT_EQ(handles, expected);
    center->GetHandles(&handles, CDComponent::HANDLE_KIND_VERTEX);
    EXPECT_TRUE(handles.empty());
}

// The colours of the 5 x 5 pixels around `at`, row by row.
std::vector<QRgb> Square(const QImage& image, QPoint at)
{
    std::vector<QRgb> pixels;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            pixels.push_back(image.pixel(at.x() + dx, at.y() + dy) & 0xFFFFFF);
    }
    return pixels;
}

std::vector<QRgb> Cross(QRgb onX, QRgb off)
{
    std::vector<QRgb> pixels;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            pixels.push_back((std::abs(dx) == std::abs(dy) ? onX : off) & 0xFFFFFF);
    }
    return pixels;
}

TEST(CDCirclePortTest, DrawsANinePixelCrossInDevicePixelsOnTheScreenOnly)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 10, 10));
    CDCirclePort* port = symbol->GetCenterPort();
    port->SetLocation({ 20, 15 });
    const QRgb white = qRgb(255, 255, 255);
    struct Case
    {
        const char* name;
        bool tracked;
        bool printing;
        std::vector<QRgb> expected;
    };
    const Case cases[] = {
        { "on the screen", false, false, Cross(kPortBlue, white) },
        { "tracked", true, false, Cross(kPortBlue, kTrackedGreen) },
        { "printing", false, true, Cross(white, white) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = testsupport::ImageAt96Dpi(60, 60);
        {
            platform::gdi::GdiDc dc(&image);
            // A zoom of 200 %: the cross keeps its size in device pixels.
            dc.SetMapMode(platform::gdi::MM_ANISOTROPIC);
            dc.SetWindowExt({ 1, 1 });
            dc.SetViewportExt({ 2, 2 });
            CGraphicsContext context(&dc, &dc, c.printing, -1);
            port->SetTrackingFlag(c.tracked);
            port->Draw(&context);
            EXPECT_EQ(dc.GetMapping().LPtoDP({ 1, 1 }), QPoint(2, 2));
        }
        EXPECT_EQ(Square(image, { 40, 30 }), c.expected);
        // Nothing beyond the square.
        EXPECT_EQ(image.pixel(37, 30) & 0xFFFFFF, white & 0xFFFFFF);
        EXPECT_EQ(image.pixel(40, 33) & 0xFFFFFF, white & 0xFFFFFF);
    }
}

TEST(CDPortComponentTest, RecordsHoldSchemaAttachAndRadiusButNoOwner)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    auto* port = new CDPortComponent();
    port->SetAttachAtPerimeter(5);
    componenttest::RemoveAllValues(*port);
    symbol->AddPort(port);
    const QByteArray record = ClassTag("CDPortComponent", 1) + Ints({ 1, 5, 1, 1, 0, 0, 0 }) + Ints({ 2, 0, 0, 0, 0, 0 })
        + kNullTag + Ints({ 0, 0 }) + kNullTag;
    EXPECT_EQ(Store(*port).toHex(), record.toHex());
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    auto* readPort = dynamic_cast<CDPortComponent*>(read.Get());
    ASSERT_NE(readPort, nullptr);
    EXPECT_EQ(readPort->GetAttachAtPerimeter(), 5);
    EXPECT_EQ(readPort->GetOwner(), nullptr);

    const SmartPtr<CDCirclePort> circle(new CDCirclePort());
    componenttest::RemoveAllValues(*circle);
    const QByteArray circleRecord = ClassTag("CDCirclePort", 1) + Ints({ 1, 3, 1, 0, 1, 1, 0, 0, 0 })
        + Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    EXPECT_EQ(Store(*circle).toHex(), circleRecord.toHex());
}

TEST(CDPortComponentTest, ClonesCopyAttachColourAndRadiusButNotTheOwner)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    CDCirclePort* center = symbol->GetCenterPort();
    center->SetColor(0x00ABCDEF);
    center->SetLocation({ 3, 4 });
    const SmartPtr<CDComponent> copy(center->Clone());
    auto* port = dynamic_cast<CDCirclePort*>(copy.Get());
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetOwner(), nullptr);
    EXPECT_EQ(port->GetColor(), 0x00ABCDEFu);
    EXPECT_EQ(port->GetAttachAtPerimeter(), 1);
    EXPECT_EQ(port->GetRadius(), 3);
    EXPECT_EQ(port->GetVertex(0), QPoint(3, 4));
}

} // namespace
