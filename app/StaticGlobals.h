#pragma once

#include "app/MainWndClassName.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

// Process-wide values that exist before the application object starts.

// Offered with files dragged out of the capture history.
extern const quint16 CF_PREFERRED_DROPEFFECT;

namespace AppStrings {
inline const QString ScreenShot = QStringLiteral("Screen Shot");
inline const QString SaveAsFilter = QStringLiteral(
    "PNG Image (*.png)|*.PNG|Windows Bitmap (*.bmp)|*.BMP|JPEG Bitmap (*.jpg)|*.JPG|GIF Image (*.gif)|*.GIF|"
    "TIFF Bitmap (*.tif)|*.TIF|Exchangeable Image (*.exif)|*.EXIF||");
inline const QString DefaultExtension = QStringLiteral("png");
inline const QString DefaultFileNameTemplate = QStringLiteral("ScreenShot %m-%d-%y at %I.%M.%S %p.png");
inline const QString AutomaticNaming = QStringLiteral("Automatic naming");
inline const QString AskForFileName = QStringLiteral("Ask for the file name");
// 1024x762, not 768: the stored choice texts depend on it.
inline const QStringList AreaSizePresets = {
    QStringLiteral("Free Select"), QStringLiteral("426x240"), QStringLiteral("640x480"), QStringLiteral("800x600"),
    QStringLiteral("854x480"),     QStringLiteral("1024x762"), QStringLiteral("1280x720"), QStringLiteral("1920x1080")};
inline const QString Capture = QStringLiteral("Capture");
inline const QString FullScreen = QStringLiteral("Full Screen");
inline const QString Window = QStringLiteral("Window");
inline const QString RectangularArea = QStringLiteral("Rectangular Area");
inline const QStringList AccentColorNames = {
    QStringLiteral("Blue"),   QStringLiteral("Brown"),  QStringLiteral("Green"),  QStringLiteral("Lime"),
    QStringLiteral("Magenta"), QStringLiteral("Orange"), QStringLiteral("Pink"), QStringLiteral("Purple"),
    QStringLiteral("Red"),    QStringLiteral("Teal")};
} // namespace AppStrings

// Colours the diagram rulers draw with until a theme replaces them. UI thread only.
struct DiagramDefaultColors
{
    std::array<QColor, 5> colors; // background, highlight, text, and two more text colours
};
DiagramDefaultColors& DiagramColors();

// The small-icon width and the two sizes scaled from it, which the diagram view and
// its components use for handles. UI thread only.
struct DiagramSizes
{
    int smallIconWidth = 16;
    int selectionHandleSize = 4;
    int trackerHandleSize = 4;
};
DiagramSizes& DiagramMetrics();
// Reads the small-icon width and scales the two sizes: 4 at 16 pixels, 8 at 32.
void UpdateDiagramMetrics(int smallIconWidth);
