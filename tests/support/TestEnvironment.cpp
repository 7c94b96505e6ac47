#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {
namespace {

std::unique_ptr<QTemporaryDir>& home()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

void isolateHome()
{
    home() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/snapwright-test-XXXXXX"));
    const QString root = home()->path();
    const auto makeFolder = [&](const char* variable, const QString& relative) {
        const QString path = root + u'/' + relative;
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    };
    qputenv("HOME", QFile::encodeName(root));
    makeFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    makeFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    makeFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
    makeFolder("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString homeFolder()
{
    return home() ? home()->path() : QString();
}

bool hasX11Display()
{
    return qEnvironmentVariable("SNAPWRIGHT_TEST_PLATFORM") == QLatin1String("x11") &&
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool processEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeout.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace testsupport
