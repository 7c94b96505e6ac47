#pragma once

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// The process's one inotify instance, which every directory watcher shares: one
// descriptor and one thread, opened with the first watch and closed once no watch is
// left. Closing an instance that held watches makes the closing thread wait for the
// kernel's grace period, and a program with a watcher per window would pay it once for
// each at its exit. Watch and Leave belong to one controlling thread at a time.
class SharedInotify
{
public:
    struct Event
    {
        int wd = -1;
        quint32 mask = 0;
        quint32 cookie = 0;
        QByteArray name;
    };

    // Told on the shared thread, one batch at a time, of every event; a batch holds
    // both halves of a rename whenever they came within a short wait of each other.
    class Client
    {
    public:
        virtual ~Client() = default;
        virtual void OnEvents(const std::vector<Event>& events) = 0;
        // The thread stopped on an error; the client's watches are gone.
        virtual void OnStopped(int error) = 0;
    };

    static SharedInotify& Instance();

    // Watches a folder for `client` with the events of `mask` joined to those that
    // other clients asked of the same folder; the watch descriptor, or -1 with errno set.
    int Watch(Client* client, const QByteArray& path, quint32 mask);
    // Drops the client's watch, the kernel's when no other client has it.
    void Unwatch(Client* client, int wd);
    // Drops every watch of the client. Once it returns, no call to the client is
    // running or will come.
    void Leave(Client* client);

private:
    struct Subscription
    {
        Client* client;
        int wd;
    };

    SharedInotify() = default;
    bool Start();
    void StopIfIdle();
    void Close();
    void Run();
    void ReadBatch(std::vector<Event>& events);
    void Deliver(const std::vector<Event>& events);
    // Drops the client's subscription to a watch; true when no client has it any more.
    bool DropWatch(Client* client, int wd);

    std::mutex m_lifeLock; // opening and closing; taken first
    std::mutex m_deliverLock; // held while clients are told
    std::mutex m_tableLock; // the subscriptions; never held while calling out
    std::vector<Subscription> m_subscriptions;
    std::thread m_thread;
    std::atomic<bool> m_quit { false };
    std::atomic<bool> m_running { false };
    int m_inotifyFd = -1;
    int m_wakeFd = -1; // eventfd: wakes the thread to stop
};
