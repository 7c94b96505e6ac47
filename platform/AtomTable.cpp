#include "platform/AtomTable.h"

#include <QHash>

#include <map>
#include <mutex>

namespace platform::atoms {
namespace {

constexpr Atom kFirstAtom = 0xC000;
constexpr Atom kLastAtom = 0xFFFF;

struct Entry
{
    QString name;
    int references;
};

class Table
{
public:
    Atom add(const QString& name)
    {
        if (name.isEmpty() || name.size() > kMaxNameLength)
            return 0;
        std::lock_guard lock(m_mutex);
        if (const auto it = m_byName.constFind(name); it != m_byName.cend()) {
            ++m_entries[it.value()].references;
            return it.value();
        }
        const std::optional<Atom> atom = freeAtom();
        if (!atom)
            return 0;
        m_entries.emplace(*atom, Entry{name, 1});
        m_byName.insert(name, *atom);
        return *atom;
    }

    Atom find(const QString& name)
    {
        std::lock_guard lock(m_mutex);
        return m_byName.value(name, 0);
    }

    std::optional<QString> name(Atom atom)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(atom);
        if (it == m_entries.end())
            return std::nullopt;
        return it->second.name;
    }

    bool remove(Atom atom)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(atom);
        if (it == m_entries.end())
            return false;
        if (--it->second.references == 0) {
            m_byName.remove(it->second.name);
            m_entries.erase(it);
        }
        return true;
    }

private:
    // The next atom after the last one handed out, wrapping round, so a deleted atom is
    // not reused while a stale copy of it may still be in flight.
    std::optional<Atom> freeAtom()
    {
        constexpr int kRange = kLastAtom - kFirstAtom + 1;
        for (int step = 0; step < kRange; ++step) {
            m_next = m_next >= kLastAtom || m_next < kFirstAtom ? kFirstAtom : Atom(m_next + 1);
            if (!m_entries.contains(m_next))
                return m_next;
        }
        return std::nullopt;
    }

    std::mutex m_mutex;
    std::map<Atom, Entry> m_entries;
    QHash<QString, Atom> m_byName;
    Atom m_next = kLastAtom;
};

Table& table()
{
    static Table instance;
    return instance;
}

} // namespace

Atom add(const QString& name)
{
    return table().add(name);
}

Atom find(const QString& name)
{
    return table().find(name);
}

std::optional<QString> name(Atom atom)
{
    return table().name(atom);
}

bool remove(Atom atom)
{
    return table().remove(atom);
}

} // namespace platform::atoms
