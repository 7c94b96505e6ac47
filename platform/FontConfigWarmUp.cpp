#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform {

FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        m_reader = std::thread([] { (void)FcInit(); });
    } catch (const std::system_error&) {
        // Without a thread the fonts are read where they are first needed, as always.
    }
}

void FontConfigWarmUp::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace platform
