#include "mainwnd/ReceivedCommandLine.h"

#include "app/CZelApp.h"
#include "app/CommandIds.h"
#include "app/RegisteredMessages.h"
#include "app/StaticGlobals.h"
#include "app/cmdline/CommandLineText.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/CZelFolderProp.h"
#include "app/options/OptionClassIds.h"
#include "app/settings/CAppProp.h"
#include "app/watch/CFileWatchNotifier.h"
#include "platform/AtomTable.h"
#include "platform/StartupTrace.h"
#include "uikit/MessageBoxes.h"

#include <QThread>

#include <algorithm>
#include <limits>

namespace {

constexpr int kMaxResizeSide = 4096;

struct CommandSwitch
{
    const char* name;
    int commandId; // 0: show the widget
};

constexpr CommandSwitch kCommandSwitches[] = {
    { "screen", ID_CAPTURE_FULLSCREEN },
    { "rect", ID_CAPTURE_RECT },
    { "window", ID_CAPTURE_WINDOW },
    { "options", ID_SHOW_OPTIONS },
    { "panel", 0 },
    { "history", ID_SHOW_HISTORY },
    { "info", ID_SHOW_INFO },
    { "help", ID_HELP_CONTENTS },
    { "exit", ID_EXIT_APP },
};

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

bool IsCaptureSwitch(const CommandSwitch& entry)
{
    return entry.commandId == ID_CAPTURE_FULLSCREEN || entry.commandId == ID_CAPTURE_RECT
        || entry.commandId == ID_CAPTURE_WINDOW;
}

} // namespace

ReceivedCommandLine::ReceivedCommandLine(CZelApp& app, ReceivedCommandLineOwner& owner)
    : m_app(app)
    , m_owner(owner)
{ }

