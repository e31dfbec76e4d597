#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"

#include <cstring>

// The datagram parser for any handler type: a handler class marked final is called without
// virtual dispatch, which matters on the receive path where meters arrive continuously. The
// wire form is in AcnDatagram.h.
namespace AcnParsing {

constexpr UBYTE kMagic0 = 0x4F;
constexpr UBYTE kMagic1 = 0x41;
constexpr UBYTE kVersion = 1;
constexpr std::size_t kCommandHeaderLength = 3;
constexpr std::size_t kAddressLength = 4;

inline UWORD ReadUWORD(const UBYTE* bytes)
{
    return UWORD((bytes[0] << 8) | bytes[1]);
}

inline ULONG ReadULONG(const UBYTE* bytes)
{
    return (ULONG(bytes[0]) << 24) | (ULONG(bytes[1]) << 16) | (ULONG(bytes[2]) << 8) | ULONG(bytes[3]);
}

inline CCid ReadCid(const UBYTE* bytes)
{
    CCid id;
    std::memcpy(id.Bytes().data(), bytes, CCid::kSize);
    return id;
}

// The properties of one command; false when a value passed the command's end.
template <typename Handler>
bool ParseProperties(const CCid& sender, UWORD session, UBYTE command, const UBYTE* bytes, std::size_t length,
                     Handler& handler)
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

template <typename Handler>
bool ParseDmp(const CCid& sender, const UBYTE* body, std::size_t length, Handler& handler)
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

} // namespace AcnParsing

template <typename Handler>
bool ParseAcnDatagramWith(const UBYTE* bytes, std::size_t length, Handler& handler)
{
    using namespace AcnParsing;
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
    case eAcnVector::Heartbeat:
        if (bodyLength != 2)
            break;
        handler.OnSessionMessage(sender, vector, ReadUWORD(body));
        return true;
    case eAcnVector::Dmp: return ParseDmp(sender, body, bodyLength, handler);
    }
    DebugErrTrace(TRACE_HERE, "ACN datagram of vector %d with a %d-byte body dropped", int(bytes[3]), int(bodyLength));
    return false;
}
