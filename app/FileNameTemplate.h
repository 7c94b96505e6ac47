#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// Where a file-name template takes the time, the user name and the computer name
// from. The defaults ask the system; tests put in fixed values.
struct FileNameTemplateSources
{
    std::function<QDateTime()> now;
    // Empty optional when the system cannot give the name.
    std::function<std::optional<QString>()> userName;
    std::function<std::optional<QString>()> computerName;

    [[nodiscard]] static FileNameTemplateSources system();
};

// The longest text the time formatting gives; a longer one gives the empty text.
constexpr qsizetype kMaxExpandedTemplateLength = 127;

// Replaces the first "%USER" and "%COMP" (any case) by the user and computer names,
// formats the date and time codes for the current local time, and turns every
// "/", "\", ":" and "%" left into "-". Always true.
bool ExpandFileNameTemplate(QString& text);
bool ExpandFileNameTemplate(QString& text, const FileNameTemplateSources& sources);

// Formats the date and time codes of the Windows runtime's strftime (with the "#"
// flag and English names) for `time`; codes it does not know are kept as text.
// Empty when the result is longer than `maxLength`.
[[nodiscard]] QString FormatTemplateTime(const QString& format, const QDateTime& time, qsizetype maxLength);
