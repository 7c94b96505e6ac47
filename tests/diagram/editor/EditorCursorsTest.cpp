#include "diagram/editor/EditorCursors.h"
#include "diagram/editor/CDController.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Every cursor id the editor shows.
constexpr int kOwnCursors[] = { 11000, 11001, 11002, 11003, 11004, 11005, 11006, 11007, 11008, 11009, 11010, 11011,
    11012, 11013, 11014, 11015, 11016, 11017, 11018, 11019, 11020, 11021, 11022, 11023, 11024, 11025, 11026, 11027,
    11028, 11029, 11030, 11031, 11033, 11034, 11037 };

TEST(EditorControllerCursorsTest, EachOwnCursorIsADistinctPictureWithItsHotSpotInside)
{
    std::vector<std::pair<int, QImage>> seen;
    for (int id : kOwnCursors) {
        SCOPED_TRACE(id);
        const QCursor cursor = EditorCursor(id);
        const QPixmap picture = cursor.pixmap();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(32, 32));
        EXPECT_TRUE(QRect(QPoint(0, 0), picture.size()).contains(cursor.hotSpot()));
        const QImage image = picture.toImage();
        EXPECT_NE(qAlpha(image.pixel(cursor.hotSpot())) + qAlpha(image.pixel(cursor.hotSpot() + QPoint(1, 1))), 0)
            << "something is drawn where the pointer points";
        for (const auto& [otherId, other] : seen)
            EXPECT_NE(image, other) << "the same picture as " << otherId;
        seen.emplace_back(id, image);
    }
}

TEST(EditorControllerCursorsTest, SystemIdsAndUnknownIdsGiveSystemCursors)
{
    struct Row
    {
        int id;
        Qt::CursorShape shape;
    };
    const Row rows[] = {
        { CDController::IDC_ARROW, Qt::ArrowCursor },
        { CDController::IDC_SIZENWSE, Qt::SizeFDiagCursor },
        { CDController::IDC_SIZENESW, Qt::SizeBDiagCursor },
        { CDController::IDC_SIZEWE, Qt::SizeHorCursor },
        { CDController::IDC_SIZENS, Qt::SizeVerCursor },
        { 11032, Qt::ArrowCursor },
        { 0, Qt::ArrowCursor },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(EditorCursor(row.id).shape(), row.shape);
    }
}

} // namespace
