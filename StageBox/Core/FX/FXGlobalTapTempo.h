#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TickWakeList.h"

class cDSPM5637x;
class cNonVolatileStorageManager;

// "FX Global Tap Tempo": the rack's global tap time in milliseconds (parameter 0x1000, 5 to
// 2700) and a flag the screens keep (0x1001). The FX units whose program follows the tempo read
// the time on their ticks, and rest between changes: each change of the time wakes them. The
// monitor DSP runs the tap indicator from the time as a period.
class cFXGlobalTapTempo : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kTimeMethod = 0x1000;
    static constexpr UWORD kFlagMethod = 0x1001;
    static constexpr UWORD kDefaultMs = 500;
    static constexpr UWORD kRecordLength = 3;
    static constexpr ULONG kIndicatorPeriodAddresses[2] = {0x1200, 0x1201};

    cFXGlobalTapTempo(cDSPM5637x* dsp, const char* name, cNonVolatileStorageManager& storage);
    ~cFXGlobalTapTempo() override;

    cFXGlobalTapTempo(const cFXGlobalTapTempo&) = delete;
    cFXGlobalTapTempo& operator=(const cFXGlobalTapTempo&) = delete;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetGlobalMs() const;
    bool GetFlag() const;
    // A tempo from MIDI clock; the rack does not follow it.
    void SetGlobalBPMFromMIDI(UWORD bpm);

    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    bool GetRecallFilter() const { return mRecallFilter; }

    // A unit that reads the time on its ticks, woken whenever the time changes; it leaves before
    // this object goes.
    void AddTimeFollower(cNetObject& follower);
    void RemoveTimeFollower(cNetObject& follower);

    // The indicator period of a time: 96 samples a millisecond.
    static ULONG IndicatorPeriod(UWORD ms);

    // The scene safe: while set, recalls (method 14) leave the tempo alone. The audio core sets it.
    bool mRecallFilter = false;

private:
    void SetTime(cKVNetMessage& message);
    void SetStatus(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request);
    void WriteIndicatorPeriod();
    void InformTime(UWORD connectionId, UWORD source);
    void InformFlag();
    void WakeTimeFollowers();

    cDSPM5637x* mDSP;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mTime = nullptr;
    UBYTE* mFlag = nullptr;
    UWORD* mEndSentinel = nullptr;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = false;
    cTickWakeList mTimeFollowers;
};
