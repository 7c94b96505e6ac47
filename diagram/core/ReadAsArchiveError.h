#pragma once

#include "diagram/core/CDSPropCvtException.h"

#include "platform/Archive.h"

#include <stdexcept>

namespace Common {

// Runs `read`, a reader of a record or stream from outside together with what makes its
// result ready for use. A value of another kind than its id takes, or an index beyond a
// list, is bad data like any other, so it leaves as the archive error: callers of the
// readers catch that one alone.
template <class Read> decltype(auto) ReadAsArchiveError(Read&& read)
{
    try {
        return read();
    } catch (const CDSPropCvtException&) {
        throw platform::ArchiveException(platform::ArchiveException::Cause::BadClass, "value of another kind");
    } catch (const std::invalid_argument&) {
        throw platform::ArchiveException(platform::ArchiveException::Cause::BadIndex, "index out of range");
    }
}

} // namespace Common
