#include "diagram/shapes/CDEndpoint.h"
#include "diagram/shapes/EndpointFactory.h"

#include "tests/diagram/shapes/EndpointTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

// Decorations drawn on a 96 dpi image: fully covered pixels inside a head take the fill,
// pixels clear of it keep the background. Probes are picked a pixel or more away from
// every stroke, so anti-aliasing never decides them.

using namespace shapestest;

namespace {

const QColor kBackground(0, 200, 0);
const QColor kPen(200, 0, 0);
const QColor kWhite(255, 255, 255);

struct Probe
{
    QPoint pixel;
    QColor color;
};

struct PixelCase
{
    const char* name;
    int style;
    QPoint start;
    QPoint tip;
    std::vector<Probe> probes;
};

TEST(EndpointPixelsTest, FilledAndOpenHeadsAtEachAngle)
{
    const PixelCase cases[] = {
        // The head spans x 20..30; its middle is filled, behind its back the image is untouched.
        { "filled arrow pointing right", 3, { 0, 20 }, { 30, 20 },
            { { { 25, 20 }, kPen }, { { 19, 20 }, kBackground }, { { 25, 15 }, kBackground } } },
        { "empty arrow pointing right", 2, { 0, 20 }, { 30, 20 },
            { { { 25, 20 }, kWhite }, { { 19, 20 }, kBackground }, { { 25, 15 }, kBackground } } },
        // Pointing up the head spans y 30..40 below the tip.
        { "filled arrow pointing up", 3, { 20, 60 }, { 20, 30 },
            { { { 20, 34 }, kPen }, { { 20, 41 }, kBackground }, { { 15, 34 }, kBackground } } },
        { "filled triangle pointing left", 5, { 60, 20 }, { 30, 20 },
            { { { 33, 20 }, kPen }, { { 37, 20 }, kBackground }, { { 27, 20 }, kBackground } } },
        // An upright circle of radius 4 around the tip of a diagonal line.
        { "filled circle on a diagonal", 11, { 0, 0 }, { 30, 30 },
            { { { 30, 30 }, kPen }, { { 27, 30 }, kPen }, { { 30, 27 }, kPen }, { { 35, 30 }, kBackground } } },
        { "white circle on a diagonal", 10, { 0, 0 }, { 30, 30 },
            { { { 30, 30 }, kWhite }, { { 27, 30 }, kWhite }, { { 35, 30 }, kBackground } } },
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<CDEndpoint> endpoint = MakeEndpoint(c.style);
        endpoint->Update(c.start.x(), c.start.y(), c.tip.x(), c.tip.y(), 0);
        QImage image = MakeImage96Dpi(60, 60, kBackground);
        DrawOn(&image, *endpoint, DecorationPen(kPen));
        for (const Probe& probe : c.probes) {
            SCOPED_TRACE(testing::Message() << "pixel " << probe.pixel.x() << ", " << probe.pixel.y());
            EXPECT_EQ(image.pixelColor(probe.pixel), probe.color);
        }
    }
}

} // namespace
