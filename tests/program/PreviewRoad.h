#pragma once

#include "tests/program/ProgramRun.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// The capture preview of the program binary, seen from outside: its window, what it
// shows, and a screen that holds the known root pattern.
namespace previewroad {

// The title's end that tells the preview from the program's other windows.
inline const QString kTitleEnd = QStringLiteral(" - Veltor Snapwright");

[[nodiscard]] QString windowName(const QString& window);
// The window's area on the root window, frame excluded.
[[nodiscard]] QRect geometry(const QString& window);
[[nodiscard]] QImage grab(const QRect& area);
// Waits for the preview window of the process; empty when none came.
[[nodiscard]] QString waitForPreview(qint64 pid);

// Waits for a window of the process that is not among `before`; empty when none came.
[[nodiscard]] QString waitForNewWindow(qint64 pid, const QStringList& before);

// The root pattern as a picture of `size`, as a capture of the pattern alone holds it.
[[nodiscard]] QImage patternImage(QSize size);

// Where a window shows the pattern pixel for pixel: the root position of the pattern's
// (0, 0), and the largest area (root coordinates) of which every pixel is the pattern's.
// The pattern repeats every 256 rows: the origin's y is known up to that.
struct ShownPattern
{
    QPoint origin;
    QRect area;
};
// Found from the pixel at the middle of `window`; nothing when that pixel does not show
// the pattern at full size.
[[nodiscard]] std::optional<ShownPattern> patternShownIn(const QRect& window);
// The pixels inside `area` that are not the pattern's with its (0, 0) at `origin`.
[[nodiscard]] int pixelsOffPattern(const QRect& area, QPoint origin);

// A way the user cancels the preview window.
struct CancelWay
{
    const char* name;
    void (*cancel)(const QString& preview);
};
// F3; the window manager's close as Alt+F4 gives it; the close button on the frame.
extern const CancelWay kCancelWays[3];

// One-shot captures with the preview on: the program waits in its preview window until
// the user applies or cancels.
class PreviewRoadE2ETest : public programtest::ProgramTest
{
protected:
    void SetUp() override;

    // Starts a one-shot capture of the screen with the preview, and waits for the
    // preview window; its id, empty when none came.
    QString StartWithPreview();
    // The last start's exit status, once it ended (-1 for a crash).
    int EndStatus();
    // F2 in the preview: the start ends with 0 and saves one file that holds the root
    // pattern alone, whatever the preview showed over it.
    void ApplyAndExpectThePatternSaved(const QString& preview);
};

} // namespace previewroad
