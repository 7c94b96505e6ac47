#include "diagram/components/CDTransform.h"

#include "diagram/core/SaturatingCast.h"

#include <array>
#include <cmath>

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// The cosine and sine of a rotation; the quarter turns the editor uses most are exact.
void RotationOf(int angle, float* c, float* s)
{
    switch (angle) {
    case 900:
        *c = 0;
        *s = 1;
        return;
    case 1800:
        *c = -1;
        *s = 0;
        return;
    case -900:
        *c = 0;
        *s = -1;
        return;
    default:
        break;
    }
    const float radians = float(angle) / 10.0f * kRadiansPerDegree;
    *c = float(std::cos(double(radians)));
    *s = float(std::sin(double(radians)));
}

void RotateRow(float* u, float* v, float c, float s)
{
    const float rotatedU = *u * c - *v * s;
    const float rotatedV = *v * c + *u * s;
    *u = rotatedU;
    *v = rotatedV;
}

} // namespace

const platform::RuntimeClass CDTransform::s_runtimeClass(
    "CDTransform", 0, false, nullptr, &platform::RuntimeClass::createInstance<CDTransform>);

void CDTransform::Serialize(platform::Archive& archive)
{
    if (archive.IsStoring()) {
        archive << m11 << m12 << m21 << m22 << dx << dy;
        return;
    }
    std::array<float, 6> read {};
    for (float& element : read) {
        archive >> element;
        // Every mapped point would be undefined; the record cannot be a transform.
        if (!std::isfinite(element))
            throw platform::ArchiveException(platform::ArchiveException::Cause::BadClass, "transform not finite");
    }
    *this = CDTransform(read[0], read[1], read[2], read[3], read[4], read[5]);
}

std::unique_ptr<CDTransform> CDTransform::ReadOwned(platform::Archive& archive)
{
    bool shared = false;
    auto* transform = static_cast<CDTransform*>(archive.ReadObject(&s_runtimeClass, &shared));
    if (shared)
        return std::make_unique<CDTransform>(*transform);
    return std::unique_ptr<CDTransform>(transform);
}

CDTransform CDTransform::Multiply(const CDTransform& b) const
{
    const CDTransform& a = *this;
    CDTransform c;
    c.m11 = b.m11 * a.m11 + a.m21 * b.m12;
    c.m21 = a.m21 * b.m22 + a.m11 * b.m21;
    c.dx = a.m21 * b.dy + b.dx * a.m11 + a.dx;
    c.m12 = b.m11 * a.m12 + b.m12 * a.m22;
    c.m22 = b.m22 * a.m22 + b.m21 * a.m12;
    c.dy = b.dy * a.m22 + b.dx * a.m12 + a.dy;
    return c;
}

void CDTransform::Rotate(int angle)
{
    // No rotation must leave the matrix bit for bit as it was (signed zeros included).
    if (angle == 0)
        return;
    float c = 1;
    float s = 0;
    RotationOf(angle, &c, &s);
    RotateRow(&m11, &m12, c, s);
    RotateRow(&m21, &m22, c, s);
    RotateRow(&dx, &dy, c, s);
}

void CDTransform::RotateAbout(float cx, float cy, int angle, int width, int height)
{
    const bool aspect = width > 0 && height > 0 && width != height;
    float fx = 1;
    float fy = 1;
    if (aspect) {
        if (height > width)
            fx = float(height) / float(width);
        else
            fy = float(width) / float(height);
    }
    const auto scale = [this](float sx, float sy) {
        m11 *= sx;
        m21 *= sx;
        dx *= sx;
        m12 *= sy;
        m22 *= sy;
        dy *= sy;
    };
    dx -= cx;
    dy -= cy;
    if (aspect && (fx != 1 || fy != 1))
        scale(fx, fy);
    Rotate(angle);
    if (aspect) {
        const float gx = 1 / fx;
        const float gy = 1 / fy;
        if (gx != 1 || gy != 1)
            scale(gx, gy);
    }
    dx += cx;
    dy += cy;
}

QPoint CDTransform::MapPoint(int x, int y) const
{
    const float fx = float(x);
    const float fy = float(y);
    const float mappedX = fx * m11 + fy * m21 + dx;
    const float mappedY = fx * m12 + fy * m22 + dy;
    return { Common::SaturatingRound(mappedX), Common::SaturatingRound(mappedY) };
}

void CDTransform::MapPointsInPlace(QPoint* points, int count) const
{
    MapPoints(points, points, count);
}

void CDTransform::MapPoints(const QPoint* source, QPoint* destination, int count) const
{
    if (source == nullptr || destination == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        destination[i] = MapPoint(source[i].x(), source[i].y());
}

QPointF CDTransform::InverseMapPointF(float x, float y) const
{
    const float det = m11 * m22 - m21 * m12;
    if (det == 0)
        return { x, y };
    const float u = (x - dx) / det;
    const float v = (y - dy) / det;
    return { u * m22 - m21 * v, m11 * v - m12 * u };
}

QPoint CDTransform::InverseMapPoint(int x, int y) const
{
    const QPointF local = InverseMapPointF(float(x), float(y));
    return { Common::SaturatingRound(float(local.x())), Common::SaturatingRound(float(local.y())) };
}

void CDTransform::InverseMapPointsInPlace(QPoint* points, int count) const
{
    if (points == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        points[i] = InverseMapPoint(points[i].x(), points[i].y());
}
