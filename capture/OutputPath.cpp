#include "capture/OutputPath.h"

#include "app/StaticGlobals.h"
#include "app/paths/CDirSpec.h"
#include "app/paths/CFileSpec.h"
#include "capture/NameReservation.h"
#include "uikit/CAppFileDialog.h"
#include "uikit/DialogIds.h"
#include "uikit/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace capture {

namespace {

const QString kMailProgram = QStringLiteral("xdg-email");
const QString kMailText = QStringLiteral(
    "Your message is ready to be sent with the following file or link attachments:\n%1\n\nNote: To protect "
    "against computer viruses, e-mail programs may prevent sending or receiving certain types of file "
    "attachments.  Check your e-mail security settings to determine how attachments are handled.");

QString joinPath(const QString& folder, const QString& fileName)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}

QString fileNameOf(const QString& baseName, const QString& extension)
{
    return extension.isEmpty() ? baseName : baseName + QLatin1Char('.') + extension;
}

// Any folder the file system can name, ":" and the other characters Windows forbids included.
bool isUsableFolder(const QString& folder)
{
    CDirSpec spec;
    return spec.SetPath(folder);
}

bool isValidNamePart(const QString& text)
{
    return !text.isEmpty() && !CFileSpec::HasInvalidFileNameChar(text) && CFileSpec::FitsNameLimit(text);
}

// A probe file of our own in the folder: the chosen file itself is never opened, so a
// failed capture cannot destroy it.
bool folderTakesFile(const QString& folder)
{
    QTemporaryFile probe(joinPath(folder, QStringLiteral(".snapwright-XXXXXX")));
    return probe.open(); // removed with the object
}

} // namespace

DialogOutputPathPrompts::DialogOutputPathPrompts(QWidget* parent, std::function<void(const QString&)> storeFolder)
    : m_parent(parent)
    , m_storeFolder(std::move(storeFolder))
{
}

bool DialogOutputPathPrompts::browseForFile(
    QString& path, const QString& defaultExtension, const QString& filter, const QString& title)
{
    return BrowseForFile(path, false, defaultExtension, filter, m_parent, title);
}

bool DialogOutputPathPrompts::browseForFolder(QString& folder)
{
    return BrowseForFolderSpec(folder, m_parent);
}

bool DialogOutputPathPrompts::askInvalidFolder(const QString& folder)
{
    return AskOkCancel(false, QStringLiteral("The specified path \"%s\" is not valid.\nPlease choose a different folder."),
               folder)
        == IDOK;
}

OutputPathPrompts::Answer DialogOutputPathPrompts::askCreateFolder(const QString& folder)
{
    switch (AskYesNoCancel(m_parent, false, IDYES,
        QStringLiteral("The specified directory \"(%s)\" does not exist.  Do you want to create it?"), folder)) {
    case IDYES:
        return Answer::Yes;
    case IDNO:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool DialogOutputPathPrompts::askOtherLocation(const QString& path)
{
    return AskYesNoWarning(false, QStringLiteral("Unable to create the \"%s\"!\nPlease choose a different location."),
               path)
        == IDYES;
}

void DialogOutputPathPrompts::storeCaptureFolder(const QString& folder)
{
    if (m_storeFolder)
        m_storeFolder(folder);
}

bool ResolveOutputPath(OutputPathPrompts& prompts, bool automatic, QString& outputPath, bool ask, QString& folder,
    QString& baseName, const QString& extension, const QString& title)
{
    QString path = joinPath(folder, fileNameOf(baseName, extension));
    for (;;) {
        if (ask && !prompts.browseForFile(path, extension, AppStrings::SaveAsFilter, title))
            return false;

        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        QString chosenFolder = slash < 0 ? QString() : (slash == 0 ? QStringLiteral("/") : path.left(slash));
        const QFileInfo chosenFile(path.mid(slash + 1));
        if (!automatic)
            prompts.storeCaptureFolder(chosenFolder);

        while (!isUsableFolder(chosenFolder)) {
            if (!prompts.askInvalidFolder(chosenFolder) || !prompts.browseForFolder(chosenFolder))
                return false;
        }
        while (!CDirSpec(chosenFolder).Exists() || !QFileInfo(chosenFolder).isDir()) {
            if (chosenFolder.isEmpty() || chosenFolder == QStringLiteral("/"))
                break;
            const OutputPathPrompts::Answer answer = prompts.askCreateFolder(chosenFolder);
            if (answer == OutputPathPrompts::Answer::Cancel)
                return false;
            if (answer == OutputPathPrompts::Answer::Yes && QDir().mkpath(chosenFolder))
                break;
            if (!prompts.browseForFolder(chosenFolder))
                return false;
        }

        const QString chosenExtension = chosenFile.suffix();
        const QString finalExtension = isValidNamePart(chosenExtension) ? chosenExtension : extension;
        const QString chosenBase = chosenFile.completeBaseName();
        QString finalBase = isValidNamePart(chosenBase) ? chosenBase : AppStrings::ScreenShot;

        path = joinPath(chosenFolder, fileNameOf(finalBase, finalExtension));
        if (!ask && IsCaptureNameTaken(path)) {
            const QByteArray base = finalBase.toUtf8();
            for (int number = 1; IsCaptureNameTaken(path); ++number)
                path = joinPath(chosenFolder,
                    fileNameOf(QString::asprintf("%s %3.3d", base.constData(), number), finalExtension));
            finalBase = QFileInfo(path).completeBaseName();
        }
        outputPath = path;

        // An existing file the user chose must also be writable itself.
        const QFileInfo target(path);
        if (folderTakesFile(chosenFolder) && (!target.exists() || target.isWritable())) {
            folder = chosenFolder;
            baseName = finalBase;
            return true;
        }
        if (!prompts.askOtherLocation(path)) {
            outputPath.clear();
            return false;
        }
        ask = true;
    }
}

QString GetImageFormatExtension(const std::optional<QString>& imageFormatOption)
{
    if (!imageFormatOption)
        return QStringLiteral("PNG");
    const QString& value = *imageFormatOption;
    const qsizetype open = value.lastIndexOf(QLatin1Char('('));
    const qsizetype close = open < 0 ? -1 : value.indexOf(QLatin1Char(')'), open + 1);
    return close < 0 ? QString() : value.mid(open + 1, close - open - 1);
}

ImageFormat ImageFormatFromExtension(const QString& extension, ImageFormat defaultFormat)
{
    const QString lower = extension.toLower();
    if (lower == QLatin1String("bmp"))
        return ImageFormat::BMP;
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return ImageFormat::JPEG;
    if (lower == QLatin1String("gif"))
        return ImageFormat::GIF;
    if (lower == QLatin1String("tif") || lower == QLatin1String("tiff"))
        return ImageFormat::TIFF;
    if (lower == QLatin1String("exif"))
        return ImageFormat::EXIF;
    return defaultFormat;
}

bool IsMailAvailable()
{
    return !QStandardPaths::findExecutable(kMailProgram).isEmpty();
}

detail::MailCommand detail::mailCommand(const QString& path)
{
    const QString baseName = QFileInfo(path).completeBaseName();
    return {QStandardPaths::findExecutable(kMailProgram),
        {QStringLiteral("--subject"), QStringLiteral("Emailing: %1").arg(baseName), QStringLiteral("--body"),
            kMailText.arg(baseName), QStringLiteral("--attach"), path}};
}

int SendMailWithAttachment(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const detail::MailCommand command = detail::mailCommand(path);
    if (command.program.isEmpty())
        return 0;
    return QProcess::startDetached(command.program, command.arguments) ? 1 : 0;
}

} // namespace capture
