#include "mainwnd/JumpListTasks.h"

#include "app/RegularFile.h"
#include "app/StaticGlobals.h"
#include "mainwnd/CTaskItemsArray.h"

#include <QFile>

namespace {

QString captureTitle(const QString& what)
{
    return QStringLiteral("%1 %2").arg(AppStrings::Capture, what);
}
} // namespace

void BuildDefaultTasks(CTaskItemsArray& tasks)
{
    tasks.RemoveAll();
    tasks.AddTask({}, 0, {});
    tasks.AddTask(captureTitle(AppStrings::FullScreen), 1, QStringLiteral("screen"));
    tasks.AddTask(captureTitle(AppStrings::Window), 3, QStringLiteral("window"));
    tasks.AddTask(captureTitle(AppStrings::RectangularArea), 2, QStringLiteral("rect"));
    tasks.AddTask({}, 0, {});
    tasks.AddTask(QStringLiteral("Show Options"), 5, QStringLiteral("options"));
    tasks.AddTask(QStringLiteral("Show Capture History"), 4, QStringLiteral("history"));
    tasks.AddTask(QStringLiteral("Show Info"), 7, QStringLiteral("info"));
}

bool ApplyStoredTasks(const QString& folder)
{
    CTaskItemsArray tasks;
    // No folder, no file: the default tasks still apply.
    const QString path = folder.isEmpty() ? QString() : folder + QStringLiteral("/Tasks.xml");
    if (!tasks.ReadXml(path)) {
        BuildDefaultTasks(tasks);
        // A hand-edited file that gives no task is kept aside, never lost to the defaults,
        // and anything but a regular file (a pipe, a link to a device) is moved aside; if
        // it cannot be kept it stays as it is. Not written, the file is made again at the
        // next exit; the tasks still apply.
        if (!QFile::exists(path) || setFileAside(path, nullptr))
            (void)tasks.WriteXml(path);
    }
    return tasks.Apply();
}
