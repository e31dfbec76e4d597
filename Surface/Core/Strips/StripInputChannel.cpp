#include "Surface/Core/Strips/StripInputChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <cstdio>

namespace {

constexpr const char* kGlobalMeteringSources = "Global Metering Sources";
constexpr UWORD kPeakLeft = 0x1CD6;
constexpr UWORD kPeakRight = 0x1CD7;

} // namespace

cStripInputChannel::cStripInputChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                                       const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                       const cChannelMapperDiscovery* channelMapper,
                                       const cQSnakeStatusManager* surfaceStatus,
                                       const cQSnakeStatusManager* rackStatus,
                                       const cQSnakeStatusManager* const surfacePortStatus[2],
                                       const cQSnakeStatusManager* const rackPortStatus[3])
    : cChannelStripControl(name, kNumberOfParameters, false, config, manager, rackDiscovery)
    , mChannelMapperDiscovery(channelMapper)
    , mSurfaceQSnakeStatus(surfaceStatus)
    , mStageBoxQSnakeStatus(rackStatus)
    , mSends(*this,
             {mGroupAssign, mAuxOn, mAuxPre, mAuxGain, mAuxPan, mMatrixOn, mMatrixPre, mMatrixGain, mMatrixPan},
             {P_MATRIX_ON, P_MATRIX_PRE, P_MATRIX_LEVEL, P_MATRIX_PAN}, true)
{
    for (int port = 0; port < 2 && surfacePortStatus != nullptr; ++port)
        mSurfacePortQSnakeStatus[port] = surfacePortStatus[port];
    for (int port = 0; port < 3 && rackPortStatus != nullptr; ++port)
        mStageBoxPortQSnakeStatus[port] = rackPortStatus[port];
    mRackChannel = config.mChannelStripTypeNumber;
    mRackChannel2 = config.mChannelStripTypeNumber;
    mStereo = rackDiscovery != nullptr && mRackChannel < NUMBER_OF_INPUT_CHANNELS &&
              rackDiscovery->GetInputConfiguration().mIsStereo[mRackChannel / 2] != 0;
    // Read now, not left false: the mirror reports only changes, so a strip rebuilt while the
    // channel plays its virtual soundcheck input would link its gain rotary to the preamp.
    if (mChannelMapperDiscovery != nullptr)
        mVirtualSoundCheckActive = mChannelMapperDiscovery->VirtualInputActive(mRackChannel);
    SetDSPChannelString();
    SetSocketIDString();
    CreateAssignments(0);
}

cStripInputChannel::~cStripInputChannel()
{
    Unregister();
}

// --- Links -----------------------------------------------------------------------------------

void cStripInputChannel::CreateAssignments(UBYTE remove)
{
    const UBYTE ch = mRackChannel;
    LinkFromRack(kGlobalMeteringSources, 0x1000, P_METER_SOURCE, false, remove);
    LinkFromRack(kGlobalMeteringSources, 0x1002, P_AMM_METER_SOURCE, false, remove);
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0x3000 + ch), P_MAIN_LEVEL, true, remove);
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0x3080 + ch), P_MAIN_ASSIGN, true, remove);
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0x3100 + ch), P_MAIN_MONO_ASSIGN, true, remove);
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0x3180 + ch), P_MUTE, true, remove);
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0xEA00 + ch), P_MUTED_BY_DCA, false, remove);
    for (UWORD i = 0; i < 6; ++i)
        LinkFromRack(STRIP_INPUT_MIXER, UWORD(0x3200 + 0x80 * i + ch), UWORD(P_IMAGE_CONTROL_1 + i), true, remove);
    const cStripSends::sRackSends rack = {STRIP_INPUT_MIXER, 0x3A00, 0x9A00, 0x5A00, 0x7A00, 0xBA00,
                                          STRIP_INPUT_TO_MATRIX_PROXY, 0x5000, 0x1000, 0x3000, 0x7000, 64};
    mSends.LinkGroupAndAuxSends(rack, ch, remove);
    for (UBYTE d = 0; d < NUMBER_OF_DCAS; ++d)
        LinkFromRack(STRIP_INPUT_MIXER, UWORD(0xDA00 + 32 * ch + d), UWORD(P_DCA_ASSIGN + d), true, remove);
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0xEA80 + ch), P_WEDGE_ASSIGN, true, remove);
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0xEB00 + ch), P_IEM_ASSIGN, true, remove);
    LinkFromRack("Scene safe manager", UWORD(0x1008 + ch), P_MAIN_SCENE_SAFE, true, remove);
    LinkFromRack("Input Channel Name Colour Manager", UWORD(0x1000 + ch), P_NAME, false, remove);
    LinkFromRack("Input Channel Name Colour Manager", UWORD(0x1080 + ch), P_COLOUR, false, remove);
    char object[64];
    std::snprintf(object, sizeof(object), "Compressor, Input Channel %02d - Intermediate", ch + 1);
    LinkFromRack(object, 0x1000, P_COMPRESSOR_THRESHOLD, true, remove);
    LinkFromRack(object, 0x1007, P_COMPRESSOR_IN, false, remove);
    LinkFromRack(object, 0x1008, P_COMPRESSOR_TYPE, false, remove);
    std::snprintf(object, sizeof(object), "Gate, Input Channel %02d - Intermediate", ch + 1);
    LinkFromRack(object, 0x1006, P_GATE_IN, false, remove);
    std::snprintf(object, sizeof(object), "Highpass Filter Input Channel %02d - Intermediate", ch + 1);
    LinkFromRack(object, 0x1002, P_HPF_FREQUENCY, true, remove);
    LinkFromRack("AutoMicMixer", UWORD(0x1086 + ch), P_AMM_PRIORITY, true, remove);
    LinkFromRack("AutoMicMixer", 0x1106, P_AMM_MODE, false, remove);
    LinkFromRack("AutoMicMixer", UWORD(0x1001 + ch), P_AMM_ACTIVE_INPUT, false, remove);
    std::snprintf(object, sizeof(object), "Direct Output, Input Channel %02d", ch + 1);
    LinkFromRack(object, 0x1001, P_DIRECT_OUT, true, remove);
    if (mStereo) {
        // The right channel's direct output follows the left one.
        char path[sParameterLinkingCommand::kPathSize];
        std::snprintf(path, sizeof(path), "%sDirect Output, Input Channel %02d", RackPrefix(), ch + 2);
        CreateAssignmentsUtility(cNetObject::GetName(), P_DIRECT_OUT, path, 0x1001, false, remove, 0);
    }
    CreateChannelMeterAssignments(remove);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(0x1386 + ch), P_GATE_REDUCTION, false, remove, 0);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(0x1406 + ch), P_COMPRESSOR_REDUCTION, false, remove, 0);
    LinkFromRack("PreAmp Option Manager", UWORD(0x1000 + ch), P_PREAMP_TRIM_ON_SURFACE, false, remove);
    mSends.LinkMatrixSends(rack, ch, remove);
    CreatePreAmpAssignments(remove, CurrentConnection());
}

