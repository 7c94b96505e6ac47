#pragma once

#include "app/SingleInstance.h"

#include <QString>
#include <QStringList>

#include <optional>

// A later start's side of the single-instance hand-over: the words it hands over, the
// tries while the resident is about to listen or to end, and the report of the capture
// it waited for. Qt Core alone, so that the program hands over before it loads the rest;
// CZelApp uses it too on the whole road. UI thread only.
class HandOverStart
{
public:
    // Exit statuses besides 0.
    static constexpr int kExitFailure = 1;
    static constexpr int kExitBadCommandLine = 2;

    // `productName` names the running program in what this start reports.
    explicit HandOverStart(QString productName);

    // The hand-over before the program loads what only a first start needs (the display,
    // widgets, fonts, settings); needs only a QCoreApplication. The exit status once the
    // running instance took the command line; nothing when this start takes the whole
    // road: as the first start, or to report in a box what went wrong.
    [[nodiscard]] std::optional<int> HandOverEarly(const QStringList& arguments) const;

    // What a command line hands over: "-panel" for none.
    [[nodiscard]] static QStringList HandedWords(const QStringList& words);
    // Hands the words over, trying again while the resident is about to listen or to let
    // the lock go; nothing when this start holds the lock after all, or runs alone.
    [[nodiscard]] static std::optional<SingleInstance::HandOverResult> HandOverUntilDecided(
        SingleInstance& instance, const QStringList& handed);
    // A delivered hand-over's exit status: 0, or how the capture it waited for ended in
    // the resident, told on standard output (the saved file) or standard error.
    [[nodiscard]] int ReportOwnOutcome(const SingleInstance::HandOverResult& result) const;

private:
    QString m_productName;
};
