#include "Surface/Core/SurfaceChannels.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripDCAChannel.h"
#include "Surface/Core/Strips/MixStrip.h"
#include "Surface/Core/Strips/StripAuxChannel.h"
#include "Surface/Core/Strips/StripFXReturnChannel.h"
#include "Surface/Core/Strips/StripGroupChannel.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/Strips/StripMainChannel.h"
#include "Surface/Core/Strips/StripMIDIController.h"
#include "Surface/Core/Strips/StripMonitorChannel.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"

#include <cstdio>
#include <string>

namespace {

constexpr size_t kAllStripsReserve = 282;
constexpr size_t kMixStripsReserve = 80;

template <class Strip, size_t N>
void Place(Strip* (&slots)[N], UBYTE number, cChannelStripControl* strip)
{
    if (number < N)
        slots[number] = static_cast<Strip*>(strip);
}

template <class Strip, size_t N>
cChannelStripControl* Find(Strip* const (&slots)[N], UBYTE number)
{
    return number < N ? slots[number] : nullptr;
}

template <class Strip, size_t N>
void Clear(Strip* (&slots)[N])
{
    for (Strip*& slot : slots)
        slot = nullptr;
}

} // namespace

cSurfaceChannels::cSurfaceChannels(cBankSwitcherManager* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                   cNonVolatileStorageManager* storage, UBYTE paflNumber,
                                   const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                                   const cQSnakeStatusManager* const surfacePortStatus[2],
                                   const cQSnakeStatusManager* const rackPortStatus[3])
    : mBankSwitcherManager(manager)
    , mStageBoxDiscovery(rackDiscovery)
    , mSurfaceStatus(surfaceStatus)
    , mRackStatus(rackStatus)
    , mPAFLNumber(paflNumber)
{
    for (int port = 0; port < 2 && surfacePortStatus != nullptr; ++port)
        mSurfacePortStatus[port] = surfacePortStatus[port];
    for (int port = 0; port < 3 && rackPortStatus != nullptr; ++port)
        mRackPortStatus[port] = rackPortStatus[port];
    mAllStrips.reserve(kAllStripsReserve);
    mMixStrips.reserve(kMixStripsReserve);
    mUnusedStrip = std::make_unique<cStripUnusedChannel>(manager, rackDiscovery);
    char name[64];
    for (UBYTE number = 0; number < kNumberOfMIDIStrips; ++number) {
        std::snprintf(name, sizeof(name), "Surface Strip, MIDI %02d", number + 1);
        sStripConfig config;
        config.mChannelStripType = CST_MIDI_STRIP;
        config.mChannelStripTypeNumber = number;
        mMIDIStrips[number] = new cStripMIDIController(name, config, manager, rackDiscovery, storage);
    }
}

cSurfaceChannels::~cSurfaceChannels()
{
    DeleteChannels();
    for (cStripMIDIController*& strip : mMIDIStrips) {
        delete strip;
        strip = nullptr;
    }
    mUnusedStrip.reset();
}

template <class Call>
void cSurfaceChannels::ForEachMIDIStrip(Call call)
{
    for (cStripMIDIController* strip : mMIDIStrips)
        call(*strip);
}

cStripMIDIController* cSurfaceChannels::GetMIDIStrip(UBYTE number) const
{
    return number < kNumberOfMIDIStrips ? mMIDIStrips[number] : nullptr;
}

cChannelStripControl* cSurfaceChannels::GetFXSendChannelForFXReturn(UBYTE fxNumber) const
{
    if (mStageBoxDiscovery == nullptr)
        return nullptr;
    const sMixerConfigurationSettings& mixer = mStageBoxDiscovery->GetMixerConfiguration();
    if (fxNumber < mixer.mNumberOfMonoFXSends)
        return GetChannel(CST_MONO_FX_SEND, fxNumber);
    if (fxNumber < mixer.mNumberOfMonoFXSends + mixer.mNumberOfStereoFXSends)
        return GetChannel(CST_STEREO_FX_SEND, UBYTE(fxNumber - mixer.mNumberOfMonoFXSends));
    return nullptr;
}

void cSurfaceChannels::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    for (UBYTE number = 0; number < kNumberOfMIDIStrips && number < cSurfaceSceneSafesOrRecallFilter::kNumberOfMIDIStrips;
         ++number)
        mMIDIStrips[number]->SetSceneSafe(filter.mMIDIStrip[number].mMIDI);
}

