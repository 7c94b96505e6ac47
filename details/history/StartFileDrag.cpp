#include "details/history/StartFileDrag.h"

#include <QDrag>
#include <QMimeData>
#include <QUrl>

QMimeData* MakeFileDragData(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    data->setText(paths.join(QLatin1Char('\n')));
    return data;
}

Qt::DropAction StartFileDrag(const QStringList& paths, QWidget* source)
{
    if (paths.isEmpty() || !source)
        return Qt::IgnoreAction;
    auto* drag = new QDrag(source);
    drag->setMimeData(MakeFileDragData(paths));
    return drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}
