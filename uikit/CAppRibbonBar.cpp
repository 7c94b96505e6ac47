#include "uikit/CAppRibbonBar.h"

#include "app/WindowHelpers.h"

#include <QMainWindow>

CAppRibbonBar::CAppRibbonBar(QWidget* parent)
    : platform::kit::RibbonBar(parent)
{
    setObjectName(QString::number(kControlId));
}

bool CAppRibbonBar::Create(QMainWindow* frame)
{
    if (!frame)
        return false;
    // The kit's print-preview category is not built, so there is nothing to switch off.
    frame->setMenuWidget(this);
    show();
    return true;
}

bool CAppRibbonBar::event(QEvent* event)
{
    if (event->type() == IdleUpdateEvent::type()) {
        updateCommands(m_updateHandler);
        return true;
    }
    return platform::kit::RibbonBar::event(event);
}
