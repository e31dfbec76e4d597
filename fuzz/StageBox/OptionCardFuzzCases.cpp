#include "fuzz/StageBox/OptionCardFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/OptionCards/MADIOptionCardDriver.h"
#include "QRVCommon/OptionCards/PortBAdapter.h"
#include "QRVCommon/OptionCards/PortBPlusAesXlr.h"
#include "QRVCommon/OptionCards/PortBPlusLinx.h"
#include "QRVCommon/OptionCards/PortBPlusMADIMk2Driver.h"
#include "QRVCommon/OptionCards/PortBPlusVelox.h"
#include "QRVCommon/OptionCards/VeloxDriver.h"
#include "QRVCommon/OptionCards/VeloxStatus.h"
#include "QRVCommon/OptionCards/VelaOptionCardDriver.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Hardware/MeteringDriver.h"
#include "StageBox/Core/Hardware/MeteringSources.h"
#include "StageBox/Core/Hardware/MeteringSourcesGlobal.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"

#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr size_t kOptionCardFuzzLongestAnswer = 4096;
constexpr ULONG kOptionCardFuzzDeliveries = 20000;
constexpr qint64 kOptionCardFuzzStorageSize = 16384;

class cOptionCardFuzzReader
{
public:
    cOptionCardFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }
    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    UWORD Word()
    {
        const UBYTE high = Byte();
        return UWORD(high << 8 | Byte());
    }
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

// Hands the drivers the answers the input gives, in order; none left reads as nothing.
class cOptionCardFuzzDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE*, int) override { return true; }
    int Read(UBYTE* bytes, int count) override
    {
        if (mAnswers.empty())
            return 0;
        const std::vector<UBYTE> answer = std::move(mAnswers.front());
        mAnswers.pop_front();
        const int given = std::min(int(answer.size()), count);
        std::copy(answer.begin(), answer.begin() + given, bytes);
        return given;
    }
    bool Flush() override { return true; }

    std::deque<std::vector<UBYTE>> mAnswers;
};

// One storage file for the process, cleared for every input so that each starts from the
// cards' defaults.
QString OptionCardFuzzStoragePath()
{
    static const QTemporaryDir folder;
    return folder.filePath("option-cards.sram");
}

// The cards and meters of one input: a rack with a Linx card, an adapter holding a MADI card and
// an AES/XLR card, a Vela card on its own, and the meters.
struct sOptionCardFuzzUnit
{
    sOptionCardFuzzUnit()
        : mStorage(OptionCardFuzzStoragePath(), kOptionCardFuzzStorageSize, true, true)
        , mVela(mUSB, 41)
        , mMADI(mUSB, 10)
        , mLinx(mUSB, 83, 41)
        , mAES(mUSB, 81, 10)
        , mVelox(mUSB, 82, 42, 2, "Fuzz Port B Velox Status")
        , mMADIMk2(mUSB, 82, 42, 2, "Fuzz Port B MADI Mk2 Status")
        , mRackVelox(mUSB, 33, 0, "Fuzz Velox Status")
        , mMetering("Fuzz Metering Sources", mUSB)
        , mGlobal(mStorage)
    {
        gMeterTodBLookup = &mMeterTable;
        mUSB.SetDevice(&mDevice);
        mVela.CreateNetObjects(mStorage, 1);
        mMADI.CreateNetObjects(mStorage, 2);
        mLinx.CreateNetObjects(mStorage, 0);
        mAES.CreateNetObjects(mStorage, 1);
        mVelox.CreateNetObjects(mStorage, 2);
        mMADIMk2.CreateNetObjects(mStorage, 2);
        mObjects = {mVela.GetNetObject(),  mMADI.GetNetObject(),     mLinx.GetNetObject(),
                    &mMetering.GetSources(), &mGlobal,                mAES.GetNetObject(),
                    mVelox.GetNetObject(), &mVelox.GetStatus(),       mMADIMk2.GetNetObject(),
                    &mRackVelox.GetStatus()};
    }
    ~sOptionCardFuzzUnit()
    {
        mUSB.SetDevice(nullptr);
        gMeterTodBLookup = mPreviousMeterTable;
    }

