#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

// A UWORD parameter payload.
inline std::vector<UBYTE> FXWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// A time in milliseconds as an offset value.
inline UWORD FXMs(int ms)
{
    return UWORD(0x8000 + 16 * ms);
}

// The rack's FX engine as the audio core builds it: the tap tempo on monitor core 1, then the
// sixteen unit drivers on the four FX chips' eight cores, on one storage file, with a clock the
// test moves 20 ms per tick.
class cMonitorManager;

class cFXTestRack
{
public:
    static constexpr int64_t kTickMs = 20;
    static constexpr qint64 kStorageSize = 0x2000;

    // Without cores every unit runs with no DSP core, as on a rack whose FX chips are missing.
    // A monitor manager given takes the stand-in's place.
    explicit cFXTestRack(cKVNetTestSystem& system, bool withCores = true, cMonitorManager* monitorManager = nullptr);
    ~cFXTestRack();

    // Tears the engine down and builds it again on the same storage file.
    void Rebuild();
    void Build();
    void TearDown();

    void Tick(int count = 1);
    // Ticks until every unit has loaded its program and is idle; false when that takes longer
    // than the limit.
    bool SettleLoads(int maximumTicks = 200);

    cFXManagerNetObject& Unit(UBYTE unit) { return *mDrivers[unit]->GetNetObject(); }
    cFXManagerDriver& Driver(UBYTE unit) { return *mDrivers[unit]; }
    cDSPM5637x& CoreOf(UBYTE unit) { return mFXCores[unit / 2]; }
    cDSPM5637x& MonitorCore() { return mMonitorCore; }
    cFXGlobalTapTempo& TapTempo() { return *mTapTempo; }
    cNonVolatileStorageManager& Storage() { return *mStorage; }
    static int64_t Now();

    // The 124-byte record of a unit, from a version and a program; the other fields as given.
    static std::vector<UBYTE> Record(UBYTE version, UWORD program, const char* name = "Test",
                                     UWORD position = 22, UWORD wetGain = 0x8000, UWORD dryGain = 0x8000);
    static void SetRecordValue(std::vector<UBYTE>& record, UBYTE slot, UWORD value);
    // A version 4 record of the program with the slots' values as given.
    static std::vector<UBYTE> RecordOf(UWORD program, const std::vector<std::pair<UBYTE, UWORD>>& values);
    // Posts the record to the unit and ticks until the rack settles; false when it does not, or
    // when the unit runs another program.
    bool Load(UBYTE unit, const std::vector<UBYTE>& record);
    // A value message to a slot of the unit, taken up on the next tick.
    void Send(UBYTE unit, UBYTE slot, UWORD value);

private:
    cKVNetTestSystem& mSystem;
    bool mWithCores;
    // The units link to the monitor manager's listen points; a stand-in answers the links.
    cMonitorManager* mMonitorManager;
    std::unique_ptr<cRecordingNetObject> mMonitorManagerStandIn;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::array<cDSPM5637x, 8> mFXCores;
    cDSPM5637x mMonitorCore;
    std::unique_ptr<cFXGlobalTapTempo> mTapTempo;
    std::array<std::unique_ptr<cFXManagerDriver>, cFXManagerDriver::kNumberOfFXUnits> mDrivers;
};
