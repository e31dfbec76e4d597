#include "QRVCommon/TouchScreen/UIManagers/VeloxOptionCard.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <cstdio>

namespace {
constexpr UWORD kStatusTxFormat = PARAMETER_BASE + 4;
} // namespace

cVeloxOptionCard::cVeloxOptionCard(eOptionCardType type, UBYTE port, const char* name, QObject* parent)
    : QObject(parent)
    , cOptionCard(type, name, 1)
    , mPort(port)
{
    CreateStaticAssignments();
}

cVeloxOptionCard::~cVeloxOptionCard()
{
    Unregister();
}

void cVeloxOptionCard::CreateStaticAssignments()
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%sPort B Velox Status - Port %d", UnitPrefixForIOPort(mPort), int(mPort) + 1);
    // The format is the card's status object's, changed there by any screen's control.
    FollowLinkedSources(kTxFormat);
    CreateAssignmentsUtility(path, kStatusTxFormat, GetName(), kTxFormat, true, 0, 1);
}

void cVeloxOptionCard::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod != kTxFormat) {
        cOptionCard::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const auto format = eVeloxTxFormat(message.GetDataBufferUBYTE(0));
    if (format == mTxFormat)
        return;
    mTxFormat = format;
    Q_EMIT VeloxTxFormatChanged(mTxFormat);
    InformOtherObjects(message);
}

void cVeloxOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kTxFormat) {
        cOptionCard::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(mTxFormat), 0);
    SyscallSendMessage(mMessage);
}

#include "moc_VeloxOptionCard.cpp"
