#pragma once

#include "app/RegisteredMessages.h"
#include "app/config/CWorkspaceProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/CAccentColorProp.h"
#include "app/options/CRunAtStartupProp.h"
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CPopupEditProp.h"
#include "app/settings/CPropsProvider.h"
#include "platform/MessageTarget.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace optionstest {

// Option ids of the rows the fixture declares.
enum : quint32 {
    kSwitch = 10100,
    kCaption = 10101,
    kDelay = 10102,
    kHotKey = 10103,
    kShadow = 10104,
    kGrayscale = 4603,
    kSound = 4604,
};

// Records how its editor would be opened: how often, and whether the button was drawn
// pressed and the list had lost no text cursor meanwhile.
struct EditorLog
{
    int opened = 0;
    bool pressedWhileOpen = false;
    std::function<void()> whileOpen;
};

// A popup-edited option whose editor is only recorded.
class LoggingPopupProp : public CPopupEditProp
{
public:
    LoggingPopupProp(CPropsProvider* provider, const QString& name, quint32 id, EditorLog& log)
        : CPopupEditProp(provider, name, id, QStringLiteral("Opens a popup."))
        , m_log(log)
    { }
    QString FormatValue() const override { return QStringLiteral("Ctrl+F9"); }
    void OnClickButton() override
    {
        ++m_log.opened;
        m_log.pressedWhileOpen = IsButtonPressed();
        if (m_log.whileOpen)
            m_log.whileOpen();
    }

private:
    EditorLog& m_log;
};

// A dialog-edited option: the "..." button, never typed.
class LoggingDialogProp : public LoggingPopupProp
{
public:
    using LoggingPopupProp::LoggingPopupProp;
    ValueButton GetValueButton() const override { return ValueButton::Ellipsis; }
};

// Capture settings with a row of every kind on the first page and two sub-groups on
// the image page.
class RowKindsSettings : public CPropsProvider
{
public:
    bool DeclareProps() override
    {
        auto* preferences = new CAppPropGroup(this, QStringLiteral("Preferences"), OPT_GROUP_PREFERENCES);
        AddProp(preferences);
        AddProp(new CBoolProp(this, QStringLiteral("Show Widget"), kSwitch, true, QStringLiteral("Shows it.")),
            preferences);
        AddProp(new CAppProp(this, QStringLiteral("Caption"), kCaption, PropValue::fromText(QStringLiteral("abc"))),
            preferences);
        auto* delay = new CAppProp(this, QStringLiteral("Delay"), kDelay, PropValue::fromI4(5));
        delay->EnableSpinControl(true, 0, 60);
        AddProp(delay, preferences);
        AddProp(new CAccentColorProp(this, QStringLiteral("Accent Color")), preferences);
        AddProp(new LoggingPopupProp(this, QStringLiteral("Hot Key"), kHotKey, hotKeyLog), preferences);
        AddProp(new LoggingDialogProp(this, QStringLiteral("Shadow Format"), kShadow, shadowLog), preferences);
        AddProp(new CRunAtStartupProp(this, QStringLiteral("Run at Startup"), OPT_RUN_AT_STARTUP, false), preferences);

        auto* hotKeys = new CAppPropGroup(this, QStringLiteral("Hot Keys"), OPT_GROUP_HOTKEYS);
        AddProp(hotKeys);
        AddProp(new CBoolProp(this, QStringLiteral("Use Hook"), 1001, true), hotKeys);

        auto* image = new CAppPropGroup(this, QStringLiteral("Image"), OPT_GROUP_IMAGE);
        AddProp(image);
        auto* first = new CAppPropGroup(this, QStringLiteral("Effects"), 4601);
        AddProp(first, image);
        AddProp(new CBoolProp(this, QStringLiteral("Convert to Grayscale"), kGrayscale, false), first);
        auto* second = new CAppPropGroup(this, QStringLiteral("Sounds"), 4602);
        AddProp(second, image);
        AddProp(new CBoolProp(this, QStringLiteral("Play Sound"), kSound, false), second);

        auto* post = new CAppPropGroup(this, QStringLiteral("Post-Capture"), OPT_GROUP_POST_CAPTURE);
        AddProp(post);
        AddProp(new CBoolProp(this, QStringLiteral("Copy"), 3001, true), post);
        return true;
    }

    EditorLog hotKeyLog;
    EditorLog shadowLog;
};

// The main window's side: every message with the option's value text at that moment.
class MessageLog : public platform::MessageTarget
{
public:
    struct Entry
    {
        platform::MessageId id;
        platform::WParam wParam;
        CAppProp* option;
        QString value;
    };

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override
    {
        auto* option = id == BCGM_PROPERTYCHANGED ? reinterpret_cast<CAppProp*>(lParam) : nullptr;
        entries.push_back({ id, wParam, option, option ? option->FormatValue() : QString() });
        return 0;
    }
    [[nodiscard]] int Count(platform::MessageId id) const
    {
        return int(std::count_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }));
    }

    std::vector<Entry> entries;
};

// Both settings providers in a temporary folder, the capture settings telling `log`.
struct Settings
{
    Settings()
    {
        ready = workspace.Init(dir.filePath(QStringLiteral("Workspace.xml")), QStringLiteral("Veltor Snapwright"),
                    QStringLiteral("1.0.0"))
            && capture.Init(dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"),
                QStringLiteral("1.0.0"));
        capture.SetNotifyWindow(log.handle());
    }

    QTemporaryDir dir;
    MessageLog log;
    CWorkspaceProps workspace;
    RowKindsSettings capture;
    bool ready = false;
};

} // namespace optionstest
