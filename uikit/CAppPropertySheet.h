#pragma once

#include "platform/kit/Dialog.h"

class CAppPropertyPage;
class QDialogButtonBox;
class QTabWidget;

// A tabbed sheet of CAppPropertyPage objects with OK and Cancel; always joins the
// open-dialog list while modal. UI thread only; the caller owns it, it owns its pages.
class CAppPropertySheet : public platform::kit::Dialog
{
    Q_OBJECT
public:
    explicit CAppPropertySheet(const QString& title, QWidget* parent = nullptr);

    void AddPage(CAppPropertyPage* page);
    [[nodiscard]] QTabWidget* tabs() const { return m_tabs; }

    virtual int DoModal();

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
};
