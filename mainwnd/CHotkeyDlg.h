#pragma once

#include "mainwnd/CAppHotKey.h"
#include "uikit/CPopupDlg.h"

class CHotKeyProp;
class CHotkeyEdit;
class QPushButton;

// The hot-key editor (dialog 105): "Press New Shortcut Key:", the recording field, the
// button that assigns the recorded key ("Assign") or the empty one ("Clear"), and
// "Cancel". It tells its option when it closes. UI thread only.
class CHotkeyDlg : public CPopupDlg
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 105;
    static constexpr int kEditId = 1017;

    explicit CHotkeyDlg(QWidget* parent = nullptr);
    ~CHotkeyDlg() override;

    // Opens under the option's value cell (screen coordinates).
    bool CreateFor(CHotKeyProp* option, QWidget* parent, const QRect& valueCell);

    [[nodiscard]] CAppHotKey GetRecordedKey() const;
    [[nodiscard]] CHotkeyEdit* Edit() const { return m_edit; }
    [[nodiscard]] QPushButton* AssignButton() const { return m_assign; }
    [[nodiscard]] QPushButton* CancelButton() const { return m_cancel; }

protected:
    bool OnInitDialog() override;

private:
    CHotKeyProp* m_option = nullptr; // one reference while the dialog is open
    CHotkeyEdit* m_edit;
    QPushButton* m_assign;
    QPushButton* m_cancel;
};
