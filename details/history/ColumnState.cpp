#include "details/history/ColumnState.h"

#include "app/settings/CAppProp.h"
#include "app/settings/CPropsProvider.h"
#include "platform/Archive.h"

namespace {

class IntList : public platform::Serializable
{
public:
    explicit IntList(std::vector<int> values = {})
        : m_values(std::move(values))
    { }

    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return nullptr; }

    void Serialize(platform::Archive& archive) override
    {
        if (archive.IsStoring()) {
            archive << quint32(m_values.size());
            for (const int value : m_values)
                archive << qint32(value);
            return;
        }
        quint32 count = 0;
        archive >> count;
        if (qint64(count) * 4 > archive.Remaining())
            throw platform::ArchiveException(platform::ArchiveException::Cause::BadCount, "column list too long");
        m_values.resize(count);
        for (int& value : m_values) {
            qint32 read = 0;
            archive >> read;
            value = read;
        }
    }

    [[nodiscard]] const std::vector<int>& Values() const { return m_values; }

private:
    std::vector<int> m_values;
};

} // namespace

std::optional<std::vector<int>> ReadIntList(const CPropsProvider& settings, quint32 id)
{
    const PropRef option(settings.FindProp(id));
    IntList list;
    if (!option || !option->LoadObject(list))
        return std::nullopt;
    return list.Values();
}

bool WriteIntList(CPropsProvider& settings, quint32 id, const std::vector<int>& values)
{
    const PropRef option(settings.FindProp(id));
    if (!option)
        return false;
    IntList list(values);
    option->StoreObject(list);
    return true;
}
