#pragma once

#include "app/cmdline/CommandLineText.h"
#include "platform/LocalSocket.h"
#include "platform/UserRuntime.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// One resident instance per user. The instance that holds the lock in the user's
// private runtime folder is the resident one and listens on a local socket beside it,
// named after the main window's class; a later start finds the lock held and hands its
// command line's words over that socket, and the resident answers whether it took
// them. A start that captures once and ends stays connected until the resident tells
// it how its capture ended. Only connections from the same user are read. UI thread only.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // Longest hand-over read, in bytes of UTF-8: as many as the longest command line the
    // program takes can need. A peer announcing more is refused unread.
    static constexpr quint32 kMaxTextBytes = 3 * quint32(kMaxCommandLineText);

    enum class Delivery {
        Delivered, // the resident took the command line
        Refused, // the resident would not take it (too long, or it could not queue it)
        Unreachable, // no resident answered on the socket: take the other road
        Ending, // the resident is ending and took nothing: start again
    };

    // How a capture that was handed over with "justnow" ended in the resident.
    struct Outcome
    {
        enum class Kind : char { Saved, NotSaved, BadCommandLine };
        Kind kind = Kind::NotSaved;
        QString text; // the saved file's path, else what went wrong
    };

    struct HandOverResult
    {
        Delivery delivery = Delivery::Unreachable;
        // The resident promised the outcome of the capture handed over; none came when
        // it ended before telling.
        bool outcomeExpected = false;
        std::optional<Outcome> outcome;
    };

    // The resident's decision on a command line handed over.
    enum class Reception {
        Taken,
        TakenOutcomeFollows, // the sender waits for ReportOutcome with the reply's id
        Refused,
        Ending, // the resident no longer takes command lines: the sender starts again
    };
    using ReplyId = quint64;
    using Receiver = std::function<Reception(const QStringList& words, ReplyId reply)>;

    enum class Role {
        Resident, // this process holds the lock
        Second, // another process holds it: hand the command line over
        Alone, // no private folder or no lock: run without the channel
    };

    // `folder` is the private runtime folder; `ownUserId` is the user whose peers are
    // accepted.
    explicit SingleInstance(QString folder, quint32 ownUserId = platform::runtime::currentUserId());
    ~SingleInstance() override;

    [[nodiscard]] Role Acquire();

    // Resident: listens and calls `receiver` with the words of each command line handed
    // over, on this thread; what it returns goes back to the sender.
    bool Listen(Receiver receiver);
    // Resident: tells the sender of `reply` how its capture ended, and lets it go. A
    // sender that went away meanwhile is passed over.
    void ReportOutcome(ReplyId reply, const Outcome& outcome);

    // Second: hands the words to the resident instance and waits for its answer, and
    // then for the outcome when one is promised. Once every byte is written, a resident
    // that answers nothing in time counts as having taken them: they wait in its
    // socket; one that closes the connection unanswered is ending.
    [[nodiscard]] HandOverResult HandOver(const QStringList& words) const;

    [[nodiscard]] QString SocketPath() const;
    [[nodiscard]] QString LockPath() const;

    // The bytes that carry one command line: the length (32 bits, little-endian) and
    // the UTF-8 of its joined words (JoinCommandLineWords). A text goes the same way.
    [[nodiscard]] static QByteArray EncodeWords(const QStringList& words);
    [[nodiscard]] static QByteArray EncodeText(const QString& text);
    // The resident's answer: one byte. After kOutcomeFollows comes the outcome: its kind
    // (one byte) and its text as the words are sent.
    static constexpr char kRefused = 0;
    static constexpr char kTaken = 1;
    static constexpr char kEnding = 2;
    static constexpr char kOutcomeFollows = 3;

private:
    struct Peer;
    void OnPeersWaiting();
    void OnPeerReadable(Peer* peer);
    void Answer(platform::runtime::LocalStream stream, Reception reception, ReplyId reply);
    static std::optional<Outcome> ReadOutcome(platform::runtime::LocalStream& stream);

    QString m_folder;
    quint32 m_ownUserId;
    platform::runtime::FileLock m_lock;
    platform::runtime::LocalListener* m_listener = nullptr;
    Receiver m_receiver;
    ReplyId m_lastReply = 0;
    std::vector<std::unique_ptr<Peer>> m_peers; // connected, their words not all read yet
    std::unordered_map<ReplyId, platform::runtime::LocalStream> m_waitingForOutcome;
};
