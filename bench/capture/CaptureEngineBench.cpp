// The whole capture road, from the request to the PNG on disk: session start with
// its reserved file, the root grab, the encoding and the result message. Needs an X
// display at least as large as the capture; sizes the screen lacks are skipped.
#include "app/RegisteredMessages.h"
#include "app/SafeFileWrite.h"
#include "capture/CCapEngine.h"
#include "capture/CaptureOwner.h"
#include "capture/image/CGDib.h"
#include "capture/image/PngEncoder.h"
#include "platform/AtomTable.h"
#include "platform/x11/Monitors.h"
#include "platform/x11/RootGrab.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The main window's part: the options, and the messages that end a capture.
class BenchOwner : public platform::MessageTarget, public capture::CaptureOwner
{
public:
    BenchOwner()
    {
        m_options.captureCursor = false;
        m_options.copyToClipboard = false;
        m_options.saveToFile = false; // written to the path given, no name query
        m_engine.CreateEngineWindow(this);
    }
    platform::WindowHandle window() const override { return handle(); }
    capture::CaptureOptions captureOptions() const override { return m_options; }
    std::unique_ptr<Common::CGDib> takePendingImage() override { return nullptr; }
    bool GetOutputFileName(QString&, bool, const QString&) override { return false; }
    capture::PrintPrompts* printPrompts() override { return nullptr; }
    void destroyPreviewWindow(platform::WindowHandle) override {}
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        if (id == WM_CAPTURE_FINISHED) {
            platform::atoms::remove(platform::Atom(wParam));
            m_finished = true;
        } else if (id == WM_CAPTURE_FAILED || id == WM_CAPTURE_CANCELLED) {
            m_failed = true;
        }
        return 0;
    }

    capture::CaptureOptions m_options;
    CCapEngine m_engine;
    bool m_finished = false;
    bool m_failed = false;
};

void CaptureToPng(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const auto root = platform::x11::rootGeometry();
    if (!root || root->width() < size.width() || root->height() < size.height()) {
        state.SkipWithError(root ? "the screen is smaller than this capture" : "no X display");
        return;
    }
    QTemporaryDir folder;
    BenchOwner owner;
    owner.m_engine.SetCaptureRect(0, 0, size.width(), size.height(), 0);
    int index = 0;
    for (auto _ : state) {
        const QString path = folder.filePath(QStringLiteral("capture %1.png").arg(index++));
        owner.m_finished = false;
        owner.m_engine.SetOutputPath(path);
        if (!owner.m_engine.Start()) {
            state.SkipWithError("the session did not start");
            return;
        }
        while (!owner.m_finished && !owner.m_failed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (owner.m_failed) {
            state.SkipWithError("the capture failed");
            return;
        }
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    // Let the last session be destroyed before the engine goes.
    while (owner.m_engine.GetSessionCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
BENCHMARK(CaptureToPng)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same road's steps one by one, as counters in milliseconds: the grab of the
// screen, the encoding of that grab, the atomic write of the bytes.
void CaptureSteps(benchmark::State& state)
{
    const QRect area(0, 0, int(state.range(0)), int(state.range(1)));
    const auto root = platform::x11::rootGeometry();
    if (!root || !root->contains(area)) {
        state.SkipWithError(root ? "the screen is smaller than this capture" : "no X display");
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("capture.png"));
    double grabMs = 0;
    double encodeMs = 0;
    double writeMs = 0;
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        const platform::x11::RootGrabResult grabbed = platform::x11::grabRoot(area);
        grabMs += double(step.nsecsElapsed()) / 1e6;
        step.restart();
        const QByteArray png = capture::encodePng(grabbed.image);
        encodeMs += double(step.nsecsElapsed()) / 1e6;
        step.restart();
        if (grabbed.image.isNull() || png.isEmpty() || !writeFileAtomically(path, png)) {
            state.SkipWithError("a step failed");
            return;
        }
        writeMs += double(step.nsecsElapsed()) / 1e6;
    }
    const auto perCapture = benchmark::Counter::kAvgIterations;
    state.counters["grab_ms"] = benchmark::Counter(grabMs, perCapture);
    state.counters["encode_ms"] = benchmark::Counter(encodeMs, perCapture);
    state.counters["write_ms"] = benchmark::Counter(writeMs, perCapture);
}
BENCHMARK(CaptureSteps)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
