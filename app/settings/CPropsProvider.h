#pragma once

#include "app/settings/PropValue.h"
#include "platform/MessageTarget.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <pugixml.hpp>

#include <atomic>
#include <functional>
#include <map>
#include <shared_mutex>
#include <span>
#include <vector>

class CAppProp;
class IPropListView;

// A settings store: a tree of options kept in one XML file, answered by option id.
// Subclasses declare the tree. Structure, loading, saving and changes belong to the
// UI thread; the typed getters may be called from any thread and return copies,
// guarded by one reader-writer lock for every value of the provider.
class CPropsProvider
{
public:
    CPropsProvider();
    virtual ~CPropsProvider();
    CPropsProvider(const CPropsProvider&) = delete;
    CPropsProvider& operator=(const CPropsProvider&) = delete;

    // Declares the options, then loads the file. Fails only when declaring fails.
    bool Init(const QString& path, const QString& rootName, const QString& version);
    virtual bool DeclareProps() { return true; }

    // Reads the file into the options; failure when it cannot be opened or parsed.
    virtual bool Load(const QString& path);
    // Writes the options to the file when something changed. A failed write returns
    // false, keeps the changed flag and leaves the previous file as it was.
    virtual bool Save(const QString& path, int flag);
    virtual bool ReadProps(const pugi::xml_node& root);
    virtual bool WriteProps(pugi::xml_node& root);
    [[nodiscard]] virtual QString GetComment() const { return {}; }
    bool SaveIfPath(int flag);
    bool Flush();

    // Adds an option under a parent, or at the top level without one, and takes over
    // the creator's reference. On failure the caller keeps it.
    bool AddProp(CAppProp* option, CAppProp* parent = nullptr);

    // The option with one reference added, which the caller releases; null when absent.
    [[nodiscard]] CAppProp* FindProp(quint32 id) const;
    [[nodiscard]] bool GetBool(quint32 id, bool fallback) const;
    [[nodiscard]] int GetInt(quint32 id, int fallback) const;
    [[nodiscard]] RectValue GetRect(quint32 id, const RectValue& fallback) const;
    [[nodiscard]] QString GetValueText(quint32 id) const;
    [[nodiscard]] bool IsOptionSelected(quint32 id, const QString& text) const;
    bool SetBool(quint32 id, int value);
    bool SetInt(quint32 id, int value);
    bool SetRect(quint32 id, const RectValue& rect);
    // Tells the notify window that the option changed (BCGM_PROPERTYCHANGED, sent).
    void NotifyChanged(quint32 id);

    // Called before a new value takes effect; the base records the change and accepts.
    virtual bool OnPropChanged(CAppProp* option, bool redraw);

    // Every option, depth first, parents before their sub-options; options whose id is
    // excluded are skipped but their sub-options are visited.
    void ForEachProp(const std::function<void(CAppProp*)>& callback, std::span<const quint32> excludedIds = {});
    virtual void FillPropertyList(IPropListView* list, bool redraw, bool adjustLayout, quint32 groupId);
    void AfterLoad(bool redraw);

    // The window told of changes; none means no message is sent. Any thread: the
    // config watcher's thread reads it.
    void SetNotifyWindow(platform::WindowHandle window) { m_notifyWindow.store(window); }
    [[nodiscard]] platform::WindowHandle GetNotifyWindow() const { return m_notifyWindow.load(); }
    // Called once per file that exists but cannot be read, with a text for the user.
    // The application shows it, unless it runs quietly.
    void SetProblemReporter(std::function<void(const QString&)> reporter) { m_reporter = std::move(reporter); }
    // Why the last Save failed.
    [[nodiscard]] QString GetLastError() const { return m_lastError; }

    [[nodiscard]] bool IsDirty() const { return m_dirty.load(); }
    [[nodiscard]] const QString& GetPath() const { return m_path; }
    [[nodiscard]] const QString& GetRootName() const { return m_rootName; }
    [[nodiscard]] const QString& GetVersionText() const { return m_versionText; }
    [[nodiscard]] std::shared_mutex& ValueLock() const { return m_valueLock; }

protected:
    // Parses the file; a file that exists but does not parse, or is nested too deep, is
    // remembered, the user is told, and it is kept as "<name>.corrupt" before it is
    // first overwritten. So is a file that parses but cannot be kept as it is (no root
    // element of the provider's name, text that is not UTF-8); that one still loads.
    bool ParseFile(const QString& path, pugi::xml_document& document);
    // The declaration, the comment and the root element with its version.
    pugi::xml_node BuildDocument(pugi::xml_document& document) const;
    // Writes the document with one tab per level, UTF-8, replacing the file atomically.
    bool WriteDocument(const pugi::xml_document& document, const QString& path);
    void SetDirty(bool dirty) { m_dirty.store(dirty); }
    void SetPath(const QString& path) { m_path = path; }

private:
    bool CheckKeepable(const QString& path, const QByteArray& bytes, const pugi::xml_document& document);
    void KeepAside(const QString& path, const QString& report);

    QString m_path;
    QString m_rootName;
    QString m_versionText;
    std::atomic<bool> m_dirty { false };
    std::vector<CAppProp*> m_topLevel; // one reference each
    std::map<quint16, CAppProp*> m_idMap; // one reference each
    mutable std::shared_mutex m_valueLock;
    std::atomic<platform::WindowHandle> m_notifyWindow { platform::WindowHandle::Null };
    std::function<void(const QString&)> m_reporter;
    QString m_unreadablePath; // exists but did not parse; kept aside before it is replaced
    QSet<QString> m_reportedPaths;
    QString m_lastError;
};
