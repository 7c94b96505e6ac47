#pragma once

#include "platform/kit/ProgressDialog.h"

// The program's modeless progress dialog: the program's message, a range from 0 to
// the caller's maximum, step 1 and a "%d %%" label. Over the main window it counts as
// an open program dialog from creation to destruction, so the main window refuses
// capture commands meanwhile. UI thread only; lives on its caller's stack.
class CAppProgressDlg : public platform::kit::ProgressDialog
{
    Q_OBJECT
public:
    // Creates and shows the dialog at once; the caller checks isVisible().
    CAppProgressDlg(QWidget* parent, const QString& caption, int rangeMax);
    ~CAppProgressDlg() override;

    bool Create(const platform::kit::ProgressDialogParams& params, QWidget* parent) override;
    void SetPos(int position) override;

    // The percentage the label shows: 0 at or below the minimum and for an empty
    // range, at most 100.
    [[nodiscard]] static int Percentage(int position, int rangeMin, int rangeMax);

private:
    bool m_registered = false;
};
