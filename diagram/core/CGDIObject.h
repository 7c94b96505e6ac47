#pragma once

#include "platform/gdi/GdiObjects.h"

#include <utility>

namespace Common {

class CGraphicsContext;

// A handle with an owned flag: an owning wrapper deletes its handle when it lets go,
// a borrowing one never does. Movable, not copyable.
template <typename H>
class CHandleWrapper
{
public:
    CHandleWrapper() = default;
    CHandleWrapper(H handle, bool owned)
        : m_handle(handle)
        , m_owned(owned)
    {
    }
    CHandleWrapper(CHandleWrapper&& other) noexcept
        : m_handle(std::exchange(other.m_handle, H {}))
        , m_owned(std::exchange(other.m_owned, false))
    {
    }
    CHandleWrapper& operator=(CHandleWrapper&& other) noexcept
    {
        if (this != &other) {
            const bool owned = other.m_owned;
            Attach(other.Detach(), owned);
        }
        return *this;
    }
    CHandleWrapper(const CHandleWrapper&) = delete;
    CHandleWrapper& operator=(const CHandleWrapper&) = delete;
    // Derived destructors delete an owned handle; the template itself owns nothing it
    // knows how to delete.
    virtual ~CHandleWrapper() = default;

    // Deletes the current handle first when it is owned.
    void Attach(H handle, bool owned)
    {
        if (m_owned && m_handle)
            DeleteHandle();
        m_handle = handle;
        m_owned = owned;
    }
    H Detach()
    {
        m_owned = false;
        return std::exchange(m_handle, H {});
    }
    [[nodiscard]] H GetHandle() const { return m_handle; }
    [[nodiscard]] bool IsOwned() const { return m_owned; }
    virtual bool DeleteHandle() { return false; }

protected:
    H m_handle {};
    bool m_owned = false;
};

// A drawing object (pen, brush, font, bitmap, palette, region). Stock objects are
// never deleted and count as deleted.
class CGDIObject : public CHandleWrapper<platform::gdi::HGDIOBJ>
{
public:
    using CHandleWrapper::CHandleWrapper;
    CGDIObject(CGDIObject&&) noexcept = default;
    CGDIObject& operator=(CGDIObject&& other) noexcept;
    ~CGDIObject() override;

    bool DeleteHandle() override;
};

class CGDIPen : public CGDIObject
{
public:
    using CGDIObject::CGDIObject;
    CGDIPen(int style, int width, platform::gdi::COLORREF color);
};

class CGDIBrush : public CGDIObject
{
public:
    using CGDIObject::CGDIObject;
    explicit CGDIBrush(platform::gdi::COLORREF color);
};

class CGDIFont : public CGDIObject
{
public:
    using CGDIObject::CGDIObject;
};

class CGDIBitmap : public CGDIObject
{
public:
    using CGDIObject::CGDIObject;
    // An owned bitmap of the context's resolution; true when it was created.
    bool CreateCompatibleBitmap(CGraphicsContext* context, int width, int height);
};

class CGDIPalette : public CGDIObject
{
public:
    using CGDIObject::CGDIObject;
};

class CGDIRgn : public CGDIObject
{
public:
    using CGDIObject::CGDIObject;
};

} // namespace Common
