#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <map>
#include <mutex>
#include <string>

// Which option card sits in each slot of the live system, as the live units' option card
// discovery objects report it once linked here: slots 0 to 2 are the rack's, 3 and 4 the
// surface's. The connection compares the table with its own set-up once it is complete, and
// the option card links read it when they are made.
class cRemoteOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Editor Option Card Manager";
    static constexpr UWORD kOptionCardsParameter = PARAMETER_BASE;
    static constexpr const char* kRackDiscoveryName = "Stagebox Option Card Discovery";
    static constexpr const char* kSurfaceDiscoveryName = "Surface Option Card Discovery";
    static constexpr int kNumberOfSlots = 5;

    // acceptFirstReport: a rack alone reports its three slots in one message, so any report
    // completes the table; otherwise the table is complete once it holds all five slots.
    explicit cRemoteOptionCardManager(bool acceptFirstReport, QObject* parent = nullptr);
    ~cRemoteOptionCardManager() override;

    // Links parameter 0x1000 of the remote discovery object (hostPrefix is the unit's host name
    // and "/") to this object's, synchronised, so the unit reports at once.
    void CreateConnection(std::string hostPrefix, std::string remoteObjectName, UBYTE remove);

    // The card id reported for the slot, 0 for a slot never reported.
    UBYTE OptionCardId(UBYTE slot) const;

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    // The table is complete; emitted again by every later report that leaves it complete.
    void OptionCardsReceived();

private:
    // A report of n slots is 1 + 2n bytes, slot number and card id per slot; anything else, or a
    // slot outside the system's five, is refused whole.
    bool StoreReport(const cKVNetMessage& message);

    const bool mAcceptFirstReport;
    std::map<UBYTE, UBYTE> mOptionCards;
    mutable std::mutex mOptionCardsMutex;
};
