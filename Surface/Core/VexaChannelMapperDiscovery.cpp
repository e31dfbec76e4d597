#include "Surface/Core/VexaChannelMapperDiscovery.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ZerodBInput.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/SurfaceChannels.h"

#include <cstdio>

cVexaChannelMapperDiscovery::cVexaChannelMapperDiscovery(const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                                         const cQSnakeStatusManager* surfaceManager,
                                                         const cQSnakeStatusManager* rackManager,
                                                         const cQSnakeStatusManager* const surfacePortManagers[2],
                                                         const cQSnakeStatusManager* const rackPortManagers[3],
                                                         cBankSwitcherManager* bankSwitcherManager)
    : cChannelMapperDiscovery(kObjectName, rackDiscovery, surfaceManager, rackManager, surfacePortManagers,
                              rackPortManagers)
    , mBankSwitcherManager(bankSwitcherManager)
    , mZerodBInput(std::make_unique<cZerodBInput>(kZerodBInputName))
{
}

cVexaChannelMapperDiscovery::~cVexaChannelMapperDiscovery()
{
    mZerodBInput.reset();
    Unregister();
}

cSurfaceChannels* cVexaChannelMapperDiscovery::Channels() const
{
    return mBankSwitcherManager != nullptr ? mBankSwitcherManager->GetSurfaceChannels() : nullptr;
}

void cVexaChannelMapperDiscovery::FarEndVeloxIdChanging(eVeloxConnection previous)
{
    if (mChannelSelector != nullptr)
        mChannelSelector->LinkSurfacePreAmps(previous, 1);
    if (cSurfaceChannels* channels = Channels())
        channels->LinkSurfacePreAmps(previous, 1);
}

void cVexaChannelMapperDiscovery::FarEndVeloxIdChanged(eVeloxConnection connection)
{
    cChannelMapperDiscovery::FarEndVeloxIdChanged(connection);
    if (mChannelSelector != nullptr)
        mChannelSelector->LinkSurfacePreAmps(connection, 0);
    if (cSurfaceChannels* channels = Channels())
        channels->LinkSurfacePreAmps(connection, 0);
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->ChangeSurfaceHeadphoneSource();
}

void cVexaChannelMapperDiscovery::NewIPChannelPatch()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->NewIPChannelPatch();
}

void cVexaChannelMapperDiscovery::NewLocalOutputPatch()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->NewLocalOutputPatch();
}

void cVexaChannelMapperDiscovery::NewVLXOutputPatch()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->NewVLXOutputPatch();
}

void cVexaChannelMapperDiscovery::NewQSnake1OutputPatch()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->NewQSnake1OutputPatch();
}

void cVexaChannelMapperDiscovery::NewQSnake2OutputPatch()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->NewQSnake2OutputPatch();
}

void cVexaChannelMapperDiscovery::NewAuvoOutputPatch()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->NewAuvoOutputPatch();
}

void cVexaChannelMapperDiscovery::IOModulePatched(ULONG farEnd)
{
    if (ULONG(mFarEnd) == farEnd && mBankSwitcherManager != nullptr)
        mBankSwitcherManager->ChangeSurfaceHeadphoneSource();
}

void cVexaChannelMapperDiscovery::VirtualSoundCheckUpdated()
{
    if (mChannelSelector != nullptr)
        mChannelSelector->UpdateInputPreAmp();
    if (cSurfaceChannels* channels = Channels())
        channels->UpdateInputPreAmps();
}

void cVexaChannelMapperDiscovery::VirtualSoundCheckUpdated(UBYTE channel)
{
    if (mChannelSelector != nullptr)
        mChannelSelector->UpdateInputPreAmp(channel);
    if (cSurfaceChannels* channels = Channels())
        channels->UpdateInputPreAmp(channel);
}

void cVexaChannelMapperDiscovery::LinkInputMicPre(UBYTE channel, UBYTE remove)
{
    if (cSurfaceChannels* channels = Channels())
        channels->LinkInputPreAmp(channel, mFarEnd, remove);
    if (mChannelSelector != nullptr)
        mChannelSelector->LinkInputPreAmp(channel, mFarEnd, remove);
}

void cVexaChannelMapperDiscovery::LinkExternalInput(UBYTE mixNumber, UBYTE remove)
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->LinkExternalInput(mixNumber, remove);
    if (mChannelSelector != nullptr)
        mChannelSelector->LinkMixPreAmp(mixNumber, mFarEnd, remove);
}

