#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDCirclePort.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/TestModel.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace Common;
using componenttest::BoxComponent;
using componenttest::TestModel;

constexpr QRgb kPortBlue = 0x0000FF; // 0x00FF0000 as 0x00BBGGRR
constexpr QRgb kBoxGreen = 0x00FF00;

// Notes each drawing in a log shared with the other parts of the picture.
class LoggedPort : public CDCirclePort
{
public:
    explicit LoggedPort(std::string& log)
        : m_log(log)
    { }
    void OnDraw(CGraphicsContext* context) override
    {
        m_log += 'p';
        CDCirclePort::OnDraw(context);
    }

private:
    std::string& m_log;
};

class LoggedBox : public BoxComponent
{
public:
    LoggedBox(int left, int top, int right, int bottom, std::string& log)
        : BoxComponent(left, top, right, bottom)
        , m_log(log)
    { }
    void OnDraw(CGraphicsContext* context) override
    {
        m_log += 'c';
        BoxComponent::OnDraw(context);
    }

private:
    std::string& m_log;
};

// The pixels of the 5 x 5 square around `at` that hold `colour`, as a 25-character map.
std::string Square(const QImage& image, QPoint at, QRgb colour)
{
    std::string map;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            map += (image.pixel(at.x() + dx, at.y() + dy) & 0xFFFFFF) == colour ? 'x' : '.';
    }
    return map;
}

std::string Cross()
{
    std::string map;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            map += std::abs(dx) == std::abs(dy) ? 'x' : '.';
    }
    return map;
}

TEST(CDSymbolDrawingTest, PortsAreDrawnUnderAndOverTheChildrenOnlyWhileTheModelShowsThem)
{
    struct Case
    {
        const char* name;
        bool inModel;
        int portDisplay;
        bool tracking;
        std::string order;
    };
    const Case cases[] = {
        { "port display on", true, 1, false, "pcp" },
        { "port display off", true, 0, false, "c" },
        { "outside any drawing", false, 1, false, "c" },
        { "tracked", true, 1, true, "c" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        const SmartPtr<TestModel> model(new TestModel());
        model->SetPortDisplay(c.portDisplay);
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
        symbol->SetCanContain(true);
        if (c.inModel)
            model->AppendChild(symbol.Get());
        auto* box = new LoggedBox(0, 0, 50, 50, log);
        box->AddShapeProperties();
        box->SetIntValue(PROP_FILL_STYLE, 1);
        box->SetDWordValue(PROP_FILL_COLOR, 0x0000FF00);
        symbol->AppendChild(box);
        auto* port = new LoggedPort(log);
        symbol->AddPort(port);
        port->SetLocation({ 20, 20 });
        symbol->UpdateRegion();
        symbol->SetTrackingFlag(c.tracking);

        QImage image = testsupport::ImageAt96Dpi(60, 60);
        {
            platform::gdi::GdiDc dc(&image);
            CGraphicsContext context(&dc, &dc, false, -1);
            symbol->Draw(&context);
        }
        EXPECT_EQ(log, c.order);
        if (c.tracking)
            continue;
        // The last drawing of the port lies above the filled child.
        const bool shown = c.order == "pcp";
        EXPECT_EQ(Square(image, { 20, 20 }, kPortBlue), shown ? Cross() : std::string(25, '.'));
        EXPECT_EQ(image.pixel(21, 20) & 0xFFFFFF, kBoxGreen);
        // The centre port is never drawn with the ports.
        EXPECT_EQ(symbol->GetCenterPort()->GetLocation(), QPoint(25, 25));
        EXPECT_EQ(Square(image, { 25, 25 }, kBoxGreen), std::string(25, 'x'));
    }
}

TEST(CDSymbolDrawingTest, AHiddenSymbolDrawsNeitherPortsNorChildren)
{
    std::string log;
    const SmartPtr<TestModel> model(new TestModel());
    auto* symbol = new CDSymbolComponent();
    symbol->SetCanContain(true);
    model->AppendChild(symbol);
    symbol->AppendChild(new LoggedBox(0, 0, 50, 50, log));
    symbol->AddPort(new LoggedPort(log));
    symbol->UpdateRegion();
    symbol->SetIntValue(PROP_VISIBLE, 0);
    QImage image = testsupport::ImageAt96Dpi(60, 60);
    {
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc, &dc, false, -1);
        symbol->Draw(&context);
    }
    EXPECT_EQ(log, "");
}

} // namespace
