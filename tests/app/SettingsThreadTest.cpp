// Capture threads read options while the UI thread changes and reloads them.
#include "app/settings/CPropsProvider.h"

#include "tests/app/SettingsTestProvider.h"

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

} // namespace
