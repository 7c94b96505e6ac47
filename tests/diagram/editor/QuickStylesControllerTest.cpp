#include "diagram/editor/CDController.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

namespace {

using QuickStylesControllerTest = editortest::EditorTest;

TEST_F(QuickStylesControllerTest, TheControllerBuildsThePresetsAndAppliesThemToItsDrawing)
{
    ASSERT_EQ(controller->GetQuickStyles().GetPresets().GetSize(), 35);
    CDComponent* rect = Add(10, 10, 40, 30);
    CDController::Collection list;
    list.Add(rect);

    EXPECT_EQ(controller->ApplyQuickStyle(&list, 14), 1);
    const auto* line = dynamic_cast<const CDLineProperties*>(rect->FindProperty(Common::PROP_LINE, false));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetLineWidth(), 4);
    EXPECT_EQ(line->GetLineColor(), 1u);
    EXPECT_EQ(controller->ApplyQuickStyle(&list, 35), 0);
    EXPECT_EQ(controller->ApplyQuickStyle(nullptr, 0), 0);
}

} // namespace
