#include "QRVCommon/TouchScreen/UIManagers/RemoteSurfaceHardwareDiscovery.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstdio>

cRemoteSurfaceHardwareDiscovery::cRemoteSurfaceHardwareDiscovery(const char* unitPrefix)
{
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        std::snprintf(mBankSwitcherNames[bank], sizeof(mBankSwitcherNames[bank]), "%s%s", unitPrefix,
                      cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank(bank)));
}

const char* cRemoteSurfaceHardwareDiscovery::GetBankSwitcherName(eBank bank) const
{
    if (bank >= NUMBER_OF_BANKS) {
        DebugErrTrace(TRACE_HERE, "Unknown Bank %d", int(bank));
        return "";
    }
    return mBankSwitcherNames[bank];
}
