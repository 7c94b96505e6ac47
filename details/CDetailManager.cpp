#include "details/CDetailManager.h"

#include "details/CHistoryFrameWnd.h"
#include "details/COptionsFrameWnd.h"
#include "details/CResourcesFrameWnd.h"

CDetailManager::CDetailManager(DetailHost& host)
    : m_host(host)
{ }

CDetailManager::~CDetailManager()
{
    DestroyFrames();
}

void CDetailManager::DestroyFrames()
{
    m_atFirstUse = false;
    m_optionsFrame.reset();
    m_historyFrame.reset();
    m_infoFrame.reset();
}

bool CDetailManager::Create()
{
    m_atFirstUse = false;
    if (MakeFrame(m_optionsFrame) && MakeFrame(m_historyFrame) && MakeFrame(m_infoFrame))
        return true;
    DestroyFrames();
    return false;
}

bool CDetailManager::CreateAtFirstUse()
{
    m_atFirstUse = true;
    return true;
}

void CDetailManager::PrepareHistory()
{
    (void)FrameInUse(History);
}

template <typename Frame>
bool CDetailManager::MakeFrame(std::unique_ptr<Frame>& frame)
{
    frame = std::make_unique<Frame>(m_host);
    if (!frame->Create()) {
        frame.reset();
        return false;
    }
    return true;
}

CBaseDetailsWindow* CDetailManager::FrameInUse(int index)
{
    if (!m_atFirstUse || GetFrame(index))
        return GetFrame(index);
    bool made = false;
    if (index == Options && MakeFrame(m_optionsFrame)) {
        m_optionsFrame->SetProfileText(m_profileText);
        made = true;
    } else if (index == History) {
        made = MakeFrame(m_historyFrame);
    } else if (index == Info) {
        made = MakeFrame(m_infoFrame);
    }
    CBaseDetailsWindow* frame = made ? GetFrame(index) : nullptr;
    if (frame && m_placementLoaded)
        frame->LoadPlacement();
    return frame;
}

CBaseDetailsWindow* CDetailManager::GetFrame(int index) const
{
    switch (index) {
    case Options:
        return m_optionsFrame.get();
    case History:
        return m_historyFrame.get();
    case Info:
        return m_infoFrame.get();
    default:
        return nullptr;
    }
}

void CDetailManager::OnThemeChanged()
{
    for (int index : { Options, History, Info }) {
        if (CBaseDetailsWindow* frame = GetFrame(index))
            frame->OnThemeChanged();
    }
}

void CDetailManager::SetProfileText(const QString& text)
{
    m_profileText = text;
    if (m_optionsFrame)
        m_optionsFrame->SetProfileText(text);
}

bool CDetailManager::AllowTaskbarChange(bool /*remove*/)
{
    return true;
}

bool CDetailManager::Show(int index)
{
    ActivateDetailWindow(FrameInUse(index));
    return true;
}

void CDetailManager::AddToHistory(QString path)
{
    if (FrameInUse(History))
        m_historyFrame->AddToHistory(std::move(path));
}

void CDetailManager::RefreshOptions()
{
    if (m_optionsFrame)
        m_optionsFrame->RefreshOptions();
}

void CDetailManager::ManageProfiles()
{
    if (m_optionsFrame)
        m_optionsFrame->ManageProfiles();
}

bool CDetailManager::LoadPlacement()
{
    m_placementLoaded = true;
    for (int index : { Options, History, Info }) {
        if (CBaseDetailsWindow* frame = GetFrame(index))
            frame->LoadPlacement();
    }
    return true;
}

bool CDetailManager::SavePlacement()
{
    for (int index : { Options, History, Info }) {
        if (CBaseDetailsWindow* frame = GetFrame(index))
            frame->SavePlacement();
    }
    return true;
}

void ActivateDetailWindow(CBaseDetailsWindow* frame)
{
    if (!frame || !frame->windowHandle())
        return;
    const bool hasFocus = frame->isActiveWindow();
    if (frame->isMinimized()) {
        frame->showNormal();
    } else if (frame->isHidden()) {
        frame->show();
    } else if (hasFocus) {
        frame->FlashCaption();
        return;
    }
    frame->ForceForeground();
}
