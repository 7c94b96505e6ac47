#pragma once

#include "diagram/model/CDModel.h"

#include "diagram/core/CDCommand.h"
#include "diagram/core/SmartPtr.h"

#include <memory>
#include <vector>

class CDComponent;
class CDComponentPosition;

// What moving a vertex and moving a control handle share: an index and an offset, undone
// by the opposite offset at the same index, after which a component that did not come
// back exactly (an orthogonal drag may merge a vertex with its neighbour, a handle drag
// on a transformed shape rounds) gets its vertices, handles and transform from before the
// last Execute. UI thread only.
class VertexOffsetCommand : public CDCommand
{
public:
    using CDCommand::CDCommand;
    ~VertexOffsetCommand() override;

    bool Execute() override;
    bool Unexecute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    void GetComponents(ComponentArray& out) const override;

    void SetIndex(int index) { m_index = index; }
    void SetOffset(int dx, int dy);
    [[nodiscard]] int GetIndex() const { return m_index; }
    [[nodiscard]] int GetDx() const { return m_dx; }
    [[nodiscard]] int GetDy() const { return m_dy; }

protected:
    virtual void Apply(CDModel& drawing, const CDModel::Collection& components) const = 0;
    // A new command of the same kind with the index; no offset and no components.
    [[nodiscard]] virtual std::unique_ptr<VertexOffsetCommand> MakeEmpty() const = 0;

private:
    struct Before
    {
        SmartPtr<CDComponent> component;
        std::unique_ptr<CDComponentPosition> position;
    };

    int m_index = 0;
    int m_dx = 0;
    int m_dy = 0;
    std::vector<Before> m_before;
};

// Moves the vertex at an index of each component by an offset. UI thread only.
class CDMoveVertexCommand : public VertexOffsetCommand
{
public:
    explicit CDMoveVertexCommand(Common::CMvcModel* model);
    [[nodiscard]] int GetTypeId() const override;

protected:
    void Apply(CDModel& drawing, const CDModel::Collection& components) const override;
    [[nodiscard]] std::unique_ptr<VertexOffsetCommand> MakeEmpty() const override;
};

// Moves the control handle at an index of each component by an offset. UI thread only.
class CDMoveCtrlHandlesCommand : public VertexOffsetCommand
{
public:
    explicit CDMoveCtrlHandlesCommand(Common::CMvcModel* model);
    [[nodiscard]] int GetTypeId() const override;

protected:
    void Apply(CDModel& drawing, const CDModel::Collection& components) const override;
    [[nodiscard]] std::unique_ptr<VertexOffsetCommand> MakeEmpty() const override;
};
