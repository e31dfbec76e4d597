#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, the operating system refuses to let this process grow a file past the limit,
// as a full disk would: a write past it fails (the signal it would raise is ignored).
class cFileSizeLimit
{
public:
    explicit cFileSizeLimit(rlim_t limit);
    ~cFileSizeLimit();
    cFileSizeLimit(const cFileSizeLimit&) = delete;
    cFileSizeLimit& operator=(const cFileSizeLimit&) = delete;

    bool IsSet() const { return mSet; }

private:
    rlimit mOld{};
    void (*mOldHandler)(int) = nullptr;
    bool mSet = false;
};
