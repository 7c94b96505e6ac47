#pragma once

#include "platform/MessageTarget.h"

#include <QString>
#include <QStringList>

class CFileWatchNotifier;
class CZelApp;

// What acting on a received command line asks of the main window. The main window
// implements it. UI thread only.
class ReceivedCommandLineOwner
{
public:
    virtual ~ReceivedCommandLineOwner() = default;

    // The window WM_PROCESS_COMMAND_LINE is posted to.
    [[nodiscard]] virtual platform::WindowHandle handle() const = 0;
    // Posts WM_COMMAND with the id to the main window; it runs later, if enabled then.
    virtual void PostCommand(int commandId) = 0;
    // The same for a capture command whose end `outcomeTo` learns of ("justnow"): this
    // process's own start (ReceivedCommandLine::kOwnStart) or a later start waiting on
    // its hand-over.
    virtual void PostCaptureCommand(int commandId, quint64 outcomeTo) = 0;
    // Queues WM_PROCESS_COMMAND_LINE with the words for this window.
    virtual bool QueueCommandLine(const QStringList& words, quint64 outcomeTo) = 0;
    // Shows the widget and brings it to the foreground.
    virtual void ShowWidgetToFront() = 0;
    // Saves the settings at the next idle moment.
    virtual void ScheduleSettingsSave() = 0;
    // Takes the widget off the taskbar or puts it back, and stores that choice.
    virtual void SetRemoveFromTaskbar(bool remove) = 0;
    // Tells the user why a command line was not acted on.
    virtual void ReportCommandLineError(const QString& text) = 0;
    // Readies the capture's grab while the command line waits to act.
    virtual void PrepareGrab() = 0;
};

// The main window's handling of command lines: its own after start-up and those a
// later start hands over, by message or through the two files in the application-data
// folder. Option switches change the current profile for good; command switches post
// their commands. Each switch is removed once it has acted. UI thread only.
class ReceivedCommandLine
{
public:
    // Before the commands run, the user's own input settles.
    static constexpr int kCommandDelayMs = 100;
    // Learns how the captures of this process's own command line end.
    static constexpr quint64 kOwnStart = ~quint64(0);

    ReceivedCommandLine(CZelApp& app, ReceivedCommandLineOwner& owner);

    // WM_PROCESS_COMMAND_LINE: `atom` holds a command line's joined words
    // (JoinCommandLineWords), or 0 to act on the switches already parsed (this process's
    // own); `outcomeTo` is the later start that waits for its capture's outcome, or 0.
    platform::LResult OnProcessCommandLine(platform::WParam atom, quint64 outcomeTo);
    // A record of the application-data folder's watcher: the flag file's removal
    // brings the command line of the parameter file.
    void OnFileWatchNotify(const CFileWatchNotifier& record);

    // Applies the option switches given; `changed` says an option changed already.
    // False when the command line asked for something that cannot be, so its commands
    // must not run.
    bool ApplyCommandLineOptions(bool changed);

    // A decimal value as the switches read it: blanks, a sign, digits; 0 without digits.
    [[nodiscard]] static int ReadDecimal(const QString& text);

private:
    bool ApplyCaptureOptions();
    bool ApplyBaseOptions(bool& changed);
    void RunCommands(quint64 outcomeTo);
    void DropCommands(quint64 outcomeTo);

    CZelApp& m_app;
    ReceivedCommandLineOwner& m_owner;
    QString m_error; // why the command line cannot be carried out
};
