#include "QRVCommon/SceneData.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr UBYTE kSceneDataVersion = 1;
constexpr char kSceneDataSentinel = 'I';
constexpr int kSceneDataLengthMessageLength = 4;

} // namespace

cSceneData::cSceneData()
    : mData(new UBYTE[kBufferSize])
    , mLength(0)
{
}

cSceneData::cSceneData(const cSceneData& other)
    : cSceneData()
{
    Copy(other);
}

cSceneData& cSceneData::operator=(const cSceneData& other)
{
    Copy(other);
    return *this;
}

cSceneData::~cSceneData() = default;

void cSceneData::Copy(const cSceneData& other)
{
    if (&other == this)
        return;
    mLength = other.mLength;
    std::memcpy(mData.get(), other.mData.get(), mLength);
}

bool cSceneData::SetLength(ULONG length)
{
    if (length > kBufferSize) {
        DebugErrTrace(TRACE_HERE, "Scene data length %u beyond the buffer of %u bytes", unsigned(length),
                      unsigned(kBufferSize));
        return false;
    }
    mLength = length;
    return true;
}

bool cSceneData::AddObjectStatus(const char* name, const UBYTE* status, UWORD statusLength)
{
    const size_t nameLength = name != nullptr ? std::strlen(name) : 0;
    if (nameLength == 0 || nameLength > size_t(kMaxObjectNameLength)) {
        DebugErrTrace(TRACE_HERE, "Scene record name of %d characters refused", int(nameLength));
        return false;
    }
    const ULONG recordLength = ULONG(nameLength) + 1 + statusLength;
    if (recordLength > 0xFFFF || mLength + 2 + recordLength > kMaxLength) {
        DebugErrTrace(TRACE_HERE, "Scene Data Full, cannot add %s (%u bytes)", name, unsigned(recordLength));
        return false;
    }
    UBYTE* record = mData.get() + mLength;
    record[0] = UBYTE(recordLength >> 8);
    record[1] = UBYTE(recordLength & 0xFF);
    std::memcpy(record + 2, name, nameLength + 1);
    if (statusLength != 0)
        std::memcpy(record + 3 + nameLength, status, statusLength);
    mLength += 2 + recordLength;
    return true;
}

bool cSceneData::GetNextObjectStatus(ULONG& offset, sSceneObjectStatus& status) const
{
    if (offset >= mLength)
        return false;
    if (mLength - offset < 2) {
        DebugErrTrace(TRACE_HERE, "Scene record at %u cut short", unsigned(offset));
        return false;
    }
    const UBYTE* record = mData.get() + offset;
    const ULONG recordLength = ULONG((record[0] << 8) | record[1]);
    if (recordLength > mLength - offset - 2) {
        DebugErrTrace(TRACE_HERE, "Scene record at %u of %u bytes runs past the data", unsigned(offset),
                      unsigned(recordLength));
        return false;
    }
    const void* nul = std::memchr(record + 2, '\0', std::min<ULONG>(recordLength, kMaxObjectNameLength + 1));
    if (nul == nullptr) {
        DebugErrTrace(TRACE_HERE, "Scene record at %u has no object name", unsigned(offset));
        return false;
    }
    const ULONG nameLength = ULONG(static_cast<const UBYTE*>(nul) - (record + 2));
    status.mName = reinterpret_cast<const char*>(record + 2);
    status.mStatus = record + 3 + nameLength;
    status.mStatusLength = UWORD(recordLength - nameLength - 1);
    offset += 2 + recordLength;
    return true;
}

void cSceneData::CreateKVNetMessage(cKVNetMessage& message, ULONG& position) const
{
    const ULONG count = position < mLength ? std::min<ULONG>(mLength - position, kChunkLength) : 0;
    message.SetLength(UWORD(count));
    if (count != 0)
        message.SetDataBufferBytes(mData.get() + position, int(count), 0);
    position += count;
}

bool cSceneData::UnpackKVNetMessage(const cKVNetMessage& message, ULONG& position)
{
    const ULONG count = message.GetLength();
    if (position > kBufferSize || count > kBufferSize - position) {
        DebugErrTrace(TRACE_HERE, "Scene data chunk of %u bytes at %u beyond the buffer", unsigned(count),
                      unsigned(position));
        return false;
    }
    if (count != 0 && !message.GetDataBufferBytes(mData.get() + position, int(count), 0))
        return false;
    position += count;
    return true;
}

