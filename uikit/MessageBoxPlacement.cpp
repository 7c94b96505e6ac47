#include "uikit/MessageBoxPlacement.h"

#include "uikit/MainWindowLink.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Moves `rect` into `area` as far as it fits; a rect larger than the area keeps its
// top-left corner inside it.
QRect keptInside(QRect rect, const QRect& area)
{
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace

QPoint MessageBoxFramePosition(QSize frameSize, QRect asker, QRect workArea, QRect avoid)
{
    QRect box(QPoint(0, 0), frameSize);
    box.moveCenter(asker.isValid() ? asker.center() : workArea.center());
    box = keptInside(box, workArea);
    if (!avoid.isValid() || !box.intersects(avoid))
        return box.topLeft();
    // Beside the widget, on the side with more room; above or below when neither side
    // holds the box.
    const int roomLeft = avoid.left() - workArea.left();
    const int roomRight = workArea.right() - avoid.right();
    const int roomAbove = avoid.top() - workArea.top();
    const int roomBelow = workArea.bottom() - avoid.bottom();
    QRect moved = box;
    if (std::max(roomLeft, roomRight) >= box.width()) {
        if (roomLeft >= roomRight)
            moved.moveRight(std::min(box.right(), avoid.left() - 1));
        else
            moved.moveLeft(std::max(box.left(), avoid.right() + 1));
    } else if (std::max(roomAbove, roomBelow) >= box.height()) {
        if (roomAbove >= roomBelow)
            moved.moveBottom(std::min(box.bottom(), avoid.top() - 1));
        else
            moved.moveTop(std::max(box.top(), avoid.bottom() + 1));
    } else {
        return box.topLeft();
    }
    return keptInside(moved, workArea).topLeft();
}

QWidget* MessageBoxAsker(QWidget* parent, const QWidget* box)
{
    QWidget* mainWindow = MainWindowWidget();
    if (parent && parent->window() != mainWindow && parent->window()->isVisible())
        return parent->window();
    QWidget* active = QApplication::activeWindow();
    if (active && active != mainWindow && active != box && active->isVisible())
        return active;
    return nullptr;
}

void PlaceMessageBox(QWidget* box, QWidget* parent)
{
    QWidget* asker = MessageBoxAsker(parent, box);
    QWidget* mainWindow = MainWindowWidget();
    const QWidget* reference = asker ? asker : mainWindow;
    QScreen* screen = reference ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The box is not framed yet: it will get the frame its asker has, and the position
    // it is given now is taken for its client area.
    QSize frame = box->size();
    QRect askerFrame;
    QPoint clientOffset;
    if (asker) {
        askerFrame = asker->frameGeometry();
        frame += askerFrame.size() - asker->size();
        clientOffset = asker->geometry().topLeft() - askerFrame.topLeft();
    }
    // Only a box the main window asked for could land on the widget.
    const QRect avoid = !asker && mainWindow && mainWindow->isVisible() ? mainWindow->frameGeometry() : QRect();
    box->move(MessageBoxFramePosition(frame, askerFrame, screen->availableGeometry(), avoid) + clientOffset);
}
