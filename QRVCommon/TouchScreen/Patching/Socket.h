#pragma once

#include "KVNet/Core/KVTypes.h"

// One input or output socket of the system as the touch screen shows it in its patching. A
// socket behind an expander exists only while its expander is present and a known card sits in
// its slot.
class cSocket
{
public:
    // Where a socket is: the rack's and the surface's own sockets, the five I/O ports and the
    // expander links of the rack and the surface.
    enum eSocketLocation : int
    {
        SOCKET_LOCATION_RACK_LOCAL = 0,
        SOCKET_LOCATION_IO_PORT_1 = 1,
        SOCKET_LOCATION_IO_PORT_2 = 2,
        SOCKET_LOCATION_IO_PORT_3 = 3,
        SOCKET_LOCATION_IO_PORT_4 = 4,
        SOCKET_LOCATION_IO_PORT_5 = 5,
        SOCKET_LOCATION_RACK_QSNAKE = 6,
        SOCKET_LOCATION_SURFACE_LOCAL = 7,
        SOCKET_LOCATION_SURFACE_QSNAKE = 8,
    };
    enum eDirection : int
    {
        DIRECTION_INPUT = 0,
        DIRECTION_OUTPUT = 1,
    };

    cSocket(eSocketLocation location, eDirection direction, int number);

    eSocketLocation GetLocation() const { return mLocation; }
    eDirection GetDirection() const { return mDirection; }
    int GetNumber() const { return mNumber; }
    bool Exists() const { return mExists; }
    // The expander card type behind the socket, 0 for none.
    int GetCardType() const { return mCardType; }

    // The expander the socket hangs off came, went or changed the card of its slot. An unknown
    // card type is traced and leaves the socket absent.
    void QSnakeDeviceChanged(bool present, int cardType);

    // The option card port index of an I/O port location; any other location is traced and
    // gives 0.
    static UBYTE LocationToIOPort(eSocketLocation location);

private:
    eSocketLocation mLocation;
    eDirection mDirection;
    int mNumber;
    bool mExists = true;
    int mCardType = 0;
};
