#pragma once

#include "app/config/CCapSettingsProps.h"
#include "mainwnd/AreaSelectionQuery.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CommandEnabling.h"
#include "uikit/ModalDialogs.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testsupport {

// Records what the modal guard does to draw attention to a dialog.
class RecordingAlert : public ModalDialogAlert
{
public:
    struct Flash
    {
        QWidget* dialog;
        int count;
        int intervalMs;
    };
    void beep() override { ++beeps; }
    void flash(QWidget* dialog, int count, int intervalMs) override { flashes.push_back({ dialog, count, intervalMs }); }
    void focus(QWidget* dialog) override { focused.push_back(dialog); }

    int beeps = 0;
    std::vector<Flash> flashes;
    std::vector<QWidget*> focused;
};

// Puts stand-ins in place of the overlay, the countdown and the alert, and leaves no
// open dialog behind.
class CommandStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_overlay = false;
        s_countdown = false;
        SetAreaSelectionQuery([] { return s_overlay; });
        SetCountdownQuery([] { return s_countdown; });
        SetModalDialogAlert(&alert);
    }
    void TearDown() override
    {
        g_openDialogs.clear();
        SetAreaSelectionQuery(nullptr);
        SetCountdownQuery(nullptr);
        SetModalDialogAlert(nullptr);
    }

    // Puts up the overlay, the countdown and an open dialog as asked; the dialog stays
    // open while the returned scope lives.
    std::unique_ptr<OpenDialogScope> putUp(bool overlay, bool countdown, QWidget* dialog)
    {
        s_overlay = overlay;
        s_countdown = countdown;
        return dialog ? std::make_unique<OpenDialogScope>(dialog) : nullptr;
    }

    static inline bool s_overlay = false;
    static inline bool s_countdown = false;
    RecordingAlert alert;
};

// Capture settings with the default hot keys: Prt scr, Ctrl+Prt scr, Shift+Prt scr.
class HotKeySettingsTest : public CommandStateTest
{
protected:
    void SetUp() override
    {
        CommandStateTest::SetUp();
        ASSERT_TRUE(settings.Init(
            dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
    }

    void clearHotKey(quint32 id)
    {
        PropRef option(settings.FindProp(id));
        auto* hotKey = dynamic_cast<CHotKeyProp*>(option.get());
        ASSERT_NE(hotKey, nullptr);
        hotKey->InitHotKey(CAppHotKey());
    }

    QTemporaryDir dir;
    CCapSettingsProps settings { QStringLiteral("Veltor Snapwright"),
        CapSettingsFactories { {}, {}, &CreateHotKeyProp } };
};

} // namespace testsupport
