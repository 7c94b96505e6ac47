#pragma once

#include "mainwnd/AreaSelectionQuery.h"
#include "mainwnd/CommandEnabling.h"
#include "uikit/ModalDialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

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

    static inline bool s_overlay = false;
    static inline bool s_countdown = false;
    RecordingAlert alert;
};

} // namespace testsupport
