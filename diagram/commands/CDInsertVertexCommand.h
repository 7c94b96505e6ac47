#pragma once

#include "diagram/core/CDCommand.h"

#include <QPoint>

// Inserts a vertex at an index of each component, at a point on the drawing; undone by
// deleting the vertex at that index. UI thread only.
class CDInsertVertexCommand : public CDCommand
{
public:
    explicit CDInsertVertexCommand(Common::CMvcModel* model);

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;

    void SetVertex(int index, QPoint point);
    [[nodiscard]] int GetIndex() const { return m_index; }
    [[nodiscard]] QPoint GetPoint() const { return m_point; }

private:
    int m_index = 0;
    QPoint m_point;
};
