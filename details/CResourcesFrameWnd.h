#pragma once

#include "details/CBaseDetailsWindow.h"

// The info window's frame. Its size is computed and its top-left corner stored. Owned
// by CDetailManager; UI thread only.
class CResourcesFrameWnd : public CBaseDetailsWindow
{
    Q_OBJECT

public:
    using CBaseDetailsWindow::CBaseDetailsWindow;

    bool GetClassAndTitle(QString& className, QString& title) override;
    bool CreateClient() override;
    bool LoadPlacement() override;
    bool SavePlacement() override;
};
