#pragma once

#include <QString>

#include <memory>

class CBaseDetailsWindow;
class CHistoryFrameWnd;
class COptionsFrameWnd;
class CResourcesFrameWnd;
class DetailHost;

// The main window's only way to the options, history and info windows: it makes the
// three frames once, shows them, hands them captures, the profile name and placement
// requests. A manager whose Create failed holds no frames and does nothing. Held by
// the main window; UI thread only.
class CDetailManager
{
public:
    enum DetailWindow : int { Options = 0, History = 1, Info = 2 };

    // The host outlives the manager.
    explicit CDetailManager(DetailHost& host);
    virtual ~CDetailManager();
    CDetailManager(const CDetailManager&) = delete;
    CDetailManager& operator=(const CDetailManager&) = delete;

    // Makes the three frames, hidden; true when all three exist.
    bool Create();

    void OnThemeChanged();
    void SetProfileText(const QString& text);
    // The main window asks before it applies a change of "Remove from taskbar"; frames
    // that exist keep the state they took when they were made.
    [[nodiscard]] bool AllowTaskbarChange(bool remove);
    // Shows window 0 options, 1 history or 2 info; any other index does nothing.
    bool Show(int index);
    void AddToHistory(QString path);
    void RefreshOptions();
    void ManageProfiles();
    bool LoadPlacement();
    bool SavePlacement();

    // The frame of a window index; null before Create, after a failed one, or for an
    // unknown index.
    [[nodiscard]] CBaseDetailsWindow* GetFrame(int index) const;
    [[nodiscard]] CHistoryFrameWnd* GetHistoryFrame() const { return m_historyFrame.get(); }

    // Destroys the frames, open or not, options first; the manager then does nothing.
    void DestroyFrames();

private:
    DetailHost& m_host;
    std::unique_ptr<COptionsFrameWnd> m_optionsFrame;
    std::unique_ptr<CHistoryFrameWnd> m_historyFrame;
    std::unique_ptr<CResourcesFrameWnd> m_infoFrame;
};

// Brings a frame back: restores a minimised one, shows a hidden one, asks for attention
// when it already has the focus, and otherwise makes it the active window.
void ActivateDetailWindow(CBaseDetailsWindow* frame);
