#include "diagram/editor/CDController.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/WinMessages.h"
#include "diagram/model/CDModel.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Common;
using editortest::EditorTest;

namespace {

class EditorMoveDragTest : public EditorTest
{
protected:
    // Edit blocks are shared between components: the component gets a changed copy.
    static void SetEditFlag(CDComponent* component, int subId, int value)
    {
        const SmartPtr<CDProperty> copy(component->FindProperty(PROP_EDIT, false)->Clone());
        dynamic_cast<CDEditProperties&>(*copy).SetFlag(subId, value);
        component->SetProperty(*copy);
    }
    static std::vector<CDComponent*> Items(const CDController::Collection& collection)
    {
        return collection.Items();
    }
    void Select(const std::vector<CDComponent*>& components)
    {
        editor->EmptySelection();
        CDController::Collection changed;
        for (CDComponent* component : components) {
            const_cast<CDController::Collection&>(editor->GetSelection()).Add(component);
            changed.Add(component);
        }
        editor->NotifySelectionChanged(changed);
    }
};

// The drag distance is a Manhattan length from the press point, reached or passed.
TEST_F(EditorMoveDragTest, DragBeginsAtTheDragDistanceFromThePressPoint)
{
    struct Row
    {
        int distance;
        QPoint to;
        bool begun;
    };
    const Row rows[] = {
        { 10, { 100, 100 }, false },
        { 10, { 109, 100 }, false },
        { 10, { 105, 104 }, false },
        { 10, { 105, 95 }, true },
        { 10, { 110, 100 }, true },
        { 10, { 100, 90 }, true },
        { 4, { 102, 102 }, true },
        { 0, { 100, 100 }, false },
        { 0, { 101, 100 }, true },
    };
    Mouse(WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.distance << " to " << row.to.x() << "," << row.to.y());
        editor->SetStartDragDistance(row.distance);
        EXPECT_EQ(editor->DragHasBegun(row.to.x(), row.to.y()), row.begun);
    }
}

// Outside edit mode only what its Edit block lets move or rotate, on an unlocked layer,
// belongs to the drag; in edit mode the whole selection does.
TEST_F(EditorMoveDragTest, MovableAndRotatableSubsetsFollowEditModeAndPermissions)
{
    CDComponent* plain = Add(10, 10, 20, 20);
    CDComponent* noMove = Add(40, 10, 20, 20);
    CDComponent* noRotate = Add(70, 10, 20, 20);
    CDComponent* readOnly = Add(100, 10, 20, 20);
    CDComponent* locked = Add(130, 10, 20, 20);
    SetEditFlag(noMove, 3, 0); // CanMove
    SetEditFlag(noRotate, 4, 0); // CanRotate
    SetEditFlag(readOnly, 1, 1); // ReadOnly
    locked->SetIntValue(PROP_LAYER_FLAGS, 4);
    Select({ locked, readOnly, noRotate, noMove, plain });

    const std::vector<CDComponent*> all { locked, readOnly, noRotate, noMove, plain };
    EXPECT_EQ(Items(editor->GetMovableSubset()), all);
    EXPECT_EQ(Items(editor->GetRotatableSubset()), all);

    model->SetEditMode(0);
    EXPECT_EQ(Items(editor->GetMovableSubset()), (std::vector<CDComponent*> { noRotate, plain }));
    EXPECT_EQ(Items(editor->GetRotatableSubset()), (std::vector<CDComponent*> { noMove, plain }));
}

} // namespace
