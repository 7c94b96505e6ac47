// Loading and saving a settings file of 500 options.
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CPropsProvider.h"
#include "app/settings/CRectProp.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class LargeProvider : public CPropsProvider
{
public:
    bool DeclareProps() override
    {
        quint32 id = 1;
        for (int g = 0; g < 10; ++g) {
            auto* group = new CAppPropGroup(this, QStringLiteral("Group %1").arg(g), 60000 + g);
            AddProp(group);
            for (int i = 0; i < 50; ++i, ++id) {
                const QString name = QStringLiteral("Option %1").arg(id);
                switch (i % 4) {
                case 0:
                    AddProp(new CBoolProp(this, name, id, i % 8 == 0), group);
                    break;
                case 1:
                    AddProp(new CAppProp(this, name, id, PropValue::fromInt(int(id) * 7)), group);
                    break;
                case 2:
                    AddProp(
                        new CAppProp(this, name, id, PropValue::fromText(QStringLiteral("text %1").arg(id))), group);
                    break;
                default:
                    AddProp(new CRectProp(this, name, id, { 0, 0, int(id), int(id) }), group);
                    break;
                }
            }
        }
        return true;
    }
};

void BM_SaveSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    LargeProvider provider;
    provider.Init(path, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0"));
    int value = 0;
    for (auto _ : state) {
        provider.SetInt(2, ++value); // a change, so every save writes
        if (!provider.Save(path, 1))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMillisecond);

void BM_LoadSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    LargeProvider provider;
    provider.Init(path, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0"));
    provider.SetInt(2, 1);
    provider.Save(path, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(provider.Load(path));
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond);

} // namespace
