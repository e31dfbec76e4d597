#include "StageBox/Core/Hardware/MeteringDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/MeteringSources.h"

namespace {

constexpr UBYTE kMeteringOrder = 17;
constexpr UBYTE kProcessingAddress = 0x5F;
constexpr int kBlockReadFrameLength = 400;

struct sMeterBlock
{
    UBYTE mSelector;
    UBYTE mHalf;
};

const sMeterBlock kInputMeterBlocks[cMeteringDriver::kInputBlocks] = {
    {0xE2, 0x00}, {0xE2, 0x40}, {0xE1, 0x00}, {0xE1, 0x40}, {0xE7, 0x00}, {0xE7, 0x40},
    {0xE8, 0x00}, {0xE8, 0x40}, {0xE0, 0x00}, {0xE0, 0x40}, {0xE3, 0x00}, {0xE3, 0x40},
    {0xE5, 0x00}, {0xE5, 0x40}, {0xE4, 0x00}, {0xE4, 0x40}, {0xE6, 0x00}, {0xE6, 0x40}};
const sMeterBlock kMixMeterBlocks[cMeteringDriver::kMixBlocks] = {
    {0xE0, 0x00}, {0xE0, 0x80}, {0xE1, 0x80}, {0xE2, 0x00}, {0xE3, 0x80},
    {0xE4, 0x00}, {0xE1, 0x00}, {0xE2, 0x80}, {0xE3, 0x00}};

ULONG LittleEndianWord(const UBYTE* bytes)
{
    return ULONG(bytes[0]) | ULONG(bytes[1]) << 8 | ULONG(bytes[2]) << 16 | ULONG(bytes[3]) << 24;
}

} // namespace

cMeteringDriver::cMeteringDriver(const char* name, cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    for (auto& word : mWords)
        word.store(0, std::memory_order_relaxed);
    mSources = std::make_unique<cMeteringSources>(name, *this);
    AddDriver(kMeteringOrder, 1);
}

cMeteringDriver::~cMeteringDriver()
{
    RemoveDriver();
    mSources.reset();
}

void cMeteringDriver::NoteWordsChanged()
{
    if (mSources != nullptr)
        mSources->NoteWordsChanged();
}

void cMeteringDriver::WriteFrame(const UBYTE* frame, int length)
{
    if (!GetUSBManager().WriteFrame(frame, length))
        DebugErrTrace(TRACE_HERE, "Error Tx File");
}

void cMeteringDriver::WriteBankFreeze(UBYTE code)
{
    const UBYTE frame[18] = {0x00, 0x12, 0x02, 0x00, 0x00, 0x00, 0x08, kProcessingAddress, 0x01,
                             0x00, code, 0x00, 0xE3, 0x00, 0x00, 0x00, 0x00, 0x00};
    WriteFrame(frame, int(sizeof(frame)));
}

void cMeteringDriver::WriteBlockRead(UBYTE processing, UBYTE selector, UBYTE half)
{
    UBYTE frame[kBlockReadFrameLength] = {0x01, 0x90, 0x02, 0x00, 0x00, 0x01, 0x86, kProcessingAddress, 0x00,
                                          0x00, processing, 0x00, selector, half};
    WriteFrame(frame, kBlockReadFrameLength);
}

// The replies are taken as far as the device gave them: a meter whose bytes did not all come
// keeps its last reading. The walk holds the manager's lock while it runs the driver.
int cMeteringDriver::ReadReply(UBYTE* bytes, int length)
{
    cUSBDevice* device = GetUSBManager().GetDevice();
    const int read = device != nullptr ? device->Read(bytes, length) : 0;
    return read > 0 ? read : 0;
}

// A block's reply holds two bytes, then six per channel with the level in the last three.
void cMeteringDriver::ReadBlocks(int firstWord, int count)
{
    UBYTE reply[kBlockReplyLength];
    for (int block = 0; block < count; ++block) {
        const int read = ReadReply(reply, kBlockReplyLength);
        for (int channel = 0; channel < kWordsPerBlock && 2 + 6 * (channel + 1) <= read; ++channel) {
            const UBYTE* group = reply + 2 + 6 * channel;
            SetWord(firstWord + block * kWordsPerBlock + channel,
                    ULONG(group[3]) << 16 | ULONG(group[4]) << 8 | ULONG(group[5]));
        }
    }
}

// Ten sections of 88 words: the first two carry 16 meters and 62 more, the others 16 and 20.
void cMeteringDriver::ReadDSPMeters()
{
    const UBYTE* reply = mDSPReply.data();
    const int read = ReadReply(mDSPReply.data(), kDSPReplyLength);
    auto wordRead = [read](int word) { return 4 * (word + 1) <= read; };
    for (int section = 0; section < 10; ++section) {
        const int sectionWord = section * 88;
        const UBYTE* words = reply + sectionWord * 4;
        const int first = section < 2 ? 16 * section : 156 + 16 * (section - 2);
        const int second = section < 2 ? 32 + 62 * section : 284 + 20 * (section - 2);
        const int secondCount = section < 2 ? 62 : 20;
        for (int n = 0; n < 16 && wordRead(sectionWord + n); ++n)
            SetWord(kDSPArea + first + n, LittleEndianWord(words + 4 * n));
        for (int n = 0; n < secondCount && wordRead(sectionWord + 16 + n); ++n)
            SetWord(kDSPArea + second + n, LittleEndianWord(words + 4 * (16 + n)));
    }
}

bool cMeteringDriver::USBSetup()
{
    if (!IsKicked())
        return false;
    switch (mState) {
    case 0:
        WriteBankFreeze(0x6D);
        for (const sMeterBlock& block : kInputMeterBlocks)
            WriteBlockRead(0x68, block.mSelector, block.mHalf);
        return true;
    case 1:
        WriteBankFreeze(0x8D);
        for (const sMeterBlock& block : kMixMeterBlocks)
            WriteBlockRead(0x88, block.mSelector, block.mHalf);
        return true;
    case 2:
        WriteBankFreeze(0xAD);
        for (int block = 0; block < kDynamicsBlocks; ++block)
            WriteBlockRead(0xA8, UBYTE(0xE0 + block / 2), block % 2 == 0 ? 0x00 : 0x80);
        return true;
    default: {
        const UBYTE request[3] = {0x00, 0x03, 0x08};
        WriteFrame(request, 3);
        SetKick(false);
        return true;
    }
    }
}

void cMeteringDriver::USBReturn()
{
    switch (mState) {
    case 0:
        ReadBlocks(kInputArea, kInputBlocks);
        mState = 1;
        return;
    case 1:
        ReadBlocks(kMixArea, kMixBlocks);
        mState = 2;
        return;
    case 2:
        ReadBlocks(kDynamicsArea, kDynamicsBlocks);
        mState = 3;
        return;
    default:
        ReadDSPMeters();
        mState = 0;
        return;
    }
}
