#pragma once

#include <cstddef>
#include <vector>

// The lines of a laid-out text: per line the index of its first character and its
// length in characters. Both are full 32-bit numbers, so texts of any length lay out.
// A scratch value of the caller; UI thread only.
class CDLineBreakSet
{
public:
    void RemoveAll() { m_entries.clear(); }
    [[nodiscard]] int GetSize() const { return int(m_entries.size()); }
    // Each sets one half of entry `index`, growing the set as needed; a new entry's other
    // half is 0.
    void SetLowWord(int index, int start) { At(index).start = start; }
    void SetHighWord(int index, int length) { At(index).length = length; }
    [[nodiscard]] int GetStart(int index) const { return m_entries.at(size_t(index)).start; }
    [[nodiscard]] int GetLength(int index) const { return m_entries.at(size_t(index)).length; }

private:
    struct Entry
    {
        int start = 0;
        int length = 0;
    };
    Entry& At(int index)
    {
        if (size_t(index) >= m_entries.size())
            m_entries.resize(size_t(index) + 1);
        return m_entries[size_t(index)];
    }

    std::vector<Entry> m_entries;
};
