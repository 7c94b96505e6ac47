#pragma once

#include "uikit/DialogIds.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <tuple>
#include <type_traits>

class QWidget;

// The program's errors, warnings and questions. UI thread only.

// Set by the "quiet" switch: every box returns its default answer without showing, and
// its text goes to standard error.
extern bool g_quietMode;

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_CANCELTRYCONTINUE = 0x6;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_DEFBUTTON4 = 0x300;
inline constexpr unsigned MB_RIGHT = 0x80000;
inline constexpr unsigned MB_HELP = 0x4000;

inline const QString kOutOfMemoryText =
    QStringLiteral("An unknown issue has occurred! This could be due to insufficient memory.");

// Builds and runs one CAppMessageBox: the id of the button that closed it, -1 when no
// box could be made. `checkResult` offers "Don't show this message again" and receives
// the closing button's id when it was ticked, else 0. Without a parent the box goes
// over the newest open program dialog, else over the main window.
int ShowAppMessageBox(
    unsigned style, int* checkResult, const QString& text, QWidget* parent, const QString& list = QString());

namespace messagebox_detail {

struct Request
{
    unsigned style = 0;
    int quietValue = 0;
    int suppressedValue = 0;
    bool askKey = false;
    QWidget* parent = nullptr;
    // Only this answer is remembered with the check box; 0 means any answer.
    int rememberedAnswer = 0;
};

int Run(const Request& request, const QString& format, const std::function<QString()>& formatText);

template <typename T>
auto keepArg(const T& value)
{
    if constexpr (std::is_convertible_v<T, QString>)
        return QString(value).toUtf8();
    else
        return value;
}

template <typename T>
auto passArg(const T& value)
{
    if constexpr (std::is_same_v<T, QByteArray>)
        return value.constData();
    else
        return value;
}

// printf-style formatting; QString arguments go in for %s. A text given without
// arguments is shown as it stands: it may hold a "%" of its own (a path, an error).
template <typename... Args>
QString formatMessage(const QString& format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return format;
    } else {
        const QByteArray utf8 = format.toUtf8();
        const auto kept = std::make_tuple(keepArg(args)...);
        return std::apply([&](const auto&... k) { return QString::asprintf(utf8.constData(), passArg(k)...); }, kept);
    }
}

template <typename... Args>
int ask(const Request& request, const QString& format, const Args&... args)
{
    return Run(request, format, [&] { return formatMessage(format, args...); });
}

} // namespace messagebox_detail

template <typename... Args>
int ShowErrorBox(const QString& format, const Args&... args)
{
    return messagebox_detail::ask({MB_OK | MB_ICONERROR, 1, 1, false, nullptr, 0}, format, args...);
}

template <typename... Args>
int ShowWarningBox(bool askKey, const QString& format, const Args&... args)
{
    return messagebox_detail::ask({MB_OK | MB_ICONWARNING, 1, 0, askKey, nullptr, 0}, format, args...);
}

template <typename... Args>
int AskYesNoWarning(bool askKey, const QString& format, const Args&... args)
{
    return messagebox_detail::ask({MB_YESNO | MB_ICONWARNING, IDYES, IDYES, askKey, nullptr, IDYES}, format, args...);
}

template <typename... Args>
int AskYesNo(QWidget* parent, bool askKey, int defaultId, const QString& format, const Args&... args)
{
    const unsigned style = MB_YESNO | MB_ICONQUESTION | (defaultId == IDYES ? 0 : MB_DEFBUTTON2);
    return messagebox_detail::ask({style, defaultId, defaultId, askKey, parent, defaultId}, format, args...);
}

template <typename... Args>
int AskOkCancel(bool askKey, const QString& format, const Args&... args)
{
    return messagebox_detail::ask({MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, IDOK, IDOK, askKey, nullptr, IDOK},
                                  format, args...);
}

template <typename... Args>
int AskYesNoCancel(QWidget* parent, bool askKey, int defaultId, const QString& format, const Args&... args)
{
    const unsigned style = MB_YESNOCANCEL | MB_ICONQUESTION | (defaultId == IDYES ? 0 : MB_DEFBUTTON2);
    return messagebox_detail::ask({style, defaultId, defaultId, askKey, parent, defaultId}, format, args...);
}

int ShowOutOfMemoryBox();

// A warning with a list under its text whose columns are lined up with blanks (the list
// of switches): the list keeps its columns in a fixed-pitch font. Under quiet both go
// to standard error.
int ShowWarningWithList(const QString& text, const QString& list);
