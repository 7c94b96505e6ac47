#include "diagram/components/CDTransform.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using Elements = std::array<float, 6>;

Elements ElementsOf(const CDTransform& t)
{
    return { t.m11, t.m12, t.m21, t.m22, t.dx, t.dy };
}

CDTransform Rotated(int angle)
{
    CDTransform t;
    t.Rotate(angle);
    return t;
}

std::unique_ptr<CDTransform> Load(const QByteArray& bytes)
{
    platform::Archive archive(bytes);
    return std::unique_ptr<CDTransform>(dynamic_cast<CDTransform*>(archive.ReadObject(&CDTransform::s_runtimeClass)));
}

TEST(CDTransformTest, QuarterTurnsAreExact)
{
    EXPECT_EQ(ElementsOf(Rotated(900)), (Elements { 0, 1, -1, 0, 0, 0 }));
    EXPECT_EQ(ElementsOf(Rotated(-900)), (Elements { 0, -1, 1, 0, 0, 0 }));
    EXPECT_EQ(Rotated(900).MapPoint(10, 0), QPoint(0, 10));

    const CDTransform start(1.5f, -0.25f, 3, 7, 11.5f, -2);
    CDTransform half = start;
    half.Rotate(1800);
    EXPECT_EQ(ElementsOf(half), (Elements { -1.5f, 0.25f, -3, -7, -11.5f, 2 }));
}

TEST(CDTransformTest, NoRotationKeepsEveryBit)
{
    const float negativeZero = -0.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CDTransform t(1, negativeZero, 0.1f, nan, -3.75f, 1e-30f);
    const Elements before = ElementsOf(t);
    t.Rotate(0);
    const Elements after = ElementsOf(t);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::bit_cast<quint32>(before[i]), std::bit_cast<quint32>(after[i])) << i;
}

TEST(CDTransformTest, ThreeQuarterTurnIsNearlyExactAndMapsToWholePoints)
{
    const CDTransform t = Rotated(2700);
    EXPECT_NE(t.m11, 0.0f);
    EXPECT_LT(std::abs(t.m11), 1e-6f);
    EXPECT_FLOAT_EQ(t.m12, -1);
    EXPECT_FLOAT_EQ(t.m21, 1);
    EXPECT_EQ(t.MapPoint(10, 0), QPoint(0, -10));
    EXPECT_EQ(t.MapPoint(0, 10), QPoint(10, 0));
}

TEST(CDTransformTest, RotateAboutKeepsTheBoxAspect)
{
    CDTransform box;
    box.RotateAbout(0, 0, 900, 200, 100);
    EXPECT_EQ(ElementsOf(box), (Elements { 0, 0.5f, -2, 0, 0, 0 }));
    // The 200 x 100 box centred on the origin maps onto itself.
    EXPECT_EQ(box.MapPoint(100, 0), QPoint(0, 50));
    EXPECT_EQ(box.MapPoint(0, 50), QPoint(-100, 0));
    EXPECT_EQ(box.MapPoint(100, 50), QPoint(-100, 50));

    CDTransform square;
    square.RotateAbout(50, 40, 900, 1, 1);
    EXPECT_EQ(square.MapPoint(60, 40), QPoint(50, 50));

    // Equal sides: translate to the centre, rotate, translate back.
    CDTransform byHand(1, 0, 0, 1, -50, -40);
    byHand.Rotate(900);
    byHand.dx += 50;
    byHand.dy += 40;
    EXPECT_EQ(square, byHand);

    // A box without area has no aspect to keep.
    for (const auto& [width, height] : { std::pair { 0, 100 }, std::pair { 100, -5 } }) {
        CDTransform flat;
        flat.RotateAbout(50, 40, 900, width, height);
        EXPECT_EQ(flat, square) << width << " x " << height;
    }
}

