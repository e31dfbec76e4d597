#pragma once

#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include <QList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The touch screen's sockets, by location and direction, in socket order. Owns them.
class cSocketManager
{
public:
    cSocketManager();
    ~cSocketManager();

    // Appends count sockets to a location's list in that direction.
    void AddSockets(cSocket::eSocketLocation location, cSocket::eDirection direction, int count);
    // Empty for a location without sockets.
    QList<cSocket*> GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const;
    // The card in an I/O port (0 to 4) carries this many inputs and outputs; the sockets beyond
    // them are out of range. Kept until the sockets are made by port.
    void SetIOPortSizeAndAES(UBYTE port, UWORD inputs, UWORD outputs, UWORD firstChannel, bool aes);

private:
    std::map<std::pair<int, int>, std::vector<std::unique_ptr<cSocket>>> mSockets;
};
