#pragma once

#include "app/CVersionInfo.h"
#include "app/HandOverStart.h"
#include "app/SingleInstance.h"
#include "app/cmdline/AppSwitches.h"

#include <QString>
#include <QStringList>

#include <memory>

class AppFrontEnd;
class AppMainWindow;
class CCapSettingsProps;
class CPreviewProps;
class CWorkspaceProps;

// The program's one application object: its identity, folders, settings files and
// parsed command line. InitInstance decides whether this process stays resident or
// hands its command line to the running instance; ExitInstance saves the settings.
// Created by main after the Qt application; UI thread only.
class CZelApp
{
public:
    // Exit statuses besides 0, those a later start's hand-over ends with.
    static constexpr int kExitFailure = HandOverStart::kExitFailure;
    static constexpr int kExitBadCommandLine = HandOverStart::kExitBadCommandLine;

    static inline const QString kMakerName = QStringLiteral("Veltor");
    static inline const QString kCommandFlagFile = QStringLiteral("cmdlineflag.txt");
    static inline const QString kCommandParamsFile = QStringLiteral("cmdlineparams.txt");

    // Reads the version block; `valid()` is false when it cannot be read.
    explicit CZelApp(AppFrontEnd& frontEnd);
    ~CZelApp();
    CZelApp(const CZelApp&) = delete;
    CZelApp& operator=(const CZelApp&) = delete;

    // The application object of this process, or null.
    [[nodiscard]] static CZelApp* Instance();

    [[nodiscard]] bool valid() const { return m_valid; }

    // `arguments` are the words after the program's name. False ends the process with
    // GetExitCode: a second instance after its hand-over (0), or a failure.
    bool InitInstance(const QStringList& arguments);
    // Saves the settings that changed; returns the exit status.
    int ExitInstance();
    [[nodiscard]] int GetExitCode() const { return m_exitCode; }
    // Whether this start's own command line asks for a capture and for the program to
    // end after it ("justnow"); it stays so while the switches are acted on.
    [[nodiscard]] bool CapturesOnceAndEnds() const { return m_capturesOnce; }
    [[nodiscard]] static bool CapturesOnceAndEnds(const AppSwitches& switches);
    // Whether InitInstance ended because the running instance took the command line.
    [[nodiscard]] bool HandedOver() const { return m_handedOver; }
    // Ends the run with a status once the event loop returns.
    void SetExitCode(int code) { m_exitCode = code; }
    // Tells a later start that waits on its hand-over how its capture ended.
    void ReportHandOverOutcome(SingleInstance::ReplyId reply, const SingleInstance::Outcome& outcome);

    [[nodiscard]] QString GetWorkspaceFilePath() const;
    [[nodiscard]] QString GetConfigFilePath() const;
    [[nodiscard]] QString GetPreviewFilePath() const;

    // Installs the theme when the colour scheme or accent changed since the last call.
    void ApplyTheme();

    // Parses a command line's words into the switch table; 0 after a syntax error, which is
    // shown, and after which no switch of that line stays given. "justnow" and "open"
    // of a capture still to end stay given.
    int ParseCommandLine(const QStringList& words);
    [[nodiscard]] bool HasOption(const QString& name) const { return m_switches.HasOption(name); }
    bool RemoveOption(const QString& name) { return m_switches.RemoveOption(name); }
    [[nodiscard]] AppSwitches& Switches() { return m_switches; }
    [[nodiscard]] const AppSwitches& Switches() const { return m_switches; }

    // The file road of the hand-over, in the application-data folder: the words as
    // UTF-16 little-endian code units, each followed by a zero unit.
    bool WriteCommandLineFile(const QStringList& words) const;
    // False for anything but a readable regular file of a command line's size.
    bool ReadCommandLineFile(QStringList& words) const;

    [[nodiscard]] const CVersionInfo& GetVersionInfo() const { return m_version; }
    [[nodiscard]] const QString& GetModulePath() const { return m_modulePath; }
    [[nodiscard]] const QString& GetAppDataFolder() const { return m_appDataFolder; }
    [[nodiscard]] const QString& GetLocalAppDataFolder() const { return m_localAppDataFolder; }
    [[nodiscard]] const QString& GetCaptureFolder() const { return m_captureFolder; }
    [[nodiscard]] const QString& GetFavoritesFolder() const { return m_favoritesFolder; }
    [[nodiscard]] const QString& GetDesktopFolder() const { return m_desktopFolder; }
    [[nodiscard]] bool IsFirstRun() const { return m_firstRun; }

    [[nodiscard]] CCapSettingsProps* GetCaptureSettings() const { return m_captureSettings.get(); }
    [[nodiscard]] CWorkspaceProps* GetWorkspaceSettings() const { return m_workspaceSettings.get(); }
    [[nodiscard]] CPreviewProps* GetPreviewSettings() const { return m_previewSettings.get(); }
    [[nodiscard]] AppMainWindow* GetMainWindow() const { return m_mainWindow.get(); }

private:
    // Quiet mode and a one-shot start, from the command line before anything is shown;
    // false for a syntax error, which is reported.
    bool ReadStartSwitches(const QStringList& words);
    bool SetUpFolders();
    // False when this process ends after handing its command line over.
    bool ApplySingleInstance(const QStringList& words);
    // What the running program does with the words handed over.
    SingleInstance::Reception ReceiveHandOver(const QStringList& words, SingleInstance::ReplyId reply);
    // A syntax error: in a box, or on standard error alone when the words ask for quiet.
    void ReportCommandLineError(const QString& text, const QStringList& words);
    bool InitSettings();
    void ShowStartWidget(bool hideWidget);
    void Fail(int code);

    AppFrontEnd& m_frontEnd;
    CVersionInfo m_version;
    bool m_valid = false;
    int m_exitCode = 0;
    bool m_firstRun = false;
    bool m_handedOver = false;
    bool m_capturesOnce = false;
    bool m_themeBusy = false;
    int m_lastScheme = -1;
    int m_lastAccent = -1;
    QString m_modulePath;
    QString m_appDataFolder;
    QString m_localAppDataFolder;
    QString m_captureFolder;
    QString m_favoritesFolder;
    QString m_desktopFolder;
    AppSwitches m_switches;
    std::unique_ptr<SingleInstance> m_instance;
    struct PendingHandOver
    {
        QStringList words;
        SingleInstance::ReplyId outcomeTo;
    };
    QList<PendingHandOver> m_pendingHandOvers; // received before the main window existed
    std::unique_ptr<CWorkspaceProps> m_workspaceSettings;
    std::unique_ptr<CCapSettingsProps> m_captureSettings;
    std::unique_ptr<CPreviewProps> m_previewSettings;
    std::unique_ptr<AppMainWindow> m_mainWindow;
};

// The last command line's value of a switch, "" when not given.
[[nodiscard]] QString GetCommandLineOption(const QString& name);
// That value is "YES", "true" or "1" in any letter case.
[[nodiscard]] bool GetCommandLineBool(const QString& name);
