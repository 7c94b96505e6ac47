#pragma once

#include <QtGlobal>

// The do-not-ask list as the message boxes see it: hashes (HashMessageText of a
// message's format text) of messages the user asked never to see again. Declared here,
// below the message boxes, so that the workspace settings can implement it over their
// "DoNotAskAgain" list; the program registers it with the message boxes
// (SetDoNotAskStore). UI thread only.
class DoNotAskStore
{
public:
    virtual ~DoNotAskStore() = default;

    // True when the hash is in the list.
    [[nodiscard]] virtual bool containsHash(quint32 hash) const = 0;
    // Appends the hash unless it is there already, and marks the list changed so the
    // next save writes it; a hash already there changes nothing.
    virtual void rememberHash(quint32 hash) = 0;
};
