#include "StageBox/Core/Hardware/MeteringSources.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Hardware/MeteringDriver.h"

namespace {

constexpr int kMeteredInputs = 128;
constexpr int kMeteredMixes = 64;
constexpr int kMeteredDynamics = 64;
constexpr int kWordsPerMeterBlock = cMeteringDriver::kWordsPerBlock;
// The DSP words 94 to 155 are not published.
constexpr int kFirstPublishedDSPRun = 94;
constexpr int kSecondPublishedDSPStart = 156;

const UBYTE kInputLevelShifts[5] = {6, 6, 6, 6, 6};
const UBYTE kInputDynamicsShifts[4] = {6, 6, 8, 8};
const UBYTE kMixShifts[9] = {6, 6, 6, 6, 6, 6, 6, 6, 8};
const UBYTE kDynamicsShifts[10] = {6, 6, 6, 6, 8, 8, 8, 8, 6, 6};
const UBYTE kSecondDynamicsShifts[8] = {6, 6, 8, 8, 8, 8, 6, 6};

} // namespace

cMeteringSources::cMeteringSources(const char* name, const cMeteringDriver& driver)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mDriver(driver)
{
    AddInputValues(0, 0, 5, kInputLevelShifts);
    AddInputValues(1, 10, 4, kInputDynamicsShifts);
    AddBlockValues(2, cMeteringDriver::kMixArea, 0, kMeteredMixes, 9, kMixShifts);
    for (int word = 0; word < kFirstPublishedDSPRun; ++word)
        mLayouts[3].push_back({UWORD(cMeteringDriver::kDSPArea + word), 6});
    for (int word = kSecondPublishedDSPStart; word < cMeteringDriver::kDSPWords; ++word)
        mLayouts[3].push_back({UWORD(cMeteringDriver::kDSPArea + word), 6});
    AddBlockValues(4, cMeteringDriver::kDynamicsArea, 0, kMeteredDynamics, 10, kDynamicsShifts);
    AddBlockValues(5, cMeteringDriver::kDynamicsArea, 10, kMeteredDynamics, 8, kSecondDynamicsShifts);
    // The largest block sizes the message once, so that no tick allocates.
    UWORD largest = 0;
    for (int block = 0; block < kNumberOfBlocks; ++block)
        largest = GetBlockLength(block) > largest ? GetBlockLength(block) : largest;
    mMessage.SetLength(largest);
}

cMeteringSources::~cMeteringSources()
{
    SetSettlingReceiver(nullptr);
    Unregister();
}

void cMeteringSources::SetSettlingReceiver(cMeteringRepeaterBase* repeater)
{
    if (mSettlingReceiver != nullptr)
        mSettlingReceiver->RestingFeeds().Remove(*this);
    mSettlingReceiver = repeater;
    if (mSettlingReceiver != nullptr)
        mSettlingReceiver->RestingFeeds().Add(*this);
}

// Channels 0 to 63 come from the even block of each pair, 64 to 127 from the odd one.
void cMeteringSources::AddInputValues(int block, int firstInputBlock, int points, const UBYTE* shifts)
{
    for (int channel = 0; channel < kMeteredInputs; ++channel) {
        const int half = channel < kWordsPerMeterBlock ? 0 : 1;
        for (int point = 0; point < points; ++point) {
            const int inputBlock = firstInputBlock + 2 * point + half;
            mLayouts[size_t(block)].push_back(
                {UWORD(cMeteringDriver::kInputArea + inputBlock * kWordsPerMeterBlock + channel % kWordsPerMeterBlock),
                 shifts[point]});
        }
    }
}

void cMeteringSources::AddBlockValues(int block, int area, int firstBlock, int channels, int points,
                                      const UBYTE* shifts)
{
    for (int channel = 0; channel < channels; ++channel)
        for (int point = 0; point < points; ++point)
            mLayouts[size_t(block)].push_back(
                {UWORD(area + (firstBlock + point) * kWordsPerMeterBlock + channel), shifts[point]});
}

UWORD cMeteringSources::GetBlockLength(int block) const
{
    return block >= 0 && block < kNumberOfBlocks ? UWORD(2 * mLayouts[size_t(block)].size()) : UWORD(0);
}

void cMeteringSources::BuildBlock(int block)
{
    if (block < 0 || block >= kNumberOfBlocks)
        return;
    const size_t index = size_t(block);
    const std::vector<sMeterValue>& layout = mLayouts[index];
    const UWORD length = GetBlockLength(block);
    PrepareOwnParameterMessage(UWORD(kFirstBlockMethod + block), length);
    std::vector<UBYTE>& payload = mBuiltPayloads[index];
    const ULONG generation = mDriver.GetWordsGeneration();
    if (mBuilt[index] && mBuiltGenerations[index] == generation) {
        mMessage.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        return;
    }
    int offset = 0;
    for (const sMeterValue& value : layout) {
        mMessage.SetDataBufferSWORD(
            gMeterTodBLookup->GetdBFromMeter(mDriver.GetMeterWord(value.mWord) >> value.mShift), offset);
        offset += 2;
    }
    payload.assign(mMessage.GetDataBufferPointer(), mMessage.GetDataBufferPointer() + length);
    mBuiltGenerations[index] = generation;
    mBuilt[index] = true;
}

void cMeteringSources::ActionTick()
{
    if (mEnabled == 0) {
        RestFromTicks();
        return;
    }
    // The repeater has taken the last cycle by now: settled after it, it stays so for a repeat.
    const ULONG generation = mDriver.GetWordsGeneration();
    const bool repeat = mCycleSent && generation == mCycleGeneration;
    for (int block = 0; block < kNumberOfBlocks; ++block) {
        BuildBlock(block);
        InformOtherObjects(mMessage);
    }
    mCycleSent = true;
    mCycleGeneration = generation;
    if (repeat && CanRestOnARepeat())
        RestFromTicks();
}

bool cMeteringSources::CanRestOnARepeat() const
{
    if (mSettlingReceiver == nullptr || !mSettlingReceiver->IsSettledAtSilence())
        return false;
    for (int block = 0; block < kNumberOfBlocks; ++block) {
        if (GetNumberOfInformListItems(UWORD(kFirstBlockMethod + block)) > 1)
            return false;
    }
    return true;
}

void cMeteringSources::EntrypointMessage(cKVNetMessage& message)
{
    WakeForTicks();
    if (message.mMethod == kEnableMethod) {
        if (CheckParameterPayloadLength(*this, message, 1))
            mEnabled = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
        return;
    }
    // The meter blocks are this object's own output.
    if (IsOwnParameter(message.mMethod))
        return;
    cNetObject::EntrypointMessage(message);
}
