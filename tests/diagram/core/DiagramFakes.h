#pragma once

#include "diagram/core/CDCommand.h"
#include "diagram/core/CMvcVisualComponent.h"

#include <set>
#include <stdexcept>

namespace diagramtest {

// Names of the fakes that have been destroyed, so tests can tell who died when.
using DeathLog = std::set<int>;

// A component with a count of its own, as shared diagram components have: the last
// release deletes it and notes its id in the log.
class CountedComponent : public Common::CMvcVisualComponent
{
public:
    CountedComponent(int id, DeathLog& log)
        : m_id(id)
        , m_log(log)
    { }
    ~CountedComponent() override { m_log.insert(m_id); }

    int AddRef() override { return ++m_count; }
    int Release() override
    {
        const int count = --m_count;
        if (count == 0)
            delete this;
        return count;
    }
    [[nodiscard]] int Count() const { return m_count; }

private:
    int m_id;
    DeathLog& m_log;
    int m_count = 0;
};

// What a scripted command's Execute or Unexecute does when it is called.
enum class Outcome { Succeeds, Fails, Throws };

// A command that records what was done to it. Execute succeeds unless told otherwise;
// tests may change either outcome at any time.
class ScriptedCommand : public CDCommand
{
public:
    ScriptedCommand(int id, DeathLog& log, bool undoable = true, bool executes = true)
        : CDCommand(nullptr)
        , executeOutcome(executes ? Outcome::Succeeds : Outcome::Fails)
        , m_id(id)
        , m_log(log)
    {
        SetFlags(undoable ? 1 : 0);
    }
    ~ScriptedCommand() override { m_log.insert(m_id); }

    int GetTypeId() const override { return m_id; }
    bool Execute() override
    {
        ++executed;
        return run(executeOutcome);
    }
    bool Unexecute() override
    {
        ++unexecuted;
        return run(unexecuteOutcome);
    }

    int executed = 0;
    int unexecuted = 0;
    Outcome executeOutcome;
    Outcome unexecuteOutcome = Outcome::Succeeds;

private:
    static bool run(Outcome outcome)
    {
        if (outcome == Outcome::Throws)
            throw std::runtime_error("scripted failure");
        return outcome == Outcome::Succeeds;
    }

    int m_id;
    DeathLog& m_log;
};

} // namespace diagramtest
