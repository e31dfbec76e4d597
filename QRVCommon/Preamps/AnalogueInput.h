#pragma once

#include "KVNet/Core/NetObject.h"

class cAnalogueInputDriverBase;
class cNonVolatileStorageManager;

// One mic preamp: gain, pad and phantom power, kept in battery-backed memory and applied through
// its bank's driver. Each change of the whole-dB gain is also reported as a compensation delta,
// so gain tracking can follow it. Pad and phantom power switch behind a mute, so the click of
// the relays never reaches the mix.
class cAnalogueInput : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr UWORD kGain = PARAMETER_BASE + 1;
    static constexpr UWORD kGainNoTracking = PARAMETER_BASE + 2;
    static constexpr UWORD kPhantomPower = PARAMETER_BASE + 3;
    static constexpr UWORD kPad = PARAMETER_BASE + 4;
    static constexpr UWORD kGainTrackingDelta = PARAMETER_BASE + 5;
    static constexpr UWORD kApplyStatusCommand = 0x100;
    static constexpr SWORD kDefaultGain = 6912;
    static constexpr SWORD kLowestGain = 1280;
    static constexpr SWORD kHighestGain = 15360;
    static constexpr int kStatusRecordLength = 5;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UBYTE kMuteTicks = 5;
    static constexpr UBYTE kSwitchedTicks = 20;

    cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UWORD number,
                   const char* name);
    ~cAnalogueInput() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // The MIDI path: store, apply and inform; pad and phantom power switch behind the mute.
    void SetGain(SWORD gain);
    void SetPad(bool pad);
    void SetPhPwr(bool phantomPower);

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    // Scene preview: the values held while offline are put back when it ends.
    void SetOffline(bool offline);
    void ResetStatus();

    SWORD GetGain() const { return mBlock->mGain; }
    bool GetPad() const { return mBlock->mPad != 0; }
    bool GetPhantomPower() const { return mBlock->mPhantomPower != 0; }
    UWORD GetNumber() const { return mNumber; }

    static SWORD AddRelativeGain(SWORD earlier, SWORD later, SLONG current);

private:
    struct sStoredBlock
    {
        UWORD mStartSentinel;
        SWORD mGain;
        UBYTE mPad;
        UBYTE mPhantomPower;
        UWORD mEndSentinel;
    };

    enum eMuteState : SLONG { MUTE_IDLE = 0, MUTE_MUTING = 1, MUTE_SWITCHING = 2, MUTE_SWITCHED = 3 };

    void SetGainFromWire(UWORD value, bool noTracking);
    void DoGainTrackingDelta();
    void SendNewGainDeltaForGainCompensation(SWORD delta);
    // Applies a status record at offset; false when the record is short or of another version.
    bool SetStatus(const cKVNetMessage& message, int offset, bool noApply);
    void GetStatus(const cKVNetMessage& request);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void StartMuteSequence();
    void InformOtherObjectsOfGainChange();
    void InformOtherObjectsOfPadChange(bool pad);
    void InformOtherObjectsOfPhantomPowerChange(bool phantomPower);
    void InformByte(UWORD method, bool value);
    void InformOwnWord(UWORD method, UWORD value);
    UWORD TrackingReferenceOf(SWORD gain) const { return UWORD(UWORD(gain) & 0xFF00); }

    cAnalogueInputDriverBase* mDriver;
    UWORD mNumber;
    sStoredBlock* mBlock;
    UWORD mTrackingReference = 0;
    SLONG mMuteState = MUTE_IDLE;
    UBYTE mMuteCounter = 0;
    SWORD mOfflineGain = 0;
    bool mOfflinePad = false;
    bool mOfflinePhantomPower = false;
    bool mOffline = false;
    bool mRecallFilter = false;
    bool mTrackChanges = false;
    bool mChangedSinceTracking = false;
};
