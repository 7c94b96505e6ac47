#include "capture/CMonitor.h"

CMonitor::CMonitor(const QRect& rect, bool primary)
    : m_rect(rect)
    , m_primary(primary)
{ }
