#include "QRVCommon/Expanders/QSnakeDriver.h"

namespace {

constexpr UWORD kSetupWord1 = 0x700;
constexpr UWORD kSetupWord2 = 0x800;

} // namespace

cQSnakeDriver::cQSnakeDriver(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager& storage,
                             uint64_t macBaseAddress, UBYTE usbAddress, bool twoAddresses, bool gapped)
    : cQSnakeDriverBase(usbManager, name, storage, usbAddress, kSetupWord1, kSetupWord2, false)
    , mMacBaseAddress(macBaseAddress)
{
    const uint64_t m = macBaseAddress;
    if (twoAddresses && gapped) {
        mMacAddresses[1] = m;
    } else if (twoAddresses) {
        mMacAddresses[0] = m;
        mMacAddresses[1] = m + 1;
    } else if (gapped) {
        mMacAddresses[0] = m;
        mMacAddresses[2] = m + 1;
        mMacAddresses[4] = m + 2;
    } else {
        for (int port = 0; port < kNumberOfAddresses; ++port)
            mMacAddresses[port] = m + uint64_t(port);
    }
}

cQSnakeDriver::~cQSnakeDriver() = default;

bool cQSnakeDriver::SetEthernetHeaders()
{
    SetReadDirection(false);
    return true;
}
