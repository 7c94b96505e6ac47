#pragma once

#include "tests/details/update/TestCrypto.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

namespace updatetest {

// What the server answers for one path.
struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray location; // sent as Location for a redirect
    qsizetype stallAfter = -1; // send this many body bytes, then wait for Release()
};

// An HTTPS server on 127.0.0.1 with a certificate of the test authority, on a thread
// of its own. One connection at a time; every reply closes its connection.
class LocalHttpsServer
{
public:
    explicit LocalHttpsServer(const TestPki& pki);
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    [[nodiscard]] bool IsListening() const { return m_listener >= 0; }
    // "https://127.0.0.1:<port>".
    [[nodiscard]] QString Origin() const;
    [[nodiscard]] int Port() const { return m_port; }

    void SetReply(const QString& path, const Reply& reply);
    // The paths asked for so far.
    [[nodiscard]] QStringList Requests() const;
    // Lets a stalled reply go on.
    void Release();

private:
    void Serve();
    void Answer(int socket);

    SSL_CTX* m_context = nullptr;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_lock; // guards everything below
    std::condition_variable m_released;
    std::map<QString, Reply> m_replies;
    QStringList m_requests;
    bool m_release = false;
    bool m_stopping = false;
};

} // namespace updatetest
