#pragma once

#include "details/CDetailManager.h"
#include "mainwnd/DetailManagerLink.h"

#include <memory>

class DetailHost;
class HistoryFileRecorder;

// The main window's detail windows: the detail manager behind the main window's link.
class DetailWindows : public DetailManagerLink
{
public:
    // The host outlives this object.
    explicit DetailWindows(DetailHost& host);
    ~DetailWindows() override;

    // The windows are made at their first use: a start that never opens them does not
    // wait for them. The history, which lists every capture, is readied at idle.
    bool Create() override { return m_manager.CreateAtFirstUse(); }
    void PrepareWhenIdle() override { m_manager.PrepareHistory(); }
    bool Show(int index) override { return m_manager.Show(index); }
    void RefreshOptions() override { m_manager.RefreshOptions(); }
    void SetProfileText(const QString& profileName) override { m_manager.SetProfileText(profileName); }
    void OnThemeChanged() override { m_manager.OnThemeChanged(); }
    bool AllowTaskbarChange(bool remove) override { return m_manager.AllowTaskbarChange(remove); }
    void AddToHistory(const QString& path) override { m_manager.AddToHistory(path); }
    void RecordInHistoryFile(const QString& path) override;
    void LoadPlacement() override { (void)m_manager.LoadPlacement(); }
    void SavePlacement() override { (void)m_manager.SavePlacement(); }
    void Destroy() override { m_manager.DestroyFrames(); }

private:
    DetailHost& m_host;
    CDetailManager m_manager;
    std::unique_ptr<HistoryFileRecorder> m_historyFile;
};
