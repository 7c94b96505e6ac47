#include "capture/image/ImageFormat.h"

#include <algorithm>
#include <array>

namespace capture {

QString statusName(int status)
{
    static constexpr std::array<const char*, 22> kNames = {
        "Ok",
        "GenericError",
        "InvalidParameter",
        "OutOfMemory",
        "ObjectBusy",
        "InsufficientBuffer",
        "NotImplemented",
        "Win32Error",
        "WrongState",
        "Aborted",
        "FileNotFound",
        "ValueOverflow",
        "AccessDenied",
        "UnknownImageFormat",
        "FontFamilyNotFound",
        "FontStyleNotFound",
        "NotTrueTypeFont",
        "UnsupportedGdiplusVersion",
        "GdiplusNotInitialized",
        "PropertyNotFound",
        "PropertyNotSupported",
        "ProfileNotFound",
    };
    // The status is unsigned where it comes from, so a negative number is past the end too.
    return QString::fromLatin1(kNames[std::min<size_t>(unsigned(status), kNames.size() - 1)]);
}

} // namespace capture
