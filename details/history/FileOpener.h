#pragma once

#include <QStringList>

// Starts the programs that the history's file menu asks for. The real one starts them
// without a shell; tests give one that records. UI thread only.
class FileOpener
{
public:
    virtual ~FileOpener() = default;

    // Starts the program `command[0]` with the other entries as whole arguments; false
    // when it cannot be started.
    virtual bool Start(const QStringList& command) = 0;
    // Shows the files selected in the file manager, else opens the first one's folder.
    virtual bool ShowItems(const QStringList& paths) = 0;
    // Shows the file manager's properties of the files, else opens the first one's folder.
    virtual bool ShowItemProperties(const QStringList& paths) = 0;
};

// The session's file manager over D-Bus (org.freedesktop.FileManager1), xdg-open of
// the folder where there is none, and detached processes.
class SystemFileOpener : public FileOpener
{
public:
    bool Start(const QStringList& command) override;
    bool ShowItems(const QStringList& paths) override;
    bool ShowItemProperties(const QStringList& paths) override;

private:
    bool CallFileManager(const char* method, const QStringList& paths);
};
