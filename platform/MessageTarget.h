#pragma once

#include "platform/Message.h"

#include <memory>

class QThread;

namespace platform {

class SyncEvent;

// Names a live message target. Handles are never reused, so a handle kept after its
// window is gone fails cleanly instead of reaching another window.
enum class WindowHandle : quintptr { Null = 0 };

namespace detail {
class MessageReceiver;
}

// Base of every object that receives messages (windows of the program, the capture
// engine, test windows). Messages are delivered on the thread that created the
// object, through that thread's event loop. A subclass that posts to itself from its
// own destructor gets nothing: the handle dies with the base.
class MessageTarget
{
public:
    MessageTarget();
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    [[nodiscard]] WindowHandle handle() const { return m_handle; }

    // One message, on the owner thread. The result answers a send; posts ignore it.
    virtual LResult handleMessage(MessageId id, WParam wParam, LParam lParam) = 0;

private:
    WindowHandle m_handle;
    std::unique_ptr<detail::MessageReceiver> m_receiver;
};

// True while the handle names a live target.
[[nodiscard]] bool isWindow(WindowHandle window);

// Queues a message for the target's thread. Messages posted from one thread arrive in
// the order they were posted. False when the handle is dead or the id is 0.
[[nodiscard]] bool postMessage(WindowHandle window, MessageId id, WParam wParam = 0, LParam lParam = 0);

enum class SendOutcome { Answered, Cancelled, NoWindow };

struct SendResult
{
    SendOutcome outcome = SendOutcome::NoWindow;
    LResult result = 0;
};

// Delivers a message and waits for its answer. On the target's own thread the target
// is called directly. From another thread the target's thread answers it from its
// event loop; the caller blocks until then, until the target dies (NoWindow), or until
// `cancel` is signalled (Cancelled, at once). A cancelled request that still waits in
// the queue is never delivered; only one whose handler is already running goes on.
// Never call it while holding a lock that the target's thread may take.
[[nodiscard]] SendResult sendMessage(WindowHandle window, MessageId id, WParam wParam = 0, LParam lParam = 0,
                                     SyncEvent* cancel = nullptr);

} // namespace platform
