#pragma once

#include <QString>

namespace capture {

// The image formats a capture can be asked for; Undefined means "choose by the file's
// extension". MemoryBMP is what every image made in memory reports as its own format.
enum class ImageFormat { Undefined, MemoryBMP, BMP, EMF, WMF, JPEG, PNG, GIF, TIFF, EXIF, Icon };

// Why an image operation failed, numbered as the status names shown to the user.
enum class ImageStatus {
    Ok = 0,
    GenericError,
    InvalidParameter,
    OutOfMemory,
    ObjectBusy,
    InsufficientBuffer,
    NotImplemented,
    Win32Error,
    WrongState,
    Aborted,
    FileNotFound,
    ValueOverflow,
    AccessDenied,
    UnknownImageFormat,
    FontFamilyNotFound,
    FontStyleNotFound,
    NotTrueTypeFont,
    UnsupportedGdiplusVersion,
    GdiplusNotInitialized,
    PropertyNotFound,
    PropertyNotSupported,
    ProfileNotFound,
};

// The name shown in the save error box; values past the last name show the last name.
[[nodiscard]] QString statusName(int status);

} // namespace capture
