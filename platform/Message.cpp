#include "platform/Message.h"

#include <QHash>

#include <mutex>
#include <vector>

namespace platform {
namespace {

// Names map to ids in the order they are first registered; ids are never given back.
class NameRegistry
{
public:
    quint32 idFor(const QString& name)
    {
        if (name.isEmpty())
            return 0;
        const QString key = name.toUpper();
        std::lock_guard lock(m_mutex);
        if (const auto it = m_ids.constFind(key); it != m_ids.cend())
            return it.value();
        const quint32 next = kFirstRegisteredMessage + quint32(m_names.size());
        if (next > kLastRegisteredMessage)
            return 0;
        m_ids.insert(key, next);
        m_names.push_back(name);
        return next;
    }

    QString nameOf(quint32 id)
    {
        std::lock_guard lock(m_mutex);
        if (id < kFirstRegisteredMessage || id - kFirstRegisteredMessage >= m_names.size())
            return {};
        return m_names[id - kFirstRegisteredMessage];
    }

private:
    std::mutex m_mutex;
    QHash<QString, quint32> m_ids;
    std::vector<QString> m_names;
};

// Window messages and clipboard formats share one table, as the two share one id
// range: a name registered as both gets one id.
NameRegistry& registry()
{
    static NameRegistry instance;
    return instance;
}

} // namespace

MessageId registerMessage(const QString& name)
{
    return registry().idFor(name);
}

QString registeredMessageName(MessageId id)
{
    return registry().nameOf(id);
}

quint16 registerClipboardFormat(const QString& name)
{
    return quint16(registry().idFor(name));
}

} // namespace platform
