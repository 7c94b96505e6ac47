#include "uikit/CAppToolTipCtrl.h"

#include "uikit/MainWindowLink.h"

#include <QWidget>

namespace {
constexpr int kInsideRightEdge = 4;
}

CAppToolTipCtrl::CAppToolTipCtrl(QWidget* parent)
    : platform::kit::ToolTip(parent)
{
}

int CAppToolTipCtrl::PlacedLeft(const QRect& tip, const QRect& mainWindow, int cursorX)
{
    if (mainWindow.contains(tip.topLeft()))
        return tip.left();
    int left = cursorX;
    const int mainRight = mainWindow.x() + mainWindow.width();
    if (tip.left() < mainWindow.left() && left + tip.width() > mainRight)
        left = mainRight - kInsideRightEdge - tip.width();
    return left;
}

void CAppToolTipCtrl::placeTip(QRect& geometry, QPoint cursor)
{
    if (QWidget* mainWindow = MainWindowWidget())
        geometry.moveLeft(PlacedLeft(geometry, mainWindow->frameGeometry(), cursor.x()));
}