void cSurfaceChannels::InitialEnquiryComplete()
{
    CreateChannels();
}

void cSurfaceChannels::NewInputConfiguration()
{
    mRecreationPending = false;
    DeleteChannels();
    CreateChannels();
}

void cSurfaceChannels::NewMixerConfiguration(bool showRecalling)
{
    DeleteChannels();
    if (showRecalling)
        mRecreationPending = true;
    else
        CreateChannels();
}

// The strips go in the all-strips list's order; the registry forgets them first, so that none
// is found while the others go.
void cSurfaceChannels::DeleteChannels()
{
    std::vector<cChannelStripControl*> strips;
    strips.swap(mAllStrips);
    mAllStrips.reserve(kAllStripsReserve);
    mMixStrips.clear();
    Clear(mInputStrips);
    Clear(mFXReturnStrips);
    Clear(mMonoFXSendStrips);
    Clear(mStereoFXSendStrips);
    Clear(mDCAStrips);
    Clear(mMonoGroupStrips);
    Clear(mStereoGroupStrips);
    Clear(mMonoAuxStrips);
    Clear(mStereoAuxStrips);
    Clear(mMainStrips);
    Clear(mMonoMatrixStrips);
    Clear(mStereoMatrixStrips);
    mMonoWedgeStrip = nullptr;
    mStereoIEMStrip = nullptr;
    for (cChannelStripControl* strip : strips)
        delete strip;
}

std::unique_ptr<cChannelStripControl> cSurfaceChannels::MakeStrip(const char* name, const sStripConfig& config)
{
    const eChannelStripType type = config.mChannelStripType;
    switch (type) {
    case CST_DCA:
        return std::make_unique<cStripDCAChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery);
    case CST_INPUT:
        return std::make_unique<cStripInputChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery,
                                                    mChannelMapperDiscovery, mSurfaceStatus, mRackStatus,
                                                    mSurfacePortStatus, mRackPortStatus);
    case CST_FX_RETURN:
        return std::make_unique<cStripFXReturnChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery);
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return std::make_unique<cStripGroupChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery,
                                                    mChannelMapperDiscovery, mSurfaceStatus, mRackStatus,
                                                    mSurfacePortStatus, mRackPortStatus);
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return std::make_unique<cStripAuxChannel>(
            name, config, mBankSwitcherManager, mStageBoxDiscovery, mChannelMapperDiscovery,
            type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND, mSurfaceStatus, mRackStatus, mSurfacePortStatus,
            mRackPortStatus);
    case CST_MAIN:
        return std::make_unique<cStripMainChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery,
                                                   mChannelMapperDiscovery, mSurfaceStatus, mRackStatus,
                                                   mSurfacePortStatus, mRackPortStatus);
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return std::make_unique<cStripMatrixChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery,
                                                     mChannelMapperDiscovery, mSurfaceStatus, mRackStatus,
                                                     mSurfacePortStatus, mRackPortStatus);
    default:
        return std::make_unique<cStripMonitorChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery,
                                                      mChannelMapperDiscovery);
    }
}

cChannelStripControl* cSurfaceChannels::AddStrip(const char* name, eChannelStripType type, UBYTE number, bool mixBus)
{
    sStripConfig config;
    config.mChannelStripType = type;
    config.mChannelStripTypeNumber = number;
    cChannelStripControl* strip = MakeStrip(name, config).release();
    switch (type) {
    case CST_INPUT:
        Place(mInputStrips, number, strip);
        break;
    case CST_FX_RETURN:
        Place(mFXReturnStrips, number, strip);
        break;
    case CST_MONO_FX_SEND:
        Place(mMonoFXSendStrips, number, strip);
        break;
    case CST_STEREO_FX_SEND:
        Place(mStereoFXSendStrips, number, strip);
        break;
    case CST_DCA:
        Place(mDCAStrips, number, strip);
        break;
    case CST_MONO_GROUP:
        Place(mMonoGroupStrips, number, strip);
        break;
    case CST_STEREO_GROUP:
        Place(mStereoGroupStrips, number, strip);
        break;
    case CST_MONO_AUX:
        Place(mMonoAuxStrips, number, strip);
        break;
    case CST_STEREO_AUX:
        Place(mStereoAuxStrips, number, strip);
        break;
    case CST_MAIN:
        Place(mMainStrips, number, strip);
        break;
    case CST_MONO_MATRIX:
        Place(mMonoMatrixStrips, number, strip);
        break;
    case CST_STEREO_MATRIX:
        Place(mStereoMatrixStrips, number, strip);
        break;
    case CST_MONO_WEDGE:
        mMonoWedgeStrip = static_cast<cStripMonitorChannel*>(strip);
        break;
    case CST_STEREO_IEM:
        mStereoIEMStrip = static_cast<cStripMonitorChannel*>(strip);
        break;
    default:
        break;
    }
    if (mixBus)
        mMixStrips.push_back(strip);
    return strip;
}

