#include "KVNet/QT/ConnectionAdmission.h"

#include <algorithm>

namespace {

int CountOpenOf(const tAdmissionSlots& slots, quint32 address)
{
    return int(std::count_if(slots.begin(), slots.end(),
                             [address](const sAdmissionSlot& slot) { return slot.mOpen && slot.mAddress == address; }));
}

int CountHandshakesOf(const tAdmissionSlots& slots, quint32 address)
{
    return int(std::count_if(slots.begin(), slots.end(), [address](const sAdmissionSlot& slot) {
        return slot.mOpen && slot.mInHandshake && slot.mAddress == address;
    }));
}

// Of the slots the filter passes: the one in its handshake accepted first, or -1.
template <typename Filter>
int OldestHandshake(const tAdmissionSlots& slots, Filter passes)
{
    int oldest = -1;
    for (int index = 0; index < int(slots.size()); ++index) {
        const sAdmissionSlot& slot = slots[size_t(index)];
        if (slot.mOpen && slot.mInHandshake && passes(index)
            && (oldest < 0 || slot.mAcceptedOrder < slots[size_t(oldest)].mAcceptedOrder))
            oldest = index;
    }
    return oldest;
}

// The connection idle longest past kIdleGivesWayMs, the one accepted first among equals; -1.
int IdleLongest(const tAdmissionSlots& slots, int64_t nowMs)
{
    int longest = -1;
    for (int index = 0; index < int(slots.size()); ++index) {
        const sAdmissionSlot& slot = slots[size_t(index)];
        if (!slot.mOpen || slot.mIdleSinceMs < 0 || nowMs - slot.mIdleSinceMs < cNetworkConnection::kIdleGivesWayMs)
            continue;
        if (longest < 0) {
            longest = index;
            continue;
        }
        const sAdmissionSlot& best = slots[size_t(longest)];
        if (slot.mIdleSinceMs < best.mIdleSinceMs
            || (slot.mIdleSinceMs == best.mIdleSinceMs && slot.mAcceptedOrder < best.mAcceptedOrder))
            longest = index;
    }
    return longest;
}

// The connection to close for the newcomer at a full table, or -1 (see IncomingRemoteConnection).
int RoomSlot(const tAdmissionSlots& slots, const sNewcomer& newcomer, int held, bool& forIdleness)
{
    forIdleness = false;
    std::array<int, cNetworkConnection::kMaximumConnections> counts{};
    int most = 0;
    for (size_t index = 0; index < slots.size(); ++index) {
        if (slots[index].mOpen) {
            counts[index] = CountOpenOf(slots, slots[index].mAddress);
            most = std::max(most, counts[index]);
        }
    }
    if (most >= held + 2) {
        // Of the addresses that hold the most: the connection that has waited longest without
        // HELLO, or else the newest.
        const int oldestInHandshake = OldestHandshake(slots, [&counts, most](int index) { return counts[size_t(index)] == most; });
        if (oldestInHandshake >= 0)
            return oldestInHandshake;
        int newest = -1;
        for (int index = 0; index < int(slots.size()); ++index) {
            if (counts[size_t(index)] == most
                && (newest < 0 || slots[size_t(index)].mAcceptedOrder > slots[size_t(newest)].mAcceptedOrder))
                newest = index;
        }
        return newest;
    }
    // A silent peer's only connection, which its HELLO deadline would close anyway, goes for a
    // unit that holds nothing yet; never for an address that holds some already, so that a
    // peer's flood of connections cannot take the place of a unit still saying HELLO.
    if (held != 0 || newcomer.mResting)
        return -1;
    const int silent = OldestHandshake(slots, [](int) { return true; });
    if (silent >= 0)
        return silent;
    // Else a connection that has only said HELLO and heartbeats for a while: a peer with one
    // such connection on each of many addresses would otherwise hold every id for good.
    const int idle = IdleLongest(slots, newcomer.mNowMs);
    forIdleness = idle >= 0;
    return idle;
}

} // namespace

sAdmission ChooseAdmission(const tAdmissionSlots& slots, const sNewcomer& newcomer)
{
    const int held = CountOpenOf(slots, newcomer.mAddress);
    if (CountHandshakesOf(slots, newcomer.mAddress) >= cNetworkConnection::kMostHandshakesPerAddress)
        return {eAdmission::TOO_MANY_HANDSHAKES};
    if (held >= cNetworkConnection::kMostConnectionsPerAddress)
        return {eAdmission::TOO_MANY_CONNECTIONS};
    const int accepted = int(std::count_if(slots.begin(), slots.end(), [](const sAdmissionSlot& slot) { return slot.mOpen; }));
    if (newcomer.mIdsInUse < cNetworkConnection::kMaximumConnections
        && accepted < cNetworkConnection::kMaximumConnections - cNetworkConnection::kIdsKeptForOutgoing)
        return {eAdmission::TAKE_FREE_ID};
    sAdmission admission;
    admission.mSlot = RoomSlot(slots, newcomer, held, admission.mForIdleness);
    if (admission.mSlot >= 0)
        admission.mVerdict = eAdmission::REPLACE;
    // With every id taken, the search for one traces that none is free.
    else if (newcomer.mIdsInUse < cNetworkConnection::kMaximumConnections)
        admission.mVerdict = eAdmission::NO_ROOM;
    return admission;
}
