#pragma once

#include <QString>

namespace capture {

// Gives the countdown its line of capture hot keys. The main window implements it and
// registers itself while it exists. UI thread only.
class CountdownHintSource
{
public:
    virtual ~CountdownHintSource() = default;
    // Appends, for each capture command, a line break and the command's text with its
    // hot key, joined by `separator`.
    virtual void AppendCaptureKeyLines(QString& text, const QString& separator) = 0;
};

// The source stays owned by the caller, who clears it (nullptr) before it goes away.
void SetCountdownHintSource(CountdownHintSource* source);

} // namespace capture
