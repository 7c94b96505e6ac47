#include "mainwnd/CommandText.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "tests/mainwnd/CommandFixtures.h"

#include <gtest/gtest.h>

namespace {

using CommandTextTest = testsupport::HotKeySettingsTest;

TEST_F(CommandTextTest, PlainTextOfEveryCommand)
{
    struct Case
    {
        int command;
        const char* text;
    };
    const Case cases[] = {
        { ID_CAPTURE_FULLSCREEN, "Full Screen" },
        { ID_CAPTURE_RECT, "Rectangular Area" },
        { ID_CAPTURE_WINDOW, "Window" },
        { ID_SHOW_OPTIONS, "Show Options" },
        { ID_SHOW_WIDGET, "Show Capture Widget" },
        { ID_SHOW_HISTORY, "Show Capture History" },
        { ID_SHOW_INFO, "Show Info" },
        { ID_HELP_CONTENTS, "Help" },
        { ID_CONTACT_US, "Contact Us" },
        { ID_EXIT_APP, "Exit" },
        // Menu items and shell commands carry no text of their own here.
        { ID_WIDGET_AUTOHIDE, "" },
        { ID_WIDGET_NO_TASKBAR, "" },
        { ID_LICENSE_TEXT, "" },
        { ID_SYSTEM_INFO, "" },
        { ID_MAIN_FIRST, "" },
        { ID_MAIN_LAST, "" },
        { 12345, "" },
    };
    for (const Case& c : cases) {
        bool hasHotKey = true;
        EXPECT_EQ(GetCommandText(settings, c.command, false, {}, {}, &hasHotKey), QString::fromLatin1(c.text))
            << c.command;
        EXPECT_FALSE(hasHotKey) << c.command << ": no key was asked for";
    }
}

TEST_F(CommandTextTest, HotKeyFollowsTheSeparatorAndShortTextsGetADoubleTab)
{
    struct Case
    {
        int command;
        const char* prefix;
        const char* separator;
        const char* expected;
        bool hasHotKey;
    };
    const Case cases[] = {
        // Tray menu, tray tip and jump-list forms.
        { ID_CAPTURE_FULLSCREEN, "Capture", "\t", "Capture Full Screen\t(Prt scr)", true },
        { ID_CAPTURE_WINDOW, "", " - ", "Window - (Shift+Prt scr)", true },
        { ID_CAPTURE_RECT, "Capture", " ", "Capture Rectangular Area (Ctrl+Prt scr)", true },
        // "Window" is 6 characters: its tab doubles; with a prefix the text is long enough.
        { ID_CAPTURE_WINDOW, "", "\t", "Window\t\t(Shift+Prt scr)", true },
        { ID_CAPTURE_WINDOW, "Capture", "\t", "Capture Window\t(Shift+Prt scr)", true },
        // Exactly 8 characters is no longer short.
        { ID_CAPTURE_WINDOW, "a", "\t", "a Window\t(Shift+Prt scr)", true },
        // Every tab of the separator doubles, other characters stay.
        { ID_CAPTURE_WINDOW, "", " \t-\t", "Window \t\t-\t\t(Shift+Prt scr)", true },
        // Without a hot-key option nothing is added, whatever the separator.
        { ID_EXIT_APP, "Capture", "\t", "Capture Exit", false },
        { ID_SHOW_OPTIONS, "", " - ", "Show Options", false },
    };
    for (const Case& c : cases) {
        bool hasHotKey = !c.hasHotKey;
        const QString text = GetCommandText(
            settings, c.command, true, QString::fromLatin1(c.prefix), QString::fromLatin1(c.separator), &hasHotKey);
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.command << " prefix " << c.prefix;
        EXPECT_EQ(hasHotKey, c.hasHotKey) << c.command;
    }
}

TEST_F(CommandTextTest, UnassignedKeyAddsNothing)
{
    clearHotKey(OPT_HOTKEY_WINDOW);
    bool hasHotKey = true;
    EXPECT_EQ(GetCommandText(settings, ID_CAPTURE_WINDOW, true, {}, QStringLiteral("\t"), &hasHotKey),
        QStringLiteral("Window"));
    EXPECT_FALSE(hasHotKey);
    EXPECT_EQ(GetCommandHotKeyText(settings, ID_CAPTURE_WINDOW), QString());
    // The other keys keep theirs.
    EXPECT_EQ(GetCommandHotKeyText(settings, ID_CAPTURE_RECT), QStringLiteral("Ctrl+Prt scr"));
}

TEST_F(CommandTextTest, HotKeyTextOnlyForTheCaptureCommands)
{
    struct Case
    {
        int command;
        const char* keyText;
    };
    const Case cases[] = {
        { ID_CAPTURE_FULLSCREEN, "Prt scr" },
        { ID_CAPTURE_RECT, "Ctrl+Prt scr" },
        { ID_CAPTURE_WINDOW, "Shift+Prt scr" },
        { ID_SHOW_OPTIONS, "" },
        { ID_EXIT_APP, "" },
        { 12345, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCommandHotKeyText(settings, c.command), QString::fromLatin1(c.keyText)) << c.command;
}

TEST_F(CommandTextTest, ListTextTakesEnabledCommandsWithAHotKey)
{
    const QString separator = QStringLiteral(" - ");
    QString list = QStringLiteral("Title");
    BuildListText(settings, ID_CAPTURE_FULLSCREEN, list, false, separator);
    BuildListText(settings, ID_SHOW_OPTIONS, list, false, separator); // no hot key
    BuildListText(settings, ID_CAPTURE_WINDOW, list, false, separator);
    EXPECT_EQ(list, QStringLiteral("Title\nFull Screen - (Prt scr)\nWindow - (Shift+Prt scr)"));

    clearHotKey(OPT_HOTKEY_RECT_AREA);
    BuildListText(settings, ID_CAPTURE_RECT, list, true, separator);
    EXPECT_EQ(list, QStringLiteral("Title\nFull Screen - (Prt scr)\nWindow - (Shift+Prt scr)"))
        << "a command without an assigned key adds no line";
}

TEST_F(CommandTextTest, ListTextSkipsRefusedCommandsUnlessAsked)
{
    QWidget dialog;
    const OpenDialogScope open(&dialog);
    const QString separator = QStringLiteral(" - ");
    QString list;
    BuildListText(settings, ID_CAPTURE_RECT, list, false, separator);
    EXPECT_EQ(list, QString()) << "refused while a dialog is open";
    BuildListText(settings, ID_CAPTURE_RECT, list, true, separator);
    EXPECT_EQ(list, QStringLiteral("\nRectangular Area - (Ctrl+Prt scr)"));
}

} // namespace
