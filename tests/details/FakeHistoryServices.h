#pragma once

#include "details/HistoryList.h"
#include "details/HistoryServices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <map>

// A clock that moves only when told, files that exist only here, and timers that fire as
// the clock passes them.
class FakeHistoryServices : public HistoryServices
{
public:
    explicit FakeHistoryServices(QDateTime now)
        : m_now(std::move(now))
    { }

    void Attach(HistoryList* list) { m_list = list; }

    QDateTime CurrentTime() const override { return m_now; }

    std::optional<CPathSpec> ReadFileStatus(const QString& path) const override
    {
        const auto found = m_files.constFind(path);
        if (found == m_files.constEnd())
            return std::nullopt;
        CPathSpec spec(path);
        spec.SetStatus(found->toSecsSinceEpoch(), found->toSecsSinceEpoch(), 1, 0100644);
        return spec;
    }

    void SetTimer(int id, int interval) override { m_timers[id] = { interval, m_elapsed + interval }; }
    void KillTimer(int id) override { m_timers.erase(id); }
    void WatchFolder(const QString& folder) override { m_watched.append(folder); }

    // A file created at `created` (local time).
    void AddFile(const QString& path, const QDateTime& created) { m_files[path] = created; }
    void RemoveFile(const QString& path) { m_files.remove(path); }
    void RenameFile(const QString& from, const QString& to) { m_files[to] = m_files.take(from); }

    // Moves the clock on, firing each timer whenever its time comes, earliest first.
    void Advance(qint64 msecs)
    {
        const qint64 end = m_elapsed + msecs;
        for (;;) {
            auto next = m_timers.end();
            for (auto timer = m_timers.begin(); timer != m_timers.end(); ++timer) {
                if (timer->second.due <= end && (next == m_timers.end() || timer->second.due < next->second.due))
                    next = timer;
            }
            if (next == m_timers.end())
                break;
            const int id = next->first;
            m_now = m_now.addMSecs(next->second.due - m_elapsed);
            m_elapsed = next->second.due;
            next->second.due += next->second.interval; // repeats until killed
            ++m_fired[id];
            if (m_list)
                m_list->OnTimer(id);
        }
        m_now = m_now.addMSecs(end - m_elapsed);
        m_elapsed = end;
    }

    // Moves the clock without running the timers, as while the machine sleeps.
    void Jump(qint64 msecs) { m_now = m_now.addMSecs(msecs); }

    [[nodiscard]] bool IsArmed(int id) const { return m_timers.count(id) != 0; }
    [[nodiscard]] int IntervalOf(int id) const { return IsArmed(id) ? m_timers.at(id).interval : 0; }
    [[nodiscard]] int TimesFired(int id) const { return m_fired.value(id); }
    [[nodiscard]] const QStringList& Watched() const { return m_watched; }

private:
    struct Timer
    {
        int interval = 0;
        qint64 due = 0;
    };

    QDateTime m_now;
    qint64 m_elapsed = 0;
    QMap<QString, QDateTime> m_files;
    std::map<int, Timer> m_timers;
    QMap<int, int> m_fired;
    QStringList m_watched;
    HistoryList* m_list = nullptr;
};
