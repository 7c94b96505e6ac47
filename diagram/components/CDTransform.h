#pragma once

#include "platform/Archive.h"

#include <QPoint>
#include <QPointF>

#include <memory>

// A 2x3 affine matrix in single precision, in the element order m11, m12, m21, m22, dx,
// dy: (x, y) maps to (x·m11 + y·m21 + dx, x·m12 + y·m22 + dy). Integer results round
// half away from zero. A component owns its transform; none stands for the identity.
// UI thread only.
class CDTransform : public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // The identity.
    CDTransform() = default;
    CDTransform(float m11, float m12, float m21, float m22, float dx, float dy)
        : m11(m11)
        , m12(m12)
        , m21(m21)
        , m22(m22)
        , dx(dx)
        , dy(dy)
    { }

    // The six floats; a read element that is not finite raises the archive error.
    void Serialize(platform::Archive& archive) override;
    // A transform reference (or null) read for its reader to own: one that the archive
    // read before belongs to another object, so the reader gets a copy.
    [[nodiscard]] static std::unique_ptr<CDTransform> ReadOwned(platform::Archive& archive);

    // The composition that applies `other` first, then this.
    [[nodiscard]] CDTransform Multiply(const CDTransform& other) const;
    // Appends a rotation about the origin by tenths of a degree (clockwise on a y-down
    // screen). Multiples of 900 within one turn either way are exact.
    void Rotate(int angle);
    // Appends a rotation about (cx, cy) made in a space where the width x height box is
    // square, so a rotated box keeps its aspect. A width or height of 0 or less rotates
    // as a square box does.
    void RotateAbout(float cx, float cy, int angle, int width, int height);

    [[nodiscard]] QPoint MapPoint(int x, int y) const;
    void MapPointsInPlace(QPoint* points, int count) const;
    void MapPoints(const QPoint* source, QPoint* destination, int count) const;
    // The point whose image is (x, y); a singular matrix leaves the point unchanged.
    [[nodiscard]] QPoint InverseMapPoint(int x, int y) const;
    // The same, unrounded.
    [[nodiscard]] QPointF InverseMapPointF(float x, float y) const;
    void InverseMapPointsInPlace(QPoint* points, int count) const;

    // Element-wise: -0 equals 0, and NaN equals nothing.
    friend bool operator==(const CDTransform& a, const CDTransform& b)
    {
        return a.m11 == b.m11 && a.m12 == b.m12 && a.m21 == b.m21 && a.m22 == b.m22 && a.dx == b.dx && a.dy == b.dy;
    }

    float m11 = 1;
    float m12 = 0;
    float m21 = 0;
    float m22 = 1;
    float dx = 0;
    float dy = 0;
};
