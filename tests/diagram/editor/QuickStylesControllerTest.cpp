#include "diagram/editor/CDController.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/ThemeColors.h"

#include "platform/gdi/GdiDc.h"

#include "tests/diagram/editor/EditorFixtures.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class QuickStylesControllerTest : public editortest::EditorTest
{
protected:
    // The view's paint pass over its visible area.
    QImage Paint()
    {
        QImage image = testsupport::ImageAt96Dpi(400, 300, Qt::black, QImage::Format_RGB32);
        platform::gdi::GdiDc dc(&image);
        Common::CGraphicsContext context(&dc);
        view->PrepareDC(&context);
        view->Draw(&context, view->GetVisibleLogicalRect());
        return image;
    }
};

QRgb Pixel(platform::gdi::COLORREF color)
{
    return qRgb(platform::gdi::GetRValue(color), platform::gdi::GetGValue(color), platform::gdi::GetBValue(color));
}

TEST_F(QuickStylesControllerTest, TheControllerBuildsThePresetsAndAppliesThemToItsDrawing)
{
    ASSERT_EQ(editor->GetQuickStyles().GetPresets().GetSize(), 35);
    CDComponent* rect = Add(10, 10, 40, 30);
    CDController::Collection list;
    list.Add(rect);

    EXPECT_EQ(editor->ApplyQuickStyle(&list, 14), 1);
    const auto* line = dynamic_cast<const CDLineProperties*>(rect->FindProperty(Common::PROP_LINE, false));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetLineWidth(), 4);
    EXPECT_EQ(line->GetLineColor(), 1u);
    EXPECT_EQ(editor->ApplyQuickStyle(&list, 35), 0);
    EXPECT_EQ(editor->ApplyQuickStyle(nullptr, 0), 0);
}

TEST_F(QuickStylesControllerTest, APresetIsPaintedInTheColoursOfTheDrawingsTheme)
{
    CDComponent* rect = Add(100, 100, 100, 60);
    CDController::Collection list;
    list.Add(rect);
    // Preset 15 fills solid with the theme's first accent (reference 5).
    ASSERT_EQ(editor->ApplyQuickStyle(&list, 15), 1);
    QPoint centre(150, 130);
    view->LPtoDPPoints(&centre, 1);

    int other = 1;
    while (other < Common::kThemeCount && Common::MapThemeColor(other, 5) == Common::MapThemeColor(0, 5))
        ++other;
    ASSERT_LT(other, Common::kThemeCount);
    for (const int theme : { 0, other }) {
        SCOPED_TRACE(theme);
        model->SetThemeIndex(theme);
        EXPECT_EQ(Paint().pixel(centre), Pixel(Common::MapThemeColor(theme, 5)));
    }
}

} // namespace
