#pragma once

#include "platform/Archive.h"

#include <span>

// Every class of the diagram framework, each named once. Drawing streams from the
// clipboard and drops may name classes the program never makes itself; naming them here
// is what links their code into the program, so that their runtime classes register
// and such streams can be read.
[[nodiscard]] std::span<const platform::RuntimeClass* const> DiagramClasses();
