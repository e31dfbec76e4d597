#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cDelayDriver;

// The delay of one channel: a delay in samples and a bypass. A change is never written at
// once: on the action tick the unit mutes (when asked to), waits, writes and unmutes, so the
// new delay is written on the second tick, or with muting on the fourth.
class cDelay : public cSingleRecordAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UWORD kDelayMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kMuteOnDelayChangeMethod = PARAMETER_BASE + 2;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 4;
    static constexpr GAIN kMuteGain = -16384;

    cDelay(const char* name, cDelayDriver& driver, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cDelay() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void LoadDefaults();
    // Change the value and start the write sequence; the informing forms also report the new
    // value to every link, changed or not.
    void SetDelay(UWORD samples);
    void SetBypass(bool bypass);
    void SetDelayAndInformOthers(UWORD samples);
    void SetBypassAndInformOthers(bool bypass);

    UWORD GetDelay() const { return mDelay.Get(); }
    bool GetBypass() const { return mBypass.Get() != 0; }
    bool GetMuteOnDelayChange() const { return mMuteOnDelayChange; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    enum eSequenceState : ULONG { DS_IDLE = 0, DS_CHANGE_PENDING = 1, DS_WRITE = 2 };

    void StartSequence();

    cDelayDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<UWORD> mDelay;
    tStoredValue<UBYTE> mBypass;
    bool mDelayChanged = true;
    bool mBypassChanged = false;
    bool mMuteOnDelayChange = false;
    eSequenceState mState = DS_CHANGE_PENDING;
    UBYTE mTickCounter = 3;
};
