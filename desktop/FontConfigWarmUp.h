#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// display opens. The window's first text would read it otherwise, the
// longest single step of the start; Qt's font database then finds it read,
// as the configuration is read once in a process.
class FontConfigWarmUp final {
public:
    FontConfigWarmUp();
    // Waits for the reading: the font database must not read it a second time.
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread m_reading;
};
