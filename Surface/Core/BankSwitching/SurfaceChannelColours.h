#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"

class cBankSwitcherManager;
class cStageBoxDiscoveryObjectBase;

// "Surface Channel Colours": a copy of every channel's colour, filled over synchronised one-way
// links from the rack's name and colour managers, one parameter per colour. The rack answers the
// links in order, so the last FX return's colour arrives last: it tells the bank switcher manager
// whether it changed or not, and from then on every change of a colour tells it.
class cSurfaceChannelColours : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface Channel Colours";
    static constexpr UWORD kNumberOfParameters = 470;
    static constexpr UWORD kLastColour = PARAMETER_BASE + kNumberOfParameters - 1;

    cSurfaceChannelColours(cBankSwitcherManager& manager, const cStageBoxDiscoveryObjectBase& rackDiscovery);
    ~cSurfaceChannelColours() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // For a type without colours here: traced, and 0.
    eLCDBacklightColours GetChannelColour(eChannelStripType type, UBYTE number) const;
    bool AllColoursReceived() const { return mAllReceived; }

private:
    void CreateAssignments(const char* rackPrefix);
    void StoreChannelColour(UWORD parameter, UBYTE colour);
    void LastColourRecieved();

    cBankSwitcherManager& mManager;
    bool mAllReceived = false;
    UBYTE mColours[kNumberOfParameters] = {};
};
