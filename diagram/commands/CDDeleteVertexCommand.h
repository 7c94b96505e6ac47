#pragma once

#include "diagram/core/CDCommand.h"

#include <QPoint>

#include <unordered_map>

class CDComponent;

// Deletes the vertex at an index of each component; undo inserts each component's own
// deleted vertex back at that index. UI thread only.
class CDDeleteVertexCommand : public CDCommand
{
public:
    explicit CDDeleteVertexCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    void GetComponents(ComponentArray& out) const override;

    void SetIndex(int index) { m_index = index; }
    [[nodiscard]] int GetIndex() const { return m_index; }

private:
    int m_index = 0;
    std::unordered_map<const CDComponent*, QPoint> m_oldVertices;
};
