#include "Surface/Core/PreAmpOptionDiscovery.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Surface.h"

#include <cstdio>

cPreAmpOptionDiscovery::cPreAmpOptionDiscovery(const char* rackPrefix, cSurface* surface)
    : cNetObject(kObjectName, kNumberOfInputs, false, false)
    , mSurface(surface)
{
    for (bool& onSurface : mTrimOnSurface)
        onSurface = true;
    CreateAssignments(rackPrefix);
}

cPreAmpOptionDiscovery::~cPreAmpOptionDiscovery()
{
    Unregister();
}

void cPreAmpOptionDiscovery::CreateAssignments(const char* rackPrefix)
{
    char manager[sParameterLinkingCommand::kPathSize];
    std::snprintf(manager, sizeof(manager), "%sPreAmp Option Manager", rackPrefix != nullptr ? rackPrefix : "");
    // Which inputs' trims are on the surface is the rack's.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfInputs);
    for (UWORD n = 0; n < kNumberOfInputs; ++n)
        CreateAssignmentsUtility(manager, UWORD(PARAMETER_BASE + n), kObjectName, UWORD(PARAMETER_BASE + n), false, 0, 1);
}

bool cPreAmpOptionDiscovery::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    return input < kNumberOfInputs && mTrimOnSurface[input];
}

void cPreAmpOptionDiscovery::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE input = UBYTE(message.mMethod - PARAMETER_BASE);
    mTrimOnSurface[input] = message.GetDataBufferUBYTE(0) != 0;
    if (mSurface != nullptr)
        mSurface->NewInputPreAmpOption(input);
    InformOtherObjects(message);
}
