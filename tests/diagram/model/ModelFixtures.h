#pragma once

#include "diagram/model/CDModel.h"

#include "diagram/components/CDRectComponent.h"

#include "diagram/core/CDCommand.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CMvcCommand.h"
#include "diagram/core/CMvcModel.h"
#include "diagram/core/PropertyIds.h"

#include "tests/support/FixedDisplayMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace modeltest {

// One broadcast as an observer saw it.
struct Seen
{
    int typeId;
    int hint;
    int componentCount;
    bool operator==(const Seen&) const = default;
};

// Notes every broadcast, and runs `during` while it is being told, as a view would.
class RecordingObserver : public Common::CNoRefCountImpl<Common::IObserver>
{
public:
    void OnUpdate(Common::ISubject*, Common::IMessage* message) override
    {
        auto* command = dynamic_cast<CDCommand*>(message);
        ASSERT_NE(command, nullptr);
        CDCommand::ComponentArray components;
        command->GetComponents(components);
        seen.push_back({ command->GetTypeId(), command->GetUpdateHint(), components.GetSize() });
        if (during)
            during();
    }

    std::vector<Seen> seen;
    std::function<void()> during;
};

// A command whose Execute succeeds and whose Unexecute answers as told.
class ScriptedCommand : public Common::CMvcCommand
{
public:
    explicit ScriptedCommand(bool undoes)
        : m_undoes(undoes)
    {
        SetFlags(1);
    }
    [[nodiscard]] int GetTypeId() const override { return 1000; }
    bool Unexecute() override { return m_undoes; }

private:
    bool m_undoes;
};

// A rectangle at (x, y) of that size, not yet in a drawing.
inline SmartPtr<CDComponent> MakeRect(int x, int y, int width, int height)
{
    SmartPtr<CDComponent> rect(new CDRectComponent);
    rect->Create({ x, y, x + width, y + height });
    return rect;
}

// A model with a 100 x 100 canvas at the origin, its observer and 96 dpi lengths.
class ModelTest : public ::testing::Test
{
protected:
    ModelTest()
    {
        model->NewDrawing(false, 0, 0, 100, 100);
        model->AddObserver(&observer);
    }
    ~ModelTest() override { model->RemoveObserver(&observer); }

    // Appends a rectangle to the drawing and answers it.
    CDComponent* Add(int x, int y, int width, int height)
    {
        const SmartPtr<CDComponent> rect = MakeRect(x, y, width, height);
        EXPECT_TRUE(model->AppendChild(rect.Get()));
        return rect.Get();
    }

    static CDModel::Collection Of(std::initializer_list<CDComponent*> components)
    {
        CDModel::Collection collection;
        for (CDComponent* component : components)
            collection.Add(component);
        return collection;
    }

    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<CDModel> model { new CDModel };
    RecordingObserver observer;
};

} // namespace modeltest
