#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did to the touch screen's busy, show-recall and show clients.
struct sSceneClientsFuzzOutcome
{
    int mRecords = 0;
    // Every show list stayed sorted without regard to case and held each show once.
    bool mListsSound = true;
    // Shows the show client's lists held at the end.
    int mShows = 0;
};

// Drives a busy status client, a show recall activation client and a show manager client through
// a series of records: a selector byte (modulo 16 picks the action), a payload length (16 bits,
// high byte first) and the payload, cut short where the input ends. Actions 0 and 1 are the busy
// manager's reports on the busy client's 0x1000 and 0x1001; 2 and 3 the activation manager's on
// the recall client's 0x1000 and 0x1001; 4 the window's ready answer; 5 to 14 the show file
// manager's messages to the show client (0x107, 0x109 to 0x10D, 0x1000 to 0x1004); 15 a tick.
// Needs the registry (InitialiseSyscall) on the thread that delivers its messages.
sSceneClientsFuzzOutcome RunSceneClientsFuzzInput(const UBYTE* data, size_t size);
