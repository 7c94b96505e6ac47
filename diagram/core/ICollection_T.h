#pragma once

#include <memory>

namespace Common {

// A walking position handed out by a collection and owned by whoever asked for it.
class CCIterPos
{
public:
    virtual ~CCIterPos() = default;
};

// An index position. A new one stands before the collection (-1) until its first move.
template <class Index> class CCIterPos_T : public CCIterPos
{
public:
    Index m_index = -1;
};

using CCIndexPos = CCIterPos_T<int>;

// Position-based access to an ordered collection, walked by Common::Iterator_T.
// Reads at the end give the empty value or null; writes outside the collection, a
// negative insertion index and searches past the end throw std::invalid_argument.
template <class T> class ICollection_T
{
public:
    virtual ~ICollection_T() = default;

    virtual std::unique_ptr<CCIndexPos> NewPosition() const = 0;
    virtual void MoveFirst(CCIndexPos& position) const = 0;
    virtual void MoveNext(CCIndexPos& position) const = 0;
    virtual void MovePrev(CCIndexPos& position) const = 0;
    virtual void MoveLast(CCIndexPos& position) const = 0;
    // Removes the element at the position and returns the new count.
    virtual int RemoveAt(const CCIndexPos& position) = 0;
    virtual T GetAt(const CCIndexPos& position) const = 0;
    virtual const T* GetPtrAt(const CCIndexPos& position) const = 0;
    virtual T* GetRefAt(const CCIndexPos& position) = 0;
    virtual void SetAt(const CCIndexPos& position, const T& element) = 0;
    // Inserts before the position; a position at or past the end grows the collection
    // to hold the element at exactly that index, with empty cells between.
    virtual void InsertAt(const CCIndexPos& position, const T& element) = 0;
    // Searches after the position to the end, then from the start; true when found.
    virtual bool FindNext(CCIndexPos& position, const T& element) const = 0;
    // Searches before the position to the start, then from the end; true when found.
    virtual bool FindPrev(CCIndexPos& position, const T& element) const = 0;
    virtual int GetCount() const = 0;
    virtual void RemoveAll() = 0;
    virtual bool IsEnd(const CCIndexPos& position) const = 0;
};

} // namespace Common
