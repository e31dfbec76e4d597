#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/MIDI/StageBoxMIDIControls.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/StageBoxMIDIStrips.h"

#include <cmath>

// MIDI that arrives for the rack: what it names, and the pending change it becomes.

namespace {

constexpr UBYTE kBankSelect = 0;
constexpr UBYTE kDataEntry = 6;
constexpr UBYTE kDataEntryFine = 38;
constexpr UBYTE kNRPNParameterController = 98;
constexpr UBYTE kNRPNNumberController = 99;
constexpr UBYTE kSwitchOnValue = 64;
constexpr UBYTE kTimingClock = 0xF8;
constexpr UBYTE kNumberOfPreamps = 128;
constexpr float kPreampGainSpan = 14080.0f;
constexpr float kPreampGainBottom = 1280.0f;

} // namespace

bool cStageBoxMIDIManager::ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity)
{
    const sChannelStripKey strip = StageBoxMIDIStrips::StripAt(UBYTE(channel - GetMIDIChannel()), note);
    if (!StageBoxMIDIStrips::IsValid(strip, Configuration()))
        return false;
    if (velocity == 0)
        return true;
    return SetPending(strip, PI_MUTE, 0, velocity >= kSwitchOnValue ? 1 : 0);
}

bool cStageBoxMIDIManager::ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromAnotherNode)
{
    sNRPNState& nrpn = mNRPN[fromAnotherNode ? 1 : 0];
    switch (controller) {
    case kBankSelect:
        if (value >= kNumberOfProgramBanks)
            return false;
        mProgramBank = value;
        return true;
    case kNRPNNumberController:
        nrpn.mNumber = value;
        return true;
    case kNRPNParameterController:
        nrpn.mParameter = value;
        return true;
    case kDataEntry:
        return ApplyDataEntry(channel, nrpn, value);
    case kDataEntryFine: {
        const bool known = nrpn.mParameter == kNRPNLevel || nrpn.mParameter == kNRPNMainOn ||
                           nrpn.mParameter == kNRPNPreampGain || nrpn.mParameter == kNRPNDCAAssign;
        const sChannelStripKey strip = StageBoxMIDIStrips::StripAt(UBYTE(channel - GetMIDIChannel()), nrpn.mNumber);
        return known && StageBoxMIDIStrips::IsValid(strip, Configuration());
    }
    default:
        return false;
    }
}

bool cStageBoxMIDIManager::ApplyDataEntry(UBYTE channel, const sNRPNState& nrpn, UBYTE value)
{
    const sChannelStripKey strip = StageBoxMIDIStrips::StripAt(UBYTE(channel - GetMIDIChannel()), nrpn.mNumber);
    if (!StageBoxMIDIStrips::IsValid(strip, Configuration()))
        return false;
    const eChannelStripType type = strip.mChannelStripType;
    switch (nrpn.mParameter) {
    case kNRPNLevel:
        if (type == CST_DCA && strip.mChannelStripTypeNumber >= StageBoxMIDIStrips::kNumberOfDCALevels)
            return false;
        return SetPending(strip, PI_LEVEL, 0, value);
    case kNRPNMainOn:
        if (type != CST_INPUT && type != CST_FX_RETURN && type != CST_MONO_GROUP && type != CST_STEREO_GROUP)
            return false;
        return SetPending(strip, PI_MAIN_ON, 0, value >= kSwitchOnValue ? 1 : 0);
    case kNRPNDCAAssign: {
        if (type == CST_DCA)
            return false;
        const bool assign = value >= kSwitchOnValue;
        const UBYTE dca = UBYTE(assign ? value - kSwitchOnValue : value);
        if (dca >= StageBoxMIDIStrips::kNumberOfDCAs)
            return true;
        return SetPending(strip, PI_DCA_ASSIGN, dca, assign ? 1 : 0);
    }
    case kNRPNPreampGain:
        // The preamps follow these on the surface: pass the NRPN on whole, the value included.
        SendNRPN(channel, nrpn.mNumber, kNRPNPreampGain, value);
        return false;
    default:
        return false;
    }
}

bool cStageBoxMIDIManager::ProcessProgramChange(UBYTE program)
{
    const UWORD scene = UWORD(mProgramBank * 128 + program);
    // Programs past the last user scene name no scene: recalling one would only make a scene
    // that does not exist the last one recalled.
    if (scene >= kNumberOfScenes)
        return true;
    // A recall costs the rack far more than a byte costs a client: the last program of a tick
    // is the one recalled, at the tick.
    mPendingScene = scene;
    mSceneRecallPending = true;
    WakeForTicks();
    return true;
}

void cStageBoxMIDIManager::RecallPendingScene()
{
    mSceneRecallPending = false;
    PrepareOwnParameterMessage(kSceneRecallParameter, 3);
    mMessage.SetDataBufferUWORD(mPendingScene, 0);
    mMessage.SetDataBufferUBYTE(0, 2);
    InformOtherObjects(mMessage);
}

bool cStageBoxMIDIManager::ProcessPitchChange(UBYTE channel, UBYTE data1, UBYTE data2)
{
    if (channel != GetMIDIChannel())
        return false;
    if (data1 >= kNumberOfPreamps)
        return false;
    const float gain = float(data2) / 127.0f * kPreampGainSpan + kPreampGainBottom;
    if (mControls != nullptr)
        mControls->SetPreampGain(data1, SWORD(gain));
    return true;
}

