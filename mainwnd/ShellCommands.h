#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The main window's commands that hand over to other programs: the help page, a
// feedback e-mail, the licence text, the system information. Programs are started without a shell, each
// argument whole. UI thread only.

// Starts a program detached, its output thrown away; true when it started. Tests put a
// recorder in place.
using ProgramStarter = bool (*)(const QString& program, const QStringList& arguments);
// Null restores the default, which starts the program with QProcess.
void SetProgramStarter(ProgramStarter starter);

// The maker's feedback address and support page.
inline const QString kFeedbackAddress = QStringLiteral("feedback@veltor.example");
inline const QString kSupportPage = QStringLiteral("https://www.veltor.example/snapwright/support");

// The HTML help page installed with the program.
[[nodiscard]] QString HelpFilePath();
// The licence agreement installed with the program.
[[nodiscard]] QString LicenseFilePath();

// Opens the help page; when it is missing or no program of the desktop takes it, says
// "Failed to launch help." over `owner` (not under "quiet"), the latter once the desktop's
// opener has ended.
void OpenHelpContents(QWidget* owner);
// A new e-mail to the feedback address with the product name as its subject, or the
// support page when no mail program takes it.
bool ContactUs(const QString& productName);
// Opens the licence agreement; a failure is not reported.
bool OpenLicenseText();
// Runs the desktop's system-information program; false when there is none.
bool RunSystemInfo();
