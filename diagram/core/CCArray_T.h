#pragma once

#include "diagram/core/ICollection_T.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Common {

// The framework's growable array, stored contiguously, with the position-based
// collection interface. Pointer elements are held, not referenced: the array adds no
// reference to what it stores. Elements compare with ==. UI thread only.
template <class T> class CCArray_T : public ICollection_T<T>
{
public:
    CCArray_T() = default;

    [[nodiscard]] int GetSize() const { return int(m_items.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_items.empty(); }
    [[nodiscard]] const T& operator[](int index) const { return m_items[std::size_t(checkedIndex(index))]; }
    [[nodiscard]] T& operator[](int index) { return m_items[std::size_t(checkedIndex(index))]; }
    [[nodiscard]] const std::vector<T>& Items() const { return m_items; }

    // Appends and returns the new element's index.
    int Add(const T& element)
    {
        m_items.push_back(element);
        return GetSize() - 1;
    }

    // Appends every element of `other`; returns the index of the first appended one.
    int Append(const CCArray_T& other)
    {
        const int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }

    // Inserts before `index`; an index at or past the end grows the array to index + 1.
    void InsertAt(int index, const T& element)
    {
        if (index < 0)
            throw std::invalid_argument("negative array index");
        if (index >= GetSize()) {
            m_items.resize(std::size_t(index) + 1, T {});
            m_items[std::size_t(index)] = element;
        } else {
            m_items.insert(m_items.begin() + index, element);
        }
    }

    // Removes the element at `index` and returns the new count.
    int RemoveAt(int index)
    {
        m_items.erase(m_items.begin() + checkedIndex(index));
        return GetSize();
    }

    void SetAt(int index, const T& element) { m_items[std::size_t(checkedIndex(index))] = element; }

    // Removes every occurrence of `element`.
    void RemoveElement(const T& element) { std::erase(m_items, element); }

    // Index of the first occurrence, or -1.
    [[nodiscard]] int Find(const T& element) const
    {
        const auto it = std::find(m_items.begin(), m_items.end(), element);
        return it == m_items.end() ? -1 : int(it - m_items.begin());
    }

    // ICollection_T
    std::unique_ptr<CCIndexPos> NewPosition() const override { return std::make_unique<CCIndexPos>(); }
    void MoveFirst(CCIndexPos& position) const override { position.m_index = 0; }
    void MoveNext(CCIndexPos& position) const override { ++position.m_index; }
    void MovePrev(CCIndexPos& position) const override { --position.m_index; }
    void MoveLast(CCIndexPos& position) const override { position.m_index = GetSize() - 1; }
    int RemoveAt(const CCIndexPos& position) override { return RemoveAt(position.m_index); }
    T GetAt(const CCIndexPos& position) const override { return IsEnd(position) ? T {} : m_items[position.m_index]; }
    const T* GetPtrAt(const CCIndexPos& position) const override
    {
        return IsEnd(position) ? nullptr : &m_items[position.m_index];
    }
    T* GetRefAt(const CCIndexPos& position) override { return IsEnd(position) ? nullptr : &m_items[position.m_index]; }
    void SetAt(const CCIndexPos& position, const T& element) override { SetAt(position.m_index, element); }
    void InsertAt(const CCIndexPos& position, const T& element) override { InsertAt(position.m_index, element); }
    int GetCount() const override { return GetSize(); }
    void RemoveAll() override { std::vector<T>().swap(m_items); }
    bool IsEnd(const CCIndexPos& position) const override
    {
        return position.m_index < 0 || position.m_index >= GetSize();
    }

    // Either search leaves the position on the hit.
    bool FindNext(CCIndexPos& position, const T& element) const override
    {
        const int start = std::clamp(position.m_index + 1, 0, GetSize());
        for (int step = 0; step < GetSize(); ++step) {
            const int i = (start + step) % GetSize();
            if (m_items[i] == element) {
                position.m_index = i;
                return true;
            }
        }
        return false;
    }

    bool FindPrev(CCIndexPos& position, const T& element) const override
    {
        const int start = std::clamp(position.m_index - 1, -1, GetSize() - 1);
        for (int step = 0; step < GetSize(); ++step) {
            const int i = (start - step + 2 * GetSize()) % GetSize();
            if (m_items[i] == element) {
                position.m_index = i;
                return true;
            }
        }
        return false;
    }

private:
    int checkedIndex(int index) const
    {
        if (index < 0 || index >= GetSize())
            throw std::invalid_argument("array index out of range");
        return index;
    }

    std::vector<T> m_items;
};

} // namespace Common
