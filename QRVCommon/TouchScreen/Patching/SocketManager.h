#pragma once

#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include <QList>

#include <array>
#include <vector>

// Makes every socket any supported system can have, once, and owns them: sockets the connected
// rack, surface, expanders or cards lack are marked as not existing rather than left out. The
// surface's sockets are numbered by their channel on the Velox link, so that a surface socket and
// the main Velox socket of the same channel stand for the same audio. Lists never change after
// construction; lookups from any thread see a stable set of pointers.
class cSocketManager
{
public:
    static constexpr int kIOPortSockets = 128;

    cSocketManager();
    virtual ~cSocketManager();

    cSocketManager(const cSocketManager&) = delete;
    cSocketManager& operator=(const cSocketManager&) = delete;

    // Copies of a location's list, in socket index order; empty for a location without sockets
    // in that direction.
    QList<cSocket*> GetInputSockets(cSocket::eSocketLocation location) const;
    QList<cSocket*> GetOutputSockets(cSocket::eSocketLocation location) const;
    // Empty, with a trace, for a direction other than Input or Output.
    QList<cSocket*> GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const;
    // The socket at the key's number in its location's list; null, with a trace, past the list.
    cSocket* GetInputSocket(const cSocket::sSocketKey& key) const;
    cSocket* GetOutputSocket(const cSocket::sSocketKey& key) const;
    cSocket* GetSocket(const cSocket::sSocketKey& key) const;
    // By option-card port: 0 to 2 the rack's I/O ports, 3 and 4 the surface's; empty otherwise.
    QList<cSocket*> GetIOPortInputSockets(UBYTE port) const;
    QList<cSocket*> GetIOPortOutputSockets(UBYTE port) const;
    const std::vector<cSocket*>& GetAllSockets() const { return mAllSockets; }

    // Sizes a port's sockets to the card fitted there: the sockets from first on, as many as the
    // card carries, exist and the rest are out of range; AES sockets become digital. Port 5 is
    // the virtual soundcheck; another port changes nothing.
    void SetIOPortSizeAndAES(int port, int inputCount, int outputCount, int first, bool aes);
    // Marks the I/O port outputs first to end - 1 of one port as virtual soundcheck record sends
    // and clears every other mark.
    void SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE end, bool on);

private:
    using tSocketList = QList<cSocket*>;

    template <typename tType>
    void AddBlock(tSocketList& list, tType type, cSocket::eSocketLocation location, int count, int firstNumber,
                  int firstIndex, cSocket::eSocketType connector, int existing = -1);
    static void SizeSockets(const tSocketList& sockets, int count, int first, bool aes, bool input);

    std::vector<cSocket*> mAllSockets;
    std::array<tSocketList, cSocket::NUMBER_OF_SOCKET_LOCATIONS> mInputs;
    std::array<tSocketList, cSocket::NUMBER_OF_SOCKET_LOCATIONS> mOutputs;
};
