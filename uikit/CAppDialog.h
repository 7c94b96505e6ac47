#pragma once

#include "platform/kit/Dialog.h"

#include <QPointer>

class QEventLoop;

// Base of every program dialog: the kit look, the program icon, dragging by the
// client area, the own system menu, and the modal bookkeeping around DoModal.
// UI thread only; the caller owns the object.
class CAppDialog : public platform::kit::Dialog
{
    Q_OBJECT
public:
    explicit CAppDialog(QWidget* parent = nullptr);

    // Runs modally; the id of the button that ended the dialog.
    virtual int DoModal();
    // The modal loop for a dialog over another program window: the main window stays enabled.
    virtual int RunModalForParent();

    void accept() override;
    void reject() override;

protected:
    virtual bool OnInitDialog();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The parent given at construction; null means the main window.
    QPointer<QWidget> m_givenParent;

private:
    bool m_initialised = false;
    QEventLoop* m_parentLoop = nullptr; // the loop of RunModalForParent while it runs
};
