#include "uikit/CAppFileDialog.h"

#include "uikit/DialogIds.h"
#include "uikit/MainWindowLink.h"
#include "uikit/MessageBoxes.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The pairs of a "Description|pattern|...||" filter, up to the first empty pattern.
QList<std::pair<QString, QString>> filterEntries(const QString& filter)
{
    QList<std::pair<QString, QString>> entries;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i + 1].isEmpty())
            break;
        entries.append({parts[i], parts[i + 1]});
    }
    return entries;
}

// A path is taken when it names an absolute location; the path types check the rest.
bool acceptPath(QString& target, const QString& chosen)
{
    if (chosen.isEmpty() || !QDir::isAbsolutePath(chosen))
        return false;
    target = QDir::cleanPath(chosen);
    return true;
}

} // namespace

CAppFileDialog::CAppFileDialog(bool open, const QString& defaultExtension, const QString& fileName,
                               const QString& filter, QWidget* parent)
    : QFileDialog(parent)
    , m_givenParent(parent)
{
    setAcceptMode(open ? AcceptOpen : AcceptSave);
    setFileMode(open ? ExistingFile : AnyFile);
    setDefaultSuffix(defaultExtension);
    setOption(HideNameFilterDetails);
    const QStringList filters = NameFilters(filter);
    if (!filters.isEmpty())
        setNameFilters(filters);
    if (fileName.endsWith(u'/'))
        setDirectory(fileName);
    else if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        setDirectory(info.absolutePath());
        selectFile(info.fileName());
    }
}

QStringList CAppFileDialog::NameFilters(const QString& filter)
{
    QStringList result;
    for (const auto& [description, pattern] : filterEntries(filter)) {
        QStringList patterns;
        for (const QString& p : pattern.split(u';', Qt::SkipEmptyParts)) {
            for (const QString& variant : {p.toLower(), p.toUpper()})
                if (!patterns.contains(variant))
                    patterns.append(variant);
        }
        result.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return result;
}

int CAppFileDialog::DoModal()
{
    // Under "quiet" nobody is there to choose: the dialog would wait for ever.
    if (g_quietMode)
        return IDCANCEL;
    const ModalLoopScope modal;
    std::optional<OpenDialogScope> open;
    if (!m_givenParent || m_givenParent == MainWindowWidget())
        open.emplace(this);
    // Let what is already waiting (a repaint, say) run before the dialog takes over.
    QApplication::processEvents();
    return RunDialog();
}

int CAppFileDialog::RunDialog()
{
    QWidget* focus = QApplication::focusWidget();
    QPointer<QWidget> keep(focus);
    const int result = exec() == Accepted ? IDOK : IDCANCEL;
    if (keep)
        keep->setFocus();
    return result;
}

CAppFolderDialog::CAppFolderDialog(const QString& folder, QWidget* parent)
    : CAppFileDialog(true, QString(), QString(), QString(), parent)
{
    setFileMode(Directory);
    setOption(ShowDirsOnly);
    setDirectory(folder);
}

int FilterIndexForExtension(const QString& filter, const QString& path)
{
    if (filter.isEmpty())
        return -1;
    const QString extension = QFileInfo(path).suffix();
    if (extension.isEmpty())
        return 0;
    const QString wanted = QStringLiteral("*.") + extension.toLower();
    int index = 1;
    for (const auto& entry : filterEntries(filter)) {
        if (entry.second.compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
        ++index;
    }
    return -1;
}

bool BrowseForFile(QString& path, bool open, const QString& defaultExtension, const QString& filter, QWidget* parent,
                   const QString& title)
{
    const QFileInfo info(path);
    QString initial = path;
    if (info.fileName().isEmpty() || path.endsWith(u'/'))
        initial = path.endsWith(u'/') ? path : path + u'/';
    CAppFileDialog dialog(open, defaultExtension, initial, filter, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    const int index = FilterIndexForExtension(filter, path);
    if (index > 0 && index <= dialog.nameFilters().size())
        dialog.selectNameFilter(dialog.nameFilters().at(index - 1));
    if (dialog.DoModal() != IDOK || dialog.selectedFiles().isEmpty())
        return false;
    return acceptPath(path, dialog.selectedFiles().constFirst());
}

bool BrowseForFolderSpec(QString& folder, QWidget* parent, int, int)
{
    const QString initial = folder.endsWith(u'/') ? folder : folder + u'/';
    CAppFolderDialog dialog(initial, parent);
    if (dialog.DoModal() != IDOK || dialog.selectedFiles().isEmpty())
        return false;
    return acceptPath(folder, dialog.selectedFiles().constFirst());
}