int ReceivedCommandLine::ReadDecimal(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value
            = std::min<qint64>(value * 10 + (text.at(i).unicode() - u'0'), qint64(std::numeric_limits<int>::max()) + 1);
    value = negative ? -value : value;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

platform::LResult ReceivedCommandLine::OnProcessCommandLine(platform::WParam atom, quint64 outcomeTo)
{
    platform::startupTrace::mark("command line received");
    if (atom != 0) {
        const std::optional<QString> text = platform::atoms::name(platform::Atom(atom));
        platform::atoms::remove(platform::Atom(atom));
        // The words arrive as they were typed: no blank of a value is trimmed away.
        const QStringList words = SplitCommandLineWords(text.value_or(QString()));
        if (!words.isEmpty())
            m_app.ParseCommandLine(words);
    }
    if (atom == 0)
        outcomeTo = kOwnStart;
    if (!ApplyCommandLineOptions(false)) {
        DropCommands(outcomeTo);
        return 0;
    }
    m_owner.PrepareGrab();
    QThread::msleep(kCommandDelayMs);
    platform::startupTrace::mark("command line acted on");
    RunCommands(outcomeTo);
    return 0;
}

void ReceivedCommandLine::RunCommands(quint64 outcomeTo)
{
    // This line's "justnow" goes with its own capture, whose end the line's start learns
    // of; without a capture it stays for the next one, whatever starts it.
    const bool captures = std::any_of(std::begin(kCommandSwitches), std::end(kCommandSwitches),
        [this](const CommandSwitch& entry) { return IsCaptureSwitch(entry) && m_app.HasOption(name(entry.name)); });
    const QString justNow = QStringLiteral("justnow");
    const bool ownsJustNow = outcomeTo != 0 && captures && m_app.HasOption(justNow);
    if (ownsJustNow)
        m_app.RemoveOption(justNow);
    for (const CommandSwitch& entry : kCommandSwitches) {
        if (!m_app.HasOption(name(entry.name)))
            continue;
        m_app.RemoveOption(name(entry.name));
        if (entry.commandId != 0 && ownsJustNow && IsCaptureSwitch(entry)) {
            m_owner.PostCaptureCommand(entry.commandId, outcomeTo);
        } else if (entry.commandId != 0) {
            m_owner.PostCommand(entry.commandId);
        } else {
            m_owner.ShowWidgetToFront();
            m_owner.ScheduleSettingsSave();
        }
    }
}

void ReceivedCommandLine::DropCommands(quint64 outcomeTo)
{
    for (const CommandSwitch& entry : kCommandSwitches)
        m_app.RemoveOption(name(entry.name));
    m_app.RemoveOption(QStringLiteral("open"));
    if (!m_app.HasOption(QStringLiteral("justnow")))
        return;
    m_app.RemoveOption(QStringLiteral("justnow"));
    // A scripted capture that cannot be made as asked ends with a failure status: that
    // of the start that asked for it.
    if (outcomeTo != 0 && outcomeTo != kOwnStart) {
        m_app.ReportHandOverOutcome(outcomeTo, { SingleInstance::Outcome::Kind::BadCommandLine, m_error });
        return;
    }
    m_app.SetExitCode(CZelApp::kExitBadCommandLine);
    m_owner.PostCommand(ID_EXIT_APP);
}

void ReceivedCommandLine::OnFileWatchNotify(const CFileWatchNotifier& record)
{
    if (record.m_action != CFileWatchNotifier::Removed
        || record.m_name.compare(CZelApp::kCommandFlagFile, Qt::CaseInsensitive) != 0)
        return;
    QStringList words;
    if (!m_app.ReadCommandLineFile(words))
        return;
    (void)m_owner.QueueCommandLine(words, 0);
}

bool ReceivedCommandLine::ApplyCommandLineOptions(bool changed)
{
    changed = ApplyCaptureOptions() || changed;
    const bool applied = ApplyBaseOptions(changed);
    if (changed) {
        if (CCapSettingsProps* settings = m_app.GetCaptureSettings())
            settings->AfterLoad(true);
    }
    return applied;
}

bool ReceivedCommandLine::ApplyCaptureOptions()
{
    CCapSettingsProps* settings = m_app.GetCaptureSettings();
    if (!settings)
        return false;
    bool changed = false;
    const auto take = [&](const char* switchName, const auto& apply) {
        const QString key = name(switchName);
        if (!m_app.HasOption(key))
            return;
        apply(GetCommandLineOption(key), GetCommandLineBool(key));
        m_app.RemoveOption(key);
        changed = true;
    };
    const auto setBool = [&](const char* switchName, quint32 id) {
        take(switchName, [&](const QString&, bool value) { settings->SetBool(id, value); });
    };
    const auto setSide = [&](const char* switchName, quint32 id) {
        take(switchName, [&](const QString& value, bool) {
            if (const PropRef option(settings->FindProp(id)); option)
                option->SetLong(std::clamp(ReadDecimal(value), 0, kMaxResizeSide));
        });
    };
    setBool("gscale", OPT_GRAYSCALE);
    setBool("shadow", OPT_ADD_SHADOW);
    setBool("clipboard", OPT_COPY_TO_CLIPBOARD);
    setBool("email", OPT_SEND_EMAIL);
    setBool("print", OPT_SEND_TO_PRINTER);
    take("image", [&](const QString& value, bool) {
        if (const PropRef option(settings->FindProp(OPT_IMAGE_FORMAT)); option && !option->GetOptions().isEmpty()) {
            const QStringList& formats = option->GetOptions();
            const int index = ReadDecimal(value);
            option->SetText(formats.at(index >= 0 && index < formats.size() ? index : 0));
        }
    });
    setBool("resize", OPT_RESIZE_IMAGE);
    setSide("width", OPT_RESIZE_WIDTH);
    setSide("height", OPT_RESIZE_HEIGHT);
    setBool("ratio", OPT_KEEP_ASPECT_RATIO);
    take("stampfmt", [&](const QString& value, bool) {
        if (const PropRef option(settings->FindProp(OPT_WATERMARK_FORMAT)); option) {
            option->ParseValue(value);
            settings->SetBool(OPT_ADD_WATERMARK, !value.isEmpty());
        }
    });
    return changed;
}

bool ReceivedCommandLine::ApplyBaseOptions(bool& changed)
{
    CCapSettingsProps* settings = m_app.GetCaptureSettings();
    bool applied = true;
    const auto present = [&](const char* switchName) { return m_app.HasOption(name(switchName)); };
    const auto done = [&](const char* switchName) { m_app.RemoveOption(name(switchName)); };

    if (present("quiet")) {
        g_quietMode = GetCommandLineBool(QStringLiteral("quiet"));
        done("quiet");
    }
    if (present("notaskbar")) {
        m_owner.SetRemoveFromTaskbar(GetCommandLineBool(QStringLiteral("notaskbar")));
        done("notaskbar");
    }
    if (present("profile")) {
        const QString profile = GetCommandLineOption(QStringLiteral("profile"));
        if (settings && settings->IndexOfProfile(profile) >= 0) {
            settings->SwitchProfile(profile, true, false);
        } else {
            // Capturing with other settings than the ones asked for would be wrong.
            m_error = QStringLiteral("The profile \"%1\" does not exist.").arg(profile);
            m_owner.ReportCommandLineError(m_error);
            applied = false;
        }
        done("profile");
    }
    if (!settings)
        return applied;

    const auto take = [&](const char* switchName, const auto& apply) {
        if (!present(switchName))
            return;
        apply(GetCommandLineOption(name(switchName)), GetCommandLineBool(name(switchName)));
        done(switchName);
        changed = true;
    };
    take("initdelay", [&](const QString& value, bool) {
        const int seconds = ReadDecimal(value);
        settings->SetInt(OPT_COUNTDOWN_SECONDS, seconds);
        settings->SetBool(OPT_SHOW_COUNTDOWN, seconds > 0);
    });
    take("showmsg", [&](const QString&, bool value) { settings->SetBool(OPT_SHOW_NOTIFICATIONS, value); });
    take("preview", [&](const QString&, bool value) { settings->SetBool(OPT_PREVIEW_CAPTURE, value); });
    take("cursor", [&](const QString&, bool value) { settings->SetBool(OPT_CAPTURE_CURSOR, value); });
    take("askfname", [&](const QString&, bool value) {
        if (const PropRef option(settings->FindProp(OPT_FILE_NAMING)); option)
            option->SetText(value ? AppStrings::AskForFileName : AppStrings::AutomaticNaming);
    });
    take("file", [&](const QString& value, bool) {
        if (const PropRef option(settings->FindProp(OPT_FILE_NAME_TEMPLATE)); option)
            option->SetText(value);
    });
    take("dir", [&](const QString& value, bool) {
        const PropRef option(settings->FindProp(OPT_CAPTURE_FOLDER));
        if (auto* folder = dynamic_cast<CZelFolderProp*>(option.get()))
            folder->SetFolder(value, false);
    });
    return applied;
}
