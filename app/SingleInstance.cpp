#include "app/SingleInstance.h"

#include "app/MainWndClassName.h"

#include <QSocketNotifier>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr int kConnectTimeoutMs = 3000;
constexpr int kWriteTimeoutMs = 10000;
// The resident answers from its event loop, which a capture or a dialog may hold up.
constexpr int kAnswerTimeoutMs = 10000;
// A few bytes into an empty socket: only a peer that stopped reading keeps them waiting.
constexpr int kReplyWriteTimeoutMs = 1000;
constexpr qsizetype kLengthBytes = 4;

} // namespace

struct SingleInstance::Peer
{
    platform::runtime::LocalStream stream;
    QByteArray received;
    QSocketNotifier* notifier = nullptr;

    ~Peer()
    {
        // Possibly inside its own signal: silenced now, deleted later (or with the instance).
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
};

SingleInstance::SingleInstance(QString folder, quint32 ownUserId)
    : m_folder(std::move(folder))
    , m_ownUserId(ownUserId)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPath() const
{
    return m_folder + u'/' + MAIN_WND_CLASS_NAME;
}

QString SingleInstance::LockPath() const
{
    return SocketPath() + QStringLiteral(".lock");
}

SingleInstance::Role SingleInstance::Acquire()
{
    if (m_folder.isEmpty())
        return Role::Alone;
    switch (m_lock.TryLock(LockPath())) {
    case platform::runtime::FileLock::Outcome::Locked:
        return Role::Resident;
    case platform::runtime::FileLock::Outcome::HeldElsewhere:
        return Role::Second;
    case platform::runtime::FileLock::Outcome::Failed:
        break;
    }
    return Role::Alone;
}

bool SingleInstance::Listen(Receiver receiver)
{
    if (!m_lock.IsLocked() || m_listener)
        return false;
    m_receiver = std::move(receiver);
    // Holding the lock, any socket left there belongs to an instance that died.
    m_listener = new platform::runtime::LocalListener(this);
    connect(m_listener, &platform::runtime::LocalListener::PeersWaiting, this, &SingleInstance::OnPeersWaiting);
    return m_listener->Listen(SocketPath());
}

void SingleInstance::OnPeersWaiting()
{
    for (platform::runtime::LocalStream stream = m_listener->Accept(); stream.IsOpen();
         stream = m_listener->Accept()) {
        if (!platform::runtime::isSameUser(platform::runtime::peerUserId(stream.Descriptor()), m_ownUserId))
            continue; // closed unread as it goes
        auto peer = std::make_unique<Peer>();
        peer->notifier = new QSocketNotifier(stream.Descriptor(), QSocketNotifier::Read, this);
        peer->stream = std::move(stream);
        Peer* const raw = peer.get();
        connect(peer->notifier, &QSocketNotifier::activated, this, [this, raw] { OnPeerReadable(raw); });
        m_peers.push_back(std::move(peer));
        OnPeerReadable(raw);
    }
}

void SingleInstance::OnPeerReadable(Peer* peer)
{
    const auto found = std::find_if(m_peers.begin(), m_peers.end(), [peer](const auto& p) { return p.get() == peer; });
    if (found == m_peers.end())
        return;
    const bool open = peer->stream.ReadArrived(peer->received);
    // Out of the list before the receiver runs: it may process events that reach here again.
    const auto take = [this, found] {
        std::unique_ptr<Peer> taken = std::move(*found);
        taken->notifier->setEnabled(false);
        m_peers.erase(found);
        return taken;
    };
    if (peer->received.size() >= kLengthBytes) {
        const quint32 length = qFromLittleEndian<quint32>(peer->received.constData());
        if (length > kMaxTextBytes) {
            Answer(std::move(take()->stream), Reception::Refused, 0);
            return;
        }
        if (peer->received.size() >= kLengthBytes + qsizetype(length)) {
            const std::unique_ptr<Peer> taken = take();
            const QStringList words
                = SplitCommandLineWords(QString::fromUtf8(taken->received.mid(kLengthBytes, qsizetype(length))));
            const ReplyId reply = ++m_lastReply;
            const bool fits = FitsCommandLineText(words) && m_receiver;
            const Reception reception = fits ? m_receiver(words, reply) : Reception::Refused;
            Answer(std::move(taken->stream), reception, reply);
            return;
        }
    }
    if (!open)
        take(); // gone before it said all
}

void SingleInstance::Answer(platform::runtime::LocalStream stream, Reception reception, ReplyId reply)
{
    char answer = kRefused;
    switch (reception) {
    case Reception::Taken:
        answer = kTaken;
        break;
    case Reception::TakenOutcomeFollows:
        stream.WriteAll(QByteArray(1, kOutcomeFollows), kReplyWriteTimeoutMs);
        m_waitingForOutcome.insert_or_assign(reply, std::move(stream));
        return;
    case Reception::Refused:
        answer = kRefused;
        break;
    case Reception::Ending:
        answer = kEnding;
        break;
    }
    // Now, not from the event loop, which acting on the command line holds up; the
    // stream closes as it goes.
    stream.WriteAll(QByteArray(1, answer), kReplyWriteTimeoutMs);
}

void SingleInstance::ReportOutcome(ReplyId reply, const Outcome& outcome)
{
    auto waiting = m_waitingForOutcome.extract(reply);
    if (waiting.empty())
        return;
    // A sender that went away fails the write, which is all it needs.
    waiting.mapped().WriteAll(QByteArray(1, char(outcome.kind)) + EncodeText(outcome.text), kReplyWriteTimeoutMs);
}

QByteArray SingleInstance::EncodeText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes(kLengthBytes, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(utf8.size()), bytes.data());
    return bytes + utf8;
}

