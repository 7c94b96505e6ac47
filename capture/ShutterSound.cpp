#include "capture/ShutterSound.h"

#include <alsa/asoundlib.h>
#include <canberra.h>
#include <dlfcn.h>

namespace capture {

namespace {

// ALSA writes every problem to standard error, and its sound output reports a machine
// without a sound device on each play. No sound device is no fault here: nothing is heard.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

// libcanberra, and ALSA below it, are opened at the first shutter rather than with the
// program, whose every start would otherwise load and link them before it can act.
struct SoundLibrary
{
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

template <typename Function>
Function functionOf(void* library, const char* name)
{
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

const SoundLibrary& soundLibrary()
{
    static const SoundLibrary library = [] {
        // Kept open: libcanberra's own ALSA output uses the same library, and its handler.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (auto* setHandler = functionOf<decltype(&snd_lib_error_set_handler)>(alsa, "snd_lib_error_set_handler"))
            (void)setHandler(ignoreAlsaError);
        void* canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        SoundLibrary functions;
        functions.create = functionOf<decltype(&ca_context_create)>(canberra, "ca_context_create");
        functions.destroy = functionOf<decltype(&ca_context_destroy)>(canberra, "ca_context_destroy");
        functions.play = functionOf<decltype(&ca_context_play)>(canberra, "ca_context_play");
        if (!functions.create || !functions.destroy || !functions.play)
            return SoundLibrary();
        return functions;
    }();
    return library;
}

} // namespace

struct ShutterSound::Context
{
    ca_context* handle = nullptr;
    ~Context()
    {
        if (handle)
            soundLibrary().destroy(handle);
    }
};

ShutterSound::ShutterSound() = default;
ShutterSound::~ShutterSound() = default;

void ShutterSound::play()
{
    const SoundLibrary& library = soundLibrary();
    if (!m_context) {
        m_context = std::make_unique<Context>();
        if (!library.create || library.create(&m_context->handle) != CA_SUCCESS)
            m_context->handle = nullptr;
    }
    if (!m_context->handle)
        return;
    // The sound theme's shutter; failures stay silent.
    library.play(m_context->handle, 0, CA_PROP_EVENT_ID, "camera-shutter", CA_PROP_EVENT_DESCRIPTION,
        "Screen captured", nullptr);
}

} // namespace capture
