// The delay from a key press, as XTEST puts it into the X server, to the hot-key
// message on the UI thread: through the program's key hook, and through a grabbed
// system hot key. Needs an X display.
#include "app/RegisteredMessages.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/CHotKeyProp.h"
#include "platform/KeySource.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/XKeyInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using testsupport::MessageRecorder;

// Presses and releases the key once per iteration; the time is the press's.
void MeasurePresses(benchmark::State& state, MessageRecorder& window, int keyCode)
{
    testsupport::XTestKeyboard keyboard;
    for (auto _ : state) {
        const int before = window.count(WM_HOTKEY);
        QElapsedTimer timer;
        timer.start();
        keyboard.send(keyCode, true);
        while (window.count(WM_HOTKEY) == before) {
            if (timer.elapsed() > 5000) {
                keyboard.send(keyCode, false);
                state.SkipWithError("no hot-key message");
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        keyboard.send(keyCode, false);
    }
}

void HotKeyThroughHook(benchmark::State& state)
{
    const int keyCode = testsupport::keyCodeOf(QStringLiteral("Pause"));
    if (keyCode == 0) {
        state.SkipWithError("no X display");
        return;
    }
    MessageRecorder window;
    auto* option = new CHotKeyProp(nullptr, QStringLiteral("Capture Fullscreen"), OPT_HOTKEY_FULLSCREEN,
        CAppHotKey(CAppHotKey::kHasKey, platform::VK_PAUSE));
    if (option->Register(window.handle()) && option->GetRegistrationMode() == CHotKeyProp::InHookTable)
        MeasurePresses(state, window, keyCode);
    else
        state.SkipWithError("the key hook could not be set");
    option->Unregister();
    option->Release();
}
BENCHMARK(HotKeyThroughHook)->UseManualTime()->Unit(benchmark::kMicrosecond);

void HotKeyThroughGrab(benchmark::State& state)
{
    const int keyCode = testsupport::keyCodeOf(QStringLiteral("Pause"));
    if (keyCode == 0) {
        state.SkipWithError("no X display");
        return;
    }
    MessageRecorder window;
    platform::KeySource& keys = platform::keySource();
    if (keys.registerHotKey(window.handle(), 1, platform::MOD_NOREPEAT, platform::VK_PAUSE, WM_HOTKEY) != 0) {
        state.SkipWithError("the key could not be grabbed");
        return;
    }
    MeasurePresses(state, window, keyCode);
    keys.unregisterHotKey(window.handle(), 1);
}
BENCHMARK(HotKeyThroughGrab)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
