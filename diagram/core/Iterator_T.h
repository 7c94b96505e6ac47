#pragma once

#include "diagram/core/ICollection_T.h"

#include <memory>

namespace Common {

// Walks a collection, skipping the elements `Accept` refuses; edits act on the edit
// collection, which is the walk collection unless SetWalkCollection split them.
// First, Next, Prev and Last return true when they stopped, at an accepted element or
// at the end; IsEnd tells which. The collections are not owned. UI thread only.
template <class T> class Iterator_T
{
public:
    explicit Iterator_T(ICollection_T<T>* collection = nullptr) { SetCollection(collection); }
    virtual ~Iterator_T() = default;
    Iterator_T(const Iterator_T&) = delete;
    Iterator_T& operator=(const Iterator_T&) = delete;

    void SetWalkCollection(ICollection_T<T>* collection)
    {
        if (collection == m_walk)
            return;
        m_walk = collection;
        m_position = m_walk != nullptr ? m_walk->NewPosition() : nullptr;
    }

    void SetCollection(ICollection_T<T>* collection)
    {
        if (collection == m_edit && collection == m_walk)
            return;
        m_edit = collection;
        m_walk = collection;
        m_position = m_walk != nullptr ? m_walk->NewPosition() : nullptr;
    }

    // The filter: true keeps the current element. The base keeps every element.
    virtual bool Accept() { return true; }

    bool First()
    {
        if (!m_walk)
            return false;
        m_walk->MoveFirst(*m_position);
        return IsEnd() || Accept() || Next();
    }

    bool Next()
    {
        if (!m_walk)
            return false;
        do
            m_walk->MoveNext(*m_position);
        while (!IsEnd() && !Accept());
        return true;
    }

    bool Prev()
    {
        if (!m_walk)
            return false;
        do
            m_walk->MovePrev(*m_position);
        while (!IsEnd() && !Accept());
        return true;
    }

    bool Last()
    {
        if (!m_walk)
            return false;
        m_walk->MoveLast(*m_position);
        return IsEnd() || Accept() || Prev();
    }

    bool FindNext(const T& element) { return m_walk && m_walk->FindNext(*m_position, element); }
    bool FindPrev(const T& element) { return m_walk && m_walk->FindPrev(*m_position, element); }

    [[nodiscard]] T GetCurrent() const { return m_walk ? m_walk->GetAt(*m_position) : T {}; }
    [[nodiscard]] const T* GetCurrentPtr() const { return m_walk ? m_walk->GetPtrAt(*m_position) : nullptr; }
    [[nodiscard]] T* GetCurrentRef() { return m_walk ? m_walk->GetRefAt(*m_position) : nullptr; }

    T GetNext() { return Next(), GetCurrent(); }
    const T* GetNextPtr() { return Next(), GetCurrentPtr(); }
    T* GetNextRef() { return Next(), GetCurrentRef(); }
    T GetPrev() { return Prev(), GetCurrent(); }
    const T* GetPrevPtr() { return Prev(), GetCurrentPtr(); }
    T* GetPrevRef() { return Prev(), GetCurrentRef(); }
    T GetLast() { return Last(), GetCurrent(); }
    const T* GetLastPtr() { return Last(), GetCurrentPtr(); }
    T* GetLastRef() { return Last(), GetCurrentRef(); }

    // Edits at the walking position, on the edit collection.
    void SetCurrent(const T& element)
    {
        if (m_edit)
            m_edit->SetAt(*m_position, element);
    }
    int RemoveCurrent() { return m_edit ? m_edit->RemoveAt(*m_position) : 0; }
    void InsertCurrent(const T& element)
    {
        if (m_edit)
            m_edit->InsertAt(*m_position, element);
    }

    [[nodiscard]] bool IsEnd() const { return !m_walk || m_walk->IsEnd(*m_position); }

private:
    std::unique_ptr<CCIndexPos> m_position;
    ICollection_T<T>* m_edit = nullptr;
    ICollection_T<T>* m_walk = nullptr;
};

} // namespace Common
