#include "tests/diagram/editor/EditorFixtures.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/MvcTransactionModel.h"
#include "diagram/core/PropertyIds.h"

using namespace Common;
using namespace editortest;

namespace {

// A drawing with a symbol around a rectangle and a plain rectangle beside it.
class EditorLabelTest : public EditorTest
{
public:
    EditorLabelTest()
        : EditorTest(QSize(400, 300))
    {
        const SmartPtr<CDSymbolComponent> made(new CDSymbolComponent);
        made->AppendChild(MakeRect(40, 40, 80, 30).Get());
        CDRgn region;
        made->RecalcRegion(&region, false);
        made->SetName(QStringLiteral("Pump 7"));
        EXPECT_TRUE(model->AppendChild(made.Get()));
        symbol = made.Get();
        plain = Add(200, 40, 60, 30);
    }

    void Select(const std::vector<CDComponent*>& components)
    {
        auto& selection = const_cast<CDController::Collection&>(editor->GetSelection());
        selection.RemoveAll();
        for (CDComponent* component : components)
            selection.Add(component);
    }
    [[nodiscard]] bool LabelEnabled() const
    {
        CommandUiState ui;
        EXPECT_TRUE(editor->UpdateCommandUi(ID_DRAW_INSERT_LABEL, ui));
        EXPECT_FALSE(ui.checked);
        return ui.enabled;
    }

    CDSymbolComponent* symbol = nullptr;
    CDComponent* plain = nullptr;
};

TEST_F(EditorLabelTest, LabelNamesTheSymbolUnderItAsOneInsert)
{
    Select({ symbol });
    ASSERT_TRUE(editor->OnCommand(ID_DRAW_INSERT_LABEL));

    ASSERT_EQ(symbol->GetLabels().GetSize(), 1);
    CDLabelComponent* label = symbol->GetLabels()[0].Get();
    EXPECT_EQ(label->GetOwner(), symbol);
    QString text;
    EXPECT_TRUE(label->GetStringValue(PROP_TEXT, &text));
    EXPECT_EQ(text, QStringLiteral("Pump 7"));
    int value = -1;
    EXPECT_TRUE(label->GetIntValue(PROP_VERT_ALIGN, &value));
    EXPECT_EQ(value, 0); // top
    EXPECT_TRUE(label->GetIntValue(PROP_CONTROL_POINT, &value));
    EXPECT_EQ(value, 5); // bottom centre
    EXPECT_EQ(model->IndexOfChild(label), model->IndexOfChild(symbol) + 1);

    MvcTransactionModel* history = model->GetTransactionModel();
    ASSERT_EQ(history->GetUndoCount(), 1);
    auto* insert = dynamic_cast<CDCommand*>(history->GetUndoCommand());
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->GetTypeId(), CMDTYPE_INSERT);
    ASSERT_TRUE(editor->UndoCommand());
    EXPECT_EQ(model->IndexOfChild(label), -1);
    ASSERT_TRUE(editor->RedoCommand());
    EXPECT_NE(model->IndexOfChild(label), -1);
}

TEST_F(EditorLabelTest, OnlyOneSelectedTopLevelSymbolTakesALabel)
{
    Select({});
    EXPECT_FALSE(LabelEnabled());
    Select({ symbol });
    EXPECT_TRUE(LabelEnabled());
    Select({ symbol, plain });
    EXPECT_FALSE(LabelEnabled());
    Select({ plain });
    EXPECT_FALSE(LabelEnabled());
    const SmartPtr<CDSymbolComponent> nested(new CDSymbolComponent);
    ASSERT_TRUE(symbol->AppendChild(nested.Get()));
    Select({ nested.Get() });
    EXPECT_FALSE(LabelEnabled());
    Select({ symbol });
    model->SetReadOnly(1);
    EXPECT_FALSE(LabelEnabled());
    model->SetReadOnly(0);
    model->SetEditMode(0);
    EXPECT_FALSE(LabelEnabled());
}

TEST_F(EditorLabelTest, WithoutASelectedSymbolNothingIsMade)
{
    for (const auto& selection : { std::vector<CDComponent*> {}, std::vector<CDComponent*> { plain } }) {
        SCOPED_TRACE(selection.size());
        Select(selection);
        EXPECT_TRUE(editor->OnCommand(ID_DRAW_INSERT_LABEL));
        EXPECT_EQ(model->GetChildCount(), 2);
        EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), 0);
    }
}

} // namespace
