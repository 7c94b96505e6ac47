#include "app/HandOverStart.h"

#include "app/cmdline/AppSwitches.h"
#include "app/cmdline/CommandLineText.h"
#include "platform/UserRuntime.h"

#include <QDeadlineTimer>
#include <QTextStream>
#include <QThread>

namespace {

// A second start tries again for so long while the resident is about to listen, or
// about to let the lock go as it ends.
constexpr int kResidentListensWithinMs = 1000;
constexpr int kResidentEndsWithinMs = 30000;
constexpr int kHandOverRetryMs = 5;

} // namespace

HandOverStart::HandOverStart(QString productName)
    : m_productName(std::move(productName))
{ }

QStringList HandOverStart::HandedWords(const QStringList& words)
{
    return words.isEmpty() ? QStringList { QStringLiteral("-panel") } : words;
}

std::optional<int> HandOverStart::HandOverEarly(const QStringList& arguments) const
{
    // A start with something to report in a box takes the whole road.
    AppSwitches probe;
    const QStringList handed = HandedWords(arguments);
    if (!probe.Parse(arguments).ok || !FitsCommandLineText(handed))
        return std::nullopt;
    std::optional<SingleInstance::HandOverResult> result;
    {
        // The lock is taken again on the whole road, where the first start listens at once.
        SingleInstance instance(platform::runtime::privateFolder());
        result = HandOverUntilDecided(instance, handed);
    }
    if (!result || result->delivery != SingleInstance::Delivery::Delivered)
        return std::nullopt;
    return ReportOwnOutcome(*result);
}

std::optional<SingleInstance::HandOverResult> HandOverStart::HandOverUntilDecided(
    SingleInstance& instance, const QStringList& handed)
{
    // The resident listens a moment after it took the lock, and one that is ending
    // lets the lock go a moment after it stopped reading: either way, try again.
    const QDeadlineTimer listensBy(kResidentListensWithinMs);
    const QDeadlineTimer endsBy(kResidentEndsWithinMs);
    for (;; QThread::msleep(kHandOverRetryMs)) {
        if (instance.Acquire() != SingleInstance::Role::Second)
            return std::nullopt;
        const SingleInstance::HandOverResult result = instance.HandOver(handed);
        if (!(result.delivery == SingleInstance::Delivery::Ending && !endsBy.hasExpired())
            && !(result.delivery == SingleInstance::Delivery::Unreachable && !listensBy.hasExpired()))
            return result;
    }
}

int HandOverStart::ReportOwnOutcome(const SingleInstance::HandOverResult& result) const
{
    using Kind = SingleInstance::Outcome::Kind;
    if (!result.outcomeExpected)
        return 0;
    // Told here for a script: the running program showed what it shows itself.
    const std::optional<SingleInstance::Outcome>& outcome = result.outcome;
    if (!outcome) {
        QTextStream(stderr) << QStringLiteral("The running %1 ended before the capture was made.").arg(m_productName)
                            << Qt::endl;
        return kExitFailure;
    }
    if (outcome->kind == Kind::Saved) {
        QTextStream(stdout) << outcome->text << Qt::endl;
        return 0;
    }
    if (!outcome->text.isEmpty())
        QTextStream(stderr) << outcome->text << Qt::endl;
    return outcome->kind == Kind::BadCommandLine ? kExitBadCommandLine : kExitFailure;
}
