#include "capture/image/CGDib.h"

#include "capture/image/CGImageWriter.h"
#include "capture/image/ImageArchiveForm.h"
#include "uikit/MessageBoxes.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace Common {

const platform::RuntimeClass CGDib::s_runtimeClass("CGDib", 1, true, nullptr,
                                                   &platform::RuntimeClass::createInstance<CGDib>);

bool CGDib::SaveToFile(const QString& path, capture::ImageFormat format, bool grayscale, int quality)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    if (!capture::isSaveToFileFormat(format))
        return false;
    if (grayscale)
        ConvertToGrayscale();

    CGImageWriter writer(path, format);
    writer.SetQuality(quality >= 1 && quality <= 100 ? quality : m_quality);
    if (writer.Write(m_bitmap))
        return true;
    ShowErrorBox(capture::statusName(int(writer.Status())));
    return false;
}

bool CGDib::CopyToClipboard(const capture::ClipboardFormats& formats, QRgb background) const
{
    return capture::putOnClipboard(capture::ClipboardPicture(m_bitmap, formats, background));
}

void CGDib::Serialize(platform::Archive& archive)
{
    capture::serializeImage(archive, m_bitmap);
}

bool CGDib::WriteEncoded(platform::Archive& archive) const
{
    return capture::writeEncodedImage(archive, m_bitmap);
}

bool CGDib::ReadLegacyDib(platform::Archive& archive)
{
    return capture::readLegacyDib(archive, m_bitmap);
}

} // namespace Common
