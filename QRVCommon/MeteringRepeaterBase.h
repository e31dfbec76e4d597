#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TickWakeList.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

// Turns the rack's six raw metering blocks into display meters: every meter point of every
// channel gets a rise and fall ramp and a held peak and is published as a parameter of its own,
// with per-channel peak indicators, the meters of the selected channel and a summary of the
// real-time analyser; every raw block is passed on unchanged as well. One metering cycle is one
// set of six blocks (one per action tick); the ballistics count in cycles.
//
// The rack's repeater owns its ballistics values; the surface's and the screens' subclasses
// keep them in non-volatile cells of their own and assign the pointers before use.
struct sMixerConfigurationSettings;

class cMeteringRepeaterBase : public cNetObject
{
public:
    // The parameters of the repeater itself; a subclass may add its own above them.
    static constexpr UWORD kNumberOfParameters = 3523;

    static constexpr UWORD kInputBlock1 = 0x1000;
    static constexpr UWORD kInputBlock2 = 0x1001;
    static constexpr UWORD kMixBlock = 0x1002;
    static constexpr UWORD kMonitorRTAFXBlock = 0x1003;
    static constexpr UWORD kDynamicsBlock1 = 0x1004;
    static constexpr UWORD kDynamicsBlock2 = 0x1005;
    static constexpr int kNumberOfBlocks = 6;
    // The payload of each raw block, in block order.
    static constexpr UWORD kBlockLengths[kNumberOfBlocks] = {1280, 1024, 1152, 764, 1280, 1024};

    static constexpr UWORD kRTASummaryParam = 0x16E6;
    static constexpr UWORD kRTASummaryLength = 63;
    static constexpr UWORD kLoudestRTABandParam = 0x1725;
    static constexpr UWORD kChannelSelectParam = 0x1CD5;
    static constexpr UWORD kFirstInputPeakIndicatorParam = 0x1CD6;
    static constexpr UWORD kFirstMixPeakIndicatorParam = 0x1D56;
    static constexpr UWORD kFirstSelectedIndicatorParam = 0x1D96;
    static constexpr UWORD kFirstFXInputPeakIndicatorParam = 0x1D9C;
    static constexpr UWORD kFirstFXOutputPeakIndicatorParam = 0x1DAC;
    static constexpr UWORD kSilenceMeterParam = 0x1DBC;
    static constexpr UWORD kSilenceFlagParam = 0x1DBD;
    static constexpr UWORD kAttackParam = 0x1DBE;
    static constexpr UWORD kDecayParam = 0x1DBF;
    static constexpr UWORD kHoldParam = 0x1DC0;
    static constexpr UWORD kPeakResetParam = 0x1DC1;
    static constexpr UWORD kPAFLNumberParam = 0x1DC2;

    static constexpr SWORD kDefaultAttack = 10240;
    static constexpr SWORD kDefaultDecay = -384;
    static constexpr UWORD kDefaultHold = 25;
    // The attack and decay steps that make a level follow its input at once.
    static constexpr SWORD kInstantAttack = 0x7FFF;
    static constexpr SWORD kInstantDecay = -32767;
    // A held peak above -3 dB lights its channel's peak indicator.
    static constexpr SWORD kPeakOverLevel = -768;
    // Queued messages beyond which a whole cycle, or any block, is dropped.
    static constexpr ULONG kCycleSheddingQueue = 15000;
    static constexpr ULONG kBlockSheddingQueue = 25000;

    static constexpr UBYTE kStoreVersion = 1;
    static constexpr UWORD kStoreRecordLength = 7;

    static constexpr int kInputChannels = 128;
    static constexpr int kMixes = 64;
    static constexpr int kMonitorMeters = 32;
    static constexpr int kRTABands = 31;
    static constexpr int kFXEntries = 16;
    static constexpr int kFXGroups = 8;
    static constexpr int kFXValuesPerGroup = 16;
    static constexpr int kFXOutputValues = 160;
    static constexpr int kDynamicsUnits = 64;

    struct sMeteringData
    {
        SWORD mLevel = -32767;
        SWORD mPeak = -32767;
        UWORD mHoldCount = 0;
    };

