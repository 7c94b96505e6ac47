// Linked into a test program to run the program binary with Qt scaling every widget
// by 2; the test program itself keeps the X server's pixels.
#include <QByteArray>
#include <QtGlobal>

namespace {
const bool s_scaled = qputenv("SNAPWRIGHT_TEST_PROGRAM_SCALE", "2");
}
