#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"

#include <QObject>

#include <array>
#include <memory>

class cVelaOptionCard;

// What the card manager asks of the expander status of one I/O port when a link card's format
// or the hubs behind it change.
class cPortExpanderStatus
{
public:
    virtual ~cPortExpanderStatus() = default;
    virtual bool HasLinxHubsConnected() const = 0;
    // Every device behind the port tells its sockets again.
    virtual void InformAllDevices() = 0;
};

// The touch screen's cards of the five I/O ports (0 to 2 the rack's, 3 and 4 the surface's),
// following the card ids that the rack's and the surface's card discovery objects report: one
// card object per port, made again for every report, and the port's sockets sized to the card.
// Reports arrive on the syscall thread and are handled on the manager's thread.
class cUIOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kCardReport = PARAMETER_BASE + 0;
    // The card id a link card reports when it carries the expander link: its port keeps the
    // sockets the expanders give it.
    static constexpr UBYTE kExpanderLinkCardID = 27;

    // Links both units' card discovery objects to the report parameter, synchronised, so the
    // fitted cards arrive at once.
    explicit cUIOptionCardManager(QObject* parent = nullptr);
    ~cUIOptionCardManager() override;

    // OPTION_CARD_NONE for an id outside the table.
    static eOptionCardType GetOptionCardTypeFromID(UBYTE cardID);

    // OPTION_CARD_NONE, with a trace, for a port past the last; OPTION_CARD_NONE before a report.
    eOptionCardType GetOptionCardType(UBYTE port) const;
    // Null for a port past the last or before its first report.
    cOptionCard* GetOptionCard(UBYTE port) const;
    // Null, with a trace, unless the port holds a Vela card.
    cVelaOptionCard* GetVelaOptionCard(UBYTE port) const;
    // 0 before the port's first report.
    UBYTE GetOptionCardID(UBYTE port) const;

    // The expander status of a port (null to forget it); not owned.
    void SetPortExpanderStatus(UBYTE port, cPortExpanderStatus* status);

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    // A port's card id arrived: the card object of its class is made (the earlier one retired),
    // the port's sockets are sized to the card and the port is announced. A port past the last is
    // traced and ignored.
    void OptionCardIDReceived(UBYTE Port, UBYTE OptionCardID);
    // A Velox card's format or the hubs behind its port changed: the expander devices tell their
    // sockets again, or else the port's socket proxies are shown again.
    void VeloxOptionCardTxFormatChanged(UBYTE Port);

Q_SIGNALS:
    void PortBCardIDDiscovered(UBYTE Port);
    void PrivateReportOptionCardIDReceived(UBYTE Port, UBYTE OptionCardID);
    // Emitted by the expander status managers when the devices behind a port change.
    void NotifyVeloxOptionCardTxFormatChanged(UBYTE Port);

private:
    std::unique_ptr<cOptionCard> MakeCard(UBYTE port, UBYTE cardID);
    void SizePortSockets(UBYTE port, UBYTE cardID) const;
    void ShowPortProxiesAgain(UBYTE port) const;
    void CreateAssignments();

    std::array<UBYTE, NUMBER_OF_IO_PORTS> mCardIDs{};
    std::array<std::unique_ptr<cOptionCard>, NUMBER_OF_IO_PORTS> mCards;
    std::array<cPortExpanderStatus*, NUMBER_OF_IO_PORTS> mExpanderStatus{};
};
