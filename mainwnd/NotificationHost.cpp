#include "mainwnd/NotificationHost.h"

namespace {
NotificationHost* s_host = nullptr;
const CPropsProvider* s_captureSettings = nullptr;
CWorkspaceProps* s_workspaceSettings = nullptr;
} // namespace

void SetNotificationHost(NotificationHost* host)
{
    s_host = host;
}

NotificationHost* GetNotificationHost()
{
    return s_host;
}

void SetNotificationSettings(const CPropsProvider* captureSettings, CWorkspaceProps* workspaceSettings)
{
    s_captureSettings = captureSettings;
    s_workspaceSettings = workspaceSettings;
}

const CPropsProvider* NotificationCaptureSettings()
{
    return s_captureSettings;
}

CWorkspaceProps* NotificationWorkspaceSettings()
{
    return s_workspaceSettings;
}
