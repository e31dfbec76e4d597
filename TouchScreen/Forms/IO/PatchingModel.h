#pragma once

class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cChannelManager;
class cSocketProxy;
class cSocketProxyList;
class cSocketProxyManager;

// The parts of the UI patching model the I/O matrices patch through, as the UI manager holder
// has them. Every accessor gives null while the holder or its model is not there, so callers
// check before they use it.
namespace IOPatchingModel {

cAudioSendReceivePointManager* Points();
cSocketProxyManager* Proxies();
cChannelManager* Channels();
// The point manager's source that stands for no source; null without a point manager.
cAudioSendPoint* Unassigned();
// The input or output proxy list of a location given by a script's number; null for a number
// outside the locations or a location without proxies of that direction.
cSocketProxyList* InputSockets(unsigned location);
cSocketProxyList* OutputSockets(unsigned location);
// The entry of a list by a script's index; null past its end.
cSocketProxy* ProxyAt(const cSocketProxyList* list, unsigned index);
// The send point of the socket a proxy shows, the unassigned source when it shows none.
cAudioSendPoint* SendPointOf(const cSocketProxy* proxy);

} // namespace IOPatchingModel
