// Writing the drawing to an SVG or an image file.
#include "diagram/editor/CDController.h"

#include "diagram/view/CDViewport.h"

#include "app/SafeFileWrite.h"
#include "capture/image/CGDib.h"
#include "capture/image/CGImageWriter.h"

#include <QBuffer>

using namespace Common;

QString CDController::GetMetafileDescription() const
{
    return QStringLiteral("Veltor Metafile");
}

int CDController::ExportMetafile(const QString& fileName, int what)
{
    // The document is made in memory first, so a failed render or write never leaves a
    // partial file or harms the one already there.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    try {
        if (m_view.RenderToEnhMetafile(document, GetMetafileDescription(), what) == 0)
            return 0;
    } catch (...) {
        return 0;
    }
    return writeFileAtomically(fileName, document.data()) ? 1 : 0;
}

int CDController::RenderToImage(const QString& fileName, capture::ImageFormat format, int what, int width, int height,
    bool grayscale, int quality)
{
    try {
        CGDib image;
        if (m_view.RenderToBitmap(image, nullptr, what, width, height) == 0 || CanSaveImage(image) == 0)
            return 0;
        if (!capture::isSaveToFileFormat(format))
            return 0;
        // Only JPEG is told a quality; the other encoders keep the image's default.
        const int passed = format == capture::ImageFormat::JPEG ? quality : -1;
        return image.SaveToFile(fileName, format, grayscale, passed) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
