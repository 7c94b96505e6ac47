#include "diagram/editor/CDController.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/MvcTransactionModel.h"

#include "tests/diagram/editor/EditorFixtures.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Common;
using editortest::EditorTest;

namespace {

using Arrivals = std::vector<std::pair<const CDComponent*, const CDComponent*>>;

// A rectangle that notes each arrival: itself and the root it was told of.
class ArrivingRect : public CDRectComponent
{
public:
    explicit ArrivingRect(Arrivals& log)
        : m_log(log)
    { }
    void OnTransfer(CDComponent* root) override { m_log.emplace_back(this, root); }

private:
    Arrivals& m_log;
};

using EditorInsertNewTest = EditorTest;

// Components from another drawing learn of their new root before the one Insert adds
// them: a symbol passes the news to its children in order.
TEST_F(EditorInsertNewTest, EachArrivingComponentIsToldOfTheRootBeforeTheInsert)
{
    Arrivals log;
    SmartPtr<CDComponent> first(new ArrivingRect(log));
    SmartPtr<CDComponent> second(new ArrivingRect(log));
    SmartPtr<CDComponent> alone(new ArrivingRect(log));
    for (auto [component, x] : { std::pair { first.Get(), 10 }, { second.Get(), 60 }, { alone.Get(), 200 } })
        component->Create({ x, 10, x + 30, 40 });
    SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent);
    symbol->AppendChild(first.Get());
    symbol->AppendChild(second.Get());
    CDRgn region;
    symbol->RecalcRegion(&region, false);

    CDController::Collection arriving;
    arriving.Add(symbol.Get());
    arriving.Add(alone.Get());
    const CDCommand* command = editor->InsertNewComponents(arriving, 1);

    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetTypeId(), CMDTYPE_INSERT);
    EXPECT_EQ(log, (Arrivals { { first.Get(), model.Get() }, { second.Get(), model.Get() }, { alone.Get(), model.Get() } }));
    EXPECT_EQ(symbol->GetParent(), model.Get());
    EXPECT_EQ(alone->GetParent(), model.Get());
    EXPECT_EQ(model->GetTransactionModel()->GetUndoCount(), 1);
    EXPECT_EQ(editor->GetSelection().GetSize(), 2);
}

} // namespace
