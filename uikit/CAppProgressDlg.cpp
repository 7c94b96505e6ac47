#include "uikit/CAppProgressDlg.h"

#include "uikit/MainWindowLink.h"
#include "uikit/ModalDialogs.h"

#include <QLabel>
#include <QProgressBar>

namespace {

platform::kit::ProgressDialogParams ProgramParams(const QString& caption, int rangeMax)
{
    platform::kit::ProgressDialogParams params;
    params.caption = caption;
    params.message = QStringLiteral("The process may take a couple of seconds to complete...");
    params.rangeMin = 0;
    params.rangeMax = rangeMax;
    params.step = 1;
    return params;
}

} // namespace

CAppProgressDlg::CAppProgressDlg(QWidget* parent, const QString& caption, int rangeMax)
    : platform::kit::ProgressDialog(parent)
{
    // Called here by name: a base constructor cannot reach an override.
    CAppProgressDlg::Create(ProgramParams(caption, rangeMax), parent);
}

CAppProgressDlg::~CAppProgressDlg()
{
    if (m_registered) {
        // Out of the list before the main window learns that the dialog went.
        hide();
        UnregisterOpenDialog();
    }
}

bool CAppProgressDlg::Create(const platform::kit::ProgressDialogParams& params, QWidget* parent)
{
    setDragByClientArea(true);
    if (!platform::kit::ProgressDialog::Create(params, parent))
        return false;
    if (parent && parent == MainWindowWidget()) {
        RegisterOpenDialog(this);
        m_registered = true;
    }
    SetPos(params.rangeMin);
    return true;
}

int CAppProgressDlg::Percentage(int position, int rangeMin, int rangeMax)
{
    // An empty or inverted range would divide by zero or count backwards.
    if (rangeMax <= rangeMin || position <= rangeMin)
        return 0;
    const qint64 percent = (qint64(position) - rangeMin) * 100 / (qint64(rangeMax) - rangeMin);
    return int(qMin<qint64>(percent, 100));
}

void CAppProgressDlg::SetPos(int position)
{
    if (m_params.endless) {
        m_position += m_params.step;
        return;
    }
    platform::kit::ProgressDialog::SetPos(position);
    QLabel* label = percentageLabel();
    if (!label->isVisibleTo(this) || !progressBar()->isVisibleTo(this))
        return;
    const QString text = QString::asprintf("%d %%", Percentage(position, m_params.rangeMin, m_params.rangeMax));
    if (label->text() != text)
        label->setText(text);
}
