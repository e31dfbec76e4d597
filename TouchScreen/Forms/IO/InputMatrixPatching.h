#pragma once

#include <QString>

class cChannel;
class cSocketProxy;

// How the input matrix reads and changes a channel's input source: a channel has one source, so
// patching a channel to a socket moves it there. A stereo channel is patched through its left
// leg from the first socket of a pair; the point manager's stereo validation gives the right
// leg the socket that follows. Patches go through the channel and the UI patching model of the
// UI manager holder; nothing here keeps patch state.
class cInputMatrixPatching
{
public:
    // The channel is fed by the socket the proxy shows; false for a proxy showing none.
    static bool CrosspointAssigned(const cChannel* channel, const cSocketProxy* proxy);
    // Patches (or unpatches) the channel and socket; a request for the state the crosspoint is
    // in already changes nothing.
    static void Assign(cChannel* channel, cSocketProxy* proxy, bool assign);
    // The proxy of the socket feeding the channel; null when the channel is fed by nothing or by
    // something that is not a socket. The trace names the operation asking.
    static cSocketProxy* LookupChannelAssignment(const cChannel* channel, const char* asking);
    // What feeds the channel, with both legs of a stereo channel; empty when nothing does.
    static QString LookupAssignmentString(const cChannel* channel);
    // A crosspoint by numbers, for scripts driving the editor: a strip type and number, a socket
    // location and index. False when refused; true when carried out or already in that state.
    static bool AssignForSquish(unsigned channelType, unsigned channelIndex, unsigned socketLocation,
                                unsigned socketIndex, bool assign);

private:
    // The first socket of the pair when a stereo channel is patched at a pair's second socket.
    static cSocketProxy* PairStart(const cChannel* channel, cSocketProxy* proxy);
    static void Patch(cChannel* channel, cSocketProxy* proxy, bool assign);
};
