#pragma once

#include <memory>

namespace capture {

// The camera shutter played when a capture starts. Plays asynchronously through the
// desktop's sound service; where there is none, or the sound cannot be played,
// nothing is heard and nothing is reported. UI thread only.
class ShutterSound
{
public:
    ShutterSound();
    ~ShutterSound();
    ShutterSound(const ShutterSound&) = delete;
    ShutterSound& operator=(const ShutterSound&) = delete;

    void play();

private:
    struct Context;
    std::unique_ptr<Context> m_context; // made on the first play
};

} // namespace capture
