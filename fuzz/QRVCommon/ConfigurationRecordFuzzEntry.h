#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// The forms of outside bytes QRVCommon reads, picked by an input's first byte.
enum eConfigurationFuzzForm : UBYTE {
    CFF_MIXER_CONFIGURATION_MESSAGE = 0,
    CFF_MIXER_CONFIGURATION_FILE = 1,
    CFF_INPUT_CONFIGURATION_MESSAGE = 2,
    CFF_INPUT_CONFIGURATION_TEXT = 3,
    CFF_FOLLOW_PAN_LIST = 4,
    CFF_NAME_COLOUR_MESSAGES = 5,
    CFF_SOUTH_PANEL_MESSAGE = 6,
    CFF_SOUTH_PANEL_TEXT = 7,
    CFF_ROLE_PROFILE_MESSAGE = 8,
    CFF_NUMBER_OF_FORMS = 9,
};

// What one input did, for the fuzzer's property checks and for the replay test.
struct sConfigurationFuzzOutcome
{
    eConfigurationFuzzForm mForm = CFF_MIXER_CONFIGURATION_MESSAGE;
    // The reader took the bytes (for the message forms: the record lay inside the payload; for
    // the follow-pan list: its length was whole entries; for the files: the version was known;
    // for the south panel and role forms: a record came out).
    bool mAccepted = false;
    // A record that was taken reads back the same once written again, and one that was refused
    // left the record as it was. For the name and colour messages: a scene record set and
    // refused with a trace, a get, an absolute update and the change tracking switch left the
    // names and colours as they were.
    bool mConsistent = true;
};

// Reads one input of untrusted bytes with the reader its first byte picks (modulo the number of
// forms). A message form takes the next byte as the offset of the record in the payload that
// follows. A mixer configuration that was read is then asked every question a holder asks of
// it, around the edges of every block. The name and colour form is a series of messages to a
// name and colour manager of eight channels on fresh storage: each a method and a payload length
// (16 bits each, high byte first) and the payload, cut short where the input ends. Needs the
// registry (InitialiseSyscall) for the net objects, on the thread that delivers its messages.
sConfigurationFuzzOutcome RunConfigurationRecordFuzzInput(const UBYTE* data, size_t size);
