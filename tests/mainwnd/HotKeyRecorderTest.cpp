#include "mainwnd/HotKeyRecorder.h"

#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Outcome = HotKeyRecorder::Outcome;
constexpr quint32 kA = 0x41;
constexpr quint32 kB = 0x42;
constexpr quint32 kF4 = 0x73;
constexpr quint32 kPrint = platform::VK_SNAPSHOT;
constexpr quint32 kCtrl = platform::VK_CONTROL;
constexpr quint32 kAlt = platform::VK_MENU;

enum class Kind { Down, Repeat, Up, Click, FocusIn, FocusOut };

struct Step
{
    Kind kind;
    quint32 key = 0;
    Outcome outcome = Outcome::Swallow;
};

struct Case
{
    const char* what;
    std::vector<Step> steps;
    CAppHotKey key;
    bool completed;
    const char* text;
};

Outcome apply(HotKeyRecorder& recorder, const Step& step)
{
    switch (step.kind) {
    case Kind::Down:
        return recorder.OnKey(step.key, false, false);
    case Kind::Repeat:
        return recorder.OnKey(step.key, false, true);
    case Kind::Up:
        return recorder.OnKey(step.key, true, true);
    case Kind::Click:
        return recorder.OnMouseDown();
    case Kind::FocusIn:
        recorder.SetArmed(true);
        return Outcome::Swallow;
    case Kind::FocusOut:
        recorder.SetArmed(false);
        return Outcome::Swallow;
    }
    return Outcome::PassOn;
}

TEST(HotKeyRecorderTest, RecordsKeysAsTheFieldShowsThem)
{
    const Outcome pass = Outcome::PassOn;
    const Case cases[] = {
        { "the first key only arms an unfocused field", { { Kind::Down, kA }, { Kind::Down, kA } },
            CAppHotKey(0x01, kA), true, "A" },
        { "a click arms", { { Kind::Click }, { Kind::Down, kA } }, CAppHotKey(0x01, kA), true, "A" },
        { "focus arms, losing it disarms", { { Kind::FocusIn }, { Kind::FocusOut }, { Kind::Down, kA } }, CAppHotKey(),
            false, "" },
        { "a key-up before any key-down records no key", { { Kind::FocusIn }, { Kind::Up, kA } }, CAppHotKey(0, 0),
            false, "" },
        { "Ctrl held shows Ctrl+", { { Kind::FocusIn }, { Kind::Down, kCtrl } }, CAppHotKey(0x08, 0), false, "Ctrl+" },
        { "releasing Ctrl before a key empties the field",
            { { Kind::FocusIn }, { Kind::Down, kCtrl }, { Kind::Up, kCtrl } }, CAppHotKey(), false, "" },
        { "Ctrl+Print Screen survives the releases",
            { { Kind::FocusIn }, { Kind::Down, kCtrl }, { Kind::Down, kPrint }, { Kind::Up, kPrint },
                { Kind::Up, kCtrl } },
            CAppHotKey(0x09, kPrint), true, "Ctrl+Prt scr" },
        { "Print Screen seen only as its release counts as pressed", { { Kind::FocusIn }, { Kind::Up, kPrint } },
            CAppHotKey(0x01, kPrint), true, "Prt scr" },
        { "Alt combinations are recorded", { { Kind::FocusIn }, { Kind::Down, kAlt }, { Kind::Down, kF4 } },
            CAppHotKey(0x11, kF4), true, "Alt+F4" },
        { "a repeat keeps the completed key", { { Kind::FocusIn }, { Kind::Down, kA }, { Kind::Repeat, kA } },
            CAppHotKey(0x01, kA), true, "A" },
        { "a new key-down after completion starts over",
            { { Kind::FocusIn }, { Kind::Down, kCtrl }, { Kind::Down, kA }, { Kind::Up, kA }, { Kind::Up, kCtrl },
                { Kind::Down, kB } },
            CAppHotKey(0x01, kB), true, "B" },
        { "Tab, Enter and F12 are never recorded",
            { { Kind::FocusIn }, { Kind::Down, platform::VK_TAB, pass }, { Kind::Down, platform::VK_RETURN, pass },
                { Kind::Down, platform::VK_F12, pass }, { Kind::Up, platform::VK_F12, pass } },
            CAppHotKey(), false, "" },
        { "Esc in an empty field goes to the dialog", { { Kind::FocusIn }, { Kind::Down, platform::VK_ESCAPE, pass } },
            CAppHotKey(), false, "" },
        { "Esc alone clears a field that shows a key",
            { { Kind::FocusIn }, { Kind::Down, kA }, { Kind::Up, kA }, { Kind::Down, platform::VK_ESCAPE } },
            CAppHotKey(), false, "" },
        { "Ctrl+Esc is a key like others",
            { { Kind::FocusIn }, { Kind::Down, kCtrl }, { Kind::Down, platform::VK_ESCAPE } },
            CAppHotKey(0x09, platform::VK_ESCAPE), true, "Ctrl+Esc" },
    };
    for (const Case& c : cases) {
        HotKeyRecorder recorder;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(apply(recorder, c.steps[i]), c.steps[i].outcome) << c.what << ", step " << i;
        EXPECT_EQ(recorder.Key(), c.key) << c.what;
        EXPECT_EQ(recorder.IsCompleted(), c.completed) << c.what;
        EXPECT_EQ(recorder.Text(), QString::fromLatin1(c.text)) << c.what;
    }
}

} // namespace
