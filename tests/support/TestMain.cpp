// Entry point of every test program: a private home, then a QApplication on the
// platform the test's label asks for (offscreen unless an X display is wanted and there).
#include "tests/support/TestEnvironment.h"

#include "tests/support/QtPrinters.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testsupport::isolateHome();
    if (!testsupport::hasX11Display())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
