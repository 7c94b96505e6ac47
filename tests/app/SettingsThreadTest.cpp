// Capture threads read options while the UI thread changes and reloads them.
#include "app/settings/CPropsProvider.h"

#include "app/RegisteredMessages.h"
#include "app/config/CSettingsProps.h"
#include "platform/MessageTarget.h"

#include "tests/app/SettingsTestProvider.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace settingstest;

namespace {

TEST(SettingsThreadTest, ReadersSeeWholeValuesWhileTheUiThreadWritesAndReloads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    SettingsTestProvider provider;
    ASSERT_TRUE(provider.Init(path, {}, {}));
    const QString longText(2000, u'L');
    provider.SetInt(ID_COUNT, 1000);
    {
        PropRef text(provider.FindProp(ID_TEXT));
        text->SetText(longText);
        PropRef tint(provider.FindProp(ID_TINT));
        tint->SetColor({ 0.5, 0.5, 0.0, 1.0 });
    }
    provider.SetRect(ID_AREA, { 0, 0, 10, 0 });
    ASSERT_TRUE(provider.Flush()); // the file the UI thread reloads

    std::atomic<bool> stop { false };
    std::atomic<int> badReads { 0 };
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const int count = provider.GetInt(ID_COUNT, -1);
                const QString text = provider.GetValueText(ID_TEXT);
                const RectValue area = provider.GetRect(ID_AREA, {});
                PropRef tint(provider.FindProp(ID_TINT));
                const platform::kit::Color colour = tint->GetColor();
                const bool wholeText = text == longText || (text.size() == 10 && text.startsWith(u's'));
                const bool wholeRect = area.right - area.left == 10;
                if (count < 0 || count > 1000 || !wholeText || !wholeRect || colour.red != colour.green)
                    badReads.fetch_add(1);
            }
        });
    }

    for (int round = 0; round < 300; ++round) {
        provider.SetInt(ID_COUNT, round);
        PropRef text(provider.FindProp(ID_TEXT));
        text->SetText(QStringLiteral("short%1").arg(round % 10000, 5, 10, QLatin1Char('0')));
        provider.SetRect(ID_AREA, { round, 0, round + 10, 0 });
        PropRef tint(provider.FindProp(ID_TINT));
        const double shade = (round % 255) / 255.0;
        tint->SetColor({ shade, shade, 0.0, 1.0 });
        if (round % 50 == 0)
            provider.Load(path);
    }
    stop.store(true);
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(badReads.load(), 0);
}

// The main window comes and goes on the UI thread while the config watcher's thread
// tells of a changed file.
TEST(SettingsThreadTest, NotifyWindowChangesWhileTheWatcherThreadPosts)
{
    class MainWindow : public platform::MessageTarget
    {
    public:
        platform::LResult handleMessage(platform::MessageId id, platform::WParam, platform::LParam) override
        {
            (id == WM_CONFIG_FILE_CHANGED ? changes : others)++;
            return 0;
        }
        int changes = 0;
        int others = 0;
    };
    MainWindow window;
    CSettingsProps settings(QStringLiteral("Veltor Snapwright"));
    std::atomic<bool> stop { false };
    std::atomic<int> posts { 0 };
    std::thread watcher([&] {
        while (!stop.load()) {
            settings.OnFileChanged();
            posts.fetch_add(1);
        }
    });
    for (int round = 0; round < 2000; ++round)
        settings.SetNotifyWindow(round % 2 ? platform::WindowHandle::Null : window.handle());
    settings.SetNotifyWindow(window.handle());
    const int before = posts.load();
    while (posts.load() < before + 2) { } // the last ones went to the window
    stop.store(true);
    watcher.join();
    QCoreApplication::processEvents();
    EXPECT_GT(window.changes, 0);
    EXPECT_EQ(window.others, 0);
}

} // namespace
