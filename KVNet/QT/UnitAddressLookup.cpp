#include "KVNet/QT/UnitAddressLookup.h"

#include <atomic>

namespace {
std::atomic<tUnitAddressLookup> gUnitAddressLookup{nullptr};
}

void SetUnitAddressLookup(tUnitAddressLookup lookup)
{
    gUnitAddressLookup.store(lookup);
}

bool LookUpUnitAddress(const std::string& unitName, QHostAddress& address)
{
    const tUnitAddressLookup lookup = gUnitAddressLookup.load();
    return lookup != nullptr && lookup(unitName, address);
}
