#pragma once

#include "diagram/core/CDSPropCvtException.h"

// How a composite value's typed container operations treat a sub-id: the member kind it
// holds, answered but empty, or not answered at all.
enum class MemberKind {
    Int,
    DWord,
    Empty,
    Outside,
};

// For the integer and word operations: true to go ahead when the sub-id holds `wanted`;
// false for an empty or unanswered sub-id; raises CDSPropCvtException for a member of
// the other kind.
inline bool AccessMember(MemberKind kind, MemberKind wanted)
{
    if (kind == wanted)
        return true;
    if (kind == MemberKind::Empty || kind == MemberKind::Outside)
        return false;
    throw CDSPropCvtException();
}

// For the typed operations no member supports (long, string): raises for every answered
// sub-id, false otherwise.
inline bool RefuseMember(MemberKind kind)
{
    if (kind == MemberKind::Outside)
        return false;
    throw CDSPropCvtException();
}
