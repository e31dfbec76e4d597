#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

// The expander cards: 1 to 6 the module and Sorel cards, 9 and 10 the fixed models' own I/O.
bool IsKnownQSnakeCard(int cardType)
{
    return (cardType >= 0 && cardType <= 6) || cardType == 9 || cardType == 10;
}

} // namespace

cSocket::cSocket(eSocketLocation location, eDirection direction, int number)
    : mLocation(location)
    , mDirection(direction)
    , mNumber(number)
{
}

void cSocket::QSnakeDeviceChanged(bool present, int cardType)
{
    if (!IsKnownQSnakeCard(cardType)) {
        DebugErrTrace(TRACE_HERE, "Unrecognised QSnake card ID: 0x%02X", unsigned(cardType) & 0xFFu);
        mCardType = 0;
        mExists = false;
        return;
    }
    mCardType = cardType;
    mExists = present && cardType != 0;
}

UBYTE cSocket::LocationToIOPort(eSocketLocation location)
{
    if (location >= SOCKET_LOCATION_IO_PORT_1 && location <= SOCKET_LOCATION_IO_PORT_5)
        return UBYTE(location - SOCKET_LOCATION_IO_PORT_1);
    DebugErrTrace(TRACE_HERE, "Socket location %d is not on an I/O port", int(location));
    return 0;
}
