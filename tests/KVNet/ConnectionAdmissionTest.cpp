#include "KVNet/QT/ConnectionAdmission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The choice the connection table makes for a socket the TCP server accepted, over the slots it
// holds: a free id, a refusal, or the place of a connection it closes.
namespace {

constexpr int kAcceptedShare = cNetworkConnection::kMaximumConnections - cNetworkConnection::kIdsKeptForOutgoing;
constexpr int64_t kIdle = cNetworkConnection::kIdleGivesWayMs;
constexpr int64_t kNow = 100000;

enum eState
{
    SILENT, // has not completed HELLO
    TALKED, // completed HELLO and has sent a message
    IDLE,   // completed HELLO at mIdleSinceMs and sent nothing since
};

// An accepted connection; they are accepted in the order they are listed.
struct sConnection
{
    int mAddress;
    eState mState;
    int64_t mIdleSinceMs = -1;
};

struct sCase
{
    const char* mName;
    std::vector<sConnection> mConnections;
    // Connections from addresses of their own that have talked, after the listed ones, so that
    // the accepted connections hold their whole share.
    bool mFillShare;
    // Ids this unit's own attempts hold.
    int mOwnIds;
    int mNewcomer;
    bool mResting;
    eAdmission mVerdict;
    // The listed connection whose place is taken, for REPLACE.
    int mReplaced;
    bool mForIdleness;
};

std::vector<sConnection> Repeated(int count, const sConnection& connection)
{
    return std::vector<sConnection>(size_t(count), connection);
}

std::vector<sConnection> Joined(std::vector<sConnection> first, const std::vector<sConnection>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

quint32 Address(int lastByte)
{
    return 0x0A000000u | quint32(lastByte);
}

// The accepted connections go to slots from the end, the table's own ids to the first ones, as
// they would lie when this unit dialled out first; a free slot stays between them.
sAdmission Choose(const sCase& row, std::vector<int>& slotOfConnection)
{
    std::vector<sConnection> connections = row.mConnections;
    if (row.mFillShare) {
        for (int address = 100; int(connections.size()) < kAcceptedShare; ++address)
            connections.push_back({address, TALKED});
    }
    tAdmissionSlots slots;
    slotOfConnection.clear();
    for (size_t index = 0; index < connections.size(); ++index) {
        const int slot = cNetworkConnection::kMaximumConnections - 1 - int(index);
        const sConnection& connection = connections[index];
        slots[size_t(slot)] = sAdmissionSlot{true, Address(connection.mAddress), quint64(index), connection.mState == SILENT,
                                             connection.mState == IDLE ? connection.mIdleSinceMs : -1};
        slotOfConnection.push_back(slot);
    }
    const sNewcomer newcomer{Address(row.mNewcomer), row.mOwnIds + int(connections.size()), row.mResting, kNow};
    return ChooseAdmission(slots, newcomer);
}

const char* VerdictName(eAdmission verdict)
{
    switch (verdict) {
    case eAdmission::TAKE_FREE_ID: return "take a free id";
    case eAdmission::TOO_MANY_HANDSHAKES: return "too many handshakes";
    case eAdmission::TOO_MANY_CONNECTIONS: return "too many connections";
    case eAdmission::NO_ROOM: return "no room";
    case eAdmission::REPLACE: return "replace";
    }
    return "?";
}

TEST(ConnectionAdmission, ChoosesAFreeIdARefusalOrThePlaceOfAConnection)
{
    constexpr int kMostHandshakes = cNetworkConnection::kMostHandshakesPerAddress;
    constexpr int kMostConnections = cNetworkConnection::kMostConnectionsPerAddress;
    const sConnection idle{5, IDLE, kNow - kIdle};
    const sCase cases[] = {
        {"below the share a socket takes a free id", {{2, TALKED}}, false, 0, 3, false, eAdmission::TAKE_FREE_ID, -1, false},
        {"an address with every handshake it may hold is refused", Repeated(kMostHandshakes, {2, SILENT}), false, 0, 2, false,
         eAdmission::TOO_MANY_HANDSHAKES, -1, false},
        {"one with every connection it may hold is refused", Repeated(kMostConnections, {2, TALKED}), false, 0, 2, false,
         eAdmission::TOO_MANY_CONNECTIONS, -1, false},
        {"the ids kept for this unit's own attempts are not given", {}, true, 0, 3, false, eAdmission::NO_ROOM, -1, false},
        {"with every id in use, the search for one says there is none", {}, true, cNetworkConnection::kIdsKeptForOutgoing, 3,
         false, eAdmission::TAKE_FREE_ID, -1, false},
        {"the newest of the address holding two more goes",
         {{2, TALKED}, {3, TALKED}, {2, TALKED}, {2, TALKED}}, true, 0, 3, false, eAdmission::REPLACE, 3, false},
        {"its oldest connection without HELLO goes first",
         {{2, TALKED}, {2, SILENT}, {2, SILENT}}, true, 0, 3, false, eAdmission::REPLACE, 1, false},
        {"one more than the newcomer's is not enough", {{2, TALKED}, {2, TALKED}, {3, TALKED}}, true, 0, 3, false,
         eAdmission::NO_ROOM, -1, false},
        {"a silent connection goes for an address that holds none", {{2, TALKED}, {4, SILENT}, {6, SILENT}, idle}, true, 0, 3,
         false, eAdmission::REPLACE, 1, false},
        {"but not for one that holds one", {{3, TALKED}, {4, SILENT}, idle}, true, 0, 3, false, eAdmission::NO_ROOM, -1, false},
        {"else the one idle longest since its HELLO, not the one accepted first",
         {{2, IDLE, kNow - kIdle - 10}, {3, IDLE, kNow - kIdle - 30}, {4, IDLE, kNow - kIdle - 20}}, true, 0, 7, false,
         eAdmission::REPLACE, 1, true},
        {"of those idle as long, the one accepted first", {{2, IDLE, kNow - kIdle}, {3, IDLE, kNow - kIdle}}, true, 0, 7, false,
         eAdmission::REPLACE, 0, true},
        {"idle just short of the time, a connection stays", {{2, IDLE, kNow - kIdle + 1}}, true, 0, 7, false, eAdmission::NO_ROOM,
         -1, false},
        {"one that has sent a message stays, however long ago", {{2, TALKED}, idle}, true, 0, 7, false, eAdmission::REPLACE, 1,
         true},
        {"an address that gave way rests from silent and idle places", {{4, SILENT}, idle}, true, 0, 7, true, eAdmission::NO_ROOM,
         -1, false},
        {"but not from the place of a large holder's connection", Joined({{2, TALKED}, {2, TALKED}}, {idle}), true, 0, 7, true,
         eAdmission::REPLACE, 1, false},
        {"with every id in use, an idle place is still taken", {idle}, true, cNetworkConnection::kIdsKeptForOutgoing, 7, false,
         eAdmission::REPLACE, 0, true},
    };
    for (const sCase& row : cases) {
        SCOPED_TRACE(row.mName);
        std::vector<int> slotOfConnection;
        const sAdmission admission = Choose(row, slotOfConnection);
        EXPECT_STREQ(VerdictName(admission.mVerdict), VerdictName(row.mVerdict));
        const int expectedSlot = row.mReplaced >= 0 ? slotOfConnection[size_t(row.mReplaced)] : -1;
        EXPECT_EQ(admission.mSlot, expectedSlot);
        EXPECT_EQ(admission.mForIdleness, row.mForIdleness);
    }
}

} // namespace
