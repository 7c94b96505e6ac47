#include "app/config/CSettingsProps.h"

#include "app/RegisteredMessages.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/CAccentColorProp.h"
#include "app/options/CRunAtStartupProp.h"
#include "app/settings/CAppPropGroup.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CRectProp.h"
#include "app/settings/PropText.h"
#include "platform/MessageTarget.h"

namespace {

const QString kNewProfileName = QStringLiteral("Default profile");
const QString kFallbackProfileName = QStringLiteral("Default Profile");

bool equalsIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isProfileElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element && qstricmp(node.name(), "Profile") == 0;
}

void setOrAppend(pugi::xml_node& element, const char* name, const QString& value)
{
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        attribute = element.append_attribute(name);
    attribute.set_value(value.toUtf8().constData());
}

} // namespace

CSettingsProps::CSettingsProps(const QString& productName)
    : m_productName(productName)
{ }

platform::LResult CSettingsProps::RefillList(IPropListView* list, bool redraw, bool adjustLayout, quint32 groupId)
{
    FillPropertyList(list, redraw, adjustLayout, groupId);
    const platform::WindowHandle window = GetNotifyWindow();
    if (window == platform::WindowHandle::Null)
        return 0;
    return platform::sendMessage(window, WM_PROFILE_NAME_CHANGED).result;
}

QString CSettingsProps::GetComment() const
{
    return QStringLiteral("%1 configuration").arg(m_productName);
}

bool CSettingsProps::Load(const QString& path)
{
    SetPath(path);
    m_profileNames.clear();
    m_currentProfileName.clear();

    m_document.reset();
    const bool parsed = ParseFile(path, m_document);
    m_root = parsed ? m_document.child(GetRootName().toUtf8().constData()) : pugi::xml_node();
    const bool loaded = bool(m_root);

    if (loaded) {
        m_currentProfileName = proptext::readText(m_root, "Profile", {});
        for (pugi::xml_node child = m_root.first_child(); child; child = child.next_sibling()) {
            const QString name = isProfileElement(child) ? proptext::readText(child, "name", {}) : QString();
            if (!name.isEmpty())
                m_profileNames.append(name);
        }
        // The spelling of the file wins over the root's, so the element is found again.
        int index = IndexOfProfile(m_currentProfileName);
        if (index < 0)
            index = IndexOfProfile(kFallbackProfileName);
        if (index < 0 && !m_profileNames.isEmpty())
            index = 0;
        m_currentProfileName = index < 0 ? QString() : m_profileNames.at(index);
    }

    if (loaded)
        RestoreHeader();
    if (!m_currentProfileName.isEmpty()) {
        SelectProfile(m_currentProfileName);
    } else {
        // A readable root without profiles keeps its other elements; anything else
        // starts afresh (an unreadable file is kept aside before it is replaced).
        if (!loaded) {
            m_document.reset();
            m_root = BuildDocument(m_document);
        }
        m_currentProfileName = kNewProfileName;
        m_root.append_child("Profile").append_attribute("name").set_value(kNewProfileName.toUtf8().constData());
        m_profileNames = QStringList { kNewProfileName };
        AfterLoad(true);
    }
    m_currentProfileIndex = IndexOfProfile(m_currentProfileName);
    StartWatching();
    SetDirty(false);
    return loaded;
}

void CSettingsProps::RestoreHeader()
{
    // The file is read without its declaration and comment: the loaded root moves into a
    // document that has them.
    pugi::xml_document fresh;
    pugi::xml_node root = BuildDocument(fresh);
    for (const pugi::xml_attribute& attribute : m_root.attributes())
        if (qstrcmp(attribute.name(), "version") != 0)
            root.append_copy(attribute);
    for (const pugi::xml_node& child : m_root.children())
        root.append_copy(child);
    m_document.reset(fresh);
    m_root = m_document.child(GetRootName().toUtf8().constData());
}

