#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QString>

#include <atomic>

class cKVNetMessage;

// Where a client's service was found: the lookup's answer arrives on the syscall thread, the
// requests read it on either thread. A failed lookup asks for another on the next tick and is
// traced once until the service is found again. The handle and connection id are the client's
// own fields, which this keeps.
class cServiceAddress
{
public:
    // The service's path: the unit's host name followed by the service's object name. The two
    // fields must outlive the address; it sets both to 0xFFFF.
    cServiceAddress(const QString& hostName, const char* serviceName, std::atomic<UWORD>& handle,
                    std::atomic<UWORD>& connectionId);

    const char* Path() const { return mPath.constData(); }
    bool IsFound() const { return mHandle.load() != INVALID_HANDLE; }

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
    std::atomic<bool> mSeekAgain{false};
    bool mLookupFailed = false;
};
