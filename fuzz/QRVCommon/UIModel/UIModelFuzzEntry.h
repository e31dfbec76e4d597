#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cFuzzByteReader;
class cAudioSendReceivePointManager;
class cNetObject;

// The touch screen's model of the console as the rack and the surface drive it by message.
// Needs the messaging run time (the registry) for its whole life.
class cUIModelFuzzUnit
{
public:
    cUIModelFuzzUnit();
    ~cUIModelFuzzUnit();

    cUIModelFuzzUnit(const cUIModelFuzzUnit&) = delete;
    cUIModelFuzzUnit& operator=(const cUIModelFuzzUnit&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }

private:
    std::unique_ptr<sParts> mParts;
};

// One feed per area, each in its own file; each takes the rest of the input and answers false
// when its objects end in a state no message may give them.
bool FeedPatchTables(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedNameColour(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedBankSwitcher(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedSelectionListeners(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedSourceSelectors(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedSocketProxies(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedShellClients(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedUserProfiles(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedExternalDevices(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedScreenKeys(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedSoftControls(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedFXUnits(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedFXListenSwitches(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedProcessingMenus(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedSideChainSelect(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedGlobalPreAmp(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedFXDynamicsGraphMeters(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedDynamicsUnits(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedGangSettings(cUIModelFuzzUnit& unit, cFuzzByteReader& input);
bool FeedMADICards(cUIModelFuzzUnit& unit, cFuzzByteReader& input);

// Every receive point is on the list of exactly the source it names, once; every list holds only
// targets that name its source, or the null target alone.
bool PatchPointsAreConsistent(const cAudioSendReceivePointManager& manager);

// Sends the message to the object through the registry, as another unit's message arrives, and
// delivers the queue.
void DeliverUIModelMessage(cNetObject& target, UWORD method, const UBYTE* payload, size_t length);

// Input: byte 0 picks the area (modulo the number of feeds: 0 the patch tables, 1 the name and
// colour client, 2 the bank switcher client, 3 the selection listeners, 4 the source selector
// client, 5 the option cards and the socket proxies, 6 the scene MIDI client and the USB audio
// transport, 7 the user profile, role and preferences clients, 8 the automatic mic mixer and
// external device clients with the receiver mirrors, 9 the screen keys and the screen state
// object, 10 the soft key, rotary, setup switch, copy/paste/reset and listen clients, 11 the FX
// units, 12 the FX panels' listen switch drivers, 13 the MIDI strip tab's and the direct output
// menu's objects, 14 the side-chain select objects, 15 the global preamp object, 16 the dynamics graphs' meter
// objects), the rest is that feed's.
bool RunUIModelFuzzInput(cUIModelFuzzUnit& unit, const UBYTE* data, size_t size);