bool CSettingsProps::Save(const QString& path, int final)
{
    if (!m_root)
        return false; // nothing loaded, so nothing of the user's to write back
    StopWatching(final != 0);
    setOrAppend(m_root, "version", GetVersionText());
    setOrAppend(m_root, "Profile", m_currentProfileName);
    StoreProfile(m_currentProfileName);
    const bool written = !IsDirty() || WriteDocument(m_document, path);
    if (final == 0)
        StartWatching();
    return written;
}

pugi::xml_node CSettingsProps::FindProfileElement(const QString& name) const
{
    // Two profiles may differ only in case: the exact name first, then without case.
    pugi::xml_node caseBlind;
    for (pugi::xml_node child = m_root.first_child(); child; child = child.next_sibling()) {
        if (!isProfileElement(child))
            continue;
        const QString childName = proptext::readText(child, "name", {});
        if (childName == name)
            return child;
        if (!caseBlind && equalsIgnoringCase(childName, name))
            caseBlind = child;
    }
    return caseBlind;
}

bool CSettingsProps::SelectProfile(const QString& name)
{
    const pugi::xml_node element = FindProfileElement(name);
    if (!element)
        return false;
    ReadProps(element);
    AfterLoad(true);
    return true;
}

bool CSettingsProps::StoreProfile(const QString& name)
{
    pugi::xml_node element = FindProfileElement(name);
    if (!element)
        return false;
    const QString storedName = proptext::readText(element, "name", name);
    const pugi::xml_node previous = element.previous_sibling();
    const pugi::xml_node next = element.next_sibling();
    m_root.remove_child(element);
    pugi::xml_node replacement;
    if (previous)
        replacement = m_root.insert_child_after("Profile", previous);
    else if (next)
        replacement = m_root.insert_child_before("Profile", next);
    else
        replacement = m_root.append_child("Profile");
    if (!replacement)
        return false;
    replacement.append_attribute("name").set_value(storedName.toUtf8().constData());
    WriteProps(replacement);
    return true;
}

CSettingsProps::~CSettingsProps()
{
    StopWatching(true);
}

void CSettingsProps::StartWatching()
{
    if (!m_watcher)
        m_watcher = std::make_unique<CConfigFileWatcher>();
    (void)m_watcher->Watch(this, GetPath());
}

void CSettingsProps::StopWatching(bool final)
{
    if (!m_watcher)
        return;
    m_watcher->Detach();
    if (final) {
        m_watcher->RemoveAll();
        m_watcher.reset();
    }
}

void CSettingsProps::OnFileChanged()
{
    const platform::WindowHandle window = GetNotifyWindow();
    if (window != platform::WindowHandle::Null)
        (void)platform::postMessage(window, WM_CONFIG_FILE_CHANGED);
}

int CSettingsProps::IndexOfProfile(const QString& name) const
{
    const int exact = int(m_profileNames.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < m_profileNames.size(); ++i)
        if (equalsIgnoringCase(m_profileNames.at(i), name))
            return i;
    return -1;
}

bool CSettingsProps::SwitchProfile(const QString& name, bool storeFirst, bool force)
{
    const int index = IndexOfProfile(name);
    if (!force && index >= 0 && index == m_currentProfileIndex)
        return true;
    if (storeFirst && !StoreProfile(m_currentProfileName))
        return false;
    if (index < 0 || !SelectProfile(m_profileNames.at(index)))
        return false;
    m_currentProfileName = m_profileNames.at(index);
    m_currentProfileIndex = index;
    SendToMainWindow(WM_PROFILE_NAME_CHANGED);
    SendToMainWindow(WM_PROFILE_LOADED);
    return true;
}

void CSettingsProps::SendToMainWindow(platform::MessageId id)
{
    const platform::WindowHandle window = GetNotifyWindow();
    if (window != platform::WindowHandle::Null)
        (void)platform::sendMessage(window, id);
}