void cSurfaceChannels::CreateChannels()
{
    if (mStageBoxDiscovery == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack to create the surface channels for");
        return;
    }
    char name[64];
    const sInputConfigurationSettings& inputs = mStageBoxDiscovery->GetInputConfiguration();
    for (UBYTE channel = 0; channel < kNumberOfInputs;) {
        std::snprintf(name, sizeof(name), "Surface Strip, Input Channel %02d", channel + 1);
        AddStrip(name, CST_INPUT, channel, false);
        channel = UBYTE(channel + (inputs.mIsStereo[channel / 2] != 0 ? 2 : 1));
    }
    const sMixerConfigurationSettings& mixer = mStageBoxDiscovery->GetMixerConfiguration();
    for (UBYTE n = 0; n < mixer.mNumberOfMonoFXSends; ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, FX Send Mono Channel %02d", n + 1);
        AddStrip(name, CST_MONO_FX_SEND, n, true);
    }
    for (UBYTE n = 0; n < mixer.mNumberOfStereoFXSends; ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, FX Send Stereo Channel %02d", n + 1);
        AddStrip(name, CST_STEREO_FX_SEND, n, true);
    }
    for (UBYTE n = 0; n < kNumberOfFXReturns; ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, FX Return Channel %02d", n + 1);
        AddStrip(name, CST_FX_RETURN, n, false);
    }
    struct sBuses
    {
        eChannelStripType mType;
        const char* mWord;
        UBYTE mCount;
    };
    const sBuses groupsAndAuxes[] = {{CST_MONO_GROUP, "Mono Group", mixer.mNumberOfMonoGroups},
                                     {CST_STEREO_GROUP, "Stereo Group", mixer.mNumberOfStereoGroups},
                                     {CST_MONO_AUX, "Mono Aux", mixer.mNumberOfMonoAuxes},
                                     {CST_STEREO_AUX, "Stereo Aux", mixer.mNumberOfStereoAuxes}};
    for (const sBuses& buses : groupsAndAuxes) {
        for (UBYTE n = 0; n < buses.mCount; ++n) {
            std::snprintf(name, sizeof(name), "Surface Strip, Mix Channel %s %02d", buses.mWord, n + 1);
            AddStrip(name, buses.mType, n, true);
        }
    }
    const eMainMixMode mode = mixer.mMainMixMode;
    bool mains[6] = {};
    if (mode != MAIN_MIX_MODE_NONE) {
        mains[0] = true;
        mains[1] = !mixer.mMainLRStereo;
        if (mode == MAIN_MIX_MODE_LR_MSUM || mode == MAIN_MIX_MODE_LR_M || mode == MAIN_MIX_MODE_LCR)
            mains[2] = true;
        if (mode == MAIN_MIX_MODE_5_1) {
            mains[2] = mains[3] = mains[4] = true;
            mains[5] = !mixer.mMainLRStereo;
        }
    }
    for (UBYTE n = 0; n < 6; ++n) {
        if (!mains[n])
            continue;
        std::snprintf(name, sizeof(name), "Surface Strip, Mix Channel %s %02d", "Main", n + 1);
        AddStrip(name, CST_MAIN, n, true);
    }
    const sBuses matrices[] = {{CST_MONO_MATRIX, "Mono Matrix", mixer.mNumberOfMonoMatrices},
                               {CST_STEREO_MATRIX, "Stereo Matrix", mixer.mNumberOfStereoMatrices}};
    for (const sBuses& buses : matrices) {
        for (UBYTE n = 0; n < buses.mCount; ++n) {
            std::snprintf(name, sizeof(name), "Surface Strip, Mix Channel %s %02d", buses.mWord, n + 1);
            AddStrip(name, buses.mType, n, true);
        }
    }
    for (UBYTE n = 0; n < NUMBER_OF_DCAS; ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, DCA Group %02d", n + 1);
        AddStrip(name, CST_DCA, n, false);
    }
    AddStrip("Surface Strip, Mix Channel Mono Wedge 01", CST_MONO_WEDGE, 0, false);
    AddStrip("Surface Strip, Mix Channel Stereo IEM 01", CST_STEREO_IEM, 0, false);
    RePopulateAllChannelStripsVector();
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(mSelectedMixType, mSelectedMixNumber, mSelectedMixIndex);
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
}

