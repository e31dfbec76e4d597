#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cInsertDriver;

// The touch screen's "Operating Level" of the device in an insert loop.
enum eInsertLevelMode : UBYTE {
    ILM_DIGITAL = 0,
    ILM_ANALOGUE = 1,
    ILM_MINUS_10_DBV = 2,
};

// An insert point of a channel: whether a return is patched (the channel mapper says so),
// whether it is bypassed and the operating level of the device in the loop. Every change ducks
// the return and the bypass path on the next tick and applies the new words on the fourth, so the
// switch never clicks.
class cInsertNetObject : public cSingleRecordObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UWORD kAssignedMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kLevelModeMethod = PARAMETER_BASE + 2;
    static constexpr UBYTE kStatusRecordVersion = 2;
    static constexpr UWORD kStatusRecordLength = 3;
    static constexpr UBYTE kNumberOfLevelModes = 3;
    // -64 dB on the return and the bypass path while a change settles.
    static constexpr SWORD kDuckGain = SWORD(-16384);

    enum eTransition : UBYTE { IT_IDLE = 0, IT_MUTING = 1, IT_APPLY = 2 };

    cInsertNetObject(const char* name, cInsertDriver& driver, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cInsertNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void Reset();
    void SetAssigned(bool assigned, bool internalReturn);

    bool IsAssigned() const { return mAssigned; }
    bool HasInternalReturn() const { return mInternalReturn; }
    bool GetBypass() const { return mBypass.Get() != 0; }
    UBYTE GetLevelMode() const { return UBYTE(mLevelMode.Get()); }
    eTransition GetTransition() const { return mTransition; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;

private:
    void InsertBypass(const cKVNetMessage& message);
    void InsertLevelMode(const cKVNetMessage& message);
    void StartTransition();

    cInsertDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<UBYTE> mBypass;
    tStoredValue<ULONG> mLevelMode;
    bool mAssigned = false;
    bool mInternalReturn = false;
    eTransition mTransition = IT_MUTING;
    UBYTE mCountdown = 3;
};