    cMeteringRepeaterBase(const char* name, bool ownBallistics, UWORD numberOfParameters);
    ~cMeteringRepeaterBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;

    virtual void SetPAFLNumber(UBYTE) {}
    virtual void RepeatMeteringInputMetering1(cKVNetMessage& message);
    virtual void RepeatMeteringInputMetering2(cKVNetMessage& message);
    virtual void RepeatMeteringMixMetering(cKVNetMessage& message);
    virtual void ChannelSelectSwitchPressed(cKVNetMessage&) {}

    // Attack 10240, decay -384, hold 25 and every peak reset; informs nobody.
    void LoadDefaults();
    // Links the metering source object's six blocks (its 0x1001 to 0x1006) to this object's
    // 0x1000 to 0x1005; remove 255 undoes the links.
    void CreateAssignments(const char* sourcePath, UBYTE remove, bool dataGram);
    void MeterDisplayPeakReset();
    void InformOtherObjectsOfMeteringBallisctics();

    // Whether another cycle of silent blocks would change nothing anyone could see: every meter
    // rests at off (so no hold can still run out onto a lower value), nothing is linked to what
    // it publishes or passes on, and it sheds nothing. A feed may then rest until its meters move.
    bool IsSettledAtSilence() const;
    // The feeds resting on IsSettledAtSilence; woken by every message but a block (a link, a
    // setting, a selection), so that a new reader is fed again from the next tick.
    cTickWakeList& RestingFeeds() { return mRestingFeeds; }

    // For PAFL numbers 2 and up, the left one of the two meters that light the PAFL peak: the mono
    // and stereo group, FX send and aux channels, the main channels and two per PAFL number come
    // before it. A byte, so it wraps at 256.
    static UBYTE SecondTablePAFLIndex(UBYTE paflNumber, const sMixerConfigurationSettings& configuration);

    SWORD GetAttack() const { return *mAttack; }
    SWORD GetDecay() const { return *mDecay; }
    UWORD GetHold() const { return *mHold; }

protected:
    // The ballistics cells; a subclass that does not own them points these at its own.
    SWORD* mAttack = nullptr;
    SWORD* mDecay = nullptr;
    UWORD* mHold = nullptr;

    // Written by a subclass's ChannelSelectSwitchPressed and SetPAFLNumber.
    bool mMixSelected = false;
    bool mInputSelected = false;
    bool mFXReturnSelected = false;
    UBYTE mSelectedChannel = 0;
    bool mSelectedChannelIsStereo = false;
    UBYTE mPAFLNumber = 0;
    // The two meters that light the PAFL peak: monitor meters, or mix meters of the array the
    // mixes' first value fills when mPAFLPeakFromMixMeters is set. An index beyond its array
    // lights nothing.
    UBYTE mPAFLLeftMonitorMeter = 0;
    UBYTE mPAFLRightMonitorMeter = 1;
    bool mPAFLPeakFromMixMeters = false;

    // The stored meters, for a subclass's block handlers.
    enum eInputArray { IA_PREAMP, IA_DIGITAL_ATTENUATION, IA_GATE_PEQ, IA_COMPRESSOR, IA_DELAY, IA_GATE_SIDECHAIN,
                       IA_COMPRESSOR_SIDECHAIN, NUMBER_OF_INPUT_ARRAYS };
    static constexpr int kMixArrays = 8;
    static constexpr int kFXArrays = 7;
    static constexpr int kDynamicsArrays = 10;

    std::array<std::array<sMeteringData, kInputChannels>, NUMBER_OF_INPUT_ARRAYS> mInputMeters;
    std::array<std::array<sMeteringData, kMixes>, kMixArrays> mMixMeters;
    std::array<sMeteringData, kMonitorMeters> mMonitorMeters;
    std::array<sMeteringData, kRTABands> mRTALeft;
    std::array<sMeteringData, kRTABands> mRTARight;
    // Entry 2 x group + side; arrays 1 to 7 of the block's layout are indexes 0 to 6.
    std::array<std::array<sMeteringData, kFXEntries>, kFXArrays> mFXMeters;
    std::array<std::array<sMeteringData, kDynamicsUnits>, kDynamicsArrays> mDynamicsMeters;

