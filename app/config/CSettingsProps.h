#pragma once

#include "app/config/CConfigFileWatcher.h"
#include "app/settings/CPropsProvider.h"
#include "platform/Message.h"

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <memory>

// A settings provider whose file holds the option tree once per named profile, one of
// them current. The loaded document is kept between loads: the profiles that are not
// current live only there. Profile names are found by their exact spelling first, then
// without regard to case, and keep the spelling of the file, so the current values
// always reach their element.
// UI thread only; capture threads read option values through the typed getters.
class CSettingsProps : public CPropsProvider, public ConfigFileListener
{
public:
    // `productName` forms the comment before the root and the descriptions.
    explicit CSettingsProps(const QString& productName);
    ~CSettingsProps() override;

    // Fills the list, then tells the main window the profile name (sent); the answer,
    // or 0 without a main window.
    platform::LResult RefillList(IPropListView* list, bool redraw, bool adjustLayout, quint32 groupId);

    bool Load(const QString& path) override;
    // Stores the current profile into the document and writes it when something
    // changed. The changed flag stays set until the next load.
    bool Save(const QString& path, int final) override;
    // The "Preferences" group.
    bool DeclareProps() override;
    [[nodiscard]] QString GetComment() const override;

    // Reads the profile's element into the options; false when no element has the name.
    virtual bool SelectProfile(const QString& name);
    // Replaces the profile's element, in place, by the current values.
    virtual bool StoreProfile(const QString& name);
    // Watches the loaded or saved file for changes made by other programs; the own
    // writes in between are not reported.
    virtual void StartWatching();
    // Before an own write; `final` ends the watching for good.
    virtual void StopWatching(bool final);
    // Posts WM_CONFIG_FILE_CHANGED to the main window; the watcher's thread.
    void OnFileChanged() override;

    // Position of the name spelled exactly as `name`, else of the first equal to it
    // without regard to case, else -1.
    [[nodiscard]] int IndexOfProfile(const QString& name) const;
    // Makes another profile current; the current one is stored first when asked.
    // The name of the file's element becomes current, whatever case was given.
    bool SwitchProfile(const QString& name, bool storeFirst, bool force);

    [[nodiscard]] const QStringList& GetProfileNames() const { return m_profileNames; }
    [[nodiscard]] int GetCurrentProfileIndex() const { return m_currentProfileIndex; }
    [[nodiscard]] const QString& GetCurrentProfileName() const { return m_currentProfileName; }
    [[nodiscard]] const QString& GetProductName() const { return m_productName; }

private:
    [[nodiscard]] pugi::xml_node FindProfileElement(const QString& name) const;
    void RestoreHeader();
    void SendToMainWindow(platform::MessageId id);

    QString m_productName;
    QStringList m_profileNames;
    int m_currentProfileIndex = -1;
    QString m_currentProfileName;
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    std::unique_ptr<CConfigFileWatcher> m_watcher;
};
