// libgif is opened when a capture is first saved as GIF, not with the program, whose
// every start would otherwise load and link it. These definitions stand in for the
// giflib functions the encoder calls; each forwards to the library's own, or fails as
// giflib would when the library cannot be opened.
#include "platform/OnDemandLibrary.h"

#include <gif_lib.h>

namespace {

constexpr char kLibgif[] = "libgif.so.7";

} // namespace

extern "C" {

GifFileType* EGifOpen(void* user, OutputFunc write, int* error)
{
    static auto* const function
        = platform::ondemand::function<kLibgif, GifFileType*(void*, OutputFunc, int*)>("EGifOpen");
    if (function)
        return function(user, write, error);
    if (error)
        *error = E_GIF_ERR_OPEN_FAILED;
    return nullptr;
}

int EGifCloseFile(GifFileType* gif, int* error)
{
    static auto* const function = platform::ondemand::function<kLibgif, int(GifFileType*, int*)>("EGifCloseFile");
    if (function)
        return function(gif, error);
    if (error)
        *error = E_GIF_ERR_CLOSE_FAILED;
    return GIF_ERROR;
}

void EGifSetGifVersion(GifFileType* gif, const bool gif89)
{
    static auto* const function = platform::ondemand::function<kLibgif, void(GifFileType*, bool)>("EGifSetGifVersion");
    if (function)
        function(gif, gif89);
}

int EGifPutScreenDesc(GifFileType* gif, const int width, const int height, const int colourResolution,
    const int background, const ColorMapObject* map)
{
    static auto* const function
        = platform::ondemand::function<kLibgif, int(GifFileType*, int, int, int, int, const ColorMapObject*)>(
            "EGifPutScreenDesc");
    return function ? function(gif, width, height, colourResolution, background, map) : GIF_ERROR;
}

int EGifPutImageDesc(GifFileType* gif, const int left, const int top, const int width, const int height,
    const bool interlace, const ColorMapObject* map)
{
    static auto* const function
        = platform::ondemand::function<kLibgif, int(GifFileType*, int, int, int, int, bool, const ColorMapObject*)>(
            "EGifPutImageDesc");
    return function ? function(gif, left, top, width, height, interlace, map) : GIF_ERROR;
}

int EGifPutLine(GifFileType* gif, GifPixelType* line, int length)
{
    static auto* const function
        = platform::ondemand::function<kLibgif, int(GifFileType*, GifPixelType*, int)>("EGifPutLine");
    return function ? function(gif, line, length) : GIF_ERROR;
}

ColorMapObject* GifMakeMapObject(int count, const GifColorType* colours)
{
    static auto* const function
        = platform::ondemand::function<kLibgif, ColorMapObject*(int, const GifColorType*)>("GifMakeMapObject");
    return function ? function(count, colours) : nullptr;
}

void GifFreeMapObject(ColorMapObject* map)
{
    static auto* const function = platform::ondemand::function<kLibgif, void(ColorMapObject*)>("GifFreeMapObject");
    if (function)
        function(map);
}

} // extern "C"