    // The audio core's meter table, which the published meters go through.
    cMeterLevelTodBConvertLookup mMeterTable;
    cMeterLevelTodBConvertLookup* mPreviousMeterTable = gMeterTodBLookup;
    cOptionCardFuzzDevice mDevice;
    cUSBManager mUSB;
    cNonVolatileStorageManager mStorage;
    cVelaOptionCardDriver mVela;
    cMADIOptionCardDriver mMADI;
    cPortBPlusLinx mLinx;
    cPortBPlusAesXlr mAES;
    cPortBPlusVelox mVelox;
    cPortBPlusMADIMk2Driver mMADIMk2;
    cVeloxDriver mRackVelox;
    cMeteringDriver mMetering;
    cMeteringSourcesGlobal mGlobal;
    std::vector<cNetObject*> mObjects;
};

void DeliverOptionCardFuzz(cStageBoxFuzzRack& rack)
{
    rack.System().DeliverAll(kOptionCardFuzzDeliveries);
    if (SyscallGetNumberOfMessagesInBuffer() != 0)
        gRegistryRouter->DiscardQueuedMessages();
}

bool OptionCardFuzzStateValid(const sOptionCardFuzzUnit& unit)
{
    for (int word = 0; word < cMeteringDriver::kDSPArea; ++word)
        if (unit.mMetering.GetMeterWord(word) > 0xFFFFFF)
            return false;
    for (int block = 0; block < cPortBPlusMADIMk2Driver::kInputBlocks; ++block) {
        const UBYTE link = unit.mMADIMk2.GetInputRouting()[size_t(block)];
        if (link >= cPortBPlusMADIMk2Driver::kLinks || (link % 2 == 1 && unit.mMADIMk2.GetEnableRedundant(link / 2)))
            return false;
    }
    return unit.mLinx.GetSetupStep() <= cPortBPlusLinx::kRestingStep && unit.mVelox.GetStep() <= 15;
}

} // namespace

sOptionCardFuzzOutcome RunOptionCardFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sOptionCardFuzzOutcome outcome;
    sOptionCardFuzzUnit unit;
    cOptionCardFuzzReader reader(data, size);
    while (!reader.AtEnd()) {
        switch (reader.Byte() % 4) {
        case 0: {
            cNetObject& target = *unit.mObjects[reader.Byte() % unit.mObjects.size()];
            const UWORD method = reader.Word();
            const std::vector<UBYTE> payload = reader.Bytes(reader.Byte());
            cKVNetMessage message(UWORD(payload.size()));
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = target.GetHandle();
            message.mSource = rack.Remote().GetHandle();
            message.mMethod = method;
            if (!payload.empty())
                message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
            SyscallSendMessage(message);
            DeliverOptionCardFuzz(rack);
            ++outcome.mMessagesPosted;
            break;
        }
        case 1:
            unit.mDevice.mAnswers.push_back(reader.Bytes(std::min<size_t>(reader.Word(), kOptionCardFuzzLongestAnswer)));
            ++outcome.mDeviceAnswers;
            break;
        case 2:
            switch (reader.Byte() % 7) {
            case 0:
                unit.mUSB.KickerTick();
                break;
            case 1:
                unit.mVela.GetVelaStatus();
                unit.mUSB.USBStart();
                break;
            case 2:
                unit.mLinx.StartCard();
                break;
            case 3: {
                const std::vector<UBYTE> bytes = reader.Bytes(6);
                uint64_t value = 0;
                for (UBYTE byte : bytes)
                    value = value << 8 | byte;
                unit.mLinx.StoreMacAddress(sCardMacAddress::FromValue(value));
                break;
            }
            case 4: {
                sVelaMAC mac;
                const std::vector<UBYTE> bytes = reader.Bytes(6);
                std::copy(bytes.begin(), bytes.end(), mac.mBytes.begin());
                unit.mVela.SetMAC(mac);
                unit.mUSB.USBStart();
                break;
            }
            case 5:
                unit.mVelox.StartCard();
                break;
            default:
                unit.mUSB.KickerTick();
                unit.mMetering.GetSources().ActionTick();
                break;
            }
            DeliverOptionCardFuzz(rack);
            break;
        default:
            unit.mVela.GetNetObject()->ActionTick();
            unit.mMetering.GetSources().ActionTick();
            DeliverOptionCardFuzz(rack);
            break;
        }
        outcome.mStateValid = OptionCardFuzzStateValid(unit) && outcome.mStateValid;
    }
    rack.Remote().ClearReceived();
    return outcome;
}