void cVexaChannelMapperDiscovery::LinkMixExternalInputs(eChannelStripType strip, UWORD index, UBYTE remove)
{
    if (index > 255 || !mMixerConfiguration.DoesMixChannelExist(strip, UBYTE(index)))
        return;
    const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(strip, UBYTE(index));
    LinkExternalInput(mix, remove);
    if (mMixerConfiguration.IsMixChannelStereo(mix))
        LinkExternalInput(UBYTE(mix + 1), remove);
}

void cVexaChannelMapperDiscovery::AboutToChangeSource(ePatchEvent event, const sAudioSource*, UWORD index,
                                                      eChannelStripType strip)
{
    if (event > PATCH_EVENT_AUVO_OUTPUTS) {
        DebugErrTrace(TRACE_HERE, "Unknown patching event!");
        return;
    }
    if (event == PATCH_EVENT_INPUT_CHANNEL)
        LinkInputMicPre(UBYTE(index), 1);
    else if (event == PATCH_EVENT_MIX_EXTERNAL_INPUTS)
        LinkMixExternalInputs(strip, index, 1);
}

void cVexaChannelMapperDiscovery::ResetToZerodB(const sAudioSource& source)
{
    LinkMicPreToZerodB(source, 0);
    LinkMicPreToZerodB(source, 1);
}

void cVexaChannelMapperDiscovery::HaveChangedSource(ePatchEvent event, const sAudioSource* table, UWORD index,
                                                    eChannelStripType strip)
{
    if (event > PATCH_EVENT_AUVO_OUTPUTS) {
        DebugErrTrace(TRACE_HERE, "Unknown patching event! Event = %d", int(event));
        return;
    }
    const sAudioSource& source = table[index];
    switch (event) {
    case PATCH_EVENT_INPUT_CHANNEL:
        LinkInputMicPre(UBYTE(index), 0);
        return;
    case PATCH_EVENT_INSERT_RETURN_1:
    case PATCH_EVENT_INSERT_RETURN_2:
        if (source.mSourceType != SOURCE_MUTED_CHANNEL)
            ResetToZerodB(source);
        return;
    case PATCH_EVENT_MIX_INSERT_RETURNS: {
        if (index > 255 || !mMixerConfiguration.DoesMixChannelExist(strip, UBYTE(index))
            || source.mSourceType == SOURCE_MUTED_CHANNEL)
            return;
        ResetToZerodB(source);
        const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(strip, UBYTE(index));
        if (mMixerConfiguration.IsMixChannelStereo(mix)) {
            sAudioSource right = source;
            right.mSourceNumber = UWORD(source.mSourceNumber + 1);
            ResetToZerodB(right);
        }
        return;
    }
    case PATCH_EVENT_MIX_EXTERNAL_INPUTS:
        LinkMixExternalInputs(strip, index, 0);
        return;
    default:
        return;
    }
}

// A link to an object that does not exist is looked up again and again before the system builder
// sets it aside, and is logged as a link error ("Can't find = ...") that raises the warning for
// a surface that simply has no such preamp: the preamps that are not built are left alone.
void cVexaChannelMapperDiscovery::LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove)
{
    if (source.mSourceType != SOURCE_VLX_INPUT)
        return;
    const UWORD number = source.mSourceNumber;
    char name[96];
    if (number <= 7)
        std::snprintf(name, sizeof(name), "Surface Analogue Input, Number %02d", number + 1);
    else if (number >= 12 && number <= 43)
        std::snprintf(name, sizeof(name), "Surface QSnake Analogue Input, Number %02d", number - 11);
    else if (number >= 44 && number <= 171)
        std::snprintf(name, sizeof(name), "Surface Port B QSnake Analogue Input, Slot 4, Number %02d", number - 43);
    else if (number >= 172 && number <= 299)
        std::snprintf(name, sizeof(name), "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", number - 171);
    else
        return;
    cRegistryRouter* registry = gRegistryRouter;
    if (registry == nullptr || registry->FindObjectByName(kZerodBInputName) == nullptr
        || registry->FindObjectByName(name) == nullptr)
        return;
    const UWORD pairs[3][2] = {{0x1000, 0x1001}, {0x1001, 0x1003}, {0x1002, 0x1004}};
    for (const auto& pair : pairs)
        CreateAssignmentsUtility(kZerodBInputName, pair[0], name, pair[1], true, remove != 0 ? 255 : 0, 1);
}
