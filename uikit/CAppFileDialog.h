#pragma once

#include <QFileDialog>

// The program's open and save dialog: joins the modal bookkeeping and keeps the
// program's filters, written as "Description|pattern|...|", with matching that
// ignores letter case. UI thread only; lives on its caller's stack for one run.
class CAppFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    CAppFileDialog(bool open, const QString& defaultExtension, const QString& fileName, const QString& filter,
                   QWidget* parent);

    // IDOK when a choice was made, else IDCANCEL; IDCANCEL at once, unshown, under quiet mode.
    virtual int DoModal();
    virtual int RunDialog();

    // Qt name filters for a filter text: each pattern in lower and upper case, since
    // Linux matches names case-sensitively.
    [[nodiscard]] static QStringList NameFilters(const QString& filter);

protected:
    QWidget* m_givenParent;
};

// The same dialog choosing a folder.
class CAppFolderDialog : public CAppFileDialog
{
    Q_OBJECT
public:
    CAppFolderDialog(const QString& folder, QWidget* parent);
};

// Chooses a file for `path` (in and out). True when a file was chosen and accepted;
// otherwise `path` keeps its value.
bool BrowseForFile(QString& path, bool open, const QString& defaultExtension, const QString& filter, QWidget* parent,
                   const QString& title = QString());
// The 1-based entry of `filter` whose pattern is the path's extension; 0 without an
// extension; -1 without a filter or a matching entry.
[[nodiscard]] int FilterIndexForExtension(const QString& filter, const QString& path);
// Chooses a folder for `folder` (in and out); true when one was chosen and accepted.
bool BrowseForFolderSpec(QString& folder, QWidget* parent, int unused = 0, int flags = 0);
