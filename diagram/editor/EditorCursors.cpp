#include "diagram/editor/EditorCursors.h"

#include "diagram/editor/CDController.h"

#include <QPixmap>
#include <QString>

QCursor EditorCursor(int id)
{
    switch (id) {
    case CDController::IDC_ARROW:
        return Qt::ArrowCursor;
    case CDController::IDC_SIZENWSE:
        return Qt::SizeFDiagCursor;
    case CDController::IDC_SIZENESW:
        return Qt::SizeBDiagCursor;
    case CDController::IDC_SIZEWE:
        return Qt::SizeHorCursor;
    case CDController::IDC_SIZENS:
        return Qt::SizeVerCursor;
    default:
        break;
    }
    const QPixmap picture(QStringLiteral(":/editor/cursors/%1.png").arg(id));
    if (picture.isNull())
        return Qt::ArrowCursor;
    // Every picture keeps its hot spot at the pixel the pointer's tip sits on: the centre.
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}
