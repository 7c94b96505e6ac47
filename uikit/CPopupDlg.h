#pragma once

#include "platform/kit/PopupBehavior.h"
#include "uikit/CAppDialog.h"

#include <QRect>

// A small modeless dialog that opens next to an anchor rectangle and closes like a
// menu: a click outside it, Esc or the application losing activation. Created with
// new; once CreateAt succeeded it owns itself and deletes itself when it closes.
// UI thread only.
class CPopupDlg : public CAppDialog
{
    Q_OBJECT
public:
    explicit CPopupDlg(QWidget* parent = nullptr);
    ~CPopupDlg() override;

    // A popup never runs modally.
    int DoModal() override;

    // Shows the popup at the anchor (screen coordinates); left >= right asks for right
    // alignment. False when it could not be shown; the caller then still owns it.
    virtual bool CreateAt(QWidget* parent, int left, int top, int right, int bottom);
    [[nodiscard]] virtual QRect ComputePosition() const;

    void done(int result) override;

    CPopupDlg* m_next = nullptr;
    bool m_creating = false;
    bool m_destroying = false;
    platform::kit::PopupAlignment m_alignment = platform::kit::PopupAlignment::Left;
    QRect m_anchor;

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Unlink();
    platform::kit::PopupBehavior* m_behavior;
};

// The open popup dialogs, newest first, linked through m_next.
extern CPopupDlg* g_popupDialogs;
// True while a combo box of a popup dialog shows its list.
extern bool g_popupComboDropped;
