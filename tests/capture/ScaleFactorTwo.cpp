// Linked into a test program to run it with Qt scaling every widget by 2; set before
// main() builds the application.
#include <QByteArray>
#include <QtGlobal>

namespace {
const bool s_scaled = qputenv("QT_SCALE_FACTOR", "2");
}
