#include "tests/details/update/LocalHttpsServer.h"

#include <openssl/ssl.h>

#include <csignal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace updatetest {
namespace {

bool WriteAll(SSL* ssl, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const int n = SSL_write(ssl, bytes.constData() + done, int(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray ReasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpsServer::LocalHttpsServer(const TestPki& pki)
{
    // A client that hangs up mid-reply must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    m_context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(m_context, pki.serverCert.get());
    SSL_CTX_use_PrivateKey(m_context, pki.serverKey.get());

    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 8) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_listener >= 0)
            ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LocalHttpsServer::~LocalHttpsServer()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_released.notify_all();
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
    SSL_CTX_free(m_context);
}

QString LocalHttpsServer::Origin() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

void LocalHttpsServer::SetReply(const QString& path, const Reply& reply)
{
    const std::lock_guard lock(m_lock);
    m_replies[path] = reply;
}

QStringList LocalHttpsServer::Requests() const
{
    const std::lock_guard lock(m_lock);
    return m_requests;
}

void LocalHttpsServer::Release()
{
    {
        const std::lock_guard lock(m_lock);
        m_release = true;
    }
    m_released.notify_all();
}

void LocalHttpsServer::Serve()
{
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            const std::lock_guard lock(m_lock);
            if (m_stopping)
                return;
            continue;
        }
        Answer(socket);
        ::close(socket);
    }
}

void LocalHttpsServer::Answer(int socket)
{
    SSL* ssl = SSL_new(m_context);
    SSL_set_fd(ssl, socket);
    if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        return;
    }
    QByteArray request;
    char chunk[1024];
    while (!request.contains("\r\n\r\n") && request.size() < 65536) {
        const int n = SSL_read(ssl, chunk, sizeof chunk);
        if (n <= 0)
            break;
        request.append(chunk, n);
    }
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() >= 2 ? QString::fromLatin1(words.at(1)) : QString();

    Reply reply;
    {
        const std::lock_guard lock(m_lock);
        m_requests.append(path);
        const auto found = m_replies.find(path);
        reply = found != m_replies.end() ? found->second : Reply { 404, "missing" };
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonOf(reply.status) + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    head += "\r\n";
    bool sent = WriteAll(ssl, head);
    if (sent && reply.stallAfter >= 0) {
        sent = WriteAll(ssl, reply.body.left(reply.stallAfter));
        std::unique_lock lock(m_lock);
        m_released.wait(lock, [this] { return m_release || m_stopping; });
        sent = sent && !m_stopping;
        if (sent)
            sent = WriteAll(ssl, reply.body.mid(reply.stallAfter));
    } else if (sent) {
        sent = WriteAll(ssl, reply.body);
    }
    if (sent)
        SSL_shutdown(ssl);
    SSL_free(ssl);
}

} // namespace updatetest