void cSurfaceChannels::RePopulateAllChannelStripsVector()
{
    mAllStrips.clear();
    auto append = [this](auto& slots) {
        for (cChannelStripControl* strip : slots) {
            if (strip != nullptr)
                mAllStrips.push_back(strip);
        }
    };
    append(mInputStrips);
    append(mFXReturnStrips);
    append(mDCAStrips);
    mAllStrips.insert(mAllStrips.end(), mMixStrips.begin(), mMixStrips.end());
    for (cChannelStripControl* monitor : {static_cast<cChannelStripControl*>(mMonoWedgeStrip),
                                          static_cast<cChannelStripControl*>(mStereoIEMStrip)}) {
        if (monitor != nullptr)
            mAllStrips.push_back(monitor);
    }
}

cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number) const
{
    switch (type) {
    case CST_NONE:
        return mUnusedStrip.get();
    case CST_UNUSED:
        break;
    case CST_INPUT:
        return Find(mInputStrips, number);
    case CST_MONO_GROUP:
        return Find(mMonoGroupStrips, number);
    case CST_STEREO_GROUP:
        return Find(mStereoGroupStrips, number);
    case CST_MONO_AUX:
        return Find(mMonoAuxStrips, number);
    case CST_STEREO_AUX:
        return Find(mStereoAuxStrips, number);
    case CST_MONO_FX_SEND:
        return Find(mMonoFXSendStrips, number);
    case CST_STEREO_FX_SEND:
        return Find(mStereoFXSendStrips, number);
    case CST_MAIN:
        return Find(mMainStrips, number);
    case CST_MONO_MATRIX:
        return Find(mMonoMatrixStrips, number);
    case CST_STEREO_MATRIX:
        return Find(mStereoMatrixStrips, number);
    case CST_FX_RETURN:
        return Find(mFXReturnStrips, number);
    case CST_DCA:
        return Find(mDCAStrips, number);
    case CST_MONO_WEDGE:
        return mMonoWedgeStrip;
    case CST_STEREO_IEM:
        return mStereoIEMStrip;
    case CST_MIDI_STRIP:
        return GetMIDIStrip(number);
    default:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Unknown eChannelStripType 0x%X", unsigned(type));
    return nullptr;
}

cChannelStripControl* cSurfaceChannels::GetChannel(const sChannelStripKey& key) const
{
    return GetChannel(key.mChannelStripType, key.mChannelStripTypeNumber);
}

void cSurfaceChannels::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    mSelectedMixType = type;
    mSelectedMixNumber = number;
    mSelectedMixIndex = index;
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(type, number, index);
}

void cSurfaceChannels::RotaryFunctionChange()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->RotaryFunctionChange();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.RotaryFunctionChange(); });
}

void cSurfaceChannels::ViewChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->ViewChanged();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.ViewChanged(); });
}

void cSurfaceChannels::NewRotaryMode(eCustomRotaryId rotary)
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->NewRotaryMode(rotary);
}

void cSurfaceChannels::NoSendsOnFadersChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->NoSendsOnFadersChanged();
}

void cSurfaceChannels::SceneSafeAssignChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->SceneSafeAssignChanged();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.SceneSafeAssignChanged(); });
}

void cSurfaceChannels::TalkbackAssignChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->TalkbackAssignChanged();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.TalkbackAssignChanged(); });
    mUnusedStrip->TalkbackAssignChanged();
}

void cSurfaceChannels::FreezeAssignOff()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->FreezeAssignOff();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.FreezeAssignOff(); });
    mUnusedStrip->FreezeAssignOff();
}

void cSurfaceChannels::ChannelColoursChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->ChannelColoursChanged();
}

void cSurfaceChannels::PAFLNumberChanged(UBYTE paflNumber)
{
    if (mRecreationPending || mAllStrips.empty()) {
        mPAFLNumber = paflNumber;
        return;
    }
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(1, mPAFLNumber);
    mPAFLNumber = paflNumber;
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
}

