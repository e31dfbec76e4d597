#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVCommon/TouchScreen/UIManagers/VelaOptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/VeloxOptionCard.h"

#include <QMetaType>

#include <cstdio>

namespace {

constexpr const char* kManagerName = "UI Option Card Manager";
constexpr const char* kRackCardDiscovery = "Stagebox Option Card Discovery";
constexpr const char* kSurfaceCardDiscovery = "Surface Option Card Discovery";
constexpr UWORD kDiscoveryCards = PARAMETER_BASE + 0;
constexpr UBYTE kVeloxCardID = 17;
constexpr UBYTE kLumvelCardID = 25;
constexpr UBYTE kVelaCardID = 3;

// By card id; ids past the table are no card.
constexpr eOptionCardType kTypeByCardID[] = {
    OPTION_CARD_NONE,      OPTION_CARD_NONE,      OPTION_CARD_ETHERSOUND, OPTION_CARD_VELA,
    OPTION_CARD_MADI,      OPTION_CARD_NONE,      OPTION_CARD_DAZ,        OPTION_CARD_NONE,
    OPTION_CARD_ETHERSOUND, OPTION_CARD_NONE,     OPTION_CARD_NONE,       OPTION_CARD_DANTE,
    OPTION_CARD_NONE,      OPTION_CARD_NONE,      OPTION_CARD_WAVES,      OPTION_CARD_WAVES,
    OPTION_CARD_NONE,      OPTION_CARD_VELOX,     OPTION_CARD_WAVES_V3,   OPTION_CARD_NONE,
    OPTION_CARD_NONE,      OPTION_CARD_NONE,      OPTION_CARD_NONE,       OPTION_CARD_NONE,
    OPTION_CARD_NONE,      OPTION_CARD_LUMVEL,    OPTION_CARD_MADI_HX,    OPTION_CARD_LINX_LINK,
    OPTION_CARD_AES_0_IN_5_OUT, OPTION_CARD_AES_1_IN_4_OUT, OPTION_CARD_AES_2_IN_3_OUT, OPTION_CARD_AES_3_IN_2_OUT,
};
constexpr size_t kNumberOfCardIDs = sizeof(kTypeByCardID) / sizeof(kTypeByCardID[0]);

} // namespace

cUIOptionCardManager::cUIOptionCardManager(QObject* parent)
    : QObject(parent)
    , cNetObject(kManagerName, 1, false, false)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    // Reports and link changes arrive on the syscall thread; cards are made on this one.
    connect(this, &cUIOptionCardManager::PrivateReportOptionCardIDReceived, this,
            &cUIOptionCardManager::OptionCardIDReceived, Qt::QueuedConnection);
    connect(this, &cUIOptionCardManager::NotifyVeloxOptionCardTxFormatChanged, this,
            &cUIOptionCardManager::VeloxOptionCardTxFormatChanged, Qt::QueuedConnection);
    // The cards are those the units' card discoveries found: a peer's report would make cards.
    FollowLinkedSources(kCardReport);
    CreateAssignments();
}

cUIOptionCardManager::~cUIOptionCardManager()
{
    cMessagesPollLocker locker;
    Unregister();
    for (auto& card : mCards)
        card.reset();
}

void cUIOptionCardManager::CreateAssignments()
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", StageBoxUnitPrefix(), kRackCardDiscovery);
    CreateAssignmentsUtility(path, kDiscoveryCards, GetName(), kCardReport, false, 0, 1);
    std::snprintf(path, sizeof(path), "%s%s", SurfaceUnitPrefix(), kSurfaceCardDiscovery);
    CreateAssignmentsUtility(path, kDiscoveryCards, GetName(), kCardReport, false, 0, 1);
}

eOptionCardType cUIOptionCardManager::GetOptionCardTypeFromID(UBYTE cardID)
{
    return cardID < kNumberOfCardIDs ? kTypeByCardID[cardID] : OPTION_CARD_NONE;
}

void cUIOptionCardManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod != kCardReport) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - card report without its count", GetName());
        return;
    }
    const int entries = message.GetDataBufferUBYTE(0);
    if (message.GetLength() < 1 + 2 * entries) {
        DebugErrTrace(TRACE_HERE, "%s - card report of %d entries is %d bytes long", GetName(), entries,
                      int(message.GetLength()));
        return;
    }
    for (int entry = 0; entry < entries; ++entry)
        Q_EMIT PrivateReportOptionCardIDReceived(message.GetDataBufferUBYTE(1 + 2 * entry),
                                                 message.GetDataBufferUBYTE(2 + 2 * entry));
}

