#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/VelaOptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/VeloxOptionCard.h"

#include <QMetaType>

#include <cstdio>

cUIOptionCardManager::cUIOptionCardManager(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    // A hub's change is reported on the syscall thread; its devices re-tell their sockets on the
    // manager's thread.
    connect(this, &cUIOptionCardManager::NotifyVeloxOptionCardTxFormatChanged, this,
            &cUIOptionCardManager::InformAllDevicesOfPort, Qt::QueuedConnection);
}

cUIOptionCardManager::~cUIOptionCardManager()
{
    cMessagesPollLocker locker;
    for (auto& card : mCards)
        card.reset();
}

void cUIOptionCardManager::CardIDDiscovered(UBYTE port, eOptionCardType type)
{
    if (port >= NUMBER_OF_IO_PORTS) {
        DebugErrTrace(TRACE_HERE, "Card id of I/O port %d refused: there are %d", int(port), int(NUMBER_OF_IO_PORTS));
        return;
    }
    char name[64];
    {
        cMessagesPollLocker locker;
        mCards[port].reset();
        if (type == OPTION_CARD_VELOX) {
            std::snprintf(name, sizeof(name), "Velox Option Card, Port %d", int(port) + 1);
            mCards[port] = std::make_unique<cVeloxOptionCard>(type, port, name);
        } else if (type == OPTION_CARD_VELA) {
            std::snprintf(name, sizeof(name), "Vela Option Card, Port %d", int(port) + 1);
            mCards[port] = std::make_unique<cVelaOptionCard>(port, name);
        } else {
            std::snprintf(name, sizeof(name), "No Option Card, Port %d", int(port) + 1);
            mCards[port] = std::make_unique<cOptionCard>(type, name);
        }
    }
    Q_EMIT PortBCardIDDiscovered(port);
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