TEST(CDTransformTest, MappingRoundsHalfAwayFromZero)
{
    const CDTransform half(1, 0, 0, 1, 0.5f, 0);
    EXPECT_EQ(half.MapPoint(2, 7), QPoint(3, 7));
    EXPECT_EQ(half.MapPoint(-3, -7), QPoint(-3, -7));
    EXPECT_EQ(CDTransform().MapPoint(-12, 34), QPoint(-12, 34));

    const CDTransform slightlyBelow(1, 0, 0, 1, 0.49f, -0.49f);
    EXPECT_EQ(slightlyBelow.MapPoint(2, 2), QPoint(2, 2));
}

TEST(CDTransformTest, InverseUndoesQuarterTurnsAndWholeShifts)
{
    const QPoint samples[] = { { 0, 0 }, { 17, -4 }, { -250, 1000 } };
    for (const int angle : { 900, 1800, 2700, -900 }) {
        CDTransform t;
        t.dx = 30;
        t.dy = -12;
        t.Rotate(angle);
        for (const QPoint p : samples)
            EXPECT_EQ(t.InverseMapPoint(t.MapPoint(p.x(), p.y()).x(), t.MapPoint(p.x(), p.y()).y()), p) << angle;
    }
    const CDTransform singular(0, 0, 0, 0, 5, 5);
    EXPECT_EQ(singular.InverseMapPoint(7, -8), QPoint(7, -8));
}

TEST(CDTransformTest, ArraysAreMappedAndNullOnesLeftAlone)
{
    const CDTransform shift(1, 0, 0, 1, 10, 20);
    QPoint points[] = { { 1, 2 }, { 3, 4 } };
    shift.MapPointsInPlace(points, 2);
    EXPECT_EQ(points[0], QPoint(11, 22));
    EXPECT_EQ(points[1], QPoint(13, 24));
    QPoint copy[2];
    shift.MapPoints(points, copy, 1);
    EXPECT_EQ(copy[0], QPoint(21, 42));
    shift.InverseMapPointsInPlace(points, 0);
    EXPECT_EQ(points[0], QPoint(11, 22));
    shift.InverseMapPointsInPlace(points, 2);
    EXPECT_EQ(points[1], QPoint(3, 4));
    shift.MapPointsInPlace(nullptr, 3);
    shift.MapPoints(points, nullptr, 2);
    shift.InverseMapPointsInPlace(nullptr, 2);
}

TEST(CDTransformTest, MultiplyAppliesTheArgumentFirst)
{
    const CDTransform shift(1, 0, 0, 1, 10, 0);
    const CDTransform turn = Rotated(900);
    // Shift first, then turn: (0, 0) -> (10, 0) -> (0, 10).
    EXPECT_EQ(turn.Multiply(shift).MapPoint(0, 0), QPoint(0, 10));
    // Turn first, then shift: (0, 0) stays, then moves to (10, 0).
    EXPECT_EQ(shift.Multiply(turn).MapPoint(0, 0), QPoint(10, 0));
    EXPECT_EQ(turn.Multiply(CDTransform()), turn);
}

TEST(CDTransformTest, RecordIsTheSixFloats)
{
    const QByteArray record = diagramtest::ClassTag("CDTransform", 0)
        + QByteArray::fromHex("00000000"
                              "0000803F"
                              "000080BF"
                              "00000000"
                              "00002041"
                              "000040C0");
    const CDTransform t(0, 1, -1, 0, 10, -3);
    EXPECT_EQ(diagramtest::Store(t).toHex(), record.toHex());
    const std::unique_ptr<CDTransform> read = Load(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, t);
}

TEST(CDTransformTest, ReadingANonFiniteElementIsAnArchiveError)
{
    const QByteArray tag = diagramtest::ClassTag("CDTransform", 0);
    const QByteArray one = QByteArray::fromHex("0000803F");
    for (const QByteArray& bad :
        { QByteArray::fromHex("0000C07F"), QByteArray::fromHex("0000807F"), QByteArray::fromHex("000080FF") }) {
        for (int position = 0; position < 6; ++position) {
            QByteArray record = tag;
            for (int i = 0; i < 6; ++i)
                record += i == position ? bad : one;
            EXPECT_THROW(Load(record), platform::ArchiveException) << bad.toHex().constData() << " at " << position;
        }
    }
    EXPECT_THROW(Load(tag + one + one), platform::ArchiveException);
}

} // namespace
