#include "capture/ShutterSound.h"

#include <canberra.h>

namespace capture {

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
