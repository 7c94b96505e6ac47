#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/core/Rect.h"

#include <QPoint>
#include <QSize>

namespace Common {

class CGraphicsContext;

// A part that draws itself.
class IVisual : public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_IVisual;

    virtual void Draw(CGraphicsContext* context) = 0;
    virtual void PrepareDC(CGraphicsContext* context) = 0;
    virtual void CleanupDC(CGraphicsContext* context) = 0;
    virtual void MoveBy(int dx, int dy) = 0;
    // Scales the size by xNumerator / xDenominator and yNumerator / yDenominator,
    // truncating; about the centre, the origin moves by half of what the size lost.
    virtual void ScaleSize(int xNumerator, int xDenominator, int yNumerator, int yDenominator, bool aboutCentre) = 0;
};

class ISize2D : public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_ISize2D;

    [[nodiscard]] virtual QSize GetSize() const = 0;
    // Keeps the origin; returns the previous size.
    virtual QSize SetSize(int cx, int cy) = 0;
};

class IBounds2D : public ISize2D
{
public:
    static constexpr const Guid& Iid = IID_IBounds2D;

    [[nodiscard]] virtual Rect GetBounds() const = 0;
    [[nodiscard]] virtual QPoint GetOrigin() const = 0;
    // Moves the left and top edges only; returns the previous origin.
    virtual QPoint SetOrigin(int x, int y) = 0;
    // Moves the whole rectangle; returns the new origin.
    virtual QPoint OffsetBy(int dx, int dy) = 0;
};

// The base of the parts that draw a model: views and components. It keeps the bounds.
// Owned by its creator: its count facet does not count, and components that are shared
// override AddRef and Release with a count of their own. UI thread only.
class CMvcVisualComponent : public CNoRefCountImpl<IVisual, IBounds2D>
{
public:
    CMvcVisualComponent() = default;
    ~CMvcVisualComponent() override = default;

    bool QueryGuid(const Guid& id, void** facet) override;

    void Draw(CGraphicsContext*) override { }
    void PrepareDC(CGraphicsContext*) override { }
    void CleanupDC(CGraphicsContext*) override { }
    void MoveBy(int dx, int dy) override;
    void ScaleSize(int xNumerator, int xDenominator, int yNumerator, int yDenominator, bool aboutCentre) override;

    QSize GetSize() const override;
    QSize SetSize(int cx, int cy) override;
    Rect GetBounds() const override { return m_bounds; }
    QPoint GetOrigin() const override;
    QPoint SetOrigin(int x, int y) override;
    QPoint OffsetBy(int dx, int dy) override;

protected:
    Rect m_bounds;
};

// The rectangle from a part's origin and size, with the edges swapped where the size is
// negative.
[[nodiscard]] Rect GetNormalizedBounds(const IBounds2D& part);

} // namespace Common
