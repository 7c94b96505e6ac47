#include "platform/kit/ProgressDialog.h"

#include "platform/kit/InputBlocker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::kit {

ProgressDialog::ProgressDialog(QWidget* owner)
    : Dialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_message(new QLabel(this))
    , m_bar(new QProgressBar(this))
    , m_percentage(new QLabel(this))
    , m_secondMessage(new QLabel(this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    m_message->setObjectName(QStringLiteral("progressMessage"));
    m_secondMessage->setObjectName(QStringLiteral("progressSecondMessage"));
    m_percentage->setObjectName(QStringLiteral("progressPercentage"));
    m_bar->setTextVisible(false);
    m_percentage->setMinimumWidth(m_percentage->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    m_percentage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(m_bar, 1);
    barRow->addWidget(m_percentage);
    layout->addLayout(barRow);
    layout->addWidget(m_secondMessage);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separator);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancel);
    layout->addLayout(buttonRow);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
}

ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::Create(const ProgressDialogParams& params, QWidget* owner)
{
    m_params = params;
    if (owner != parentWidget())
        setParent(owner, windowFlags());
    setWindowTitle(params.caption);
    m_message->setText(params.message);
    m_secondMessage->setText(params.secondMessage);
    m_secondMessage->setVisible(!params.secondMessage.isEmpty());
    m_cancel->setVisible(params.showCancel);
    m_bar->setVisible(params.showProgress);
    m_percentage->setVisible(params.showPercentage && !params.endless);
    if (params.endless)
        m_bar->setRange(0, 0);
    else
        m_bar->setRange(params.rangeMin, qMax(params.rangeMin, params.rangeMax));
    m_position = params.rangeMin;
    if (params.disableOwner && owner && owner->isEnabled() && !InputBlocker::isBlocked(owner))
        m_ownerBlocker = std::make_unique<InputBlocker>(owner);
    adjustSize();
    show();
    if (owner && owner->isVisible())
        move(owner->window()->frameGeometry().center() - rect().center());
    return isVisible();
}

void ProgressDialog::StepIt()
{
    QPointer<ProgressDialog> self(this);
    QApplication::processEvents();
    if (!self || !isVisible())
        return;
    SetPos(m_position + m_params.step);
}

void ProgressDialog::SetPos(int position)
{
    m_position = position;
    if (!m_params.endless && m_bar->isVisibleTo(this))
        m_bar->setValue(qBound(m_bar->minimum(), position, m_bar->maximum()));
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    // Closing the window asks the caller to stop, as Cancel does; the caller ends it.
    m_cancelled = true;
    event->ignore();
}

} // namespace platform::kit
