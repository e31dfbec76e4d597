#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstring>

namespace {

constexpr UBYTE kMagic0 = 0x4F;
constexpr UBYTE kMagic1 = 0x41;
constexpr UBYTE kVersion = 1;
constexpr std::size_t kCommandHeaderLength = 3;
constexpr std::size_t kAddressLength = 4;

UWORD ReadUWORD(const UBYTE* bytes)
{
    return UWORD((bytes[0] << 8) | bytes[1]);
}

ULONG ReadULONG(const UBYTE* bytes)
{
    return (ULONG(bytes[0]) << 24) | (ULONG(bytes[1]) << 16) | (ULONG(bytes[2]) << 8) | ULONG(bytes[3]);
}

CCid ReadCid(const UBYTE* bytes)
{
    CCid id;
    std::memcpy(id.Bytes().data(), bytes, CCid::kSize);
    return id;
}

// The properties of one command; false when a value passed the command's end.
bool ParseProperties(const CCid& sender, UWORD session, UBYTE command, const UBYTE* bytes, std::size_t length,
                     cAcnDatagramHandler& handler)
{
    const bool values = DmpCommandCarriesValues(command);
    std::size_t offset = 0;
    while (offset < length) {
        if (length - offset < kAddressLength) {
            DebugErrTrace(TRACE_HERE, "DMP property address cut short");
            return false;
        }
        const ULONG address = ReadULONG(bytes + offset);
        offset += kAddressLength;
        if (!values) {
            handler.OnDmpProperty(sender, session, command, address, nullptr, 0);
            continue;
        }
        UWORD size = handler.GetDataSize(address);
        if (size == 0) {
            DebugTrace(TRACE_HERE, "DMP property 0x%X of unknown size ends its command", unsigned(address));
            return true;
        }
        if (size == kAcnVariableSize) {
            if (length - offset < 2 || ReadUWORD(bytes + offset) < 2) {
                DebugErrTrace(TRACE_HERE, "DMP property 0x%X has a bad length", unsigned(address));
                return false;
            }
            size = UWORD(ReadUWORD(bytes + offset) - 2);
            offset += 2;
        }
        if (length - offset < size) {
            DebugErrTrace(TRACE_HERE, "DMP property 0x%X passes its command's end", unsigned(address));
            return false;
        }
        handler.OnDmpProperty(sender, session, command, address, bytes + offset, size);
        offset += size;
    }
    return true;
}

bool ParseDmp(const CCid& sender, const UBYTE* body, std::size_t length, cAcnDatagramHandler& handler)
{
    if (length < 2) {
        DebugErrTrace(TRACE_HERE, "DMP datagram without a session");
        return false;
    }
    const UWORD session = ReadUWORD(body);
    bool whole = true;
    std::size_t offset = 2;
    while (offset < length) {
        if (length - offset < kCommandHeaderLength) {
            DebugErrTrace(TRACE_HERE, "DMP command header cut short");
            return false;
        }
        const UBYTE command = body[offset];
        const std::size_t commandLength = ReadUWORD(body + offset + 1);
        offset += kCommandHeaderLength;
        if (commandLength > length - offset) {
            DebugErrTrace(TRACE_HERE, "DMP command of %d bytes passes the datagram's end", int(commandLength));
            return false;
        }
        if (!IsKnownDmpCommand(command)) {
            DebugErrTrace(TRACE_HERE, "Unknown DMP command %d dropped", int(command));
            whole = false;
        } else if (!ParseProperties(sender, session, command, body + offset, commandLength, handler)) {
            whole = false;
        }
        offset += commandLength;
    }
    return whole;
}

} // namespace

bool DmpCommandCarriesValues(UBYTE command)
{
    return command == DmpSetProperty || command == DmpGetPropertyReply || command == DmpEvent;
}

bool IsKnownDmpCommand(UBYTE command)
{
    switch (command) {
    case DmpGetProperty:
    case DmpSetProperty:
    case DmpGetPropertyReply:
    case DmpEvent:
    case DmpSubscribe:
    case DmpGetPropertyFail:
    case DmpSubscribeAccept:
    case DmpSubscribeReject: return true;
    default: return false;
    }
}

bool ParseAcnDatagram(const UBYTE* bytes, std::size_t length, cAcnDatagramHandler& handler)
{
    if (bytes == nullptr || length < kAcnHeaderLength || bytes[0] != kMagic0 || bytes[1] != kMagic1 ||
        bytes[2] != kVersion) {
        DebugErrTrace(TRACE_HERE, "ACN datagram of %d bytes has no valid header", int(length));
        return false;
    }
    const std::size_t bodyLength = ReadUWORD(bytes + 20);
    if (bodyLength != length - kAcnHeaderLength) {
        DebugErrTrace(TRACE_HERE, "ACN datagram body of %d bytes announced, %d present", int(bodyLength),
                      int(length - kAcnHeaderLength));
        return false;
    }
    const CCid sender = ReadCid(bytes + 4);
    const UBYTE* body = bytes + kAcnHeaderLength;
    const auto vector = eAcnVector(bytes[3]);
    switch (vector) {
    case eAcnVector::Advertise:
        if (bodyLength != CCid::kSize)
            break;
        handler.OnAdvertise(sender, ReadCid(body));
        return true;
    case eAcnVector::Join:
    case eAcnVector::JoinAccepted:
    case eAcnVector::JoinRefused:
    case eAcnVector::MembershipExpired:
    case eAcnVector::Leave:
        if (bodyLength != 2)
            break;
        handler.OnSessionMessage(sender, vector, ReadUWORD(body));
        return true;
    case eAcnVector::Dmp: return ParseDmp(sender, body, bodyLength, handler);
    }
    DebugErrTrace(TRACE_HERE, "ACN datagram of vector %d with a %d-byte body dropped", int(bytes[3]), int(bodyLength));
    return false;
}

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