bool CSettingsProps::DeclareProps()
{
    auto* group = new CAppPropGroup(this, QStringLiteral("Preferences"), OPT_GROUP_PREFERENCES,
        QStringLiteral("This group provides access to Preferences options available in %1.").arg(m_productName));
    if (CRunAtStartupProp::CanWriteRunValue()) {
        auto* run = new CRunAtStartupProp(this, QStringLiteral("Run at Startup"), OPT_RUN_AT_STARTUP, true,
            QStringLiteral("This option allows run the %1 automatically each time the computer is restarted.")
                .arg(m_productName));
        // A first start registers the program; later the stored value decides.
        CRunAtStartupProp::ApplyRunValue(run->GetBool());
        AddProp(run, group);
    }
    AddProp(new CBoolProp(this, QStringLiteral("Show Widget"), OPT_SHOW_WIDGET, true,
                QStringLiteral("This option sets sets the visibility state of the capture widget.")),
        group);
    AddProp(new CBoolProp(this, QStringLiteral("Auto-Hide Capture Widget"), OPT_AUTOHIDE_WIDGET, true,
                QStringLiteral("This option makes the %1 disappear until you move your mouse to the edge of the screen "
                               "where the %1 is located (dock mode).")
                    .arg(m_productName)),
        group);
    AddProp(new CBoolProp(this, QStringLiteral("Remove from Taskbar"), OPT_REMOVE_FROM_TASKBAR, false,
                QStringLiteral("This option allows you to remove the %1's icon from the taskbar.")
                    .arg(m_productName)),
        group);
    auto* countdown = new CBoolGroupProp(this, QStringLiteral("Show Countdown Before Capturing"), OPT_SHOW_COUNTDOWN,
        false,
        QStringLiteral("Uncheck this option to have capturing begin immediately when the Capture hot-key or button is "
                       "pressed."));
    auto* seconds = new CAppProp(this, QStringLiteral("Duration of the Countdown"), OPT_COUNTDOWN_SECONDS,
        PropValue::fromInt(3),
        QStringLiteral("The recording begin after N seconds when the Capture hot-key or button is pressed."),
        QStringLiteral("dd    "), QStringLiteral("__ sec"));
    seconds->EnableSpinControl(true, 1, 99);
    AddProp(seconds, countdown);
    AddProp(countdown, group);
    AddProp(new CBoolProp(this, QStringLiteral("Hide When Capturing"), OPT_HIDE_WHEN_CAPTURING, true,
                QStringLiteral("This setting will automatically hide the Veltor Snapwright when you start the capturing.")),
        group);
    AddProp(new CBoolProp(this, QStringLiteral("Show Notification Messages"), OPT_SHOW_NOTIFICATIONS, true,
                QStringLiteral("These are messages that appear in the bottom right hand corner of your screen (just "
                               "above the tray icons) and inform you about the actions that %1 is taking.")
                    .arg(m_productName)),
        group);
    AddProp(new CBoolProp(this, QStringLiteral("Camera Shutter Sound"), OPT_SHUTTER_SOUND, true,
                QStringLiteral("Play the camera shutter sound when taking a screenshot.")),
        group);

    auto* scheme = new CAppProp(this, QStringLiteral("UI Color Scheme"), OPT_UI_COLOR_SCHEME,
        PropValue::fromText(QStringLiteral("Light")),
        QStringLiteral("This option  allows you to set a color scheme for the %1.").arg(m_productName));
    scheme->AddOption(QStringLiteral("Light"));
    scheme->AddOption(QStringLiteral("Dark"));
    scheme->AllowEdit(false);
    scheme->SetShown(false);
    AddProp(scheme, group);

    auto* accent = new CAccentColorProp(this, QStringLiteral("UI Accent Color"));
    accent->SetShown(false);
    AddProp(accent, group);

    auto* recent = new CRectProp(this, QStringLiteral("RecentRect"), OPT_RECENT_RECT, {});
    recent->SetShown(false);
    AddProp(recent, group);

    return AddProp(group);
}
