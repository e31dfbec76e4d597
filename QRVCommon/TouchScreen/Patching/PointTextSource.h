#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

#include <QString>

class cNameChangeListener;

// What the patch points' texts are made from that lives above this layer: the strips' names
// and their listeners, the translated words of the strip types, sides and mains, and the link
// topology the socket proxies follow. The program installs one before the point manager is
// made; without one the points make their texts with empty words and every topology counts as
// met.
class cPointTextSource
{
public:
    virtual ~cPointTextSource() = default;

    virtual QString GetName(const sChannelStripKey& key) const = 0;
    virtual void ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) = 0;
    virtual void StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) = 0;

    virtual QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix) const = 0;
    virtual QString GetChannelTypeShortName(eChannelStripType type, bool withPrefix) const = 0;
    virtual QString GetChannelTypeShortStereoPrefix() const = 0;
    virtual QString GetStereoSideSuffix(bool isStereo, bool isLeft) const = 0;
    virtual QString GetStereoSideShortSuffix(bool isStereo, bool isLeft) const = 0;
    virtual QString GetMainChannelAudioDescription(UBYTE main) const = 0;
    virtual QString GetMainChannelTypeDescription(UBYTE main) const = 0;

    // False while there is no socket proxy manager yet.
    virtual bool GetVeloxConnection(eVeloxConnection& connection) const = 0;

    // The source every point reads; null uninstalls. The caller keeps it alive while installed.
    static void Install(cPointTextSource* source);
    // Never null: a source of empty words stands in while none is installed.
    static cPointTextSource& Installed();

    // Whether the surface's link reaches the rack the given way, or the topology is not known
    // yet (the points are made before the socket proxies).
    static bool IsLinkTopology(eVeloxConnection connection);
    // Moves a point's name listening from the strip it had to the one it has now; the none key
    // is never listened to.
    static void MoveNameListener(cNameChangeListener* listener, const sChannelStripKey& from,
                                 const sChannelStripKey& to);
    // A point's strip after a configuration change: false when it stays and is not a main (a
    // main keeps its key but not its words); otherwise the listening follows it, the key is
    // stored and the point makes its texts again.
    static bool FollowStripKey(cNameChangeListener* listener, sChannelStripKey& stored, const sChannelStripKey& key);
    // Whether input n's pair is stereo in the rack's input configuration now.
    static bool IsInputPairStereo(UWORD input);
};

// The link topologies the texts tell apart: the rack's main Velox port, and a Velox card in the
// rack's I/O port 1, 2 or 3.
constexpr eVeloxConnection kMainVeloxLinkTopology = VELOX_CONNECTION_KORVO_MAIN;
constexpr eVeloxConnection IOPortLinkTopology(int port)
{
    return eVeloxConnection(VELOX_CONNECTION_KORVO_IO_PORT_A + (port - 1));
}
