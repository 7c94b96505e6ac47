#include "preview/PreviewSession.h"

#include "capture/CCaptureSession.h"

PreviewSession PreviewSession::Of(CCaptureSession& session)
{
    return { session.GetImage(), &session.GetContinueEvent(), &session.GetPreviewCancelEvent(),
        session.GetDocumentName(), session.GetMainWindow() };
}
