// The selection overlay's opening: from the request to its first frame on the screen
// (grab, dimming and first paint), measured on the X server's own pixels. Run it on
// an X display of 1920x1080 and again on one of 3840x2160.
#include "capture/CMonitors.h"
#include "capture/selection/CGettingAreaWnd.h"
#include "platform/x11/Monitors.h"
#include "platform/x11/RootGrab.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// The request's owner; the overlay's messages are not looked at.
class Owner : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId, platform::WParam, platform::LParam) override { return 0; }
};

std::optional<QRgb> ScreenPixel(QPoint at)
{
    const auto grabbed = platform::x11::grabRoot(QRect(at, QSize(1, 1)));
    if (grabbed.image.isNull())
        return std::nullopt;
    return grabbed.image.pixel(0, 0);
}

void OverlayFirstFrame(benchmark::State& state)
{
    const QRect screen = GetVirtualScreenRect();
    if (!platform::x11::rootGeometry()) {
        state.SkipWithError("no X display");
        return;
    }
    // The mouse in the top-left corner keeps the lens and the panel away from the probe.
    QCursor::setPos(0, 0);
    const QPoint probe(screen.right() - 4, screen.center().y());
    Owner owner;
    // The program prepares the overlay at its first idle moment after start-up; the first
    // opening of the run is then the program's first one, which later openings match.
    PrepareAreaSelection();
    double firstMs = -1;
    for (auto _ : state) {
        const std::optional<QRgb> before = ScreenPixel(probe);
        if (!before) {
            state.SkipWithError("the screen cannot be read");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        const bool opened = StartAreaSelection(&owner, 0);
        if (!opened) {
            state.SkipWithError("the overlay did not open");
            return;
        }
        // Done when the dimmed frozen copy is what the X server shows.
        while (ScreenPixel(probe) == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (firstMs < 0)
            firstMs = double(timer.nsecsElapsed()) / 1e6;
        if (timer.elapsed() >= 5000) {
            state.SkipWithError("the overlay never showed");
            return;
        }
        EndAreaSelection();
        // The window is deleted later and its area repainted by the server.
        while (ScreenPixel(probe) != before)
            QCoreApplication::processEvents();
    }
    state.counters["first_opening_ms"] = firstMs;
    state.SetLabel(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
}
BENCHMARK(OverlayFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
