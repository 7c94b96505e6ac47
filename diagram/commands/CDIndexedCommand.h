#pragma once

#include "diagram/model/CDModel.h"

#include "diagram/core/CDCommand.h"

#include <unordered_map>

// The base of the commands that change the drawing's tree: it remembers where each of
// their top-level components stood in z-order. UI thread only.
class CDIndexedCommand : public CDCommand
{
public:
    using Indices = std::unordered_map<CDComponent*, int>;

    explicit CDIndexedCommand(Common::CMvcModel* model);

    // Stores the z-order index of each component that is a top-level one, replacing an
    // index stored before; the others get no entry.
    void SaveIndices(const CDModel::Collection& components);
    [[nodiscard]] const Indices& GetIndices() const { return m_indices; }
    void SetIndex(CDComponent* component, int index) { m_indices[component] = index; }
    void ClearIndices() { m_indices.clear(); }

protected:
    // The saved index, or -1.
    [[nodiscard]] int SavedIndex(CDComponent* component) const;

private:
    Indices m_indices;
};
