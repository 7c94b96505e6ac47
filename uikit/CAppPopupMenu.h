#pragma once

#include <QMenu>

// The main window's menus: a kit popup menu that fits the work area of the monitor
// it opens on. Deleted when it closes; UI thread only.
class CAppPopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CAppPopupMenu(QWidget* parent = nullptr);

    [[nodiscard]] static QRect GetWorkArea(QPoint point);
    // Opens at the point, moved so the whole menu stays inside GetWorkArea.
    void Show(QPoint point);
};
