#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cKVNetTestSystem;
class cMonitorManager;
class cNonVolatileStorageManager;
class cTemporaryStorageFile;

// The rack's FX engine, "FX Global Tap Tempo" and the sixteen "FX Manager %02d" units on eight
// recording FX cores, built in a running messaging system with a clock that only the fuzz input
// moves, so that loads, glides and code-update waits advance one tick record at a time.
class cFXFuzzCases
{
public:
    static constexpr int64_t kTickMs = 20;

    cFXFuzzCases(cKVNetTestSystem& system, cMonitorManager* monitorManager);
    ~cFXFuzzCases();

    cKVNetTestSystem& System() { return mSystem; }
    cFXGlobalTapTempo& TapTempo() { return *mTapTempo; }
    cFXManagerDriver& Driver(UBYTE unit) { return *mDrivers[unit % mDrivers.size()]; }
    // Moves the clock on by one tick and ticks the registry.
    void Tick();
    // Forgets the words the cores recorded, so that a long run does not grow.
    void ForgetReceived();
    // Whether every unit's stored values lie inside the ranges of its stored program's slots, and
    // the tap time inside 5 to 2700 ms.
    bool ValuesInRange() const;
    // Whether every unit runs its stored program and is idle.
    bool LoadsSettled() const;

private:
    cKVNetTestSystem& mSystem;
    std::unique_ptr<cTemporaryStorageFile> mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<std::array<cDSPM5637x, 9>> mCores;
    std::unique_ptr<cFXGlobalTapTempo> mTapTempo;
    std::array<std::unique_ptr<cFXManagerDriver>, 16> mDrivers;
};

struct sFXFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    // Every message was delivered: no handler kept posting without end.
    bool mQueueDrained = true;
    // After every record each unit's values were inside its slots' ranges and the tap time
    // inside its limits.
    bool mValuesInRange = true;
};

// Feeds one input of untrusted bytes to the units and the tap tempo. Each record starts with a
// byte whose value modulo 4 picks its kind:
//   0 unit message: a unit byte, a method byte m and a length byte, then that many bytes, to
//     the unit's store method m (10, 11, 14, 15 or 18 when m % 0x70 is one of those) or
//     parameter 0x1000 + m % 0x68
//   1 unit record: a unit byte, a version byte, a program byte (any value, 40 and above
//     included) and a length byte, then that many bytes of the record after its first three;
//     the record is as long as its bytes
//   2 ticks: a byte whose low three bits are the number of ticks less one
//   3 tap tempo message: a method byte (0x1000 + m % 2, or a store method as above) and a length
//     byte, then that many bytes
// Each record is delivered before the next; the registry's queue is left empty.
sFXFuzzOutcome RunFXFuzzInput(cFXFuzzCases& cases, const UBYTE* data, size_t size);

// Input bytes of the records, for writing seeds.
std::vector<UBYTE> FXFuzzUnitMessageBytes(UBYTE unit, UBYTE method, const std::vector<UBYTE>& payload);
std::vector<UBYTE> FXFuzzUnitRecordBytes(UBYTE unit, UBYTE version, UBYTE program, const std::vector<UBYTE>& rest);
std::vector<UBYTE> FXFuzzTickBytes(UBYTE ticks);
std::vector<UBYTE> FXFuzzTapTempoBytes(UBYTE method, const std::vector<UBYTE>& payload);
