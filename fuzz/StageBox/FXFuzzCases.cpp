#include "fuzz/StageBox/FXFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "StageBox/Core/FX/FXClock.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <algorithm>

namespace {

constexpr ULONG kFXFuzzDeliveriesPerRecord = 20000;
constexpr qint64 kFXFuzzStorageSize = 0x2000;
constexpr UWORD kFXFuzzUnitParameters = 0x68;
constexpr UBYTE kFXFuzzMonitorCore = 8;

int64_t gFXFuzzNow = 0;

int64_t FXFuzzClock()
{
    return gFXFuzzNow;
}

class cFXFuzzReader
{
public:
    cFXFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }

    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    std::vector<UBYTE> Bytes(size_t length)
    {
        const size_t start = std::min(mOffset, mSize);
        const size_t available = std::min(length, mSize - start);
        mOffset = start + available;
        return std::vector<UBYTE>(mData + start, mData + start + available);
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

UWORD FXFuzzMethod(UBYTE selector, UWORD parameters)
{
    const UBYTE store = selector % 0x70;
    if (store == M_ALL_SET_CURRENT_STORE || store == M_ALL_GET_CURRENT_STORE ||
        store == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED || store == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ||
        store == M_CURRENT_STORE_TRACKING_CHANGES)
        return store;
    return UWORD(PARAMETER_BASE + selector % parameters);
}

bool FXFuzzDeliver(cFXFuzzCases& cases)
{
    cases.System().DeliverAll(kFXFuzzDeliveriesPerRecord);
    if (SyscallGetNumberOfMessagesInBuffer() == 0)
        return true;
    gRegistryRouter->DiscardQueuedMessages();
    return false;
}

void FXFuzzPost(cFXFuzzCases& cases, const cNetObject& target, UWORD method, const std::vector<UBYTE>& payload,
                sFXFuzzOutcome& outcome)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    SyscallSendMessage(message);
    ++outcome.mMessagesPosted;
    outcome.mQueueDrained = FXFuzzDeliver(cases) && outcome.mQueueDrained;
}

} // namespace

cFXFuzzCases::cFXFuzzCases(cKVNetTestSystem& system, cMonitorManager* monitorManager)
    : mSystem(system)
    , mFile(std::make_unique<cTemporaryStorageFile>())
    , mCores(std::make_unique<std::array<cDSPM5637x, 9>>())
{
    cFXClock::SetSource(FXFuzzClock);
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile->Path(), kFXFuzzStorageSize, false, true);
    mTapTempo = std::make_unique<cFXGlobalTapTempo>(&(*mCores)[kFXFuzzMonitorCore], "FX Global Tap Tempo", *mStorage);
    for (UBYTE unit = 0; unit < mDrivers.size(); ++unit)
        mDrivers[unit] = std::make_unique<cFXManagerDriver>(&(*mCores)[unit / 2], unit, mTapTempo.get(), *mStorage,
                                                            monitorManager);
    mSystem.DeliverAll(kFXFuzzDeliveriesPerRecord);
}

cFXFuzzCases::~cFXFuzzCases()
{
    for (auto& driver : mDrivers)
        driver.reset();
    mTapTempo.reset();
    mStorage.reset();
    cFXClock::SetSource(nullptr);
}

void cFXFuzzCases::Tick()
{
    gFXFuzzNow += kTickMs;
    mSystem.Tick();
}

void cFXFuzzCases::ForgetReceived()
{
    for (cDSPM5637x& core : *mCores)
        core.ClearWrites();
}

bool cFXFuzzCases::ValuesInRange() const
{
    const UWORD time = mTapTempo->GetGlobalMs();
    if (time < 5 || time > 2700)
        return false;
    for (const auto& driver : mDrivers) {
        const cFXManagerNetObject& unit = *driver->GetNetObject();
        const ULONG program = unit.GetStoredProgramType();
        if (program >= IFX_NUMBER_OF_PROG_TYPES || unit.GetWetDryPosition() > 44)
            return false;
        for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
            const UWORD value = unit.GetStoredValue(slot);
            if (cFXProgramDefine::RangeLimitSlotValue(program, slot, value) != value)
                return false;
        }
    }
    return true;
}

bool cFXFuzzCases::LoadsSettled() const
{
    for (const auto& driver : mDrivers) {
        const cFXManagerNetObject& unit = *driver->GetNetObject();
        if (unit.GetIFXProgramState() != PROGRAM_IDLE || unit.GetActiveProgramType() != unit.GetStoredProgramType())
            return false;
    }
    return true;
}

sFXFuzzOutcome RunFXFuzzInput(cFXFuzzCases& cases, const UBYTE* data, size_t size)
{
    sFXFuzzOutcome outcome;
    cFXFuzzReader reader(data, size);
    while (!reader.AtEnd()) {
        switch (reader.Byte() % 4) {
        case 0: {
            cFXManagerDriver& driver = cases.Driver(reader.Byte());
            const UWORD method = FXFuzzMethod(reader.Byte(), kFXFuzzUnitParameters);
            const std::vector<UBYTE> payload = reader.Bytes(reader.Byte());
            FXFuzzPost(cases, *driver.GetNetObject(), method, payload, outcome);
            break;
        }
        case 1: {
            cFXManagerDriver& driver = cases.Driver(reader.Byte());
            std::vector<UBYTE> record{reader.Byte(), 0, reader.Byte()};
            const std::vector<UBYTE> rest = reader.Bytes(reader.Byte());
            record.insert(record.end(), rest.begin(), rest.end());
            FXFuzzPost(cases, *driver.GetNetObject(), M_ALL_SET_CURRENT_STORE, record, outcome);
            break;
        }
        case 2: {
            const int ticks = 1 + (reader.Byte() & 0x07);
            for (int tick = 0; tick < ticks; ++tick)
                cases.Tick();
            outcome.mQueueDrained = FXFuzzDeliver(cases) && outcome.mQueueDrained;
            break;
        }
        default: {
            const UWORD method = FXFuzzMethod(reader.Byte(), cFXGlobalTapTempo::kNumberOfParameters);
            const std::vector<UBYTE> payload = reader.Bytes(reader.Byte());
            FXFuzzPost(cases, cases.TapTempo(), method, payload, outcome);
            break;
        }
        }
        outcome.mValuesInRange = cases.ValuesInRange() && outcome.mValuesInRange;
    }
    cases.ForgetReceived();
    return outcome;
}

std::vector<UBYTE> FXFuzzUnitMessageBytes(UBYTE unit, UBYTE method, const std::vector<UBYTE>& payload)
{
    std::vector<UBYTE> bytes{0, unit, method, UBYTE(payload.size())};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

std::vector<UBYTE> FXFuzzUnitRecordBytes(UBYTE unit, UBYTE version, UBYTE program, const std::vector<UBYTE>& rest)
{
    std::vector<UBYTE> bytes{1, unit, version, program, UBYTE(rest.size())};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

std::vector<UBYTE> FXFuzzTickBytes(UBYTE ticks)
{
    return {2, UBYTE((ticks - 1) & 0x07)};
}

std::vector<UBYTE> FXFuzzTapTempoBytes(UBYTE method, const std::vector<UBYTE>& payload)
{
    std::vector<UBYTE> bytes{3, method, UBYTE(payload.size())};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}
