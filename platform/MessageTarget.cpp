#include "platform/MessageTarget.h"

#include "platform/SyncEvent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_map>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {
namespace detail {

// Carries queued messages into the owner thread's event loop. It lives and dies with
// its target, so Qt drops whatever is still queued for a dead target.
class MessageReceiver : public QObject
{
public:
    explicit MessageReceiver(MessageTarget* target)
        : m_target(target)
    {
    }

    bool event(QEvent* event) override;

private:
    MessageTarget* m_target;
};

} // namespace detail

namespace {

const QEvent::Type kMessageEventType = QEvent::Type(QEvent::registerEventType());

// ThreadSanitizer cannot see the ordering that Qt's event queue gives (the system Qt is
// not built for it): the post releases the event, its delivery acquires it.
void releaseToReceiver([[maybe_unused]] QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(event);
#endif
}

void acquireFromSender([[maybe_unused]] QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(event);
#endif
}

// The answer slot of a send across threads; shared by the caller and the queued event
// so either side may go first. A request is delivered only if its sender still waits:
// whichever of the delivery and the sender's cancel claims it first wins.
struct PendingAnswer
{
    enum class State { Queued, Delivering, Withdrawn };

    SyncEvent done{SyncEvent::Reset::Manual};
    std::atomic<State> state { State::Queued };
    std::atomic<SendOutcome> outcome{SendOutcome::NoWindow};
    std::atomic<LResult> result{0};

    bool claim(State by)
    {
        State expected = State::Queued;
        return state.compare_exchange_strong(expected, by);
    }

    void complete(SendOutcome how, LResult value)
    {
        result = value;
        outcome = how;
        done.set();
    }
};

class MessageEvent : public QEvent
{
public:
    MessageEvent(MessageId id, WParam wParam, LParam lParam, std::shared_ptr<PendingAnswer> answer = {})
        : QEvent(kMessageEventType)
        , m_id(id)
        , m_wParam(wParam)
        , m_lParam(lParam)
        , m_answer(std::move(answer))
    {
    }

    // A send that is never delivered (its target died first) must not leave the
    // sender waiting.
    ~MessageEvent() override
    {
        if (m_answer && !m_answer->done.isSet())
            m_answer->complete(SendOutcome::NoWindow, 0);
    }

    void deliver(MessageTarget* target)
    {
        // A send its sender gave up on is dropped: its handler would act on a caller
        // that has moved on.
        if (m_answer && !m_answer->claim(PendingAnswer::State::Delivering))
            return;
        const LResult result = target->handleMessage(m_id, m_wParam, m_lParam);
        if (m_answer)
            m_answer->complete(SendOutcome::Answered, result);
    }

private:
    MessageId m_id;
    WParam m_wParam;
    LParam m_lParam;
    std::shared_ptr<PendingAnswer> m_answer;
};

struct HandleEntry
{
    MessageTarget* target;
    detail::MessageReceiver* receiver;
    QThread* thread;
};

// Live targets by handle. The lock is held while an event is queued for a target, so
// a target cannot die between the lookup and the post.
class HandleTable
{
public:
    WindowHandle add(HandleEntry entry)
    {
        std::lock_guard lock(m_mutex);
        const auto handle = WindowHandle(++m_lastHandle);
        m_entries.emplace(handle, entry);
        return handle;
    }

    void remove(WindowHandle handle)
    {
        std::lock_guard lock(m_mutex);
        m_entries.erase(handle);
    }

    bool contains(WindowHandle handle)
    {
        std::lock_guard lock(m_mutex);
        return m_entries.contains(handle);
    }

    std::optional<HandleEntry> find(WindowHandle handle)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(handle);
        if (it == m_entries.end())
            return std::nullopt;
        return it->second;
    }

    bool post(WindowHandle handle, std::unique_ptr<MessageEvent> event)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(handle);
        if (it == m_entries.end())
            return false;
        releaseToReceiver(event.get());
        QCoreApplication::postEvent(it->second.receiver, event.release());
        return true;
    }

private:
    std::mutex m_mutex;
    quintptr m_lastHandle = 0;
    std::unordered_map<WindowHandle, HandleEntry> m_entries;
};

HandleTable& handles()
{
    static HandleTable instance;
    return instance;
}

} // namespace

bool detail::MessageReceiver::event(QEvent* event)
{
    acquireFromSender(event); // before the first look at it; a no-op for Qt's own events
    if (event->type() != kMessageEventType)
        return QObject::event(event);
    static_cast<MessageEvent*>(event)->deliver(m_target);
    return true;
}

MessageTarget::MessageTarget()
    : m_receiver(std::make_unique<detail::MessageReceiver>(this))
{
    m_handle = handles().add({this, m_receiver.get(), QThread::currentThread()});
}

MessageTarget::~MessageTarget()
{
    handles().remove(m_handle);
}

bool isWindow(WindowHandle window)
{
    return window != WindowHandle::Null && handles().contains(window);
}

bool postMessage(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == 0)
        return false;
    return handles().post(window, std::make_unique<MessageEvent>(id, wParam, lParam));
}

SendResult sendMessage(WindowHandle window, MessageId id, WParam wParam, LParam lParam, SyncEvent* cancel)
{
    const std::optional<HandleEntry> entry = handles().find(window);
    if (!entry || id == 0)
        return {};
    if (entry->thread == QThread::currentThread())
        return {SendOutcome::Answered, entry->target->handleMessage(id, wParam, lParam)};

    auto answer = std::make_shared<PendingAnswer>();
    if (!handles().post(window, std::make_unique<MessageEvent>(id, wParam, lParam, answer)))
        return {};
    if (cancel) {
        // A request still queued is withdrawn; one whose handler already runs cannot
        // be, and the caller returns at once all the same.
        if (SyncEvent::waitAny({ &answer->done, cancel }) == 1u
            && (answer->claim(PendingAnswer::State::Withdrawn) || !answer->done.isSet()))
            return {SendOutcome::Cancelled, 0};
    } else {
        answer->done.wait();
    }
    return {answer->outcome.load(), answer->result.load()};
}

} // namespace platform
