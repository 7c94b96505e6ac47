#include "preview/CSwPreviewWnd.h"

#include "preview/CSwViewport.h"

#include "platform/SyncEvent.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>

// Apply, Cancel and every close: the one place the session's events are set.

CSwPreviewWnd::~CSwPreviewWnd()
{
    // Removed without a close (the owner's close-all at exit): the worker must not
    // wait for ever.
    HandBack(false);
}

int CSwPreviewWnd::OnApply()
{
    if (m_model)
        m_model->SetModified(0);
    m_apply = true;
    return 1;
}

int CSwPreviewWnd::OnCancel()
{
    m_apply = false;
    return 1;
}

void CSwPreviewWnd::OnApplyCommand()
{
    (void)OnApply();
    QTimer::singleShot(0, this, &QWidget::close);
}

void CSwPreviewWnd::OnCancelCommand()
{
    (void)OnCancel();
    QTimer::singleShot(0, this, &QWidget::close);
}

void CSwPreviewWnd::HandBack(bool continueCapture)
{
    if (!m_session)
        return;
    // The image goes on unchanged: the capture image is the result.
    platform::SyncEvent* event = continueCapture ? m_session->continueEvent : m_session->cancelEvent;
    m_session.reset();
    if (event != nullptr)
        event->set();
}

void CSwPreviewWnd::closeEvent(QCloseEvent* event)
{
    if (!CanClose()) {
        event->ignore();
        return;
    }
    HandBack(m_apply);
    event->accept();
    // The owner deletes the frame: not from inside its own handler.
    if (m_close && !m_removalAsked) {
        m_removalAsked = true;
        QTimer::singleShot(0, [frame = QPointer<CSwPreviewWnd>(this), close = m_close] {
            if (frame)
                close(frame.data());
        });
    }
}
