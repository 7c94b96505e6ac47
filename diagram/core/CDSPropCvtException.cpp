#include "diagram/core/CDSPropCvtException.h"

#include "platform/StringTable.h"

#include <algorithm>

namespace {
constexpr int IDS_PROPERTY_CONVERSION = 11299;
}

CDSPropCvtException::CDSPropCvtException()
    : m_message(platform::loadString(IDS_PROPERTY_CONVERSION))
    , m_utf8(m_message.toUtf8())
{ }

bool CDSPropCvtException::GetErrorMessage(char16_t* buffer, int size) const
{
    if (buffer == nullptr || size <= 0)
        return false;
    const int count = std::min(static_cast<int>(m_message.size()), size - 1);
    std::copy_n(reinterpret_cast<const char16_t*>(m_message.utf16()), count, buffer);
    buffer[count] = u'\0';
    return !m_message.isEmpty();
}
