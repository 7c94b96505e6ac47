#pragma once

#include "diagram/core/CMvcModel.h"

namespace Common {

// The base of undoable commands. A command is owned, never shared: whoever holds it
// deletes it (the transaction model once it has logged it), so its count facet does not
// count. It answers only IMessage: observers receive commands as update hints.
// UI thread only.
class CMvcCommand : public CNoRefCountImpl<IMessage>
{
public:
    CMvcCommand() = default;
    ~CMvcCommand() override = default;
    CMvcCommand(const CMvcCommand&) = delete;
    CMvcCommand& operator=(const CMvcCommand&) = delete;

    bool QueryGuid(const Guid& id, void** facet) override;

    // Non-zero flags mark the command undoable.
    [[nodiscard]] int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }

    // Applies the change; false when it could not.
    virtual bool Execute() { return true; }
    // Takes the change back.
    virtual bool Unexecute() { return true; }

private:
    int m_flags = 0;
};

} // namespace Common
