#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the replay test.
struct sShowFuzzOutcome
{
    int mFiles = 0;
    int mMessages = 0;
    // Every recall that started also ended, and left no temporary tree.
    bool mRecallsEnded = true;
    // No file was written outside the folders the show code owns.
    bool mContained = true;
    // The recall wrote no more than its show's own files and one scene a side.
    bool mWithinBudget = true;
    // A show that inflates past a show's bounds was refused, never recalled.
    bool mInflatingRefused = true;
};

// A show tree built from the input, packed and recalled on a fresh surface show file manager,
// with the test playing the rack (granting the recall, reporting both configurations). The first
// byte: bit 0 a partial recall, bit 1 the legacy flag, bit 2 files of zeros added to the tree
// past a show's bounds. Then records of a selector byte (which
// file of the tree: Version.dat, the mixer and input configuration, the rack's global and role
// safes, the surface's safes, the last loaded cue list record, a cue list, the working cue list,
// a rack scene, the surface's current settings, then the members' files of the surface layout,
// the external screen, monitoring, virtual soundcheck, MIDI, remote controllers, external devices,
// roles and the user libraries), a big-endian 16-bit length and the bytes, cut
// short where the input ends. Needs the registry (InitialiseSyscall) on the calling thread.
sShowFuzzOutcome RunShowArchiveFuzzInput(const UBYTE* data, size_t size);

// A scene archive from the input, as the first scene of both sides of a show of version 10
// (with no other scenes), packed and recalled in full with the rack played by the entry. Needs
// the registry on the calling thread.
sShowFuzzOutcome RunSceneArchiveFuzzInput(const UBYTE* data, size_t size);

// Commands and parameters to the "Show File Manager" and the "Scene Import Manager" over a few
// shows in their folders: records of a target byte (even the show file manager, odd the import
// manager), a method byte (below 0x20 the command 0x100 + it, else the parameter 0x1000 + it -
// 0x20), a length byte and the payload, cut short where the input ends. Ticks and queued loads run
// after each. Needs the registry on the calling thread and a Qt application.
sShowFuzzOutcome RunShowCommandFuzzInput(const UBYTE* data, size_t size);
