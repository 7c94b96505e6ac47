#pragma once

#include <QString>

#include <cstdint>

namespace platform {

// Payload types of the message traffic between the program's windows and threads.
using MessageId = quint32;
using WParam = quintptr;
using LParam = qintptr;
using LResult = qintptr;

constexpr MessageId kFirstRegisteredMessage = 0xC000;
constexpr MessageId kLastRegisteredMessage = 0xFFFF;

// Returns the process-wide id for a message name, the same id on every call with
// the same name (compared without regard to case). Returns 0 for an empty name or
// when the id range is used up. Any thread.
[[nodiscard]] MessageId registerMessage(const QString& name);

// The name a message id was registered from, empty for an unknown id.
[[nodiscard]] QString registeredMessageName(MessageId id);

// Registered clipboard formats share the same id range and rules.
[[nodiscard]] quint16 registerClipboardFormat(const QString& name);

} // namespace platform
