#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"

#include <cstddef>

// The wire form of our small ACN layer, one datagram per UDP packet, every number big-endian:
//
//   offset size
//    0      2   magic 0x4F 0x41
//    2      1   version, 1
//    3      1   vector (eAcnVector)
//    4     16   the sender's component id
//   20      2   body length: exactly the bytes that follow
//   22          body
//
// Bodies by vector:
//   Advertise                       16 bytes: the sender's device class id
//   Join, JoinAccepted, JoinRefused, MembershipExpired, Leave, Heartbeat
//                                   2 bytes: the session number
//   Dmp                             2 bytes: the session number, then DMP commands to the end:
//       0  1  command (dmp_command_type)
//       1  2  length of the properties that follow in this command
//       3     properties: a 4-byte address, and for SetProperty, GetPropertyReply and Event the
//             value. The receiver's size function gives a value's length by its address: a fixed
//             length, kVariableSize for a value led by a 2-byte length that counts itself and the
//             value, or 0 for an unknown address, which ends that command (the next is read).
//
// A datagram whose header is short or wrong, or whose body length differs from what follows,
// is dropped whole; a command whose length passes the body's end ends the datagram; a command
// of an unknown type is skipped; a value that passes its command's end ends that command.
enum class eAcnVector : UBYTE {
    Advertise = 1,
    Join = 2,
    JoinAccepted = 3,
    JoinRefused = 4,
    MembershipExpired = 5,
    Leave = 6,
    Dmp = 7,
    Heartbeat = 8,
};

// The DMP message types of ANSI E1.17 the layer reads and writes.
enum dmp_command_type : UBYTE {
    DmpGetProperty = 1,
    DmpSetProperty = 2,
    DmpGetPropertyReply = 3,
    DmpEvent = 4,
    DmpSubscribe = 7,
    DmpGetPropertyFail = 9,
    DmpSubscribeAccept = 12,
    DmpSubscribeReject = 13,
};

constexpr UWORD kAcnVariableSize = 0xFFFF;
constexpr std::size_t kAcnHeaderLength = 22;
constexpr std::size_t kAcnMaximumDatagram = 1400;

inline bool DmpCommandCarriesValues(UBYTE command)
{
    return command == DmpSetProperty || command == DmpGetPropertyReply || command == DmpEvent;
}

inline bool IsKnownDmpCommand(UBYTE command)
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

// What a parsed datagram is handed to.
class cAcnDatagramHandler
{
public:
    virtual ~cAcnDatagramHandler() = default;
    virtual void OnAdvertise(const CCid& sender, const CCid& deviceClass) = 0;
    virtual void OnSessionMessage(const CCid& sender, eAcnVector vector, UWORD session) = 0;
    // One property of a DMP command; value is null and size 0 for commands without values.
    virtual void OnDmpProperty(const CCid& sender, UWORD session, UBYTE command, ULONG address, const UBYTE* value,
                               UWORD size) = 0;
    // The length of the value at the address: a fixed size, kAcnVariableSize, or 0 (unknown).
    virtual UWORD GetDataSize(ULONG address) = 0;
};

// Parses one datagram; false (with a trace) when any of it was dropped. AcnDatagramParser.h has
// the same for a handler known at compile time.
bool ParseAcnDatagram(const UBYTE* bytes, std::size_t length, cAcnDatagramHandler& handler);

// Builds one datagram in a fixed buffer. Every Add refuses (and marks the datagram bad) what
// does not fit.
class cAcnDatagramWriter
{
public:
    cAcnDatagramWriter(eAcnVector vector, const CCid& sender);

    void AddCid(const CCid& id);
    void AddUWORD(UWORD value);
    void BeginCommand(UBYTE command);
    void AddAddress(ULONG address);
    // A value of fixed size, or with variable true, led by its 2-byte length.
    void AddValue(const UBYTE* value, UWORD size, bool variable);
    void EndCommand();

    // The bytes written so far, header included.
    std::size_t Length() const { return mLength; }
    // The finished datagram; null with length 0 when something did not fit.
    const UBYTE* Finish(std::size_t& length);

private:
    bool Reserve(std::size_t bytes);
    void PutUWORD(std::size_t offset, UWORD value);

    UBYTE mBuffer[kAcnMaximumDatagram];
    std::size_t mLength = 0;
    std::size_t mCommandStart = 0;
    bool mInCommand = false;
    bool mBad = false;
};
