#include "uikit/MainWindowLink.h"

namespace {
MainWindowLink* s_link = nullptr;
}

void SetMainWindowLink(MainWindowLink* link)
{
    s_link = link;
}

MainWindowLink* GetMainWindowLink()
{
    return s_link;
}

QWidget* MainWindowWidget()
{
    return s_link ? s_link->mainWindow() : nullptr;
}