bool cStageBoxMIDIManager::SystemRealtime(UBYTE status)
{
    if (status == kTimingClock)
        ClockArrived();
    return false;
}

void cStageBoxMIDIManager::ClockArrived()
{
    const int64_t now = mClock ? mClock() : 0;
    if (mClockCount < kClocksPerTempo)
        ++mClockCount;
    if (mClockTimes.size() >= kClocksPerTempo - 1) {
        const int64_t interval = now - mClockTimes.front();
        if (interval > 0) {
            const double tempo = std::floor(60000.0 / double(interval) + 0.5);
            mTempo = UWORD(tempo > 65535.0 ? 65535.0 : tempo);
            if (mControls != nullptr)
                mControls->SetGlobalTempo(mTempo);
            PrepareOwnParameterMessage(kTempoParameter, 2);
            mMessage.SetDataBufferUWORD(mTempo, 0);
            InformOtherObjects(mMessage);
        } else {
            DebugErrTrace(TRACE_HERE, "MIDI clock without time between clocks");
        }
        if (mClockTimes.size() >= kClocksPerTempo)
            mClockTimes.pop_front();
    }
    mClockTimes.push_back(now);
}

cStageBoxMIDIManager::sPendingStrip* cStageBoxMIDIManager::PendingStripOf(const sChannelStripKey& strip)
{
    const UBYTE number = strip.mChannelStripTypeNumber;
    const sMixerConfigurationSettings& configuration = Configuration();
    switch (strip.mChannelStripType) {
    case CST_INPUT:
        return number < mInputs.size() ? &mInputs[number] : nullptr;
    case CST_FX_RETURN:
        return number < mFXReturns.size() ? &mFXReturns[number] : nullptr;
    case CST_DCA:
        return number < mDCAs.size() ? &mDCAs[number] : nullptr;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND: {
        const UBYTE fx = configuration.GetFXNumberFromChannelStripKey(strip);
        return fx < mFXSends.size() ? &mFXSends[fx] : nullptr;
    }
    default: {
        if (!StageBoxMIDIStrips::IsMix(strip.mChannelStripType))
            return nullptr;
        const UBYTE bus = configuration.GetBusNumberForMix(strip);
        return bus < mMixes.size() ? &mMixes[bus] : nullptr;
    }
    }
}

void cStageBoxMIDIManager::SetPendingValue(sPendingValue& item, UBYTE value)
{
    item.mValue = value;
    item.mPending = true;
    mAnythingPending = true;
    WakeForTicks();
}

void cStageBoxMIDIManager::SetPendingItem(sPendingStrip& pending, ePendingItem item, UBYTE index, UBYTE value)
{
    switch (item) {
    case PI_MUTE:
        SetPendingValue(pending.mMute, value);
        break;
    case PI_LEVEL:
        SetPendingValue(pending.mLevel, value);
        break;
    case PI_MAIN_ON:
        SetPendingValue(pending.mMainOn, value);
        break;
    case PI_DCA_ASSIGN:
        SetPendingValue(pending.mDCAAssign[index % pending.mDCAAssign.size()], value);
        break;
    case PI_SEND_LEVEL:
        SetPendingValue(pending.mSendLevel[index % pending.mSendLevel.size()], value);
        break;
    }
}

bool cStageBoxMIDIManager::SetPending(const sChannelStripKey& strip, ePendingItem item, UBYTE index, UBYTE value)
{
    sPendingStrip* pending = PendingStripOf(strip);
    if (pending == nullptr)
        return false;
    SetPendingItem(*pending, item, index, value);
    UBYTE other = 0;
    if (strip.mChannelStripType == CST_MAIN &&
        StageBoxMIDIStrips::PairedMain(strip.mChannelStripTypeNumber, Configuration(), other)) {
        sChannelStripKey pair = strip;
        pair.mChannelStripTypeNumber = other;
        sPendingStrip* paired = PendingStripOf(pair);
        if (paired != nullptr && paired != pending)
            SetPendingItem(*paired, item, index, value);
    }
    return true;
}

bool cStageBoxMIDIManager::SetPendingSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination,
                                               UBYTE value)
{
    const eChannelStripType from = source.mChannelStripType;
    const eChannelStripType to = destination.mChannelStripType;
    const bool toAuxOrFXSend = to == CST_MONO_AUX || to == CST_STEREO_AUX || StageBoxMIDIStrips::IsFXSend(to);
    const bool toMatrix = to == CST_MONO_MATRIX || to == CST_STEREO_MATRIX;
    const bool fromGroup = from == CST_MONO_GROUP || from == CST_STEREO_GROUP;
    const bool fromAux = from == CST_MONO_AUX || from == CST_STEREO_AUX;
    const bool allowed = ((from == CST_INPUT || from == CST_FX_RETURN) && toAuxOrFXSend) ||
                         (fromGroup && toAuxOrFXSend) || ((fromGroup || fromAux) && toMatrix) ||
                         (from == CST_MAIN && toMatrix);
    if (!allowed)
        return false;
    const UBYTE bus = Configuration().GetBusNumberForMix(destination);
    if (bus >= StageBoxMIDIStrips::kNumberOfMixes)
        return false;
    return SetPending(source, PI_SEND_LEVEL, bus, value);
}
