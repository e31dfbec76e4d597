#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QObject>

#include <array>
#include <atomic>
#include <string>

class cAudioReceivePointParent;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;
class cChannel;
class cFXUnit;
class cSocketProxyLookup;

// Where the virtual soundcheck sockets ask whether they lie in the range the rack plays into and
// records from. The range object, above the patching model, installs itself for its life.
class cVirtualSoundCheckRangeLookup
{
public:
    // A 0-based virtual soundcheck socket index.
    virtual bool IsSocketInRange(int socketIndex) const = 0;

protected:
    ~cVirtualSoundCheckRangeLookup() = default;
};

// What the sockets need of the UI managers above the patching model: the point manager, the
// surface's prefix and connectors, the cards of the I/O ports, the virtual soundcheck range and
// the owners of patch points that live in higher layers. The UI manager holder installs one
// before it makes the socket manager and forwards its configuration signals; without one the
// sockets use a default that knows only the rack's discovery object, sees no cards (every I/O
// port counts as an expander link) and a full-sized surface. The option card client tells the
// context which ports hold a card that is not an expander link.
class cSocketContext : public QObject
{
    Q_OBJECT

public:
    struct sSurfaceConnectors
    {
        UBYTE mAnalogueInputs = 8;
        UBYTE mAnalogueOutputs = 8;
        UBYTE mDigitalInputs = 4;
        UBYTE mDigitalOutputs = 6;
    };

    cSocketContext();
    ~cSocketContext() override;

    // The installed context, or the process-wide default. Install with null to go back to it.
    static cSocketContext* Installed();
    static void Install(cSocketContext* context);

    cAudioSendReceivePointManager* GetPointManager() const { return mPointManager; }
    void SetPointManager(cAudioSendReceivePointManager* manager) { mPointManager = manager; }
    // "" when the surface runs in this process.
    const char* GetSurfacePrefix() const { return mSurfacePrefix.c_str(); }
    void SetSurfacePrefix(const char* prefix) { mSurfacePrefix = prefix != nullptr ? prefix : ""; }
    sSurfaceConnectors GetSurfaceConnectors() const { return mSurfaceConnectors; }
    void SetSurfaceConnectors(const sSurfaceConnectors& connectors) { mSurfaceConnectors = connectors; }

    // The rack's prefix and socket counts, from the rack's discovery object ("" and the full
    // counts before it exists).
    virtual const char* GetRackPrefix() const;
    virtual UBYTE GetRackInputSocketCount() const;
    virtual UBYTE GetRackOutputSocketCount() const;
    // Whether the card in an option-card port carries the expander link; a port without a card
    // object, or past the last, counts as one.
    virtual bool IsIOPortCardQSnake(UBYTE port) const;
    void SetIOPortCardQSnake(UBYTE port, bool qsnake);
    // The installed range's answer; no socket is in range while none is installed.
    virtual bool IsVirtualSoundCheckInRange(int socketIndex) const;
    // Installed with null to take it away again, by its owner, on the GUI thread.
    static void SetVirtualSoundCheckRange(const cVirtualSoundCheckRangeLookup* range);

    // The owners of the higher layers, null when the parent is not one.
    virtual cChannel* ChannelOf(cAudioReceivePointParent* parent) const;
    virtual cChannel* ChannelOf(cAudioSendPointParent* parent) const;
    virtual cFXUnit* FXUnitOf(cAudioReceivePointParent* parent) const;
    virtual cFXUnit* FXUnitOf(cAudioSendPointParent* parent) const;
    // A channel's type name and number text ("Ip", "5"), its stereo pairing and its input
    // source's description, for the virtual soundcheck texts.
    virtual QString ChannelTypeName(cChannel* channel) const;
    virtual QString ChannelNumberString(cChannel* channel) const;
    virtual bool IsChannelStereo(cChannel* channel) const;
    virtual QString ChannelInputSourceDescription(cChannel* channel) const;

    // The socket proxy manager while one lives, which channels ask for the proxy feeding them.
    cSocketProxyLookup* GetProxyLookup() const { return mProxyLookup; }
    void SetProxyLookup(cSocketProxyLookup* lookup) { mProxyLookup = lookup; }

Q_SIGNALS:
    void MixerConfigurationChanged(bool ShowRestore);
    void VirtualSoundCheckRangeChanged();

private:
    cAudioSendReceivePointManager* mPointManager = nullptr;
    cSocketProxyLookup* mProxyLookup = nullptr;
    std::string mSurfacePrefix;
    sSurfaceConnectors mSurfaceConnectors;
    // By option-card port; set on the GUI thread, read wherever a socket asks.
    std::array<std::atomic<bool>, 6> mIOPortCardQSnake{{true, true, true, true, true, true}};
};
