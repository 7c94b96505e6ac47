#include "mainwnd/CWin7TaskbarSupport.h"

#include "app/CommandIds.h"
#include "mainwnd/CTaskItemsArray.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Answers every button as the main window would, and counts what it was asked.
class CountingSupport : public CWin7TaskbarSupport
{
public:
    bool GetButtonTooltip(QWidget*, int, QString& text) override
    {
        ++m_asked;
        text = QStringLiteral("tip");
        return true;
    }
    bool IsButtonEnabled(QWidget*, int) override { return ++m_asked > 0; }
    bool IsButtonVisible(QWidget*, int) override { return ++m_asked > 0; }
    int m_asked = 0;
};

int visibleTopLevels()
{
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}

TEST(CWin7TaskbarSupportTest, WithoutTaskbarEveryCallerGoesOnQuietly)
{
    EXPECT_FALSE(IsTaskbarSupported()) << "the main window then creates no support";

    QWidget window;
    window.show();
    const int shownBefore = visibleTopLevels();
    CountingSupport support;
    int thumbnails = 0;
    int taskLists = 0;
    const bool attached = support.Attach(
        &window,
        { ID_CAPTURE_FULLSCREEN, ID_CAPTURE_WINDOW, ID_CAPTURE_RECT, ID_SHOW_OPTIONS, ID_SHOW_HISTORY, ID_SHOW_INFO },
        { 233, 234, 235 },
        [&](QWidget*, int, int) {
            ++thumbnails;
            return QImage();
        },
        [&](QWidget*, CTaskItemsArray&, int) { return ++taskLists > 0; });
    EXPECT_FALSE(attached);

    // What the main window does on taskbar messages, modal changes and capture states.
    EXPECT_EQ(support.AddThumbnailButtons(true), E_FAIL);
    EXPECT_FALSE(support.UpdateThumbnailButtons(true));
    EXPECT_FALSE(support.UpdateThumbnailButtons(false));
    EXPECT_EQ(support.SetLivePreview(), E_FAIL);
    for (int state : { TASKBAR_INDETERMINATE, TASKBAR_PAUSED, TASKBAR_ERROR, TASKBAR_NO_PROGRESS })
        EXPECT_FALSE(support.SetProgressState(state)) << state;

    EXPECT_EQ(support.GetWindow(), nullptr);
    EXPECT_FALSE(support.GetTaskCallback()) << "the refresh then applies no task list";
    EXPECT_FALSE(support.AreButtonsAdded());
    EXPECT_EQ(support.GetProgressState(), TASKBAR_NO_PROGRESS);
    EXPECT_EQ(support.m_asked, 0);
    EXPECT_EQ(thumbnails, 0);
    EXPECT_EQ(taskLists, 0);
    EXPECT_TRUE(g_openDialogs.isEmpty()) << "no message box";
    EXPECT_EQ(visibleTopLevels(), shownBefore);
}

} // namespace
