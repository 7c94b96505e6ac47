#include "capture/CCaptureSession.h"

#include "app/DrawingHelpers.h"
#include "app/FileNameTemplate.h"
#include "app/RegisteredMessages.h"
#include "app/settings/ColorRef.h"
#include "capture/CBaseEngine.h"
#include "capture/image/CGDib.h"

#include <QPainter>

#include <algorithm>

namespace {

const QString kGrabFailed = QStringLiteral("Failed to capture the screen!");
const QString kProcessFailed = QStringLiteral("Failed to process the captured image!");

} // namespace

bool CCaptureSession::Grab()
{
    // The selection's image was moved in at Start; it is never grabbed again.
    if (m_image && m_image->IsValid())
        return true;
    auto image = std::make_unique<Common::CGDib>();
    const platform::CursorImage* cursor = m_options.cursor ? &*m_options.cursor : nullptr;
    if (!m_engine || !image->GrabScreen(m_captureRect, QImage::Format_ARGB32, m_options.captureCursor, cursor)
        || !image->IsValid()) {
        SetError(CAPTURE_E_FAIL, kGrabFailed);
        return false;
    }
    m_image = std::move(image);
    return true;
}

bool CCaptureSession::PostProcess()
{
    const ShadowParams shadow =
        m_options.addShadow && m_options.shadow ? *m_options.shadow : capture::kShadowWithoutOption;
    const QColor shadowColor = QColor::fromRgb(colorRefToRgb(shadow.color));

    if (m_options.resizeImage) {
        const int width = m_image->GetBitmap().width();
        const int height = m_image->GetBitmap().height();
        int targetWidth = m_options.resizeWidth.value_or(width);
        int targetHeight = m_options.resizeHeight.value_or(height);
        if (targetWidth > 0 || targetHeight > 0) {
            if (m_options.addShadow) {
                QSize grown;
                QRect offset;
                if (m_image->ApplyDropShadow(&grown, &offset, shadowColor, shadow.opacity,
                        shadow.size, shadow.enlarge, shadow.blur, shadow.angle, shadow.distance, true)) {
                    const int dx = grown.width() - width;
                    const int dy = grown.height() - height;
                    if (dx >= 0 && dy >= 0 && dx < targetWidth && dy < targetHeight) {
                        targetWidth -= dx;
                        targetHeight -= dy;
                    }
                }
            }
            if (m_options.keepAspectRatio) {
                // A side of 0 or less takes its scale from the other side.
                const float scaleX = float(targetWidth) / float(width);
                const float scaleY = float(targetHeight) / float(height);
                const float scale = targetWidth <= 0 ? scaleY : (targetHeight <= 0 ? scaleX : std::min(scaleX, scaleY));
                targetHeight = std::max(int(float(height) * scale), 16);
                targetWidth = std::max(int(float(width) * scale), 16);
            }
            if ((targetWidth != width || targetHeight != height) && !m_image->Resize(targetWidth, targetHeight)) {
                SetError(CAPTURE_E_FAIL, kProcessFailed);
                return false;
            }
        }
    }

    if (m_options.addWatermark && m_options.watermark)
        ApplyWatermark();

    if (m_options.grayscale && !m_image->ConvertToGrayscale()) {
        SetError(CAPTURE_E_FAIL, kProcessFailed);
        return false;
    }

    if (m_options.addShadow) {
        if (!m_image->ApplyDropShadow(nullptr, nullptr, shadowColor, shadow.opacity, shadow.size,
                shadow.enlarge, shadow.blur, shadow.angle, shadow.distance)) {
            SetError(CAPTURE_E_FAIL, kProcessFailed);
            return false;
        }
        m_shadowApplied = true;
    }
    return true;
}

void CCaptureSession::ApplyWatermark()
{
    const capture::WatermarkOptions& watermark = *m_options.watermark;
    QString text = watermark.format;
    ExpandFileNameTemplate(text);
    const int margin = watermark.margin;
    QImage bitmap = m_image->GetBitmap();
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (height <= 2 * margin || width <= 2 * margin)
        return;
    {
        QPainter painter(&bitmap);
        const QRectF measured = MeasureFormattedText(
            painter, text, QRectF(QPointF(0, 0), QSizeF(m_primaryScreenSize)), watermark.textFormat);
        // Text that does not fit inside the margins is left out.
        if (measured.width() >= width - 2 * margin || measured.height() >= height - 2 * margin)
            return;
        DrawFormattedText(painter, text, QRectF(margin, margin, width - 2 * margin, height - 2 * margin),
            watermark.textFormat, watermark.brush);
    }
    m_image->SetBitmap(bitmap);
}

bool CCaptureSession::Preview()
{
    if (!m_options.previewCapture)
        return true;
    const platform::SendResult answer =
        platform::sendMessage(m_mainWindow, WM_CREATE_PREVIEW, 0, platform::LParam(this), &m_cancelEvent);
    if (answer.outcome == platform::SendOutcome::Cancelled) {
        m_cancelled = true;
        return true;
    }
    const auto preview = platform::WindowHandle(quintptr(answer.result));
    // Without a preview window the capture goes on as if none had been asked for.
    if (answer.outcome != platform::SendOutcome::Answered || !platform::isWindow(preview))
        return true;
    m_previewWindow = preview;
    if (m_options.previewToForeground)
        (void)platform::postMessage(m_mainWindow, WM_BRING_TO_FRONT, 0, platform::LParam(preview));
    const std::optional<std::size_t> which
        = platform::SyncEvent::waitAny({&m_continueEvent, &m_previewCancelEvent, &m_cancelEvent});
    if (which != 0u)
        m_cancelled = true;
    return true;
}
