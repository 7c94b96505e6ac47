#include "app/watch/SharedInotify.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// How long the thread waits for the second half of a rename that a read split off.
constexpr int kRenamePairWaitMs = 20;

} // namespace

SharedInotify& SharedInotify::Instance()
{
    static SharedInotify instance;
    return instance;
}

bool SharedInotify::Start()
{
    if (m_running)
        return true;
    Close(); // after the thread ended by itself on an error
    m_inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotifyFd >= 0)
        m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd >= 0) {
        m_quit = false;
        m_running = true;
        try {
            m_thread = std::thread(&SharedInotify::Run, this);
            return true;
        } catch (const std::system_error& error) {
            m_running = false;
            errno = error.code().value();
        }
    }
    const int error = errno;
    Close();
    errno = error;
    return false;
}

void SharedInotify::Close()
{
    if (m_thread.joinable()) {
        m_quit = true;
        const quint64 one = 1;
        (void)!::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    // Closing the descriptor removes the watches left to it.
    for (int* fd : { &m_inotifyFd, &m_wakeFd }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void SharedInotify::StopIfIdle()
{
    {
        std::lock_guard lock(m_tableLock);
        if (!m_subscriptions.empty())
            return;
    }
    Close();
}

int SharedInotify::Watch(Client* client, const QByteArray& path, quint32 mask)
{
    // The kernel takes IN_MASK_ADD alone as a mask: a watch of nothing fails as it would.
    if (mask == 0) {
        errno = EINVAL;
        return -1;
    }
    std::lock_guard life(m_lifeLock);
    if (!Start())
        return -1;
    // Added to what the folder's watch already reports for other clients.
    const int wd = inotify_add_watch(m_inotifyFd, path.constData(), mask | IN_MASK_ADD);
    if (wd < 0) {
        const int error = errno;
        StopIfIdle();
        errno = error;
        return -1;
    }
    std::lock_guard lock(m_tableLock);
    const bool known = std::any_of(m_subscriptions.begin(), m_subscriptions.end(),
        [&](const Subscription& subscription) { return subscription.client == client && subscription.wd == wd; });
    if (!known)
        m_subscriptions.push_back({ client, wd });
    return wd;
}

bool SharedInotify::DropWatch(Client* client, int wd)
{
    const auto end = std::remove_if(m_subscriptions.begin(), m_subscriptions.end(),
        [&](const Subscription& subscription) { return subscription.client == client && subscription.wd == wd; });
    if (end == m_subscriptions.end())
        return false;
    m_subscriptions.erase(end, m_subscriptions.end());
    return std::none_of(m_subscriptions.begin(), m_subscriptions.end(),
        [&](const Subscription& subscription) { return subscription.wd == wd; });
}

void SharedInotify::Unwatch(Client* client, int wd)
{
    std::lock_guard life(m_lifeLock);
    {
        std::lock_guard lock(m_tableLock);
        // The kernel releases its mark in the background: nothing waits here.
        if (DropWatch(client, wd) && m_inotifyFd >= 0)
            (void)inotify_rm_watch(m_inotifyFd, wd);
    }
    StopIfIdle();
}

void SharedInotify::Leave(Client* client)
{
    std::lock_guard life(m_lifeLock);
    {
        // A batch being told to the client ends first.
        std::lock_guard deliver(m_deliverLock);
        std::lock_guard lock(m_tableLock);
        std::vector<int> wds;
        for (const Subscription& subscription : m_subscriptions)
            if (subscription.client == client)
                wds.push_back(subscription.wd);
        for (const int wd : wds)
            if (DropWatch(client, wd) && m_inotifyFd >= 0)
                (void)inotify_rm_watch(m_inotifyFd, wd);
    }
    StopIfIdle();
}

void SharedInotify::Run()
{
    pollfd fds[2] = { { m_inotifyFd, POLLIN, 0 }, { m_wakeFd, POLLIN, 0 } };
    int error = 0;
    while (!m_quit) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (fds[1].revents != 0) {
            quint64 count = 0;
            (void)!::read(m_wakeFd, &count, sizeof count);
            continue;
        }
        if (fds[0].revents & (POLLERR | POLLNVAL)) {
            error = EBADF;
            break;
        }
        std::vector<Event> events;
        ReadBatch(events);
        if (!events.empty())
            Deliver(events);
    }
    if (error != 0) {
        std::lock_guard deliver(m_deliverLock);
        std::vector<Subscription> lost;
        {
            std::lock_guard lock(m_tableLock);
            lost.swap(m_subscriptions);
        }
        std::vector<Client*> told;
        for (const Subscription& subscription : lost) {
            if (std::find(told.begin(), told.end(), subscription.client) != told.end())
                continue;
            told.push_back(subscription.client);
            subscription.client->OnStopped(error);
        }
    }
    m_running = false;
}

void SharedInotify::Deliver(const std::vector<Event>& events)
{
    // Held while clients are told: a client that leaves waits for the batch to end.
    std::lock_guard deliver(m_deliverLock);
    std::vector<Client*> clients;
    {
        std::lock_guard lock(m_tableLock);
        for (const Subscription& subscription : m_subscriptions)
            if (std::find(clients.begin(), clients.end(), subscription.client) == clients.end())
                clients.push_back(subscription.client);
        // Watches the kernel dropped (their folder went away), or whose path no longer
        // names their folder; their clients still hear why.
        for (const Event& event : events) {
            if (!(event.mask & (IN_IGNORED | IN_MOVE_SELF)))
                continue;
            if (event.mask & IN_MOVE_SELF)
                (void)inotify_rm_watch(m_inotifyFd, event.wd);
            std::erase_if(
                m_subscriptions, [&](const Subscription& subscription) { return subscription.wd == event.wd; });
        }
    }
    for (Client* client : clients)
        client->OnEvents(events);
}

void SharedInotify::ReadBatch(std::vector<Event>& events)
{
    std::vector<quint32> unpairedCookies;
    bool waitedForPair = false;
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(m_inotifyFd, buffer, sizeof buffer);
        if (length <= 0) {
            if (length < 0 && errno == EINTR)
                continue;
            // Nothing queued now; the second half of a rename may still be coming.
            if (!unpairedCookies.empty() && !waitedForPair) {
                waitedForPair = true;
                pollfd fd { m_inotifyFd, POLLIN, 0 };
                if (::poll(&fd, 1, kRenamePairWaitMs) > 0)
                    continue;
            }
            return;
        }
        for (ssize_t offset = 0; offset < length;) {
            const auto* raw = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += ssize_t(sizeof(inotify_event) + raw->len);
            Event event;
            event.wd = raw->wd;
            event.mask = raw->mask;
            event.cookie = raw->cookie;
            if (raw->len > 0)
                event.name = QByteArray(raw->name);
            if (event.mask & IN_MOVED_FROM)
                unpairedCookies.push_back(event.cookie);
            else if (event.mask & IN_MOVED_TO)
                std::erase(unpairedCookies, event.cookie);
            events.push_back(std::move(event));
        }
    }
}
