#pragma once

#include "KVNet/QT/NetworkConnection.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

// Whether a socket the TCP server accepted gets an id, and whose place it takes when the accepted
// connections hold every id they may: the rule of cNetworkConnection::IncomingRemoteConnection,
// as a pure function of what the table holds, so that it is tested without sockets or threads.
//
// A peer that reconnects as soon as it is closed must not keep the other units out. One address
// holds at most a few ids before HELLO and at most what a unit needs in all. A unit arriving when
// the accepted connections hold their whole share takes the place of a connection of the address
// that holds the most, when that is at least two more than its own (so a peer that says HELLO on
// every id it gets cannot keep the others out, and peers do not take each other's places back
// and forth): the one of them that has waited longest without HELLO, or else the newest. An
// address's only connection is never taken, but for a silent one, or one idle since its HELLO for
// a while, for a unit that holds nothing. An address whose connection gave way for being idle
// rests a while before it takes such a place itself: a peer that opens a connection again at once
// would otherwise take the next idle one's place, and that one the next, until none was idle.
// The ids kept for this unit's own attempts are never given to an accepted connection.

// What the admission reads of one slot of the connection table.
struct sAdmissionSlot
{
    // An accepted connection is in the slot and not closing; the rest of the row is about it.
    bool mOpen = false;
    quint32 mAddress = 0;
    // When it was accepted, as a count of the connections accepted before it.
    quint64 mAcceptedOrder = 0;
    // Its peer has not completed HELLO.
    bool mInHandshake = false;
    // When its peer completed HELLO, while it has sent no message since; -1 otherwise.
    int64_t mIdleSinceMs = -1;
};

using tAdmissionSlots = std::array<sAdmissionSlot, cNetworkConnection::kMaximumConnections>;

struct sNewcomer
{
    quint32 mAddress = 0;
    // The ids in use, the accepted connections' and this unit's own.
    int mIdsInUse = 0;
    // A connection of its address gave way for being idle within cNetworkConnection::kGaveWayRestMs.
    bool mResting = false;
    int64_t mNowMs = 0;
};

enum class eAdmission
{
    // It takes the lowest free id; when there is none, the search for one says so.
    TAKE_FREE_ID,
    TOO_MANY_HANDSHAKES,
    TOO_MANY_CONNECTIONS,
    NO_ROOM,
    // It takes the place of the connection of mSlot.
    REPLACE,
};

struct sAdmission
{
    eAdmission mVerdict = eAdmission::TAKE_FREE_ID;
    int mSlot = -1;
    // The connection replaced was chosen for having been idle since its HELLO.
    bool mForIdleness = false;
};

sAdmission ChooseAdmission(const tAdmissionSlots& slots, const sNewcomer& newcomer);
