#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace platform {

// Tells the program that the desktop session is ending: a termination signal (SIGTERM,
// SIGHUP) or the session manager's request to save. The signal handler only wakes the
// event loop; endRequested is emitted on the UI thread. One at a time; the signals get
// their previous handling back when it goes away. UI thread only.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // False when the signals could not be caught (another instance catches them, or
    // the wake-up pipe could not be made).
    [[nodiscard]] bool isCatchingSignals() const { return m_notifier != nullptr; }

signals:
    void endRequested();

private:
    void OnSignalled();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace platform