void cSurfaceChannels::NewOutputPatch()
{
    for (cChannelStripControl* strip : mMixStrips) {
        if (strip->GetType() != CST_MONO_FX_SEND && strip->GetType() != CST_STEREO_FX_SEND)
            strip->NewOutputPatch();
    }
    for (cChannelStripControl* monitor : {static_cast<cChannelStripControl*>(mMonoWedgeStrip),
                                          static_cast<cChannelStripControl*>(mStereoIEMStrip)}) {
        if (monitor != nullptr)
            monitor->NewOutputPatch();
    }
}

// --- Patches and preamps ---------------------------------------------------------------------

cStripInputChannel* cSurfaceChannels::InputStrip(UBYTE channel) const
{
    if (channel >= kNumberOfInputs)
        return nullptr;
    cStripInputChannel* strip = mInputStrips[channel];
    if (strip == nullptr && channel % 2 == 1)
        strip = mInputStrips[channel - 1];
    return strip;
}

eVeloxConnection cSurfaceChannels::FarEnd() const
{
    return mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetFarEnd() : VELOX_CONNECTION_NONE;
}

void cSurfaceChannels::NewIPChannelPatch()
{
    for (cStripInputChannel* strip : mInputStrips) {
        if (strip != nullptr)
            strip->NewIPChannelPatch();
    }
}

void cSurfaceChannels::LinkInputPreAmp(UBYTE channel, eVeloxConnection farEnd, UBYTE remove)
{
    // The right channel of a stereo pair is shown by the left one's strip, whose source it is not.
    if (cStripInputChannel* strip = InputStrip(channel); strip != nullptr && strip->GetRackChannel() == channel)
        strip->LinkInputPreAmp(farEnd, remove);
}

void cSurfaceChannels::UpdateInputPreAmps()
{
    for (cStripInputChannel* strip : mInputStrips) {
        if (strip != nullptr)
            strip->VirtualSoundCheckActiveChanged();
    }
}

void cSurfaceChannels::UpdateInputPreAmp(UBYTE channel)
{
    if (cStripInputChannel* strip = InputStrip(channel); strip != nullptr && strip->GetRackChannel() == channel)
        strip->VirtualSoundCheckActiveChanged();
}

void cSurfaceChannels::LinkSurfacePreAmps(eVeloxConnection farEnd, UBYTE remove)
{
    for (cStripInputChannel* strip : mInputStrips) {
        if (strip != nullptr)
            strip->LinkSurfacePreAmps(farEnd, remove);
    }
}

void cSurfaceChannels::LinkExternalInput(UBYTE mixNumber, UBYTE remove)
{
    for (cChannelStripControl* strip : mMixStrips)
        static_cast<cMixStrip*>(strip)->LinkExternalInput(mixNumber, remove);
}

void cSurfaceChannels::CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove)
{
    if (mChannelMapperDiscovery == nullptr)
        return;
    const cQSnakeStatusManager* status = nullptr;
    switch (location) {
    case QSNAKE_LOCATION_RACK:
        status = mRackStatus;
        break;
    case QSNAKE_LOCATION_IO_PORT_1:
    case QSNAKE_LOCATION_IO_PORT_2:
    case QSNAKE_LOCATION_IO_PORT_3:
        status = mRackPortStatus[location - QSNAKE_LOCATION_IO_PORT_1];
        break;
    case QSNAKE_LOCATION_SURFACE:
        status = mSurfaceStatus;
        break;
    case QSNAKE_LOCATION_SURFACE_IO_PORT_4:
    case QSNAKE_LOCATION_SURFACE_IO_PORT_5:
        status = mSurfacePortStatus[location - QSNAKE_LOCATION_SURFACE_IO_PORT_4];
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled QSnakeLocation %d", int(location));
        return;
    }
    if (status == nullptr)
        return;
    for (cStripInputChannel* strip : mInputStrips) {
        if (strip == nullptr)
            continue;
        const sAudioSource source = mChannelMapperDiscovery->GetInputChannelSource(strip->GetRackChannel());
        if (status->IsAudioSourcedFromQSnakeLocation(location, source))
            strip->LinkInputPreAmp(FarEnd(), remove);
    }
    for (cChannelStripControl* strip : mMixStrips) {
        const UBYTE mix = static_cast<cMixStrip*>(strip)->GetMixNumber();
        if (status->IsAudioSourcedFromQSnakeLocation(location,
                                                     mChannelMapperDiscovery->GetExternalAudioSourceFromMixNumber(mix)))
            static_cast<cMixStrip*>(strip)->LinkExternalInput(mix, remove);
    }
}