void cSceneData::CreateKVNetLengthMessage(cKVNetMessage& message) const
{
    message.SetLength(kSceneDataLengthMessageLength);
    message.SetDataBufferULONG(mLength, 0);
}

bool cSceneData::UnpackKVNetLengthMessage(const cKVNetMessage& message, ULONG& length)
{
    if (message.GetLength() < kSceneDataLengthMessageLength) {
        DebugErrTrace(TRACE_HERE, "Scene data length message too short: %d bytes", int(message.GetLength()));
        return false;
    }
    const ULONG announced = message.GetDataBufferULONG(0);
    if (announced > kBufferSize) {
        DebugErrTrace(TRACE_HERE, "Scene data length %u beyond the buffer of %u bytes", unsigned(announced),
                      unsigned(kBufferSize));
        return false;
    }
    length = announced;
    return true;
}

void cSceneData::Write(QIODevice& device) const
{
    const char head[5] = {char(kSceneDataVersion), char(mLength >> 24), char((mLength >> 16) & 0xFF),
                          char((mLength >> 8) & 0xFF), char(mLength & 0xFF)};
    device.write(head, sizeof(head));
    if (mLength != 0)
        device.write(reinterpret_cast<const char*>(mData.get()), qint64(mLength));
    device.write(&kSceneDataSentinel, 1);
}

bool cSceneData::Read(QIODevice& device)
{
    char version = 0;
    if (device.read(&version, 1) != 1) {
        DebugErrTrace(TRACE_HERE, "Scene data missing");
        mLength = 0;
        return false;
    }
    if (UBYTE(version) != kSceneDataVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Scene Data Version: %d", int(UBYTE(version)));
        mLength = 0;
        return false;
    }
    UBYTE lengthBytes[4] = {};
    const qint64 lengthRead = device.read(reinterpret_cast<char*>(lengthBytes), sizeof(lengthBytes));
    if (lengthRead != qint64(sizeof(lengthBytes))) {
        DebugErrTrace(TRACE_HERE, "Truncated Scene Required %d Actual %d", 4, int(lengthRead < 0 ? 0 : lengthRead));
        mLength = 0;
        return false;
    }
    const ULONG length = (ULONG(lengthBytes[0]) << 24) | (ULONG(lengthBytes[1]) << 16) |
                         (ULONG(lengthBytes[2]) << 8) | ULONG(lengthBytes[3]);
    if (length > kBufferSize) {
        DebugErrTrace(TRACE_HERE, "Scene data length %u beyond the buffer of %u bytes", unsigned(length),
                      unsigned(kBufferSize));
        mLength = 0;
        return false;
    }
    // Straight into the buffer: whatever fails below sets the length to 0, so no half-read
    // record is ever seen.
    const qint64 read = length != 0 ? device.read(reinterpret_cast<char*>(mData.get()), qint64(length)) : 0;
    const ULONG got = read < 0 ? 0 : ULONG(read);
    if (got != length)
        DebugErrTrace(TRACE_HERE, "Truncated Scene Required %u Actual %u", unsigned(length), unsigned(got));
    char sentinel = 0;
    const bool sentinelRead = got == length && device.read(&sentinel, 1) == 1;
    if (!sentinelRead || sentinel != kSceneDataSentinel) {
        DebugErrTrace(TRACE_HERE, "Invalid Scene SentinelData: %d, Bytes: %u", sentinelRead ? int(UBYTE(sentinel)) : -1,
                      unsigned(length));
        mLength = 0;
        return false;
    }
    mLength = length;
    return true;
}

bool cSceneData::operator==(const cSceneData& other) const
{
    return mLength == other.mLength && std::memcmp(mData.get(), other.mData.get(), mLength) == 0;
}

QIODevice& operator<<(QIODevice& device, const cSceneData& data)
{
    data.Write(device);
    return device;
}

QIODevice& operator>>(QIODevice& device, cSceneData& data)
{
    data.Read(device);
    return device;
}
