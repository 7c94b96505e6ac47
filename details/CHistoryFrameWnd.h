#pragma once

#include "details/CBaseDetailsWindow.h"

class CBaseHistoryWnd;

// The capture history window's frame: it hands finished captures to the history and
// loads and stores the history file with its placement. Owned by CDetailManager; UI
// thread only.
class CHistoryFrameWnd : public CBaseDetailsWindow
{
    Q_OBJECT

public:
    using CBaseDetailsWindow::CBaseDetailsWindow;

    bool GetClassAndTitle(QString& className, QString& title) override;
    bool CreateClient() override;
    void AddToHistory(QString path) override;
    bool LoadPlacement() override;
    bool SavePlacement() override;

    [[nodiscard]] CBaseHistoryWnd* GetHistoryWnd() const { return m_history; }

private:
    CBaseHistoryWnd* m_history = nullptr; // the client
};
