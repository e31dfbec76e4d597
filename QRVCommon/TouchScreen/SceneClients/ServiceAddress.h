#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QString>

#include <atomic>

class cKVNetMessage;

// Where a client's service was found: the lookup's answer arrives on the syscall thread, the
// requests read it on either thread. By default a failed lookup asks for another on the next tick
// and is traced once until the service is found again; a client that looks once stays without
// its service after a failed lookup. The handle and connection id are the client's own fields,
// which this keeps.
class cServiceAddress
{
public:
    enum eLookup { LOOK_AGAIN_AFTER_FAILURE, LOOK_ONCE };

    // The service's path: the unit's host name followed by the service's object name. The two
    // fields must outlive the address; it sets both to 0xFFFF.
    cServiceAddress(const QString& hostName, const char* serviceName, std::atomic<UWORD>& handle,
                    std::atomic<UWORD>& connectionId, eLookup lookup = LOOK_AGAIN_AFTER_FAILURE);

    const char* Path() const { return mPath.constData(); }
    bool IsFound() const { return mHandle.load() != INVALID_HANDLE; }
    // A client that looks once has been told its service is not there: it never will be.
    bool IsLost() const { return mLost.load(); }

    // Takes the lookup's answer; true when the service was found after a failed lookup, whose
    // links the system builder gave up and the client makes again.
    bool Found(UWORD connectionId, UWORD handle);
    // Whether a failed lookup is waiting to be started again; clears the request.
    bool TakeSeekAgain() { return mSeekAgain.exchange(false); }

    // Addresses the message to the service from the source handle; false while the service is
    // not found, when nothing may be sent.
    bool Address(cKVNetMessage& message, UWORD source) const;

private:
    QByteArray mPath;
    std::atomic<UWORD>& mHandle;
    std::atomic<UWORD>& mConnectionId;
    const eLookup mLookup;
    std::atomic<bool> mSeekAgain{false};
    std::atomic<bool> mLost{false};
    bool mLookupFailed = false;
};
