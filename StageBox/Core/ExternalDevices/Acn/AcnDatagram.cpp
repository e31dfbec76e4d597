#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagramParser.h"

#include <cstring>

bool ParseAcnDatagram(const UBYTE* bytes, std::size_t length, cAcnDatagramHandler& handler)
{
    return ParseAcnDatagramWith(bytes, length, handler);
}

using namespace AcnParsing;

cAcnDatagramWriter::cAcnDatagramWriter(eAcnVector vector, const CCid& sender)
{
    mBuffer[0] = kMagic0;
    mBuffer[1] = kMagic1;
    mBuffer[2] = kVersion;
    mBuffer[3] = UBYTE(vector);
    std::memcpy(mBuffer + 4, sender.Bytes().data(), CCid::kSize);
    mLength = kAcnHeaderLength;
}

bool cAcnDatagramWriter::Reserve(std::size_t bytes)
{
    if (mBad || bytes > sizeof(mBuffer) - mLength) {
        mBad = true;
        return false;
    }
    return true;
}

void cAcnDatagramWriter::PutUWORD(std::size_t offset, UWORD value)
{
    mBuffer[offset] = UBYTE(value >> 8);
    mBuffer[offset + 1] = UBYTE(value);
}

void cAcnDatagramWriter::AddCid(const CCid& id)
{
    if (!Reserve(CCid::kSize))
        return;
    std::memcpy(mBuffer + mLength, id.Bytes().data(), CCid::kSize);
    mLength += CCid::kSize;
}

void cAcnDatagramWriter::AddUWORD(UWORD value)
{
    if (!Reserve(2))
        return;
    PutUWORD(mLength, value);
    mLength += 2;
}

void cAcnDatagramWriter::BeginCommand(UBYTE command)
{
    if (mInCommand)
        EndCommand();
    if (!Reserve(kCommandHeaderLength))
        return;
    mCommandStart = mLength;
    mBuffer[mLength] = command;
    mLength += kCommandHeaderLength;
    mInCommand = true;
}

void cAcnDatagramWriter::AddAddress(ULONG address)
{
    if (!Reserve(kAddressLength))
        return;
    for (int i = 0; i < 4; ++i)
        mBuffer[mLength + std::size_t(i)] = UBYTE(address >> (24 - 8 * i));
    mLength += kAddressLength;
}

void cAcnDatagramWriter::AddValue(const UBYTE* value, UWORD size, bool variable)
{
    if (variable) {
        if (size > 0xFFFF - 2) {
            mBad = true;
            return;
        }
        AddUWORD(UWORD(size + 2));
    }
    if (!Reserve(size))
        return;
    if (size > 0)
        std::memcpy(mBuffer + mLength, value, size);
    mLength += size;
}

void cAcnDatagramWriter::EndCommand()
{
    if (!mInCommand || mBad)
        return;
    PutUWORD(mCommandStart + 1, UWORD(mLength - mCommandStart - kCommandHeaderLength));
    mInCommand = false;
}

const UBYTE* cAcnDatagramWriter::Finish(std::size_t& length)
{
    if (mInCommand)
        EndCommand();
    if (mBad) {
        DebugErrTrace(TRACE_HERE, "ACN datagram too large for one packet");
        length = 0;
        return nullptr;
    }
    PutUWORD(20, UWORD(mLength - kAcnHeaderLength));
    length = mLength;
    return mBuffer;
}
