#pragma once

#include "platform/kit/Dialog.h"

#include <QString>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform::kit {

class InputBlocker;

// What a progress dialog shows and how it counts.
struct ProgressDialogParams
{
    QString caption;
    QString message;
    QString secondMessage;
    int rangeMin = 0;
    int rangeMax = 100;
    int step = 1;
    bool showCancel = true;
    bool showProgress = true;
    bool showPercentage = true;
    bool endless = false; // a running bar without a position
    bool disableOwner = true; // the owner takes no input while the dialog is open
};

// The kit's modeless progress dialog: a message, a bar with a percentage label to its
// right, a second message, a separator and Cancel, which sets a flag the caller reads.
// UI thread only; the caller owns it, on its stack for the length of one operation.
class ProgressDialog : public Dialog
{
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* owner = nullptr);
    ~ProgressDialog() override;

    // Builds and shows the dialog centred over `owner`. False when it cannot be shown.
    virtual bool Create(const ProgressDialogParams& params, QWidget* owner);

    // Pumps waiting events, then moves on by the step. Does nothing once the dialog is
    // gone (closed by the user's window manager, say).
    void StepIt();
    virtual void SetPos(int position);
    [[nodiscard]] int GetPos() const { return m_position; }

    [[nodiscard]] bool IsCancelled() const { return m_cancelled; }
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }

    [[nodiscard]] const ProgressDialogParams& params() const { return m_params; }
    [[nodiscard]] QLabel* percentageLabel() const { return m_percentage; }
    [[nodiscard]] QProgressBar* progressBar() const { return m_bar; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

protected:
    void closeEvent(QCloseEvent* event) override;

    ProgressDialogParams m_params;
    int m_position = 0;

private:
    QLabel* m_message;
    QProgressBar* m_bar;
    QLabel* m_percentage;
    QLabel* m_secondMessage;
    QPushButton* m_cancel;
    std::unique_ptr<InputBlocker> m_ownerBlocker;
    bool m_cancelled = false;
};

} // namespace platform::kit
