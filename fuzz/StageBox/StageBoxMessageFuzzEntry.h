#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <vector>

class cStageBoxFuzzRack;

// What one input did, for the replay tests.
struct sStageBoxFuzzOutcome
{
    // Messages posted to the rack's objects, and action-tick records run.
    ULONG mMessagesPosted = 0;
    ULONG mTickRecords = 0;
    // Every message was delivered: no handler kept posting without end.
    bool mQueueDrained = true;
    // Every get, scene update (absolute or relative, taken or refused) and change tracking switch
    // left the scene record of the object it was sent to as it was: updates are worked out on
    // copies and only answered.
    bool mUpdatesLeftRecordsAlone = true;
    // After the input every destination the channel mapper's patch tables feed carries the route
    // of its stored source.
    bool mRoutesMatchPatch = true;
    // Channel selector records run, and whether after each the selector's selection named an
    // existing channel or nothing and its PAFL number an existing PAFL bus.
    ULONG mChannelSelectorRecords = 0;
    bool mSelectionValid = true;
    // FX records run, and whether after each the FX units' values lay inside their slots' ranges.
    ULONG mFXRecords = 0;
    bool mFXValuesInRange = true;
    // After every option card record the cards' and meters' state was one they can hold.
    bool mCardStateValid = true;
    // After every expander I/O record each digital pair object and its link agreed.
    bool mExpanderIOPairsMatchLink = true;
    // After every rack identity record the identity's state was one it can hold.
    bool mIdentityStateValid = true;
    // After every external device registry record its status record read back whole.
    bool mExternalDeviceStatusReadable = true;
    // After every metering repeater record its ballistics record read back whole.
    bool mMeteringStoreRecordWhole = true;
    // After every GPIO unit manager record its status record read back whole.
    bool mGPIOStatusRecordWhole = true;
    // Error traces the rack reported, and the replies the remote object got.
    int mErrorTraces = 0;
    ULONG mOKReplies = 0;
    ULONG mFailReplies = 0;
};

// One record of a fuzz input: the selector byte picks the object (the selector of the rack's
// number of objects stands for action ticks, the next one for the rack's channel selector), then
// the method and the payload length, 16 bits each with the high byte first, and the payload. A
// tick record has one byte instead: the number of ticks, less one, in its low three bits. A
// channel selector record has a length (16 bits, high byte first) and that many bytes, an input
// of the channel selector's own fuzz cases. The selector after it stands for an FX record: a
// length (16 bits, high byte first) and that many bytes, an input of the FX units' fuzz cases.
struct sStageBoxFuzzRecord
{
    UBYTE mSelector = 0;
    UWORD mMethod = 0;
    std::vector<UBYTE> mPayload;
};

// The bytes of one record, for writing seeds.
std::vector<UBYTE> StageBoxFuzzRecordBytes(const sStageBoxFuzzRecord& record);
std::vector<UBYTE> StageBoxFuzzTickBytes(UBYTE tickSelector, UBYTE ticks);
std::vector<UBYTE> StageBoxFuzzChannelSelectorBytes(UBYTE channelSelectorSelector, const std::vector<UBYTE>& input);
std::vector<UBYTE> StageBoxFuzzFXBytes(UBYTE fxSelector, const std::vector<UBYTE>& input);

// Feeds one input of untrusted bytes to the rack as the messages a remote unit sends: each record
// is posted through the registry from the rack's remote object to the object its selector names
// and delivered before the next; a payload is cut short where the input ends. Leaves the
// registry's queue empty and forgets what the rack recorded.
sStageBoxFuzzOutcome RunStageBoxMessageFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