QByteArray SingleInstance::EncodeWords(const QStringList& words)
{
    return EncodeText(JoinCommandLineWords(words));
}

SingleInstance::HandOverResult SingleInstance::HandOver(const QStringList& words) const
{
    HandOverResult result;
    if (!FitsCommandLineText(words)) {
        result.delivery = Delivery::Refused;
        return result;
    }
    platform::runtime::LocalStream stream = platform::runtime::LocalStream::Connect(SocketPath(), kConnectTimeoutMs);
    if (!stream.IsOpen() || !stream.WriteAll(EncodeWords(words), kWriteTimeoutMs))
        return result;
    char answer = kTaken;
    switch (stream.ReadExactly(&answer, 1, kAnswerTimeoutMs)) {
    case platform::runtime::LocalStream::ReadEnd::Complete:
        break;
    case platform::runtime::LocalStream::ReadEnd::TimedOut:
        // Every byte is in the resident's socket: it takes them when its loop is free.
        result.delivery = Delivery::Delivered;
        return result;
    case platform::runtime::LocalStream::ReadEnd::Closed:
        // Closed without a word: the resident ended before it read them.
        result.delivery = Delivery::Ending;
        return result;
    }
    switch (answer) {
    case kRefused:
        result.delivery = Delivery::Refused;
        break;
    case kEnding:
        result.delivery = Delivery::Ending;
        break;
    case kOutcomeFollows:
        result.delivery = Delivery::Delivered;
        result.outcomeExpected = true;
        result.outcome = ReadOutcome(stream);
        break;
    default:
        result.delivery = Delivery::Delivered;
        break;
    }
    return result;
}

std::optional<SingleInstance::Outcome> SingleInstance::ReadOutcome(platform::runtime::LocalStream& stream)
{
    // The capture may wait for the user (a selection, a countdown): no time limit, but
    // the resident's end closes the connection.
    constexpr int kNoLimit = -1;
    using End = platform::runtime::LocalStream::ReadEnd;
    char header[1 + kLengthBytes];
    if (stream.ReadExactly(header, sizeof header, kNoLimit) != End::Complete)
        return std::nullopt;
    const char kind = header[0];
    const quint32 length = qFromLittleEndian<quint32>(header + 1);
    if (kind < char(Outcome::Kind::Saved) || kind > char(Outcome::Kind::BadCommandLine) || length > kMaxTextBytes)
        return std::nullopt;
    QByteArray text(qsizetype(length), Qt::Uninitialized);
    if (stream.ReadExactly(text.data(), text.size(), kNoLimit) != End::Complete)
        return std::nullopt;
    return Outcome { Outcome::Kind(kind), QString::fromUtf8(text) };
}
