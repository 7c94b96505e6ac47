#pragma once

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Hands out small integer ids for owned objects and reuses freed ones, so ids stay
// small. Any thread; every operation takes the table's lock.
template <typename T> class CIDManager
{
public:
    CIDManager() { m_items.resize(kInitialSize); }

    // Stores the object and returns its id: the last freed id, else one past the highest.
    int Add(std::unique_ptr<T> item)
    {
        std::lock_guard lock(m_lock);
        int id;
        if (m_freeIds.empty()) {
            id = ++m_highestId;
            if (m_items.size() < size_t(id) + 1)
                m_items.resize(size_t(id) + 1);
        } else {
            id = int(m_freeIds.back());
            m_freeIds.pop_back();
            m_freeIds.shrink_to_fit();
        }
        m_items[size_t(id)] = std::move(item);
        return id;
    }

    // Takes the object with this id out of the table; null for an id that holds none.
    std::unique_ptr<T> FreeId(int id)
    {
        std::lock_guard lock(m_lock);
        if (id < 0 || id > m_highestId || FindFreeIdLocked(id))
            return nullptr;
        std::unique_ptr<T> item = std::move(m_items[size_t(id)]);
        if (id == m_highestId) {
            m_items.erase(m_items.begin() + id);
            --m_highestId;
            // Free ids just below the top are no longer below the highest id.
            for (auto found = FindFreeIdLocked(m_highestId); found; found = FindFreeIdLocked(m_highestId)) {
                m_freeIds.erase(m_freeIds.begin() + *found);
                --m_highestId;
            }
        } else {
            m_freeIds.push_back(quint32(id));
        }
        // Shrink rule: at most 1.2 times the ids in use.
        const size_t limit = size_t((m_highestId + 1) * 1.2);
        if (m_items.size() > limit) {
            m_items.resize(limit);
            m_items.shrink_to_fit();
        }
        return item;
    }

    // Whether `id` is one of the free ids.
    [[nodiscard]] bool FindFreeId(int id) const
    {
        std::lock_guard lock(m_lock);
        return FindFreeIdLocked(id).has_value();
    }

    void RemoveAll()
    {
        std::lock_guard lock(m_lock);
        m_items.clear();
        m_items.shrink_to_fit();
        m_items.resize(kInitialSize);
        m_freeIds.clear();
        m_freeIds.shrink_to_fit();
        m_highestId = -1;
    }

    [[nodiscard]] int GetHighestId() const
    {
        std::lock_guard lock(m_lock);
        return m_highestId;
    }

private:
    static constexpr size_t kInitialSize = 10;

    [[nodiscard]] std::optional<size_t> FindFreeIdLocked(int id) const
    {
        const auto found = std::find(m_freeIds.begin(), m_freeIds.end(), quint32(id));
        if (id < 0 || found == m_freeIds.end())
            return std::nullopt;
        return size_t(found - m_freeIds.begin());
    }

    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<T>> m_items;
    std::vector<quint32> m_freeIds;
    int m_highestId = -1;
};
