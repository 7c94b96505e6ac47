#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QString>

// One command button of a buttons menu. UI thread only.
struct CButtonsMenuItem
{
    // Takes label and description from the command's string resource.
    CButtonsMenuItem(int commandId, int imageIndex);

    int commandId = 0;
    int imageIndex = -1;
    QString label;       // tooltip title
    QString description; // tooltip description
    QString text;        // set by the update handler; not drawn
    bool disabled = false;
    int checked = 0;
    bool isCentre = false;
    QPixmap icon;            // the command's icon, for an item without image index
    bool iconTaken = false;  // the icon is looked up once
    QPointF iconCentre{-1.0, -1.0};
    QPainterPath shape;
};

struct CommandStrings
{
    QString label;
    QString description;
};

// Splits a command string at its first line break: the description before it, the
// label after it with single ampersands removed and doubled ones kept as one.
[[nodiscard]] CommandStrings SplitCommandString(const QString& resource);
