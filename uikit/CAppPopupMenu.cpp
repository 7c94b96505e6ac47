#include "uikit/CAppPopupMenu.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

CAppPopupMenu::CAppPopupMenu(QWidget* parent)
    : QMenu(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

QRect CAppPopupMenu::GetWorkArea(QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void CAppPopupMenu::Show(QPoint point)
{
    const QRect area = GetWorkArea(point);
    const QSize size = sizeHint();
    if (area.isValid()) {
        point.setX(std::clamp(point.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        point.setY(std::clamp(point.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    popup(point);
}
