#pragma once

#include "details/CBaseDetailsWindow.h"

class COptionsView;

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
    void OnThemeChanged() override;
    void SetProfileText(const QString& text) override;
    void RefreshOptions() override;

    // Null until the client was made.
    [[nodiscard]] COptionsView* GetView() const { return m_view; }

private:
    COptionsView* m_view = nullptr;
};
