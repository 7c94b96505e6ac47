#include "capture/CCapEngine.h"

#include "app/RegisteredMessages.h"
#include "capture/CCaptureSession.h"
#include "capture/CaptureOwner.h"

#include <algorithm>

namespace capture {
const platform::MessageId WM_SESSION_UI_CALL =
    platform::registerMessage(QStringLiteral("675E11FE-1C78-4F2D-9683-0E6A994666BE"));
} // namespace capture

CCapEngine::CCapEngine() = default;

CCapEngine::~CCapEngine()
{
    OnDestroy();
}

bool CCapEngine::Start()
{
    return CreateSession(m_outputPath);
}

bool CCapEngine::CreateSession(const QString& outputPath)
{
    auto session = std::make_unique<CCaptureSession>();
    if (!session->Start(this, outputPath))
        return false;
    if (session->GetOptions().shutterSound)
        m_shutterSound.play();
    // The worker may already run; its WM_CAPTURE_SESSION_DONE is handled on this thread,
    // so never before the append.
    m_sessions.push_back(std::move(session));
    return true;
}

bool CCapEngine::DestroySession(CCaptureSession* session, bool abort)
{
    if (!session)
        return false;
    const auto found = std::find_if(m_sessions.begin(), m_sessions.end(),
        [session](const std::unique_ptr<CCaptureSession>& entry) { return entry.get() == session; });
    // A pointer that is not ours may be long gone: never delete it.
    if (found == m_sessions.end())
        return false;
    std::unique_ptr<CCaptureSession> owned = std::move(*found);
    m_sessions.erase(found);
    owned->Stop(abort);
    return true;
}

void CCapEngine::OnDestroy()
{
    while (!m_sessions.empty())
        DestroySession(m_sessions.front().get(), true);
}

platform::LResult CCapEngine::OnSessionDone(platform::LParam lParam)
{
    DestroySession(FindSession(lParam), false);
    return 0;
}

CCaptureSession* CCapEngine::FindSession(platform::LParam lParam) const
{
    for (const auto& session : m_sessions) {
        if (platform::LParam(session.get()) == lParam)
            return session.get();
    }
    return nullptr;
}

bool CCapEngine::PutOnClipboard(const capture::ClipboardPicture& picture)
{
    return capture::putOnClipboard(picture);
}

platform::LResult CCapEngine::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam)
{
    if (id == WM_CAPTURE_SESSION_DONE)
        return OnSessionDone(lParam);
    if (id == capture::WM_SESSION_UI_CALL) {
        CCaptureSession* session = FindSession(lParam);
        return session ? session->RunUiCall() : 0;
    }
    return CBaseEngine::handleMessage(id, wParam, lParam);
}
