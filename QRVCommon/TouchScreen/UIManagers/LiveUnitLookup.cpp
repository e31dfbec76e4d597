#include "QRVCommon/TouchScreen/UIManagers/LiveUnitLookup.h"

#include <mutex>

namespace {

std::mutex gLookupMutex;
cLiveUnitLookup::tLookup gLookup;
cLiveUnitLookup::tHelpVersionLookup gHelpVersion;

} // namespace

void cLiveUnitLookup::Install(tLookup lookup)
{
    std::lock_guard<std::mutex> lock(gLookupMutex);
    gLookup = std::move(lookup);
}

bool cLiveUnitLookup::Find(sLiveUnits& units)
{
    units = sLiveUnits();
    tLookup lookup;
    {
        std::lock_guard<std::mutex> lock(gLookupMutex);
        lookup = gLookup;
    }
    return lookup && lookup(units);
}

void cLiveUnitLookup::InstallHelpVersion(tHelpVersionLookup lookup)
{
    std::lock_guard<std::mutex> lock(gLookupMutex);
    gHelpVersion = std::move(lookup);
}

QString cLiveUnitLookup::HelpVersion()
{
    tHelpVersionLookup lookup;
    {
        std::lock_guard<std::mutex> lock(gLookupMutex);
        lookup = gHelpVersion;
    }
    return lookup ? lookup() : QString();
}
