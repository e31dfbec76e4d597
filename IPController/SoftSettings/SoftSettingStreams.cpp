#include "IPController/SoftSettings/SoftSettingStreams.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstring>

cSettingMessageReader::cSettingMessageReader(const cKVNetMessage& message, UWORD& offset)
    : mMessage(message)
    , mOffset(offset)
{
}

bool cSettingMessageReader::Take(int count)
{
    if (mShort || !mMessage.IsInPayload(mOffset, count)) {
        mShort = true;
        return false;
    }
    return true;
}

UBYTE cSettingMessageReader::Byte()
{
    if (!Take(1))
        return 0;
    const UBYTE value = mMessage.GetDataBufferUBYTE(mOffset);
    mOffset = UWORD(mOffset + 1);
    return value;
}

UWORD cSettingMessageReader::Word()
{
    if (!Take(2))
        return 0;
    const UWORD value = mMessage.GetDataBufferUWORD(mOffset);
    mOffset = UWORD(mOffset + 2);
    return value;
}

bool cSettingMessageReader::Flag()
{
    if (!Take(1))
        return false;
    return UBYTEToBool(Byte());
}

bool cSettingMessageReader::Bytes(UBYTE* bytes, int count)
{
    if (!Take(count))
        return false;
    mMessage.GetDataBufferBytes(bytes, count, mOffset);
    mOffset = UWORD(mOffset + count);
    return true;
}

bool cSettingMessageReader::Complete()
{
    if (mShort && !mReported) {
        mReported = true;
        DebugErrTrace(TRACE_HERE, "Soft setting ends outside its message of %d bytes", int(mMessage.GetLength()));
    }
    return !mShort;
}

cSettingMessageWriter::cSettingMessageWriter(cKVNetMessage& message, UWORD& offset)
    : mMessage(message)
    , mOffset(offset)
{
}

bool cSettingMessageWriter::Take(int count)
{
    if (!mMessage.IsInPayload(mOffset, count)) {
        DebugErrTrace(TRACE_HERE, "Soft setting does not fit its message of %d bytes", int(mMessage.GetLength()));
        return false;
    }
    return true;
}

void cSettingMessageWriter::Byte(UBYTE value)
{
    if (Take(1))
        mMessage.SetDataBufferUBYTE(value, mOffset);
    mOffset = UWORD(mOffset + 1);
}

void cSettingMessageWriter::Word(UWORD value)
{
    if (Take(2))
        mMessage.SetDataBufferUWORD(value, mOffset);
    mOffset = UWORD(mOffset + 2);
}

void cSettingMessageWriter::Bytes(const UBYTE* bytes, int count)
{
    if (count > 0 && Take(count))
        mMessage.SetDataBufferBytes(bytes, count, mOffset);
    mOffset = UWORD(mOffset + count);
}

cSettingImageReader::cSettingImageReader(const UBYTE* image, UWORD& offset, size_t length)
    : mImage(image)
    , mOffset(offset)
    , mLength(length)
{
}

bool cSettingImageReader::Take(int count)
{
    if (mShort || mImage == nullptr || size_t(mOffset) + size_t(count) > mLength) {
        mShort = true;
        return false;
    }
    return true;
}

UBYTE cSettingImageReader::Byte()
{
    if (!Take(1))
        return 0;
    return mImage[mOffset++];
}

UWORD cSettingImageReader::Word()
{
    if (!Take(2))
        return 0;
    UWORD value;
    std::memcpy(&value, mImage + mOffset, sizeof(value));
    mOffset = UWORD(mOffset + 2);
    return value;
}

bool cSettingImageReader::Flag()
{
    if (!Take(1))
        return false;
    return UBYTEToBool(Byte());
}

bool cSettingImageReader::Bytes(UBYTE* bytes, int count)
{
    if (!Take(count))
        return false;
    std::memcpy(bytes, mImage + mOffset, size_t(count));
    mOffset = UWORD(mOffset + count);
    return true;
}

bool cSettingImageReader::Complete()
{
    if (mShort && !mReported) {
        mReported = true;
        DebugErrTrace(TRACE_HERE, "Soft setting ends outside its slot of %d bytes", int(mLength));
    }
    return !mShort;
}

cSettingImageWriter::cSettingImageWriter(UBYTE* image, UWORD& offset, size_t length)
    : mImage(image)
    , mOffset(offset)
    , mLength(length)
{
}

bool cSettingImageWriter::Take(int count)
{
    if (mImage == nullptr || size_t(mOffset) + size_t(count) > mLength) {
        if (!mReported) {
            mReported = true;
            DebugErrTrace(TRACE_HERE, "Soft setting does not fit its slot of %d bytes", int(mLength));
        }
        return false;
    }
    return true;
}

void cSettingImageWriter::Byte(UBYTE value)
{
    if (Take(1))
        mImage[mOffset] = value;
    mOffset = UWORD(mOffset + 1);
}

void cSettingImageWriter::Word(UWORD value)
{
    if (Take(2))
        std::memcpy(mImage + mOffset, &value, sizeof(value));
    mOffset = UWORD(mOffset + 2);
}

void cSettingImageWriter::Bytes(const UBYTE* bytes, int count)
{
    if (count > 0 && Take(count))
        std::memcpy(mImage + mOffset, bytes, size_t(count));
    mOffset = UWORD(mOffset + count);
}
