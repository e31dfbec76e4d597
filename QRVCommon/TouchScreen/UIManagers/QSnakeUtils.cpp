#include "QRVCommon/TouchScreen/UIManagers/QSnakeUtils.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

const char* const kLocations[] = {
    "Korvo", "Korvo I/O Port 1", "Korvo I/O Port 2", "Korvo I/O Port 3", "Surface", "Surface I/O Port 4",
    "Surface I/O Port 5",
};
// The rack's first and third links serve two expanders each, the surface's first link its own pair.
const char* const kRackDevices[] = {
    "Linx 1/2 Primary", "Linx 1/2 Secondary", "Linx 2 Primary", "Linx 2 Secondary", "Linx 3/4 Primary",
    "Linx 3/4 Secondary", "Linx 4 Primary", "Linx 4 Secondary", "Linx Hub 1", "Linx Hub 2",
};
const char* const kSurfaceDevices[] = {
    "Linx 5/6 Primary", "Linx 5/6 Secondary", "Linx 2 Primary", "Linx 2 Secondary", "Linx 3 Primary",
    "Linx 3 Secondary", "Linx 4 Primary", "Linx 4 Secondary", "Linx Hub 1", "Linx Hub 2",
};
const char* const kPortDevices[] = {
    "Linx 1 Primary", "Linx 1 Secondary", "Linx 2 Primary", "Linx 2 Secondary", "Linx 3 Primary",
    "Linx 3 Secondary", "Linx 4 Primary", "Linx 4 Secondary", "Linx Hub 1", "Linx Hub 2",
};
const char* const kCards[] = {
    "Not Fitted", "M-AIN", "M-AOUT", "M-DIN", "M-DOUT", "Sorel Mic Pre", "Sorel Line Out",
    "Card not recognised", "Card not recognised", "Linxb IO", "Linxc IO",
};

template <typename tTable>
constexpr ULONG CountOf(const tTable& table)
{
    return ULONG(sizeof(table) / sizeof(table[0]));
}

} // namespace

QString QSnakeUtils::GetLinxUnitTypeString(eQSnakeUnitType type)
{
    switch (type) {
    case QSNAKE_UNIT_FOUR_SLOTS:
        return QStringLiteral("Linxa");
    case QSNAKE_UNIT_TWO_SLOTS:
        return QStringLiteral("Linxb");
    case QSNAKE_UNIT_TWO_SLOTS_COMPACT:
        return QStringLiteral("Linxc");
    default:
        return QStringLiteral("Unknown");
    }
}

QString QSnakeUtils::GetQSnakeLocationString(eQSnakeLocation location)
{
    if (location >= CountOf(kLocations)) {
        DebugErrTrace(TRACE_HERE, "Invalid QSnake Location");
        return QStringLiteral("Unknown");
    }
    return QString::fromLatin1(kLocations[location]);
}

QString QSnakeUtils::GetQSnakeDeviceString(eQSnakeLocation location, eQSnakeDevice device)
{
    if (device >= CountOf(kPortDevices)) {
        DebugErrTrace(TRACE_HERE, "Invalid QSnake Port");
        return QStringLiteral("Unknown");
    }
    if (location == QSNAKE_LOCATION_RACK)
        return QString::fromLatin1(kRackDevices[device]);
    if (location == QSNAKE_LOCATION_SURFACE)
        return QString::fromLatin1(kSurfaceDevices[device]);
    return QString::fromLatin1(kPortDevices[device]);
}

QString QSnakeUtils::GetQSnakePortDescription(eQSnakeLocation location, eQSnakeDevice device)
{
    return QStringLiteral("%1 %2").arg(GetQSnakeLocationString(location), GetQSnakeDeviceString(location, device));
}

QString QSnakeUtils::GetQSnakeCardDescription(UBYTE cardType)
{
    return QString::fromLatin1(cardType < CountOf(kCards) ? kCards[cardType] : "Card not recognised");
}

UBYTE QSnakeUtils::GetIOPortNumberForQSnakeLocation(eQSnakeLocation location)
{
    switch (location) {
    case QSNAKE_LOCATION_IO_PORT_1:
    case QSNAKE_LOCATION_IO_PORT_2:
    case QSNAKE_LOCATION_IO_PORT_3:
        return UBYTE(location - QSNAKE_LOCATION_IO_PORT_1);
    case QSNAKE_LOCATION_SURFACE_IO_PORT_4:
    case QSNAKE_LOCATION_SURFACE_IO_PORT_5:
        return UBYTE(location - QSNAKE_LOCATION_SURFACE_IO_PORT_4 + 3);
    default:
        DebugErrTrace(TRACE_HERE, "Linx Port is not on an I/O Port");
        return 0;
    }
}
