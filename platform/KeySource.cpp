#include "platform/KeySource.h"

#include "platform/x11/X11KeySource.h"

namespace platform {
namespace {
KeySource* s_standIn = nullptr;
}

KeySource& keySource()
{
    return s_standIn ? *s_standIn : x11::sessionKeySource();
}

void setKeySource(KeySource* source)
{
    s_standIn = source;
}

} // namespace platform
