#include "capture/ShutterSound.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

namespace capture {

namespace {

// ALSA writes every problem to standard error, and its sound output reports a machine
// without a sound device on each play. No sound device is no fault here: nothing is heard.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

} // namespace

struct ShutterSound::Context
{
    ca_context* handle = nullptr;
    ~Context()
    {
        if (handle)
            ca_context_destroy(handle);
    }
};

ShutterSound::ShutterSound() = default;
ShutterSound::~ShutterSound() = default;

void ShutterSound::play()
{
    if (!m_context) {
        (void)snd_lib_error_set_handler(ignoreAlsaError);
        m_context = std::make_unique<Context>();
        if (ca_context_create(&m_context->handle) != CA_SUCCESS)
            m_context->handle = nullptr;
    }
    if (!m_context->handle)
        return;
    // The sound theme's shutter; failures stay silent.
    ca_context_play(m_context->handle, 0, CA_PROP_EVENT_ID, "camera-shutter", CA_PROP_EVENT_DESCRIPTION,
        "Screen captured", nullptr);
}

} // namespace capture
