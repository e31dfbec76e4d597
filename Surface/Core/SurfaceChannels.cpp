#include "Surface/Core/SurfaceChannels.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripDCAChannel.h"

#include <cstdio>
#include <string>

namespace {

constexpr UBYTE kNumberOfInputs = 128;

// A channel shown by the base strip, with the rack indices and width the strip types set.
class cBaseChannelStrip : public cChannelStripControl
{
public:
    cBaseChannelStrip(const char* name, const sStripConfig& config, cStripManagerInterface* manager,
                      const cStageBoxDiscoveryObjectBase* rackDiscovery, UBYTE rackChannel2, bool stereo)
        : cChannelStripControl(name, kBaseNumberOfParameters, false, config, manager, rackDiscovery)
    {
        mRackChannel = config.mChannelStripTypeNumber;
        mRackChannel2 = rackChannel2;
        mStereo = stereo;
        SetDSPChannelString();
    }
};

// An input channel or stereo pair until its own strip type exists: its level and mute follow the
// rack's "Input Mixer" both ways, so that a fader showing it reaches the rack and comes back.
class cInputChannelStrip : public cBaseChannelStrip
{
public:
    cInputChannelStrip(const char* name, const sStripConfig& config, cStripManagerInterface* manager,
                       const cStageBoxDiscoveryObjectBase* rackDiscovery, bool stereo)
        : cBaseChannelStrip(name, config, manager, rackDiscovery, config.mChannelStripTypeNumber, stereo)
    {
        const std::string mixer = std::string(rackDiscovery->GetUnitPrefix()) + kInputMixer;
        CreateAssignmentsUtility(mixer.c_str(), UWORD(kMainGainBase + mRackChannel), GetName(), P_MAIN_LEVEL, true,
                                 0, 1);
        CreateAssignmentsUtility(mixer.c_str(), UWORD(kMuteBase + mRackChannel), GetName(), P_MUTE, true, 0, 1);
    }

private:
    static constexpr const char* kInputMixer = "Input Mixer";
    static constexpr UWORD kMainGainBase = 0x3000;
    static constexpr UWORD kMuteBase = 0x3180;
};

bool IsStereoType(eChannelStripType type)
{
    return type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_FX_SEND ||
           type == CST_STEREO_MATRIX || type == CST_STEREO_IEM;
}

} // namespace

cSurfaceChannels::cSurfaceChannels(cStripManagerInterface* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                   cNonVolatileStorageManager* storage, UBYTE paflNumber,
                                   const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                                   const cQSnakeStatusManager* const surfacePortStatus[2],
                                   const cQSnakeStatusManager* const rackPortStatus[3])
    : mBankSwitcherManager(manager)
    , mStageBoxDiscovery(rackDiscovery)
    , mPAFLNumber(paflNumber)
{
    mUnusedStrip = std::make_unique<cChannelStripControl>(kUnusedStripName, cChannelStripControl::kBaseNumberOfParameters,
                                                          false, sStripConfig(), manager, rackDiscovery);
}

cSurfaceChannels::~cSurfaceChannels()
{
    DeleteChannels();
    mUnusedStrip.reset();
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

void cSurfaceChannels::DeleteChannels()
{
    mAllStrips.clear();
    mMixStrips.clear();
    for (std::vector<cChannelStripControl*>& strips : mByType)
        strips.clear();
    while (!mStrips.empty())
        mStrips.pop_back();
}

cChannelStripControl* cSurfaceChannels::AddStrip(const char* name, eChannelStripType type, UBYTE number, bool mixBus)
{
    sStripConfig config;
    config.mChannelStripType = type;
    config.mChannelStripTypeNumber = number;
    if (type == CST_DCA) {
        mStrips.push_back(std::make_unique<cStripDCAChannel>(name, config, mBankSwitcherManager, mStageBoxDiscovery));
    } else if (type == CST_INPUT) {
        const bool stereo = mStageBoxDiscovery->GetInputConfiguration().mIsStereo[number / 2] != 0;
        mStrips.push_back(
            std::make_unique<cInputChannelStrip>(name, config, mBankSwitcherManager, mStageBoxDiscovery, stereo));
    } else {
        const sMixerConfigurationSettings& mixer = mStageBoxDiscovery->GetMixerConfiguration();
        const UBYTE mixNumber = mixBus ? mixer.GetNumberOfMixChannel(type, number) : number;
        mStrips.push_back(std::make_unique<cBaseChannelStrip>(name, config, mBankSwitcherManager, mStageBoxDiscovery,
                                                              mixNumber, IsStereoType(type)));
    }
    cChannelStripControl* strip = mStrips.back().get();
    std::vector<cChannelStripControl*>& ofType = mByType[type];
    if (ofType.size() <= number)
        ofType.resize(size_t(number) + 1, nullptr);
    ofType[number] = strip;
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
    mByType[CST_INPUT].assign(kNumberOfInputs, nullptr);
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

    for (eChannelStripType type : {CST_INPUT, CST_FX_RETURN, CST_DCA}) {
        for (cChannelStripControl* strip : mByType[type]) {
            if (strip != nullptr)
                mAllStrips.push_back(strip);
        }
    }
    mAllStrips.insert(mAllStrips.end(), mMixStrips.begin(), mMixStrips.end());
    mAllStrips.push_back(mByType[CST_MONO_WEDGE].front());
    mAllStrips.push_back(mByType[CST_STEREO_IEM].front());
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(mSelectedMixType, mSelectedMixNumber, mSelectedMixIndex);
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
}

cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number) const
{
    switch (type) {
    case CST_NONE:
        return mUnusedStrip.get();
    case CST_UNUSED:
        break;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return mByType[type].empty() ? nullptr : mByType[type].front();
    default:
        if (type < NUMBER_OF_CHANNEL_STRIP_TYPES)
            return number < mByType[type].size() ? mByType[type][number] : nullptr;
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
}

void cSurfaceChannels::ViewChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->ViewChanged();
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
}

void cSurfaceChannels::TalkbackAssignChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->TalkbackAssignChanged();
    mUnusedStrip->TalkbackAssignChanged();
}

void cSurfaceChannels::FreezeAssignOff()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->FreezeAssignOff();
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
    for (eChannelStripType monitor : {CST_MONO_WEDGE, CST_STEREO_IEM}) {
        if (!mByType[monitor].empty())
            mByType[monitor].front()->NewOutputPatch();
    }
}
