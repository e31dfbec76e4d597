#pragma once

#include <QString>

class cChannel;
class cSocketProxy;

// How the virtual soundcheck matrix reads and changes an input channel's virtual input: the
// playback socket it takes instead of its live source while the virtual soundcheck plays. A
// playback socket feeds one channel only, so patching a channel to a socket first takes the
// socket (and, for a stereo channel, the one after it) from every other channel. Patches go
// through the channel and the point manager of the UI manager holder.
class cVirtualSoundCheckPatching
{
public:
    // The channel's virtual input is the socket the proxy shows; false for a proxy showing none.
    // An FX send asked is traced `reports` times (the row form of the matrix traces twice).
    static bool CrosspointAssigned(const cChannel* channel, const cSocketProxy* proxy, int reports = 1);
    // Patches (or unpatches) the channel and socket; a request for the state the crosspoint is
    // in already changes nothing.
    static void Assign(cChannel* channel, cSocketProxy* proxy, bool assign);
    // The proxy of the socket feeding the channel's virtual input; null when none does. The
    // trace names the operation asking.
    static cSocketProxy* LookupChannelAssignment(const cChannel* channel, const char* asking);
    // What feeds the channel's virtual input, with both legs of a stereo channel.
    static QString LookupAssignmentString(const cChannel* channel);

private:
    static void UnpatchEverythingFedBy(const cSocketProxy* proxy);
    static bool FeedsRightLegOfPair(const cSocketProxy* proxy);
};
