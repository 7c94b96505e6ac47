#include "platform/Message.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::registerMessage;

TEST(MessageTest, SameNameGivesSameIdInAnyCase)
{
    const auto id = registerMessage(QStringLiteral("5D3C1A2B-0000-4000-8000-000000000001"));
    EXPECT_GE(id, platform::kFirstRegisteredMessage);
    EXPECT_EQ(registerMessage(QStringLiteral("5d3c1a2b-0000-4000-8000-000000000001")), id);
    EXPECT_NE(registerMessage(QStringLiteral("5D3C1A2B-0000-4000-8000-000000000002")), id);
    EXPECT_EQ(platform::registeredMessageName(id), QStringLiteral("5D3C1A2B-0000-4000-8000-000000000001"));
}

TEST(MessageTest, EmptyOrUnknownNamesFailCleanly)
{
    EXPECT_EQ(registerMessage(QString()), 0u);
    EXPECT_TRUE(platform::registeredMessageName(0).isEmpty());
    EXPECT_TRUE(platform::registeredMessageName(0xFFFF).isEmpty());
}

TEST(MessageTest, ConcurrentRegistrationAgreesOnOneId)
{
    std::vector<platform::MessageId> ids(8);
    std::vector<std::thread> threads;
    for (auto& id : ids)
        threads.emplace_back([&id] { id = registerMessage(QStringLiteral("concurrent-registration")); });
    for (auto& thread : threads)
        thread.join();
    for (const auto id : ids)
        EXPECT_EQ(id, ids.front());
}
