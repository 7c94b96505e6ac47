// libtiff is opened when a capture is first saved as TIFF, not with the program: it and
// the six libraries it brings would otherwise be loaded and linked at every start. These
// definitions stand in for the libtiff functions the encoder calls; each forwards to the
// library's own, or fails as libtiff would when the library cannot be opened.
#include "platform/OnDemandLibrary.h"

#include <tiffio.h>

#include <cstdarg>

namespace {

constexpr char kLibtiff[] = "libtiff.so.6";

} // namespace

extern "C" {

TIFF* TIFFClientOpen(const char* name, const char* mode, thandle_t handle, TIFFReadWriteProc read,
    TIFFReadWriteProc write, TIFFSeekProc seek, TIFFCloseProc close, TIFFSizeProc size, TIFFMapFileProc map,
    TIFFUnmapFileProc unmap)
{
    static auto* const function = platform::ondemand::function<kLibtiff,
        TIFF*(const char*, const char*, thandle_t, TIFFReadWriteProc, TIFFReadWriteProc, TIFFSeekProc, TIFFCloseProc,
            TIFFSizeProc, TIFFMapFileProc, TIFFUnmapFileProc)>("TIFFClientOpen");
    return function ? function(name, mode, handle, read, write, seek, close, size, map, unmap) : nullptr;
}

void TIFFClose(TIFF* tiff)
{
    static auto* const function = platform::ondemand::function<kLibtiff, void(TIFF*)>("TIFFClose");
    if (function)
        function(tiff);
}

int TIFFSetField(TIFF* tiff, uint32_t tag, ...)
{
    static auto* const function = platform::ondemand::function<kLibtiff, int(TIFF*, uint32_t, va_list)>("TIFFVSetField");
    if (!function)
        return 0;
    // The tag tells the library the type of each value; it reads them off the list itself.
    va_list values;
    va_start(values, tag);
    const int result = function(tiff, tag, values);
    va_end(values);
    return result;
}

uint32_t TIFFDefaultStripSize(TIFF* tiff, uint32_t request)
{
    static auto* const function
        = platform::ondemand::function<kLibtiff, uint32_t(TIFF*, uint32_t)>("TIFFDefaultStripSize");
    return function ? function(tiff, request) : request;
}

int TIFFWriteScanline(TIFF* tiff, void* row, uint32_t index, uint16_t sample)
{
    static auto* const function
        = platform::ondemand::function<kLibtiff, int(TIFF*, void*, uint32_t, uint16_t)>("TIFFWriteScanline");
    return function ? function(tiff, row, index, sample) : -1;
}

int TIFFFlush(TIFF* tiff)
{
    static auto* const function = platform::ondemand::function<kLibtiff, int(TIFF*)>("TIFFFlush");
    return function ? function(tiff) : 0;
}

} // extern "C"
