#include "platform/MessageTarget.h"

#include "platform/SyncEvent.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

using namespace platform;
using namespace std::chrono_literals;

namespace {

const MessageId kPing = registerMessage(QStringLiteral("test-ping"));

// Records every message with the thread it arrived on; answers a send with wParam + 1.
class RecordingTarget : public MessageTarget
{
public:
    struct Received
    {
        MessageId id;
        WParam wParam;
        LParam lParam;
        QThread* thread;
    };

    LResult handleMessage(MessageId id, WParam wParam, LParam lParam) override
    {
        m_received.push_back({id, wParam, lParam, QThread::currentThread()});
        return LResult(wParam + 1);
    }

    std::vector<Received> m_received;
};

} // namespace

TEST(MessageTargetTest, PostsFromSeveralThreadsArriveOnTheOwnerThreadInOrder)
{
    RecordingTarget target;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                EXPECT_TRUE(postMessage(target.handle(), kPing, WParam(i), LParam(t)));
        });
    }
    for (auto& worker : workers)
        worker.join();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return target.m_received.size() == kThreads * kPerThread; }));

    std::map<LParam, WParam> nextPerThread;
    for (const auto& message : target.m_received) {
        EXPECT_EQ(message.thread, QThread::currentThread());
        EXPECT_EQ(message.wParam, nextPerThread[message.lParam]++) << "thread " << message.lParam;
    }
}

TEST(MessageTargetTest, SendOnTheOwnThreadIsADirectCall)
{
    RecordingTarget target;
    const SendResult result = sendMessage(target.handle(), kPing, 41);
    EXPECT_EQ(result.outcome, SendOutcome::Answered);
    EXPECT_EQ(result.result, 42);
    EXPECT_EQ(target.m_received.size(), 1u);
}

TEST(MessageTargetTest, SendFromAWorkerIsAnsweredByTheOwnerThread)
{
    RecordingTarget target;
    SendResult result;
    std::atomic<bool> finished = false;
    std::thread worker([&] {
        result = sendMessage(target.handle(), kPing, 7);
        finished = true;
    });
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return finished.load(); }));
    worker.join();
    EXPECT_EQ(result.outcome, SendOutcome::Answered);
    EXPECT_EQ(result.result, 8);
    ASSERT_EQ(target.m_received.size(), 1u);
    EXPECT_EQ(target.m_received.front().thread, QThread::currentThread());
}

TEST(MessageTargetTest, CancelledSendReturnsAtOnceAndIsNeverDelivered)
{
    // The owner thread does not run its loop until the sender has returned, so only the
    // cancel can end the wait, and the request is still queued when it does.
    struct Case
    {
        const char* name;
        bool cancelBeforeSending;
    };
    for (const Case c : { Case { "cancelled before the send", true }, Case { "cancelled while it waits", false } }) {
        SCOPED_TRACE(c.name);
        RecordingTarget target;
        SyncEvent cancel;
        if (c.cancelBeforeSending)
            cancel.set();
        std::atomic<bool> sending = false;
        SendResult result { SendOutcome::Answered, 99 };
        std::thread sender([&] {
            sending = true;
            result = sendMessage(target.handle(), kPing, 1, 0, &cancel);
        });
        while (!sending)
            std::this_thread::yield();
        cancel.set();
        sender.join();
        EXPECT_EQ(result.outcome, SendOutcome::Cancelled);
        EXPECT_EQ(result.result, 0);

        // A message posted after it arrives; the withdrawn request, queued before it, never does.
        ASSERT_TRUE(postMessage(target.handle(), kPing, 100));
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return !target.m_received.empty(); }));
        ASSERT_EQ(target.m_received.size(), 1u);
        EXPECT_EQ(target.m_received.front().wParam, 100u);
    }
}

TEST(MessageTargetTest, SendToATargetThatDiesWhilePendingReturnsNoWindow)
{
    auto target = std::make_unique<RecordingTarget>();
    const WindowHandle handle = target->handle();
    SendResult result{SendOutcome::Answered, 99};
    std::atomic<bool> posted = false;
    std::thread worker([&] {
        posted = true;
        result = sendMessage(handle, kPing, 1);
    });
    while (!posted)
        std::this_thread::yield();
    std::this_thread::sleep_for(20ms); // let the request reach the queue
    target.reset();
    worker.join();
    EXPECT_EQ(result.outcome, SendOutcome::NoWindow);
}

TEST(MessageTargetTest, DeadHandlesFailCleanly)
{
    WindowHandle handle;
    {
        RecordingTarget target;
        handle = target.handle();
        EXPECT_TRUE(isWindow(handle));
        EXPECT_TRUE(postMessage(handle, kPing));
    }
    EXPECT_FALSE(isWindow(handle));
    EXPECT_FALSE(postMessage(handle, kPing));
    EXPECT_EQ(sendMessage(handle, kPing).outcome, SendOutcome::NoWindow);
    EXPECT_FALSE(postMessage(WindowHandle::Null, kPing));
    // The message queued before the target died is dropped with it.
    QCoreApplication::processEvents();

    RecordingTarget live;
    EXPECT_FALSE(postMessage(live.handle(), 0)); // no message id
    EXPECT_NE(live.handle(), handle);           // handles are not reused
}
