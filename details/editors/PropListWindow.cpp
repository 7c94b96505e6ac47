#include "details/editors/PropListWindow.h"

#include "app/settings/CAppProp.h"
#include "app/settings/IPropListView.h"

#include <QApplication>
#include <QWidget>

QWidget* PropListWindow(const CAppProp& option)
{
    IPropListView* list = option.GetPropList();
    if (!list || !list->HasWindow())
        return nullptr;
    if (auto* widget = dynamic_cast<QWidget*>(list))
        return widget->window();
    // The button that opens an editor was just pressed in the list's window.
    return QApplication::activeWindow();
}
