#include "Surface/Core/BankSwitching/SurfaceChannelColours.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"

#include <string>

namespace {

// Where each strip type's colours lie, in parameter order, and which rack manager sends them.
struct sColourRange
{
    eChannelStripType mType;
    UWORD mFirst;
    UBYTE mCount;
    const char* mManager;
    UWORD mSourceBase;
};

constexpr sColourRange kRanges[] = {
    {CST_INPUT, 0x1000, 128, "Input Channel Name Colour Manager", 0x1080},
    {CST_MONO_GROUP, 0x1080, 64, "Mono Group Channel Name Colour Manager", 0x1040},
    {CST_STEREO_GROUP, 0x10C0, 32, "Stereo Group Channel Name Colour Manager", 0x1020},
    {CST_MONO_AUX, 0x10E0, 64, "Mono Aux Channel Name Colour Manager", 0x1040},
    {CST_STEREO_AUX, 0x1120, 32, "Stereo Aux Channel Name Colour Manager", 0x1020},
    {CST_MONO_FX_SEND, 0x1140, 16, "Mono FX Send Channel Name Colour Manager", 0x1010},
    {CST_STEREO_FX_SEND, 0x1150, 16, "Stereo FX Send Channel Name Colour Manager", 0x1010},
    {CST_MAIN, 0x1160, 6, "Main Channel Name Colour Manager", 0x1006},
    {CST_MONO_MATRIX, 0x1166, 64, "Mono Matrix Channel Name Colour Manager", 0x1040},
    {CST_STEREO_MATRIX, 0x11A6, 32, "Stereo Matrix Channel Name Colour Manager", 0x1020},
    {CST_FX_RETURN, 0x11C6, 16, "FX Return Channel Name Colour Manager", 0x1010},
};

} // namespace

cSurfaceChannelColours::cSurfaceChannelColours(cBankSwitcherManager& manager,
                                               const cStageBoxDiscoveryObjectBase& rackDiscovery)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mManager(manager)
{
    CreateAssignments(rackDiscovery.GetUnitPrefix());
}

cSurfaceChannelColours::~cSurfaceChannelColours()
{
    Unregister();
}

void cSurfaceChannelColours::CreateAssignments(const char* rackPrefix)
{
    for (const sColourRange& range : kRanges) {
        const std::string source = std::string(rackPrefix) + range.mManager;
        for (UBYTE n = 0; n < range.mCount; ++n)
            CreateAssignmentsUtility(source.c_str(), UWORD(range.mSourceBase + n), GetName(), UWORD(range.mFirst + n),
                                     false, 0, 1);
    }
}

void cSurfaceChannelColours::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE colour = message.GetDataBufferUBYTE(0);
    if (message.mMethod != kLastColour) {
        StoreChannelColour(message.mMethod, colour);
        return;
    }
    // The last colour of the links' answers tells once, changed or not: a re-made set of links
    // ends with one refresh.
    mColours[message.mMethod - PARAMETER_BASE] = colour;
    LastColourRecieved();
}

void cSurfaceChannelColours::StoreChannelColour(UWORD parameter, UBYTE colour)
{
    UBYTE& stored = mColours[parameter - PARAMETER_BASE];
    if (colour == stored)
        return;
    stored = colour;
    if (mAllReceived)
        mManager.UpdateChannelColours();
}

void cSurfaceChannelColours::LastColourRecieved()
{
    mAllReceived = true;
    mManager.UpdateChannelColours();
}

eLCDBacklightColours cSurfaceChannelColours::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    for (const sColourRange& range : kRanges) {
        if (range.mType != type)
            continue;
        // A number past its type's count would read the next type's colour, or past the 470.
        if (number >= range.mCount) {
            DebugErrTrace(TRACE_HERE, "Colour of channel %d of type %d refused", int(number), int(type));
            return LCD_BACKLIGHT_UNLIT;
        }
        return eLCDBacklightColours(mColours[range.mFirst - PARAMETER_BASE + number]);
    }
    DebugErrTrace(TRACE_HERE, "Object deosn't know the colour of this type of channel!");
    return LCD_BACKLIGHT_UNLIT;
}
