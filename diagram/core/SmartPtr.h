#pragma once

#include <cstddef>
#include <utility>

// Holds at most one reference to a reference-counted object. A new pointer gains its
// reference before the old one is released, so assigning the held pointer is safe.
template <class T> class SmartPtr
{
public:
    SmartPtr() = default;
    SmartPtr(std::nullptr_t) { }
    SmartPtr(T* object)
        : m_object(object)
    {
        if (m_object != nullptr)
            m_object->AddRef();
    }
    SmartPtr(const SmartPtr& other)
        : SmartPtr(other.m_object)
    { }
    SmartPtr(SmartPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    { }
    ~SmartPtr() { Release(); }

    SmartPtr& operator=(T* object)
    {
        if (object != nullptr)
            object->AddRef();
        if (T* old = std::exchange(m_object, object))
            old->Release();
        return *this;
    }
    SmartPtr& operator=(const SmartPtr& other) { return *this = other.m_object; }
    SmartPtr& operator=(SmartPtr&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(m_object, std::exchange(other.m_object, nullptr));
            if (old != nullptr)
                old->Release();
        }
        return *this;
    }

    // Releases the reference and clears the pointer. The pointer is cleared first, so an
    // object that dies here may own this holder.
    void Release()
    {
        if (T* old = std::exchange(m_object, nullptr))
            old->Release();
    }

    [[nodiscard]] T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    friend bool operator==(const SmartPtr& a, const SmartPtr& b) { return a.m_object == b.m_object; }
    friend bool operator==(const SmartPtr& a, const T* b) { return a.m_object == b; }

private:
    T* m_object = nullptr;
};
