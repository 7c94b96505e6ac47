#include "capture/CBaseEngine.h"

#include "capture/CMonitors.h"
#include "platform/x11/RootGrab.h"

namespace {

// A rectangle given by its edges (right and bottom outside), normalised.
QRect rectFromEdges(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

bool CBaseEngine::CreateEngineWindow(capture::CaptureOwner* owner)
{
    if (!owner)
        return false;
    m_owner = owner;
    Reset();
    return true;
}

void CBaseEngine::PrepareGrab()
{
    if (!m_grabPreparation.joinable())
        m_grabPreparation = std::jthread([] { platform::x11::prepareRootGrab(); });
}

bool CBaseEngine::Start()
{
    return true;
}

bool CBaseEngine::SetCaptureRect(int left, int top, int right, int bottom, int mode)
{
    m_captureRect = rectFromEdges(left, top, right, bottom);
    m_captureMode = mode;
    return true;
}

bool CBaseEngine::SetMonitor(const CMonitor& monitor)
{
    m_captureMonitor = monitor;
    m_monitorRect = monitor.GetRect().normalized();
    return true;
}

void CBaseEngine::SetOutputPath(const QString& path)
{
    m_outputPath = path;
}

void CBaseEngine::Reset()
{
    SetLastError(0, QString());
    const CMonitors monitors;
    CMonitor chosen;
    for (const CMonitor& monitor : monitors.GetMonitors()) {
        if (monitor.GetRect().contains(0, 0)) {
            chosen = monitor;
            break;
        }
        if (monitor.IsPrimary())
            chosen = monitor;
    }
    SetMonitor(chosen);
    m_captureMode = 0;
    m_captureRect = QRect();
    m_outputPath.clear();
    m_outputPathChosen = false;
}

void CBaseEngine::SetLastError(quint32 code, const QString& text)
{
    std::lock_guard lock(m_lastErrorLock);
    m_lastErrorCode = code;
    m_lastErrorText = text;
}

quint32 CBaseEngine::GetLastErrorCode() const
{
    std::lock_guard lock(m_lastErrorLock);
    return m_lastErrorCode;
}

QString CBaseEngine::GetLastErrorText() const
{
    std::lock_guard lock(m_lastErrorLock);
    return m_lastErrorText;
}

platform::LResult CBaseEngine::handleMessage(platform::MessageId, platform::WParam, platform::LParam)
{
    return 0;
}
