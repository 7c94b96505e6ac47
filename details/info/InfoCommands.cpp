#include "details/info/InfoCommands.h"

#include "details/info/CAppAbout.h"
#include "details/update/MainCommands.h"
#include "details/update/RunUpdateWizard.h"

platform::LResult OnInfoCommand(int commandId, QWidget* frame, const UpdateSettings& settings)
{
    switch (commandId) {
    case ID_HELP_CONTENTS:
        // The main window's help command opens the help page.
        PostMainCommand(ID_HELP_CONTENTS);
        break;
    case ID_SHOW_ABOUT: {
        CAppAbout about(frame);
        about.DoModal();
        break;
    }
    case ID_CHECK_UPDATES:
        RunUpdateWizard(frame, settings);
        break;
    case ID_CONTACT_US:
        PostMainCommand(ID_CONTACT_US);
        break;
    default:
        break;
    }
    return 0;
}
