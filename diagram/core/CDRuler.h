#pragma once

#include "capture/printing/CDMeasure.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace Common {
class IBounds2D;
}

// The mapping of the view a ruler belongs to; the view implements it.
class IRulerView
{
public:
    virtual ~IRulerView() = default;
    [[nodiscard]] virtual int GetMapMode() const = 0;
    [[nodiscard]] virtual QSize GetWindowExt() const = 0;
    [[nodiscard]] virtual QSize GetViewportExt() const = 0;
    virtual void SetMapMode(int mode) = 0;
    virtual void SetWindowExt(QSize extent) = 0;
    virtual void SetViewportExt(QSize extent) = 0;
};

// Gives a logical point for a selector (a handle index, a vertex index), as components do.
class IPointSource
{
public:
    virtual ~IPointSource() = default;
    [[nodiscard]] virtual QPoint GetPointAt(int selector) const = 0;
};

// The display name of a unit, from the string table (10000 to 10008).
[[nodiscard]] QString GetMeasureUnitDisplayName(CDMeasureUnit unit);

// The drawing scale of a view: a page measure stands for a measured length. Converts
// between the view's logical units and measured lengths. UI thread only.
class CDRuler
{
public:
    explicit CDRuler(IRulerView* view = nullptr)
        : m_view(view)
    {
    }
    virtual ~CDRuler() = default;

    void SetDisplayUnit(CDMeasureUnit unit) { m_displayUnit = unit; }
    [[nodiscard]] CDMeasureUnit GetDisplayUnit() const { return m_displayUnit; }
    // The scale becomes the measured length per page length, in one unit.
    void SetScale(const CDMeasure& page, const CDMeasure& measured);
    [[nodiscard]] float GetScaleFactor() const { return m_scale; }
    void GetScale(CDMeasure& page, CDMeasure& measured) const;

    // The page length of `measure` in logical units along one axis.
    void MeasureToLogical(const CDMeasure& measure, float& value, bool vertical) const;
    // The measured length of `logical` units; `measure` keeps its own unit.
    void LogicalToMeasure(int logical, CDMeasure& measure, bool vertical) const;
    void GetSizeInMeasure(const Common::IBounds2D& part, CDMeasure& width, CDMeasure& height) const;
    // The point `source` gives for `selector`, each coordinate as a measured length.
    void GetPointInMeasure(const IPointSource& source, CDMeasure& x, CDMeasure& y, int selector) const;

    // The size of one logical unit of the view along x and y.
    void GetLogicalUnitMeasures(CDMeasure& x, CDMeasure& y) const;
    // Maps the view so that one logical unit has the given measured size.
    void SetViewMapping(const CDMeasure& x, const CDMeasure& y);

private:
    IRulerView* m_view;
    CDMeasureUnit m_displayUnit = CDMeasureUnit::Inches;
    CDMeasure m_page { CDMeasureUnit::Inches, 1.0f };
    CDMeasure m_measured { CDMeasureUnit::Inches, 1.0f };
    float m_scale = 1.0f;
};
