#pragma once

#include "app/cmdline/CCmdLineOptions.h"

// The program's switches. Every key equals its name, so a switch is only known by its
// full name.
class CZelAppCmdLineOptions : public CCmdLineOptions
{
public:
    // Kinds: a flag that may repeat, and one argument that may repeat (the last wins).
    static constexpr int kFlag = 0x02;
    static constexpr int kArgument = 0x0B;

    CZelAppCmdLineOptions();

    // Each switch once, in the order of the table, as it is typed and with what its
    // value is.
    [[nodiscard]] QString FormatUsage(const QString& message) const override;
};
