#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Common {

// A fixed-size ring stack: once full, each push drops the oldest element and hands it
// back to the caller. Holds elements by value and owns nothing. UI thread only.
template <class T> class CCStack_T
{
public:
    // Empties the stack and gives it `capacity` empty cells.
    void SetCapacity(int capacity)
    {
        m_capacity = std::max(capacity, 0);
        m_cells.assign(std::size_t(m_capacity), T {});
        m_top = -1;
        m_count = 0;
    }

    // Returns the element that fell out of a full stack, else the empty value.
    T Push(const T& element)
    {
        if (m_capacity <= 0)
            return element; // nowhere to keep it: it falls straight out
        m_top = (m_top + 1) % m_capacity;
        T dropped = std::exchange(m_cells[std::size_t(m_top)], element);
        m_count = std::min(m_count + 1, m_capacity);
        return dropped;
    }

    [[nodiscard]] T Top() const { return m_top >= 0 && m_top < m_capacity ? m_cells[std::size_t(m_top)] : T {}; }

    T Pop()
    {
        if (m_count == 0)
            return T {};
        T element = std::exchange(m_cells[std::size_t(m_top)], T {});
        m_top = m_top == 0 ? m_capacity - 1 : m_top - 1;
        --m_count;
        return element;
    }

    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] int GetCapacity() const { return m_capacity; }

private:
    std::vector<T> m_cells;
    int m_top = -1;
    int m_capacity = -1;
    int m_count = 0;
};

} // namespace Common
