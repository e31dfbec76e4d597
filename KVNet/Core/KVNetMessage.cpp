#include "KVNet/Core/KVNetMessage.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstring>

cKVNetMessage::cKVNetMessage()
    : mLength(0)
    , mBufferSize(0)
    , mDataBuffer(nullptr)
    , mConnectionId(0xFFFF)
    , mDestination(0xFFFF)
    , mSource(0)
    , mMethod(0)
{
}

cKVNetMessage::cKVNetMessage(UWORD length)
    : cKVNetMessage()
{
    if (length != 0) {
        mDataBuffer = new UBYTE[length];
        mBufferSize = length;
        mLength = length;
    }
}

cKVNetMessage::cKVNetMessage(const cKVNetMessage& other)
    : mLength(other.mLength)
    , mBufferSize(other.mLength)
    , mDataBuffer(nullptr)
    , mConnectionId(other.mConnectionId)
    , mDestination(other.mDestination)
    , mSource(other.mSource)
    , mMethod(other.mMethod)
{
    if (mLength != 0) {
        mDataBuffer = new UBYTE[mLength];
        std::memcpy(mDataBuffer, other.mDataBuffer, mLength);
    }
}

cKVNetMessage& cKVNetMessage::operator=(const cKVNetMessage& other)
{
    if (this == &other)
        return *this;
    mConnectionId = other.mConnectionId;
    mDestination = other.mDestination;
    mSource = other.mSource;
    mMethod = other.mMethod;
    if (mBufferSize < other.mLength)
        ReplaceBuffer(other.mLength);
    mLength = other.mLength;
    if (mLength != 0)
        std::memcpy(mDataBuffer, other.mDataBuffer, mLength);
    return *this;
}

cKVNetMessage::~cKVNetMessage()
{
    delete[] mDataBuffer;
}

void cKVNetMessage::ReplaceBuffer(UWORD size)
{
    delete[] mDataBuffer;
    mDataBuffer = size != 0 ? new UBYTE[size] : nullptr;
    mBufferSize = size;
}

void cKVNetMessage::SetLength(UWORD length)
{
    if (mBufferSize < length)
        ReplaceBuffer(length);
    mLength = length;
}

bool cKVNetMessage::CheckAccess(int offset, int width, bool write) const
{
    if (IsInPayload(offset, width))
        return true;
    DebugErrTrace(TRACE_HERE, "Message payload %s outside the payload: offset %d, width %d, length %d, method 0x%X",
                  write ? "write" : "read", offset, width, int(mLength), unsigned(mMethod));
    return false;
}

void cKVNetMessage::SetDataBufferUBYTE(UBYTE value, int offset)
{
    if (CheckAccess(offset, 1, true))
        mDataBuffer[offset] = value;
}

void cKVNetMessage::SetDataBufferSBYTE(SBYTE value, int offset)
{
    SetDataBufferUBYTE(UBYTE(value), offset);
}

void cKVNetMessage::SetDataBufferUWORD(UWORD value, int offset)
{
    if (!CheckAccess(offset, 2, true))
        return;
    mDataBuffer[offset] = UBYTE(value >> 8);
    mDataBuffer[offset + 1] = UBYTE(value);
}

void cKVNetMessage::SetDataBufferSWORD(SWORD value, int offset)
{
    SetDataBufferUWORD(UWORD(value), offset);
}

void cKVNetMessage::SetDataBufferULONG(ULONG value, int offset)
{
    if (!CheckAccess(offset, 4, true))
        return;
    mDataBuffer[offset] = UBYTE(value >> 24);
    mDataBuffer[offset + 1] = UBYTE(value >> 16);
    mDataBuffer[offset + 2] = UBYTE(value >> 8);
    mDataBuffer[offset + 3] = UBYTE(value);
}

void cKVNetMessage::SetDataBufferSLONG(SLONG value, int offset)
{
    SetDataBufferULONG(ULONG(value), offset);
}

void cKVNetMessage::SetDataBufferString(const char* text, int offset)
{
    if (text == nullptr)
        text = "";
    const size_t size = std::strlen(text) + 1;
    if (size > 0xFFFF || !CheckAccess(offset, int(size), true))
        return;
    std::memcpy(mDataBuffer + offset, text, size);
}

void cKVNetMessage::SetDataBufferBytes(const UBYTE* bytes, int count, int offset)
{
    if (count == 0 || !CheckAccess(offset, count, true))
        return;
    std::memcpy(mDataBuffer + offset, bytes, size_t(count));
}

UBYTE cKVNetMessage::GetDataBufferUBYTE(int offset) const
{
    return CheckAccess(offset, 1, false) ? mDataBuffer[offset] : 0;
}

SBYTE cKVNetMessage::GetDataBufferSBYTE(int offset) const
{
    return SBYTE(GetDataBufferUBYTE(offset));
}

UWORD cKVNetMessage::GetDataBufferUWORD(int offset) const
{
    if (!CheckAccess(offset, 2, false))
        return 0;
    return UWORD((mDataBuffer[offset] << 8) | mDataBuffer[offset + 1]);
}

SWORD cKVNetMessage::GetDataBufferSWORD(int offset) const
{
    return SWORD(GetDataBufferUWORD(offset));
}

ULONG cKVNetMessage::GetDataBufferULONG(int offset) const
{
    if (!CheckAccess(offset, 4, false))
        return 0;
    return (ULONG(mDataBuffer[offset]) << 24) | (ULONG(mDataBuffer[offset + 1]) << 16)
         | (ULONG(mDataBuffer[offset + 2]) << 8) | ULONG(mDataBuffer[offset + 3]);
}

SLONG cKVNetMessage::GetDataBufferSLONG(int offset) const
{
    return SLONG(GetDataBufferULONG(offset));
}

const char* cKVNetMessage::GetDataBufferString(int offset) const
{
    if (!CheckAccess(offset, 1, false))
        return "";
    const void* end = std::memchr(mDataBuffer + offset, 0, size_t(mLength - offset));
    if (end == nullptr) {
        DebugErrTrace(TRACE_HERE, "Message string at offset %d is not terminated inside the payload of length %d",
                      offset, int(mLength));
        return "";
    }
    return reinterpret_cast<const char*>(mDataBuffer + offset);
}

bool cKVNetMessage::GetDataBufferBytes(UBYTE* bytes, int count, int offset) const
{
    if (count == 0)
        return IsInPayload(offset, 0);
    if (!CheckAccess(offset, count, false))
        return false;
    std::memcpy(bytes, mDataBuffer + offset, size_t(count));
    return true;
}
