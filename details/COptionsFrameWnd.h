#pragma once

#include "details/CBaseDetailsWindow.h"

// The options window's frame. Its size is computed and only its position is stored.
// Owned by CDetailManager; UI thread only.
class COptionsFrameWnd : public CBaseDetailsWindow
{
    Q_OBJECT

public:
    using CBaseDetailsWindow::CBaseDetailsWindow;

    bool GetClassAndTitle(QString& className, QString& title) override;
    bool CreateClient() override;
    bool LoadPlacement() override;
    bool SavePlacement() override;
};
