#pragma once

#include "uikit/CAppDialog.h"

class CAppProp;

// Base of the dialogs that edit one option: owned by the window of the option's
// property list, captioned with the option's name. UI thread only; the option
// outlives the dialog, which lives on its caller's stack.
class CPropEditDialog : public CAppDialog
{
    Q_OBJECT
public:
    explicit CPropEditDialog(CAppProp& option);

    [[nodiscard]] CAppProp& GetOption() const { return m_option; }

protected:
    bool OnInitDialog() override;

private:
    CAppProp& m_option;
};
