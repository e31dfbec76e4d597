#include "tests/support/PrivateLoopback.h"

#include <cerrno>
#include <cstring>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

std::string EnterPrivateLoopback()
{
    if (unshare(CLONE_NEWNET) != 0)
        return std::string("unshare: ") + std::strerror(errno);
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    if (handle < 0)
        return std::string("socket: ") + std::strerror(errno);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    std::string why;
    if (ioctl(handle, SIOCGIFFLAGS, &request) != 0) {
        why = std::string("reading the loopback's flags: ") + std::strerror(errno);
    } else {
        request.ifr_flags = short(request.ifr_flags | IFF_UP | IFF_RUNNING);
        if (ioctl(handle, SIOCSIFFLAGS, &request) != 0)
            why = std::string("bringing the loopback up: ") + std::strerror(errno);
    }
    close(handle);
    return why;
}
