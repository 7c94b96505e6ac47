// The base of the dialogs that edit one option.
#include "details/editors/CPropEditDialog.h"

#include "app/settings/CAppProp.h"
#include "app/settings/IPropListView.h"
#include "details/editors/PropListWindow.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A list window that shows options, standing in for the options window's list.
class ListWindow : public QWidget, public IPropListView
{
public:
    void AddProperty(CAppProp* option) override { option->Release(); }
    void RedrawProperty(CAppProp*) override { }
    void AdjustLayout() override { }
    [[nodiscard]] bool HasWindow() const override { return true; }
    void RedrawWindow() override { }
    void OnPropertyChanged(CAppProp*) override { }
    [[nodiscard]] bool IsEditing(const CAppProp*) const override { return false; }
    void EndEditItem() override { }
    void EditItem(CAppProp*) override { }
};

TEST(CPropEditDialogTest, TakesTheOptionsNameAsCaptionAndItsListsWindowAsOwner)
{
    auto* option = new CAppProp(nullptr, QStringLiteral("Shadow Format"), 4510, PropValue::fromText({}));
    {
        CPropEditDialog dialog(*option);
        dialog.setWindowTitle(QStringLiteral("Shadow"));
        EXPECT_EQ(dialog.parentWidget(), nullptr) << "no list shows the option";
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shadow Format"));
        EXPECT_EQ(&dialog.GetOption(), option);
    }

    QWidget frame;
    auto* list = new ListWindow;
    list->setParent(&frame);
    option->SetPropList(list);
    EXPECT_EQ(PropListWindow(*option), &frame);
    {
        CPropEditDialog dialog(*option);
        EXPECT_EQ(dialog.parentWidget(), &frame);
        EXPECT_TRUE(dialog.isWindow());
    }
    option->SetPropList(nullptr);
    option->Release();
}

} // namespace
