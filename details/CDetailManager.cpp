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
    m_optionsFrame.reset();
    m_historyFrame.reset();
    m_infoFrame.reset();
}

bool CDetailManager::Create()
{
    m_optionsFrame = std::make_unique<COptionsFrameWnd>(m_host);
    m_historyFrame = std::make_unique<CHistoryFrameWnd>(m_host);
    m_infoFrame = std::make_unique<CResourcesFrameWnd>(m_host);
    if (m_optionsFrame->Create() && m_historyFrame->Create() && m_infoFrame->Create())
        return true;
    DestroyFrames();
    return false;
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
    if (m_optionsFrame)
        m_optionsFrame->SetProfileText(text);
}

bool CDetailManager::AllowTaskbarChange(bool /*remove*/)
{
    return true;
}

bool CDetailManager::Show(int index)
{
    ActivateDetailWindow(GetFrame(index));
    return true;
}

void CDetailManager::AddToHistory(QString path)
{
    if (m_historyFrame)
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
