#include "fuzz/QRVCommon/SystemServices/SystemServicesMessageFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/Surface/UserIdentification/UserIdentification.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// A handle no object has: answers to the sender go nowhere.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerInput = 20000;

} // namespace

struct cSystemServicesFuzzUnit::sParts
{
    cEventLogServer mServer{cEventLogServer::kObjectName, QDir::tempPath() + "/SystemServicesFuzzLogs.tar.gz"};
    cUserIdentification mUsers{"Surface User Identification", ""};
};

cSystemServicesFuzzUnit::cSystemServicesFuzzUnit()
    : mParts(std::make_unique<sParts>())
{
    mParts->mUsers.Init();
}

cSystemServicesFuzzUnit::~cSystemServicesFuzzUnit() = default;

UWORD cSystemServicesFuzzUnit::GetCurrentUser() const
{
    return mParts->mUsers.GetCurrentUser();
}

bool RunSystemServicesFuzzInput(cSystemServicesFuzzUnit& unit, const UBYTE* data, size_t size)
{
    cSystemServicesFuzzUnit::sParts& parts = unit.Parts();
    size_t at = 0;
    while (at + 3 <= size) {
        cNetObject& target = (data[at] & 1) != 0 ? static_cast<cNetObject&>(parts.mServer) : parts.mUsers;
        const UBYTE methodByte = data[at + 1];
        const size_t length = std::min<size_t>(data[at + 2], size - (at + 3));
        cKVNetMessage message{UWORD(length)};
        if (length > 0)
            message.SetDataBufferBytes(data + at + 3, int(length), 0);
        message.mConnectionId = 0;
        message.mDestination = target.GetHandle();
        message.mSource = kSenderHandle;
        message.mMethod = methodByte < 0xF0 ? UWORD(PARAMETER_BASE + methodByte) : UWORD(methodByte - 0xF0);
        SyscallSendMessage(message);
        DeliverQueuedUntilSettled(kMessagesPerInput);
        QCoreApplication::processEvents();
        at += 3 + length;
    }
    const UWORD user = parts.mUsers.GetCurrentUser();
    const bool validUser = user == cUserIdentification::kNoUser || user < cUserIdentification::kNumberOfUsers;
    const bool loginAfterProfiles = user == cUserIdentification::kNoUser || parts.mUsers.IsInitialInquiryComplete();
    return validUser && loginAfterProfiles;
}