std::unique_ptr<cOptionCard> cUIOptionCardManager::MakeCard(UBYTE port, UBYTE cardID)
{
    char name[64];
    const eOptionCardType type = GetOptionCardTypeFromID(cardID);
    if (cardID == kVeloxCardID || cardID == kLumvelCardID) {
        std::snprintf(name, sizeof(name), "Velox Option Card, Port %d", int(port) + 1);
        auto card = std::make_unique<cVeloxOptionCard>(type, port, name);
        connect(card.get(), &cVeloxOptionCard::VeloxTxFormatChanged, this,
                [this, port](eVeloxTxFormat) { VeloxOptionCardTxFormatChanged(port); });
        return card;
    }
    if (cardID == kVelaCardID) {
        std::snprintf(name, sizeof(name), "Vela Option Card, Port %d", int(port) + 1);
        return std::make_unique<cVelaOptionCard>(port, name);
    }
    std::snprintf(name, sizeof(name), "No Option Card, Port %d", int(port) + 1);
    return std::make_unique<cOptionCard>(type, name, 1, false);
}

void cUIOptionCardManager::OptionCardIDReceived(UBYTE Port, UBYTE OptionCardID)
{
    if (Port >= NUMBER_OF_IO_PORTS) {
        DebugErrTrace(TRACE_HERE, "Port out of range");
        return;
    }
    mCardIDs[Port] = OptionCardID;
    // The earlier card leaves the registry before its successor takes its name, and lives on,
    // unreachable by messages, until the port's users have been told of the new one.
    std::unique_ptr<cOptionCard> retired;
    {
        cMessagesPollLocker locker;
        retired = std::move(mCards[Port]);
        if (retired != nullptr)
            retired->Unregister();
        mCards[Port] = MakeCard(Port, OptionCardID);
    }
    SizePortSockets(Port, OptionCardID);
    Q_EMIT PortBCardIDDiscovered(Port);
    if (retired != nullptr) {
        cMessagesPollLocker locker;
        retired.reset();
    }
}

void cUIOptionCardManager::SizePortSockets(UBYTE port, UBYTE cardID) const
{
    const cOptionCard& card = *mCards[port];
    // The port's sockets count as expander link sockets only behind such a card.
    cSocketContext::Installed()->SetIOPortCardQSnake(port, cardID == kExpanderLinkCardID || card.IsQSnake());
    cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    if (sockets == nullptr || cardID == kExpanderLinkCardID)
        return;
    sockets->SetIOPortSizeAndAES(port, card.GetMaximumSupportedInputChannels(),
                                 card.GetMaximumSupportedOutputChannels(), 0, card.IsAES());
}

void cUIOptionCardManager::VeloxOptionCardTxFormatChanged(UBYTE Port)
{
    if (Port >= NUMBER_OF_IO_PORTS) {
        DebugErrTrace(TRACE_HERE, "Port out of range");
        return;
    }
    const auto* velox = dynamic_cast<const cVeloxOptionCard*>(mCards[Port].get());
    cPortExpanderStatus* status = mExpanderStatus[Port];
    if (velox != nullptr && velox->GetTxFormat() == cVeloxOptionCard::kQSnakeTxFormat && status != nullptr
        && status->HasLinxHubsConnected()) {
        status->InformAllDevices();
        return;
    }
    ShowPortProxiesAgain(Port);
}

void cUIOptionCardManager::ShowPortProxiesAgain(UBYTE port) const
{
    const cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (proxies == nullptr)
        return;
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(port);
    for (cSocket::eDirection direction : {cSocket::Input, cSocket::Output}) {
        const cSocketProxyList* list = proxies->GetSockets(direction, location);
        if (list == nullptr)
            continue;
        for (const auto& proxy : *list) {
            proxy->setExists(true);
            Q_EMIT proxy->IsQSnakeSocketChanged(proxy->IsQSnakeSocket());
        }
    }
}

void cUIOptionCardManager::SetPortExpanderStatus(UBYTE port, cPortExpanderStatus* status)
{
    if (port >= NUMBER_OF_IO_PORTS) {
        DebugErrTrace(TRACE_HERE, "Port out of range");
        return;
    }
    mExpanderStatus[port] = status;
}

eOptionCardType cUIOptionCardManager::GetOptionCardType(UBYTE port) const
{
    if (port >= NUMBER_OF_IO_PORTS) {
        DebugErrTrace(TRACE_HERE, "Unknown I/O port %d", int(port));
        return OPTION_CARD_NONE;
    }
    return mCards[port] != nullptr ? mCards[port]->GetType() : OPTION_CARD_NONE;
}

cOptionCard* cUIOptionCardManager::GetOptionCard(UBYTE port) const
{
    return port < NUMBER_OF_IO_PORTS ? mCards[port].get() : nullptr;
}

cVelaOptionCard* cUIOptionCardManager::GetVelaOptionCard(UBYTE port) const
{
    cOptionCard* card = GetOptionCard(port);
    if (card == nullptr || card->GetType() != OPTION_CARD_VELA) {
        DebugErrTrace(TRACE_HERE, "Option card is not Vela");
        return nullptr;
    }
    return static_cast<cVelaOptionCard*>(card);
}

UBYTE cUIOptionCardManager::GetOptionCardID(UBYTE port) const
{
    return port < NUMBER_OF_IO_PORTS ? mCardIDs[port] : UBYTE(0);
}

#include "moc_UIOptionCardManager.cpp"
