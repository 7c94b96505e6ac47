#pragma once

#include "platform/Archive.h"

#include <QFileDialog>
#include <QString>

class QWidget;

// The folder part of a path: an absolute POSIX folder kept without a trailing "/"
// (the root is "/"). The drive part of the Windows grammar is always empty here.
// A value type; any thread, one at a time.
class CDirSpec : public virtual platform::Serializable
{
public:
    CDirSpec() = default;
    CDirSpec(const CDirSpec&) = default;
    CDirSpec& operator=(const CDirSpec&) = default;
    // Both parts stay empty when the text is not a valid folder.
    explicit CDirSpec(const QString& path);
    ~CDirSpec() override = default;

    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    void Serialize(platform::Archive& archive) override;

    // Only the empty drive exists on Linux; any other text fails and changes nothing.
    bool SetDrive(const QString& drive);
    // Fails for a text ending in "/" (other than the root) or holding an invalid character.
    bool SetFolder(const QString& folder);
    // Takes a folder as the file system names it: every character but code 0, without
    // a trailing "/" (other than the root). The rule above is for folders typed in; the
    // capture folder, the pickers and the folder history name real folders.
    bool SetPath(const QString& path);
    bool SetFileSystemFolder(const QString& folder);
    [[nodiscard]] QString GetDrive() const { return m_drive; }
    [[nodiscard]] QString GetFolder() const { return m_folder; }
    [[nodiscard]] QString GetPath() const { return m_drive + m_folder; }

    void Assign(const CDirSpec& other);
    void Clear();
    // Checks the folder again by the rule of SetPath, which every folder held passes.
    bool Normalize();
    // True for the empty folder and the root without asking the file system.
    [[nodiscard]] bool Exists() const;
    // The innermost folder's name, for showing a folder briefly.
    [[nodiscard]] CDirSpec GetLastFolder() const;
    // Opens the folder picker on this folder; true when one was chosen and accepted.
    bool BrowseForFolder(QWidget* parent, QFileDialog::Options options = {});

    [[nodiscard]] static bool IsValidFolderText(const QString& text);

    bool operator==(const CDirSpec& other) const { return m_drive == other.m_drive && m_folder == other.m_folder; }

private:
    QString m_drive;
    QString m_folder;
};
