#pragma once

#include <csignal>
#include <sys/resource.h>

// Files may grow only to `bytes` while it lives: writes beyond fail even for
// root, as on a full disk. The signal such a write raises is ignored meanwhile,
// so the write fails instead of killing the test.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit is in force.
    bool isSet() const;

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = SIG_ERR;
    bool m_set = false;
};
