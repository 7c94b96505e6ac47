#pragma once

#include "uikit/CPopupDlg.h"

class CAppProp;

// A popup dialog that edits one option under its value button. While it is open the
// option keeps it as its popup editor and the button is drawn pressed; when it goes,
// the option ends the popup editing. Holds one reference to the option while open.
// Owns itself once shown, like every popup dialog; UI thread only.
class CPropPopupDlg : public CPopupDlg
{
    Q_OBJECT
public:
    explicit CPropPopupDlg(QWidget* parent = nullptr);
    ~CPropPopupDlg() override;

    // Opens at the anchor (as CPopupDlg::CreateAt takes it) over the option's property
    // list window, or over `parent` when the option is in no list. False when it could
    // not be shown; the caller then still owns the dialog.
    virtual bool CreateFor(CAppProp* option, const QRect& anchor, QWidget* parent = nullptr);

    [[nodiscard]] CAppProp* GetOption() const { return m_option; }

private:
    CAppProp* m_option = nullptr;
};
