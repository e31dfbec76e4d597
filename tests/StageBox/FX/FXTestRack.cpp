#include "tests/StageBox/FX/FXTestRack.h"

#include "StageBox/Core/FX/FXClock.h"
#include "tests/support/ParameterMessaging.h"

#include <cstring>

namespace {

int64_t gNow = 1000;

int64_t TestClock()
{
    return gNow;
}

} // namespace

cFXTestRack::cFXTestRack(cKVNetTestSystem& system, bool withCores, cMonitorManager* monitorManager)
    : mSystem(system)
    , mWithCores(withCores)
    , mMonitorManager(monitorManager)
{
    if (monitorManager == nullptr)
        mMonitorManagerStandIn = std::make_unique<cRecordingNetObject>("Monitor Manager", 2);
    cFXClock::SetSource(TestClock);
    Build();
}

cFXTestRack::~cFXTestRack()
{
    TearDown();
    cFXClock::SetSource(nullptr);
}

int64_t cFXTestRack::Now()
{
    return gNow;
}

void cFXTestRack::Build()
{
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true);
    mTapTempo = std::make_unique<cFXGlobalTapTempo>(mWithCores ? &mMonitorCore : nullptr, "FX Global Tap Tempo",
                                                    *mStorage);
    for (UBYTE unit = 0; unit < cFXManagerDriver::kNumberOfFXUnits; ++unit) {
        cDSPM5637x* dsp = &mFXCores[unit / 2];
        mDrivers[unit] = std::make_unique<cFXManagerDriver>(mWithCores ? dsp : nullptr, unit, mTapTempo.get(),
                                                            *mStorage, mMonitorManager);
        // As the audio core does: both programs stopped until their first load.
        dsp->WriteULONGXMem(2, 0);
        dsp->WriteULONGXMem(3, 0);
    }
    mSystem.DeliverAll();
}

void cFXTestRack::TearDown()
{
    for (auto& driver : mDrivers)
        driver.reset();
    mTapTempo.reset();
    mStorage.reset();
    mSystem.DeliverAll();
}

void cFXTestRack::Rebuild()
{
    TearDown();
    Build();
}

void cFXTestRack::Tick(int count)
{
    for (int i = 0; i < count; ++i) {
        gNow += kTickMs;
        mSystem.Tick();
    }
}

bool cFXTestRack::SettleLoads(int maximumTicks)
{
    for (int i = 0; i < maximumTicks; ++i) {
        Tick();
        bool settled = true;
        for (const auto& driver : mDrivers) {
            const cFXManagerNetObject& unit = *driver->GetNetObject();
            settled = settled && unit.GetIFXProgramState() == PROGRAM_IDLE &&
                      unit.GetActiveProgramType() == unit.GetStoredProgramType();
        }
        if (settled) {
            Tick();
            return true;
        }
    }
    return false;
}

std::vector<UBYTE> cFXTestRack::Record(UBYTE version, UWORD program, const char* name, UWORD position,
                                       UWORD wetGain, UWORD dryGain)
{
    std::vector<UBYTE> record(cFXManagerNetObject::kStatusRecordLength, 0);
    record[0] = version;
    record[1] = UBYTE(program >> 8);
    record[2] = UBYTE(program);
    std::strncpy(reinterpret_cast<char*>(&record[3]), name, 19);
    record[70] = UBYTE(position >> 8);
    record[71] = UBYTE(position);
    record[120] = UBYTE(wetGain >> 8);
    record[121] = UBYTE(wetGain);
    record[122] = UBYTE(dryGain >> 8);
    record[123] = UBYTE(dryGain);
    return record;
}

void cFXTestRack::SetRecordValue(std::vector<UBYTE>& record, UBYTE slot, UWORD value)
{
    const size_t offset = slot < 24 ? 22 + 2 * slot : 72 + 2 * (slot - 24);
    record[offset] = UBYTE(value >> 8);
    record[offset + 1] = UBYTE(value);
}

std::vector<UBYTE> cFXTestRack::RecordOf(UWORD program, const std::vector<std::pair<UBYTE, UWORD>>& values)
{
    std::vector<UBYTE> record = Record(4, program);
    for (const auto& [slot, value] : values)
        SetRecordValue(record, slot, value);
    return record;
}

bool cFXTestRack::Load(UBYTE unit, const std::vector<UBYTE>& record)
{
    PostToObject(mSystem, Unit(unit), M_ALL_SET_CURRENT_STORE, record);
    const ULONG program = (ULONG(record[1]) << 8) | record[2];
    return SettleLoads() && Unit(unit).GetActiveProgramType() == program;
}

void cFXTestRack::Send(UBYTE unit, UBYTE slot, UWORD value)
{
    PostToObject(mSystem, Unit(unit), UWORD(cFXManagerNetObject::kFirstValueMethod + slot), FXWord(value));
}
