#include "fuzz/KVNet/UnitDiscovery/UnitDiscoveryFuzzEntry.h"

#include "KVNet/QT/FindMe.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "KVNet/QT/UnitFinder.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>

#include <algorithm>

namespace {

constexpr UBYTE kUnitDiscoveryFuzzKindMask = 0x03;
constexpr UBYTE kUnitDiscoveryFuzzTimerKind = 3;

QHostAddress UnitDiscoveryFuzzSender(UBYTE kind)
{
    switch (kind) {
    case 0: return QHostAddress(QStringLiteral("192.168.1.20"));
    case 1: return QHostAddress(QStringLiteral("10.0.0.7"));
    default: return QHostAddress(QStringLiteral("fe80::1"));
    }
}

bool UnitDiscoveryFuzzHolds(const cUnitFinder& finder, const sUnit& unit)
{
    const QList<sUnit> units = finder.GetFoundUnits();
    return std::find(units.begin(), units.end(), unit) != units.end();
}

bool UnitDiscoveryFuzzNamesAreWhole(const cUnitFinder& finder)
{
    const QList<sUnit> units = finder.GetFoundUnits();
    if (units.size() > cUnitFinder::kMaximumFoundUnits)
        return false;
    for (const sUnit& unit : units) {
        if (unit.mUnitName.contains(QChar(0)))
            return false;
    }
    return true;
}

} // namespace

sUnitDiscoveryFuzzOutcome RunUnitDiscoveryFuzzInput(const UBYTE* data, size_t size)
{
    sUnitDiscoveryFuzzOutcome outcome;
    // No socket: replies are handed over directly and the timer sends nothing.
    cUnitFinder finder(kQRVFindString, QList<QHostAddress>(), QHostAddress(), 0);
    // Port 0: bound where the system chooses, so no request from outside ever reaches it.
    static cFindMe responder(kQRVFindString, QStringLiteral("Rack1"), nullptr, 0);

    size_t offset = 0;
    while (offset < size) {
        const UBYTE kind = data[offset++] & kUnitDiscoveryFuzzKindMask;
        if (kind == kUnitDiscoveryFuzzTimerKind) {
            finder.TimerFired();
            continue;
        }
        const size_t wanted = offset < size ? data[offset++] : 0;
        const size_t length = std::min(wanted, size - offset);
        const QByteArray datagram(reinterpret_cast<const char*>(data + offset), int(length));
        offset += length;

        const QHostAddress sender = UnitDiscoveryFuzzSender(kind);
        const bool wasFull = finder.GetFoundUnits().size() >= cUnitFinder::kMaximumFoundUnits;
        finder.HandleReply(sender, datagram);
        ++outcome.mReplies;
        if (responder.IsRequest(datagram))
            ++outcome.mRequestsRecognised;

        const int terminator = datagram.indexOf('\0');
        const sUnit replied{sender, QString::fromLatin1(datagram.left(terminator < 0 ? datagram.size() : terminator)),
                            QString::fromLatin1(kQRVFindString)};
        if (!UnitDiscoveryFuzzNamesAreWhole(finder) || (!wasFull && !UnitDiscoveryFuzzHolds(finder, replied)))
            outcome.mUnitsAsReplied = false;
    }
    outcome.mUnitsFound = finder.GetFoundUnits().size();
    return outcome;
}