    // Whether anything is linked to the parameter: a cycle offers several thousand meters, most
    // of which nobody reads, and prepares only the messages someone does.
    bool HasInformList(UWORD param) const
    {
        const UWORD index = UWORD(param - PARAMETER_BASE);
        return index < mLinked.size() && mLinked[index];
    }
    // True while the queue is too long for this block to be handled.
    bool IsSheddingBlocks() const;
    // Inline: a cycle ramps and offers several thousand meters, most of which nobody reads.
    void RampMeter(sMeteringData& meter, SWORD value) const
    {
        const SLONG attack = *mAttack;
        const SLONG decay = *mDecay;
        SLONG level = meter.mLevel;
        if (level < value)
            level = attack == kInstantAttack ? value : std::min<SLONG>(level + attack, value);
        else
            level = decay == kInstantDecay ? value : std::max<SLONG>(level + decay, value);
        meter.mLevel = SWORD(level);

        if (meter.mPeak < value) {
            meter.mPeak = value;
            meter.mHoldCount = *mHold;
        } else if (meter.mHoldCount != 0 && --meter.mHoldCount == 0) {
            meter.mPeak = value;
            meter.mHoldCount = *mHold;
        }
    }
    void PublishPair(UWORD param, SWORD level, SWORD peak)
    {
        if (HasInformList(param))
            SendPair(param, level, peak);
    }
    void PublishPair(UWORD param, const sMeteringData& meter) { PublishPair(param, meter.mLevel, meter.mPeak); }
    void PublishPlain(UWORD param, SWORD value)
    {
        if (HasInformList(param))
            SendPlain(param, value);
    }
    void PublishFlag(UWORD param, bool flag)
    {
        if (HasInformList(param))
            SendFlag(param, flag);
    }

private:
    void SendPair(UWORD param, SWORD level, SWORD peak);
    void SendPlain(UWORD param, SWORD value);
    void SendFlag(UWORD param, bool flag);

    static constexpr int kNumberOfIndicators = kSilenceMeterParam - kFirstInputPeakIndicatorParam;

    void GetStatus(const cKVNetMessage& request);
    void SetStatus(const cKVNetMessage& message);
    void LoadDefaultsAndInform();
    // A block of the wrong length for its parameter is dropped whole; false then.
    bool IsBlockWhole(const cKVNetMessage& message);

    void RepeatMeteringMonitorDSPAndFX(cKVNetMessage& message);
    void RepeatMeteringMonitorDSP(const UBYTE* values);
    void RepeatMeteringRTA(const UBYTE* values);
    void RepeatMeteringFXIO(const UBYTE* values);
    void RepeatMeteringFXOutputs(const UBYTE* values);
    void RepeatMeteringDynamicsMetering1(cKVNetMessage& message);
    void RepeatMeteringDynamicsMetering2(cKVNetMessage& message);

    void ProcessInputPeakMetering();
    void ProcessMixPeakMetering();
    void ProcessFxPeakMetering();
    void ProcessSelectedChannelMetering();
    template <size_t N>
    void ProcessSelectedChannelMeter(const std::array<sMeteringData, N>& meters, UWORD firstParam, UWORD secondParam,
                                     bool* indicator);
    template <size_t N>
    void ProcessSelectedChannelStereoMaximum(const std::array<sMeteringData, N>& meters, UWORD param);
    // Stores an indicator and informs it only when it changed.
    void SetIndicator(UWORD param, bool on);

    std::unique_ptr<SWORD> mOwnAttack;
    std::unique_ptr<SWORD> mOwnDecay;
    std::unique_ptr<UWORD> mOwnHold;
    bool mOverload = false;
    // After a link came or went: the parameter it names asks its inform list again; a deleted
    // object or a lost connection, which drop links anywhere, make every parameter ask.
    void FollowLinkChange(const cKVNetMessage& message);
    void RefreshLinkedParameters();

    std::array<bool, kNumberOfBlocks> mBlockRefused{};
    // One flag per parameter, kept with the inform lists.
    std::vector<bool> mLinked;
    cTickWakeList mRestingFeeds;
    std::array<bool, kNumberOfIndicators> mIndicators{};
    cKVNetMessage mRTASummaryMessage;
};
