#include "tests/uikit/UiKitFixtures.h"

#include "uikit/ModalDialogs.h"

namespace uikittest {

void FakeMainWindow::OnModalStateChanged(bool opened)
{
    modalChanges.emplace_back(opened, int(g_openDialogs.size()));
}

} // namespace uikittest
