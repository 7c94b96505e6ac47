#pragma once

#include "capture/image/ImageFormat.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace capture {

// The questions the output-path resolution asks. UI thread only.
class OutputPathPrompts
{
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~OutputPathPrompts() = default;

    // The Save-As dialog on `path`; true with the chosen path.
    virtual bool browseForFile(QString& path, const QString& defaultExtension, const QString& filter,
        const QString& title) = 0;
    // The folder picker on `folder`; true with the chosen folder.
    virtual bool browseForFolder(QString& folder) = 0;
    // "The specified path ... is not valid": true for OK.
    virtual bool askInvalidFolder(const QString& folder) = 0;
    // "The specified directory ... does not exist": Yes creates it.
    virtual Answer askCreateFolder(const QString& folder) = 0;
    // "Unable to create ...": true to choose another location.
    virtual bool askOtherLocation(const QString& path) = 0;
    // A folder chosen for a non-automatic name becomes the capture folder option's value
    // and the front of its history.
    virtual void storeCaptureFolder(const QString& folder) = 0;
};

// The prompts as the program's dialogs and message boxes; the folder is stored
// through `storeFolder` (may be empty).
class DialogOutputPathPrompts : public OutputPathPrompts
{
public:
    explicit DialogOutputPathPrompts(QWidget* parent, std::function<void(const QString&)> storeFolder = {});
    bool browseForFile(QString& path, const QString& defaultExtension, const QString& filter,
        const QString& title) override;
    bool browseForFolder(QString& folder) override;
    bool askInvalidFolder(const QString& folder) override;
    Answer askCreateFolder(const QString& folder) override;
    bool askOtherLocation(const QString& path) override;
    void storeCaptureFolder(const QString& folder) override;

private:
    QWidget* m_parent;
    std::function<void(const QString&)> m_storeFolder;
};

// Gives the capture a folder that exists, a name that is new (or the one the user
// chose), and checks that the folder takes a file. `folder` and `baseName` return what
// was used. False when the user cancelled; `outputPath` is then empty or unchanged.
[[nodiscard]] bool ResolveOutputPath(OutputPathPrompts& prompts, bool automatic, QString& outputPath, bool ask,
    QString& folder, QString& baseName, const QString& extension, const QString& title);

// The extension named by the image-format option's value (the text between the last
// "(" and the next ")"); "PNG" when the option does not exist.
[[nodiscard]] QString GetImageFormatExtension(const std::optional<QString>& imageFormatOption);

// The format an extension selects; `defaultFormat` for any other.
[[nodiscard]] ImageFormat ImageFormatFromExtension(const QString& extension, ImageFormat defaultFormat);

// Opens the user's mail program with the file attached; nonzero when it was started.
[[nodiscard]] int SendMailWithAttachment(const QString& path);
// True when the system has a mail hand-over at all.
[[nodiscard]] bool IsMailAvailable();

namespace detail {
// The mail program and its arguments for a file; exposed for tests.
struct MailCommand
{
    QString program;
    QStringList arguments;
};
[[nodiscard]] MailCommand mailCommand(const QString& path);
} // namespace detail

} // namespace capture
