#pragma once

#include "diagram/core/CGraphicsContext.h"

#include <QPicture>

#include <memory>

class QWidget;

namespace Common {

// A context on a window. Pixels reach the window only during its paint event; made at
// any other time it measures at the window's resolution and draws nothing.
class CWindowGraphicsContextBase : public CGraphicsContext
{
public:
    explicit CWindowGraphicsContextBase(QWidget* window);
    ~CWindowGraphicsContextBase() override;
    // Gives the context back and forgets the window.
    bool ReleaseHandle() override;
    [[nodiscard]] QWidget* GetWindow() const { return m_window; }

private:
    QWidget* m_window = nullptr;
};

class CWindowGraphicsContext : public CWindowGraphicsContextBase
{
public:
    using CWindowGraphicsContextBase::CWindowGraphicsContextBase;
};

class CClientGraphicsContext : public CWindowGraphicsContextBase
{
public:
    using CWindowGraphicsContextBase::CWindowGraphicsContextBase;
};

// A memory context at the resolution of `compatible` (the screen when null); it draws
// into the bitmap selected into it.
class CMemoryGraphicsContext : public CGraphicsContext
{
public:
    explicit CMemoryGraphicsContext(const CGraphicsContext* compatible = nullptr);
    ~CMemoryGraphicsContext() override;
    bool ReleaseHandle() override;
};

// A context that records into a picture at the resolution of `reference` (the screen
// when null). TakePicture ends the recording and hands it over; a recording nobody
// took is discarded with the context.
class CMetafileGraphicsContext : public CGraphicsContext
{
public:
    explicit CMetafileGraphicsContext(const CGraphicsContext* reference = nullptr);
    ~CMetafileGraphicsContext() override;
    bool ReleaseHandle() override;
    [[nodiscard]] QPicture TakePicture();

private:
    std::unique_ptr<QPicture> m_picture;
};

} // namespace Common