void cStripInputChannel::CreateChannelMeterAssignments(UBYTE remove)
{
    const UBYTE ch = mRackChannel;
    const UWORD base = mAMMActiveInput ? mAMMMeterSourceBase : mMeterSourceBase;
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(base + ch), P_METER_MONO_LEFT, false, remove, 0);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(kPeakLeft + ch), P_PEAK_LEFT, false, remove, 1);
    if (mStereo) {
        LinkFromLocal(STRIP_METERING_REPEATER, UWORD(base + ch + 1), P_METER_RIGHT, false, remove, 0);
        LinkFromLocal(STRIP_METERING_REPEATER, UWORD(kPeakRight + ch), P_PEAK_RIGHT, false, remove, 1);
    }
}

void cStripInputChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    LinkFromRack(STRIP_INPUT_MIXER, UWORD(0x3500 + 10 * mRackChannel + paflNumber), P_PAFL, true, remove);
}

// --- The selected mix ------------------------------------------------------------------------

void cStripInputChannel::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    listener->SetTop1Text(mAMMActiveInput ? "AmmIp" : "Ip");
    ShowRotaryFunction(listener);
    listener->SetGainRotary(mPreAmpGain);
    UWORD pan = 0;
    if (GetPanValue(pan))
        listener->SetPanRotary(pan);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r)
        ShowCustomRotaryRange(eCustomRotaryId(r), listener);
    if (mCurrentMixChannelType <= CST_STEREO_IEM && mCurrentMixChannelType != CST_UNUSED)
        mSends.ShowKeys(listener, MainOnShown(true));
    else
        DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
    listener->SetText(GetCurrentTextDisplay());
}

void cStripInputChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    mSends.ShowSelectedMix(MainOnShown(false));
}

bool cStripInputChannel::MainOnShown(bool connecting) const
{
    const bool sendsSelected = mCurrentMixChannelType == CST_INPUT || mCurrentMixChannelType == CST_FX_RETURN;
    return MainMixMode() != 0 || (connecting && sendsSelected);
}

void cStripInputChannel::RotaryFunctionChange()
{
    ShowRotaryFunction(nullptr);
    mSends.SetFaderSource();
}

// --- Faders and keys -------------------------------------------------------------------------

void cStripInputChannel::SurfaceFader(UWORD value, cChannelListener* source)
{
    cChannelStripControl::SurfaceFader(value, source);
    mSends.SurfaceFader(value);
}

// --- Setters ---------------------------------------------------------------------------------

void cStripInputChannel::SetDirectOut(UWORD level)
{
    mDirectOutLevel = level;
    SendWord(P_DIRECT_OUT, level);
}

void cStripInputChannel::SetCompressorThreshold(UWORD threshold)
{
    mCompressorThreshold = threshold;
    SendWord(P_COMPRESSOR_THRESHOLD, threshold);
}

void cStripInputChannel::SetHPFFrequency(UWORD frequency)
{
    mHPFFrequency = frequency;
    SendWord(P_HPF_FREQUENCY, frequency);
}

void cStripInputChannel::SetAMMPriorityGain(UWORD priority)
{
    mAMMPriority = priority;
    SendWord(P_AMM_PRIORITY, priority);
}
