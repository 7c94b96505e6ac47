#pragma once

#include <QImage>
#include <QSize>

namespace benchsupport {

// A desktop as a capture usually finds it: the photo wallpaper, four overlapping
// windows of text (a web page, a terminal, a file manager, a dialog) and a panel. The
// same size always gives the same picture.
QImage PaintDesktop(QSize size);

} // namespace benchsupport
