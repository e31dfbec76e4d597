#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/FX/FXUnitAccess.h"

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerNetObject;
class cMonitorManager;
class cNonVolatileStorageManager;

// The hardware end of one FX unit: where the unit lives on its FX DSP core, its program code,
// the code update guarded by the core's status word, the return mute, the wet and dry gains and
// the ramp steps of gliding changes. It creates and owns the unit object "FX Manager %02d".
// Without a DSP core every write is skipped and every read gives 0.
class cFXManagerDriver : public cAudioDriver
{
public:
    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UWORD kProgramCodeWords = 1024;

    cFXManagerDriver(cDSPM5637x* dsp, UBYTE fxUnit, cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                     cMonitorManager* monitorManager);
    // A driver without a core whose family operations read and write through a unit kept
    // elsewhere instead of its own unit object (which it still creates): the families' handlers
    // and operations then run on a recorded unit.
    cFXManagerDriver(cFXUnitAccess& unit, cNonVolatileStorageManager& storage);
    ~cFXManagerDriver() override;

    cFXManagerDriver(const cFXManagerDriver&) = delete;
    cFXManagerDriver& operator=(const cFXManagerDriver&) = delete;

    // The unit's addresses; a unit above 15 is traced and takes those of unit 15.
    static sFXUnitAddresses AddressesOf(UBYTE fxUnit);

    cFXManagerNetObject* GetNetObject() const { return mNetObject; }
    // The unit whose values and words the family operations use: the unit object, or the unit
    // this driver was made over.
    cFXUnitAccess& Unit() const { return *mUnit; }
    cDSPM5637x* GetDSP() const { return mDSP; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    const sFXUnitAddresses& GetAddresses() const { return mAddresses; }

    // The scene safe of the unit.
    void SetRecallFilter(bool safe);
    bool GetRecallFilter() const;

    // On while the unit is not inserted: it then returns only its effect (dry off, wet unity).
    // Off re-applies the unit's stored gains.
    void BypassWetDry(bool bypass);
    bool IsWetDryBypassed() const { return mWetDryBypassed; }
    // Gains in 1/256 dB; ignored while bypassed.
    void WetDry(GAIN dry, GAIN wet);

    bool WriteX(ULONG address, ULONG value);
    bool WriteY(ULONG address, ULONG value);
    ULONG ReadX(ULONG address) const;
    ULONG ReadY(ULONG address) const;

    void LoadDSPCode(const ULONG* image, ULONG address, UWORD count);
    ULONG GetDSPFXCodeUpdateStatus() const;
    void SetDSPFXCodeUpdateStatus(ULONG value);
    // Stops (Begin) or restarts (End) this unit's program: its bit of the core's status word.
    void BeginDSPFXCodeUpdate(UBYTE fxUnit);
    void EndDSPFXCodeUpdate(UBYTE fxUnit);
    void MuteDSPFXReturn();
    void UnMuteDSPFXReturn();
    void CleanRampedMemory();
    eRampState NewOffsetRampState();

private:
    cDSPM5637x* mDSP;
    UBYTE mFXUnit;
    sFXUnitAddresses mAddresses;
    bool mWetDryBypassed = true;
    eRampState mRampState = RAMP_STATE_IMMEDIATE;
    cFXManagerNetObject* mNetObject = nullptr;
    cFXUnitAccess* mUnit = nullptr;
};
