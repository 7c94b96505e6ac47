#include "platform/CommandUpdate.h"

#include <QAction>

namespace platform {

void CommandUpdate::applyTo(QAction* action) const
{
    action->setEnabled(m_enabled);
    action->setCheckable(m_check != 0 || m_radio);
    action->setChecked(m_check != 0);
    if (m_text)
        action->setText(*m_text);
}

} // namespace platform
