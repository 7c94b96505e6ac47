#pragma once

#include <QString>

#include <optional>

namespace platform {

using Atom = quint16;

// A process-wide table of reference-counted strings named by 16-bit atoms, used to
// carry a path or a command line in a message. Names compare exactly: paths and values
// that differ only in case are different texts here. Any thread.
namespace atoms {

// Longest name the table takes. Long paths and command lines must never be dropped,
// so this only guards memory against absurd input.
constexpr qsizetype kMaxNameLength = 1 << 20;

// Adds a reference to the name's atom, creating it when new. 0 for an empty name, a
// name longer than kMaxNameLength, or a full table.
[[nodiscard]] Atom add(const QString& name);

// The name's atom without adding a reference, 0 when absent.
[[nodiscard]] Atom find(const QString& name);

// The atom's name; nothing for an unknown atom.
[[nodiscard]] std::optional<QString> name(Atom atom);

// Drops one reference; the atom is gone with the last. False for an unknown atom.
bool remove(Atom atom);

} // namespace atoms
} // namespace platform
