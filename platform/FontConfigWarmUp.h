#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own while the start makes
// its connection to the display, which is mostly waiting, so that the first text the
// start measures finds the fonts ready.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp() { wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is read; call it before the first text is measured.
    void wait();

private:
    std::thread m_reader;
};

} // namespace platform
