#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"

#include <QObject>

#include <array>
#include <memory>

// The touch screen's cards of the five I/O ports (0 to 2 the rack's, 3 and 4 the surface's): one
// model per port, made again whenever the port's card id arrives. The models are made under the
// messages-poll lock; the signals are emitted where the card id arrives.
class cUIOptionCardManager : public QObject
{
    Q_OBJECT

public:
    explicit cUIOptionCardManager(QObject* parent = nullptr);
    ~cUIOptionCardManager() override;

    // The port's card id arrived: its model is made for that type ("Velox Option Card, Port %d",
    // "Vela Option Card, Port %d" or "No Option Card, Port %d", counted from 1), then
    // PortBCardIDDiscovered. A port past the last is traced and ignored.
    void CardIDDiscovered(UBYTE port, eOptionCardType type);

    // OPTION_CARD_NONE, with a trace, for a port past the last.
    eOptionCardType GetOptionCardType(UBYTE port) const;
    // Null until the port's card id arrived.
    cOptionCard* GetOptionCard(UBYTE port) const;

Q_SIGNALS:
    void PortBCardIDDiscovered(UBYTE Port);
    // A hub behind the port came or went: the port's expander devices tell their sockets again.
    void NotifyVeloxOptionCardTxFormatChanged(UBYTE Port);
    // Connected queued to the expander status manager serving the port (see above).
    void InformAllDevicesOfPort(UBYTE Port);

private:
    std::array<std::unique_ptr<cOptionCard>, NUMBER_OF_IO_PORTS> mCards;
};
