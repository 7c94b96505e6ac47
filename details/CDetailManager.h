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
//
// CreateAtFirstUse leaves each frame to its first use: the history frame to the first
// capture it lists or to PrepareHistory (the main window calls it once the start has
// nothing left to do), the options and info frames to their first showing. A frame
// made then takes the profile name and the placement the others were given, so nothing
// but the start's time tells the two ways apart.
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
    // Makes the frames, hidden, each at its first use; true.
    bool CreateAtFirstUse();
    // Makes the history frame now if it is still to be made at its first use.
    void PrepareHistory();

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

    // The frame of a window index; null before Create, after a failed one, before the
    // first use of a frame made then, or for an unknown index.
    [[nodiscard]] CBaseDetailsWindow* GetFrame(int index) const;
    [[nodiscard]] CHistoryFrameWnd* GetHistoryFrame() const { return m_historyFrame.get(); }

    // Destroys the frames, open or not, options first; the manager then does nothing.
    void DestroyFrames();

private:
    // The frame of a window index, made now when it is made at first use.
    CBaseDetailsWindow* FrameInUse(int index);
    template <typename Frame>
    bool MakeFrame(std::unique_ptr<Frame>& frame);

    DetailHost& m_host;
    bool m_atFirstUse = false;
    bool m_placementLoaded = false;
    QString m_profileText;
    std::unique_ptr<COptionsFrameWnd> m_optionsFrame;
    std::unique_ptr<CHistoryFrameWnd> m_historyFrame;
    std::unique_ptr<CResourcesFrameWnd> m_infoFrame;
};

// Brings a frame back: restores a minimised one, shows a hidden one, asks for attention
// when it already has the focus, and otherwise makes it the active window.
void ActivateDetailWindow(CBaseDetailsWindow* frame);
