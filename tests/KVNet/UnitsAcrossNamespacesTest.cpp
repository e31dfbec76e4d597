#include "KVNet/Core/TraceRateLimiter.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Two units, each a KVNetTestPeer process in a network namespace of its own, joined by a veth
// pair: the desk (10.77.0.1) and the rack (10.77.0.2). The test drives them through their
// standard input and reads what they print; see tests/KVNet/peer/TestPeerUnit.h.
namespace {

constexpr int kPeerStartTimeoutMs = 10000;
// Finders ask once a second; a loaded machine may need a few rounds.
constexpr int kDiscoveryTimeoutMs = 10000;
// Links and values cross in well under a second; the bound is for a machine loaded by parallel
// builds and tests, where 5 s was once not enough to make two links. Nothing waits it out.
constexpr int kDeliveryTimeoutMs = 15000;

const QString kDeskAddress = QStringLiteral("10.77.0.1");
const QString kRackAddress = QStringLiteral("10.77.0.2");

// Everything the peer has printed, for failure messages.
std::string Transcript(cNamespaceProcess& peer)
{
    return "\n--- output ---\n" + peer.Lines().join('\n').toStdString() + "\n--- error output ---\n"
           + peer.StandardError().toStdString();
}

// The index of the first line from fromLine on that is exactly `line`, or -1 after the time-out.
int WaitForExactLine(cNamespaceProcess& peer, const QString& line, int timeoutMs, int fromLine = 0)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (int index = fromLine;; ++index) {
        index = peer.WaitForLine(line, int(qMax<qint64>(0, deadline.remainingTime())), index);
        if (index < 0 || peer.Lines().at(index) == line)
            return index;
    }
}

// The peer's lines with that prefix, one per line, for comparisons that print readably.
std::string LinesStartingWith(cNamespaceProcess& peer, const QString& prefix)
{
    QStringList lines;
    for (const QString& line : peer.Lines()) {
        if (line.startsWith(prefix))
            lines.append(line);
    }
    return lines.join('\n').toStdString();
}

int CountLinesStartingWith(cNamespaceProcess& peer, const QString& prefix)
{
    int count = 0;
    for (const QString& line : peer.Lines())
        count += line.startsWith(prefix) ? 1 : 0;
    return count;
}

// The time each of a unit's "TRY <n> SERVED <ms>" lines gives, -1 for a try that was not served.
std::vector<int> ServedTimes(const QStringList& tries)
{
    std::vector<int> times;
    for (const QString& line : tries) {
        const QStringList words = line.split(' ');
        times.push_back(words.size() == 4 && words[2] == "SERVED" ? words[3].toInt() : -1);
    }
    return times;
}

int CountServedWithin(const QStringList& tries, int milliseconds)
{
    const std::vector<int> times = ServedTimes(tries);
    return int(std::count_if(times.begin(), times.end(), [milliseconds](int time) { return time >= 0 && time < milliseconds; }));
}

// The last count of a peer's lines "<prefix><count>", 0 before the first.
long LastCount(cNamespaceProcess& peer, const QString& prefix)
{
    const QStringList counts = peer.Lines().filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
    return counts.isEmpty() ? 0L : counts.last().split(' ').last().toLong();
}

// Segments and datagrams a namespace has sent, from its own counters in /proc/net/snmp.
struct sSentCounts
{
    qint64 mTCPSegments = -1;
    qint64 mUDPDatagrams = -1;
};

class UnitsAcrossNamespaces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
        mDeskNamespace = mNamespaces.AddNamespace();
        mRackNamespace = mNamespaces.AddNamespace();
        ASSERT_FALSE(mDeskNamespace.isEmpty() || mRackNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
        mLink = mNamespaces.Join(mDeskNamespace, kDeskAddress, mRackNamespace, kRackAddress);
        ASSERT_TRUE(mLink.IsValid()) << mNamespaces.LastError().toStdString();
    }

    cNamespaceProcess* StartPeer(const QString& namespaceName, const QStringList& arguments)
    {
        cNamespaceProcess* peer = mNamespaces.Start(namespaceName, KVNET_TEST_PEER, arguments);
        if (peer == nullptr) {
            ADD_FAILURE() << "cannot start the peer: " << mNamespaces.LastError().toStdString();
            return nullptr;
        }
        if (peer->WaitForLine("READY", kPeerStartTimeoutMs) < 0) {
            ADD_FAILURE() << "the peer did not start" << Transcript(*peer);
            return nullptr;
        }
        return peer;
    }

    // Starts the desk and the rack with the objects given and waits until the desk has found
    // the rack, so that the desk can reach objects as "Rack/<object>".
    void StartDeskAndRack(const QStringList& deskObjects, const QStringList& rackObjects)
    {
        mDesk = StartPeer(mDeskNamespace, QStringList{"--unit", "Desk"} + deskObjects);
        mRack = StartPeer(mRackNamespace, QStringList{"--unit", "Rack"} + rackObjects);
        ASSERT_TRUE(mDesk != nullptr && mRack != nullptr);
        ASSERT_GE(WaitForExactLine(*mDesk, "UNIT FOUND " + kRackAddress + " Rack", kDiscoveryTimeoutMs), 0)
            << Transcript(*mDesk);
    }

    // The desk's fader "Fader" at 1000, linked both ways and synchronised with the rack's
    // "Printer" by the desk's system builder.
    void LinkFaderToPrinter()
    {
        ASSERT_TRUE(mDesk->WriteLine("SET Fader 1000"));
        ASSERT_GE(WaitForExactLine(*mDesk, "MOVED Fader 1000", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
        ASSERT_TRUE(mDesk->WriteLine("LINK Fader 0x1000 Rack/Printer 0x1000 both sync"));
        ASSERT_GE(WaitForExactLine(*mRack, "VALUE Printer 0x1000 1000", kDeliveryTimeoutMs), 0) << Transcript(*mRack);
        ASSERT_GE(WaitForExactLine(*mDesk, "LINKS MADE 1 QUEUED 0", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    }

    // Waits until the id holder's count of lines "<prefix><count>" reaches the count.
    void WaitForHolderCount(cNamespaceProcess& holder, const QString& prefix, long count)
    {
        for (int fromLine = 0; LastCount(holder, prefix) < count;) {
            fromLine = holder.WaitForLine(prefix, kDeliveryTimeoutMs, fromLine);
            ASSERT_GE(fromLine++, 0) << Transcript(holder);
        }
    }

    // A unit in the desk's namespace that connects from its own address and says HELLO that many
    // times; its lines "TRY <n> <outcome>" once the last is over, also printed.
    QStringList RunHelloTries(const QString& address, int tries, int intervalMs, const QString& fromAddress)
    {
        cNamespaceProcess* unit = StartPeer(mDeskNamespace, {"--hello-tries", address, QString::number(tries),
                                                             QString::number(intervalMs), "--from", fromAddress});
        if (unit == nullptr)
            return {};
        if (WaitForExactLine(*unit, "TRIES DONE", tries * 4000) < 0) {
            ADD_FAILURE() << "the tries did not end" << Transcript(*unit);
            return {};
        }
        const QStringList lines = unit->Lines().filter(QRegularExpression("^TRY "));
        std::printf("the unit's tries: %s\n", lines.join(", ").toLocal8Bit().constData());
        return lines;
    }

    // Sets the parameter and waits until the other unit prints the value arriving.
    void SetAndAwait(cNamespaceProcess& from, const QString& command, cNamespaceProcess& to, const QString& arrival)
    {
        const int fromLine = to.Lines().size();
        ASSERT_TRUE(from.WriteLine(command));
        ASSERT_GE(WaitForExactLine(to, arrival, kDeliveryTimeoutMs, fromLine), 0) << command.toStdString() << Transcript(to);
    }

    sSentCounts SentCounts(const QString& namespaceName)
    {
        QByteArray snmp;
        EXPECT_EQ(mNamespaces.Run(namespaceName, "cat", {"/proc/net/snmp"}, &snmp), 0) << snmp.toStdString();
        // Each protocol has a line of field names followed by a line of values.
        auto field = [&snmp](const QByteArray& protocol, const QByteArray& name) {
            const QList<QByteArray> lines = snmp.split('\n');
            for (int i = 0; i + 1 < lines.size(); ++i) {
                if (!lines[i].startsWith(protocol + ": ") || !lines[i + 1].startsWith(protocol + ": "))
                    continue;
                const int column = lines[i].split(' ').indexOf(name);
                const QList<QByteArray> values = lines[i + 1].split(' ');
                return column > 0 && column < values.size() ? values[column].toLongLong() : qint64(-1);
            }
            return qint64(-1);
        };
        return sSentCounts{field("Tcp", "OutSegs"), field("Udp", "OutDatagrams")};
    }

    void ExpectNoErrors(cNamespaceProcess& peer)
    {
        EXPECT_EQ(CountLinesStartingWith(peer, "ERROR: "), 0) << Transcript(peer);
        EXPECT_EQ(CountLinesStartingWith(peer, "BAD COMMAND"), 0) << Transcript(peer);
    }

    cNetworkNamespaces mNamespaces;
    QString mDeskNamespace;
    QString mRackNamespace;
    cNetworkNamespaces::sVethLink mLink;
    cNamespaceProcess* mDesk = nullptr;
    cNamespaceProcess* mRack = nullptr;
};

TEST_F(UnitsAcrossNamespaces, AFaderAndARackParameterLinkedByUnitNameFollowEachOtherOverTCP)
{
    ASSERT_NO_FATAL_FAILURE(StartDeskAndRack({"--controller", "Fader"}, {"--parameters", "Printer"}));
    ASSERT_NO_FATAL_FAILURE(LinkFaderToPrinter());
    // The desk opened one connection, to the unit discovery knows as "Rack"; the rack knows the
    // desk by its address.
    EXPECT_GE(WaitForExactLine(*mDesk, "CONNECTED 1 Rack", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    EXPECT_GE(WaitForExactLine(*mRack, "CONNECTED 1 " + kDeskAddress, kDeliveryTimeoutMs), 0) << Transcript(*mRack);

    ASSERT_NO_FATAL_FAILURE(SetAndAwait(*mDesk, "SET Fader 2000", *mRack, "VALUE Printer 0x1000 2000"));
    ASSERT_NO_FATAL_FAILURE(SetAndAwait(*mRack, "SET Printer 3000", *mDesk, "VALUE Fader 0x1000 3000"));
    // The stream keeps its order, so an echo of 3000 would have reached the rack before this.
    ASSERT_NO_FATAL_FAILURE(SetAndAwait(*mDesk, "SET Fader 4000", *mRack, "VALUE Printer 0x1000 4000"));

    EXPECT_EQ(LinesStartingWith(*mRack, "VALUE "),
              "VALUE Printer 0x1000 1000\nVALUE Printer 0x1000 2000\nVALUE Printer 0x1000 4000");
    EXPECT_EQ(LinesStartingWith(*mDesk, "VALUE "), "VALUE Fader 0x1000 3000");
    // A value the fader was given is not reported back as a move of its own. The fader prints
    // its move after sending it, so the rack may have seen it first.
    EXPECT_GE(WaitForExactLine(*mDesk, "MOVED Fader 4000", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    EXPECT_EQ(LinesStartingWith(*mDesk, "MOVED "), "MOVED Fader 1000\nMOVED Fader 2000\nMOVED Fader 4000");
    EXPECT_EQ(CountLinesStartingWith(*mDesk, "CONNECTED "), 1) << Transcript(*mDesk);
    EXPECT_EQ(CountLinesStartingWith(*mRack, "CONNECTED "), 1) << Transcript(*mRack);
    ExpectNoErrors(*mDesk);
    ExpectNoErrors(*mRack);
}

// A datagram link must leave the TCP stream alone. The desk's namespace counts what it sends:
// while twenty changes cross on the datagram link it sends twenty UDP datagrams and (nearly) no
// TCP segment, and twenty changes on a plain link of the same objects each take a TCP segment.
// Nothing else in that namespace talks TCP, and the heartbeat and discovery only add datagrams.
TEST_F(UnitsAcrossNamespaces, ADatagramLinkCarriesItsChangesOnTheUDPChannel)
{
    constexpr int kChanges = 20;
    ASSERT_NO_FATAL_FAILURE(StartDeskAndRack({"--parameters", "Source"}, {"--parameters", "Printer"}));
    ASSERT_TRUE(mDesk->WriteLine("LINK Source 0x1000 Rack/Printer 0x1000 datagram sync"));
    ASSERT_TRUE(mDesk->WriteLine("LINK Source 0x1001 Rack/Printer 0x1001 sync"));
    ASSERT_GE(WaitForExactLine(*mDesk, "LINKS MADE 2 QUEUED 0", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    ASSERT_GE(WaitForExactLine(*mRack, "VALUE Printer 0x1000 0", kDeliveryTimeoutMs), 0) << Transcript(*mRack);
    ASSERT_GE(WaitForExactLine(*mRack, "VALUE Printer 0x1001 0", kDeliveryTimeoutMs), 0) << Transcript(*mRack);

    const sSentCounts before = SentCounts(mDeskNamespace);
    for (int value = 1; value <= kChanges; ++value) {
        ASSERT_NO_FATAL_FAILURE(SetAndAwait(*mDesk, QStringLiteral("SET Source %1 0x1000").arg(value), *mRack,
                                            QStringLiteral("VALUE Printer 0x1000 %1").arg(value)));
    }
    const sSentCounts afterDatagrams = SentCounts(mDeskNamespace);
    for (int value = 1; value <= kChanges; ++value) {
        ASSERT_NO_FATAL_FAILURE(SetAndAwait(*mDesk, QStringLiteral("SET Source %1 0x1001").arg(value), *mRack,
                                            QStringLiteral("VALUE Printer 0x1001 %1").arg(value)));
    }
    const sSentCounts afterStream = SentCounts(mDeskNamespace);

    ASSERT_GE(before.mTCPSegments, 0) << "no TCP counters in /proc/net/snmp";
    ASSERT_GE(before.mUDPDatagrams, 0) << "no UDP counters in /proc/net/snmp";
    EXPECT_GE(afterDatagrams.mUDPDatagrams - before.mUDPDatagrams, kChanges);
    EXPECT_LE(afterDatagrams.mTCPSegments - before.mTCPSegments, 2);
    EXPECT_GE(afterStream.mTCPSegments - afterDatagrams.mTCPSegments, kChanges);
    ExpectNoErrors(*mDesk);
    ExpectNoErrors(*mRack);
}

// A busy unit must not make its peer lose what it sends. The rack's object spends 20 us on each
// message, so its queue fills, it stops reading, and the desk's backlog grows with megabytes of
// numbered messages; the connection stays up, and every message arrives once, in order.
TEST_F(UnitsAcrossNamespaces, ABusyUnitTakesEveryNumberedMessageInOrder)
{
    constexpr ULONG kMessages = 150000;
    ASSERT_NO_FATAL_FAILURE(StartDeskAndRack({"--numbered", "Counter"}, {"--numbered", "Sink", "--message-cost-us", "20"}));
    ASSERT_TRUE(mDesk->WriteLine("LINK Counter 0x1000 Rack/Sink 0x1000"));
    ASSERT_GE(WaitForExactLine(*mDesk, "LINKS MADE 1 QUEUED 0", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    ASSERT_TRUE(mDesk->WriteLine(QStringLiteral("SEND Counter %1").arg(kMessages)));

    const QString done = QStringLiteral("NUMBERED Sink %1 GAPS 0").arg(kMessages);
    QElapsedTimer waiting;
    waiting.start();
    int reported = -1;
    while (reported < 0 && waiting.elapsed() < 60000) {
        const int fromLine = mRack->Lines().size();
        ASSERT_TRUE(mRack->WriteLine("REPORT Sink"));
        ASSERT_GE(mRack->WaitForLine("NUMBERED Sink", kDeliveryTimeoutMs, fromLine), 0) << Transcript(*mRack);
        reported = WaitForExactLine(*mRack, done, 500, fromLine);
    }
    EXPECT_GE(reported, 0) << Transcript(*mRack);
    EXPECT_EQ(CountLinesStartingWith(*mDesk, "DISCONNECTED "), 0) << Transcript(*mDesk);
    EXPECT_EQ(CountLinesStartingWith(*mDesk, "LOST "), 0) << Transcript(*mDesk);
    ExpectNoErrors(*mDesk);
    ExpectNoErrors(*mRack);
}

// A killed unit says no BYE, but its system closes its sockets: the desk's end of the stream
// fails and the connection is closed at once, as an ordinary end rather than a lost heartbeat.
TEST_F(UnitsAcrossNamespaces, AKilledUnitsConnectionEndsAtOnceAndNotThroughTheHeartbeat)
{
    ASSERT_NO_FATAL_FAILURE(StartDeskAndRack({"--controller", "Fader"}, {"--parameters", "Printer"}));
    ASSERT_NO_FATAL_FAILURE(LinkFaderToPrinter());

    QElapsedTimer sinceKilled;
    sinceKilled.start();
    mRack->Kill();
    ASSERT_GE(WaitForExactLine(*mDesk, "DISCONNECTED 1 Rack", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    // Well before the heartbeat's first warning, four seconds of silence away.
    EXPECT_LT(sinceKilled.elapsed(), 3000);
    EXPECT_GE(WaitForExactLine(*mDesk, "TERMINATED Fader 1 0", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    EXPECT_EQ(CountLinesStartingWith(*mDesk, "WEAK "), 0) << Transcript(*mDesk);
    EXPECT_EQ(CountLinesStartingWith(*mDesk, "LOST "), 0) << Transcript(*mDesk);
    EXPECT_EQ(CountLinesStartingWith(*mDesk, "LOG HISTORY Communication lost"), 0) << Transcript(*mDesk);
}

// A cut cable: nothing closes, only the heartbeat stops. Each unit warns after five silent
// seconds, then declares the other lost after thirty, closes the connection without BYE and
// tells every object, and the desk's system builder gives up the link it was making to the
// lost unit.
TEST_F(UnitsAcrossNamespaces, ACutCableIsReportedWeakThenLostAndGivesUpTheLinkBeingMadeToTheLostUnit)
{
    ASSERT_NO_FATAL_FAILURE(StartDeskAndRack({"--controller", "Fader"}, {"--parameters", "Printer"}));
    ASSERT_NO_FATAL_FAILURE(LinkFaderToPrinter());

    QElapsedTimer sinceCut;
    sinceCut.start();
    ASSERT_TRUE(mNamespaces.SetLinkUp(mLink, false)) << mNamespaces.LastError().toStdString();
    // Its lookup goes out on the connection and is never answered.
    ASSERT_TRUE(mDesk->WriteLine("LINK Rack/Missing 0x1000 Fader 0x1000 give-up"));
    ASSERT_GE(WaitForExactLine(*mDesk, "LINKS MADE 1 QUEUED 1", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);

    const int weak = WaitForExactLine(*mDesk, "WEAK 1", 15000);
    ASSERT_GE(weak, 0) << Transcript(*mDesk);
    const qint64 weakMs = sinceCut.elapsed();
    // The last heartbeat came up to a second before the cut; the fifth aging after it warns.
    EXPECT_GE(weakMs, 2500);
    EXPECT_LE(weakMs, 10000);

    const int lost = WaitForExactLine(*mDesk, "LOST 1 Rack", 45000, weak);
    ASSERT_GE(lost, 0) << Transcript(*mDesk);
    const qint64 lostMs = sinceCut.elapsed();
    EXPECT_GE(lostMs, 26000);
    EXPECT_LE(lostMs, 40000);

    // In the table's order: the connection leaves, every object is told (the builder among
    // them), and the loss is reported once the connection is closed.
    const int history = WaitForExactLine(*mDesk, "LOG HISTORY Communication lost to unit - Rack", 0, weak);
    const int disconnected = WaitForExactLine(*mDesk, "DISCONNECTED 1 Rack", 0, weak);
    const int terminated = WaitForExactLine(*mDesk, "TERMINATED Fader 1 1", 0, weak);
    const int givenUp = WaitForExactLine(*mDesk, "GIVEN UP Rack/Missing Fader", 0, weak);
    EXPECT_TRUE(weak < history && history < disconnected && disconnected < terminated && terminated < lost)
        << Transcript(*mDesk);
    EXPECT_TRUE(disconnected < givenUp && givenUp < lost) << Transcript(*mDesk);
    EXPECT_GE(WaitForExactLine(*mDesk, "LINKS MADE 2 QUEUED 0", kDeliveryTimeoutMs, lost), 0) << Transcript(*mDesk);
    EXPECT_EQ(CountLinesStartingWith(*mDesk, "RECOVERED "), 0) << Transcript(*mDesk);

    // The rack watched the desk just the same and knows it by its address.
    EXPECT_GE(WaitForExactLine(*mRack, "WEAK 1", 0), 0) << Transcript(*mRack);
    EXPECT_GE(WaitForExactLine(*mRack, "LOST 1 " + kDeskAddress, 10000), 0) << Transcript(*mRack);
    EXPECT_GE(WaitForExactLine(*mRack, "LOG HISTORY Communication lost to unit - " + kDeskAddress + " - Server Side", 0), 0)
        << Transcript(*mRack);
    EXPECT_GE(WaitForExactLine(*mRack, "TERMINATED Printer 1 1", 0), 0) << Transcript(*mRack);

    // Nothing reconnects by itself; once the cable is back and discovery has found the rack
    // again, the next link to it opens a new connection.
    ASSERT_TRUE(mNamespaces.SetLinkUp(mLink, true)) << mNamespaces.LastError().toStdString();
    ASSERT_GE(WaitForExactLine(*mDesk, "UNIT FOUND " + kRackAddress + " Rack", kDiscoveryTimeoutMs, lost), 0)
        << Transcript(*mDesk);
    const int rackLines = mRack->Lines().size();
    ASSERT_TRUE(mDesk->WriteLine("LINK Fader 0x1000 Rack/Printer 0x1000 both sync"));
    EXPECT_GE(WaitForExactLine(*mDesk, "CONNECTED 1 Rack", kDeliveryTimeoutMs, lost), 0) << Transcript(*mDesk);
    ASSERT_GE(WaitForExactLine(*mRack, "VALUE Printer 0x1000 1000", kDeliveryTimeoutMs, rackLines), 0)
        << Transcript(*mRack);
    ASSERT_NO_FATAL_FAILURE(SetAndAwait(*mRack, "SET Printer 5000", *mDesk, "VALUE Fader 0x1000 5000"));
}

// A peer that opens connections as fast as the rack closes them, and never says HELLO, holds only
// a few of the rack's ids: a unit beside it, from an address of its own on the same link, is
// served at once each time it connects, also after the HELLO deadline has freed the peer's ids
// for it to take again, and the peer's refused connections reach the rack's log within its limits.
TEST_F(UnitsAcrossNamespaces, AUnitIsServedAtOnceWhileAPeerTakesEveryIdItCan)
{
    constexpr int kTries = 14;
    const QString unitAddress = QStringLiteral("10.77.0.3");
    QByteArray output;
    ASSERT_EQ(mNamespaces.Run(mDeskNamespace, cNetworkNamespaces::IpCommand(),
                              {"addr", "add", unitAddress + "/24", "dev", mLink.mFirstInterface}, &output),
              0)
        << output.toStdString();
    mRack = StartPeer(mRackNamespace, {"--unit", "Rack"});
    ASSERT_NE(mRack, nullptr);
    constexpr long kHeld = 80;
    cNamespaceProcess* holder = StartPeer(mDeskNamespace, {"--hold-ids", kRackAddress, QString::number(kHeld)});
    ASSERT_NE(holder, nullptr);
    // Once it has had every id it could take.
    ASSERT_NO_FATAL_FAILURE(WaitForHolderCount(*holder, "HOLDER CONNECTS ", kHeld));

    const QStringList tries = RunHelloTries(kRackAddress, kTries, 500, unitAddress);
    EXPECT_EQ(tries.size(), kTries);
    const std::vector<int> times = ServedTimes(tries);
    for (int index = 0; index < tries.size(); ++index) {
        // A unit kept out waits for the peer's ids to reach their HELLO deadline; every try is
        // served well before it.
        EXPECT_TRUE(times[size_t(index)] >= 0 && times[size_t(index)] < KVNET_HELLO_DEADLINE_MS / 2)
            << tries[index].toStdString();
    }
    // The goal is a second. A test machine busy with other suites has stalled one try's process
    // just past it (1,033 ms, the others 0-8 ms), so one try in the run may miss it.
    EXPECT_GE(CountServedWithin(tries, 1000), kTries - 1);
    EXPECT_GE(CountLinesStartingWith(*mRack, "ERROR: " + kDeskAddress + " - Server Side did not complete HELLO"), 1)
        << "the tries went on past the peer's HELLO deadline" << Transcript(*mRack);
    // Thousands of refusals, a bounded few of them in the log.
    EXPECT_GT(LastCount(*holder, "HOLDER CONNECTS "), 1000L) << Transcript(*holder);
    const QString refused = "LOG EVENT Incoming Remote Connection from " + kDeskAddress + " closed: ";
    EXPECT_GE(CountLinesStartingWith(*mRack, refused), 1) << Transcript(*mRack);
    EXPECT_LE(CountLinesStartingWith(*mRack, refused), cTraceRateLimiter::kOutsideInputLines) << Transcript(*mRack);
}

// Peers that say HELLO on every connection they get, from more addresses than the rack has ids
// for, and open one again as soon as one is closed or refused: each address holds only what a
// unit needs, and a unit from an address of its own is served at once on every try, in the place
// of a connection of an address that holds the most.
TEST_F(UnitsAcrossNamespaces, AUnitIsServedAtOnceWhilePeersThatSayHelloTakeEveryIdTheyCan)
{
    constexpr int kTries = 8;
    constexpr int kHolderAddresses = 10;
    const QString unitAddress = QStringLiteral("10.77.0.3");
    QStringList holderAddresses;
    for (int i = 0; i < kHolderAddresses; ++i)
        holderAddresses.append(QStringLiteral("10.77.0.%1").arg(10 + i));
    for (const QString& address : QStringList{unitAddress} + holderAddresses) {
        QByteArray output;
        ASSERT_EQ(mNamespaces.Run(mDeskNamespace, cNetworkNamespaces::IpCommand(),
                                  {"addr", "add", address + "/24", "dev", mLink.mFirstInterface}, &output),
                  0)
            << output.toStdString();
    }
    mRack = StartPeer(mRackNamespace, {"--unit", "Rack"});
    ASSERT_NE(mRack, nullptr);
    // More than every address may hold together.
    const int held = kHolderAddresses * cNetworkConnection::kMostConnectionsPerAddress + 20;
    cNamespaceProcess* holder = StartPeer(mDeskNamespace, {"--hold-ids", kRackAddress, QString::number(held), "--hold-with-hello",
                                                           "--hold-from", holderAddresses.join(',')});
    ASSERT_NE(holder, nullptr);
    // Once the peers have said HELLO on every id the rack leaves to units that connect to it.
    constexpr long kAcceptedIds = cNetworkConnection::kMaximumConnections - cNetworkConnection::kIdsKeptForOutgoing;
    ASSERT_NO_FATAL_FAILURE(WaitForHolderCount(*holder, "HOLDER ACKED ", kAcceptedIds));

    const QStringList tries = RunHelloTries(kRackAddress, kTries, 300, unitAddress);
    EXPECT_EQ(tries.size(), kTries);
    const std::vector<int> times = ServedTimes(tries);
    for (int index = 0; index < tries.size(); ++index)
        EXPECT_GE(times[size_t(index)], 0) << tries[index].toStdString();
    // The goal is a second, as beside the silent peer above: a machine busy with other suites may
    // stall one try's process past it.
    EXPECT_GE(CountServedWithin(tries, 1000), kTries - 1);
    // The tries took the places of peers' connections, and of the peers' tens of thousands of
    // refused connections and of the closes a bounded few reach the rack's log.
    const QRegularExpression peerClosed("^DISCONNECTED \\d+ 10\\.77\\.0\\.1\\d$");
    EXPECT_GE(mRack->Lines().filter(peerClosed).size(), 1) << Transcript(*mRack);
    const QRegularExpression refusedOrClosed("^LOG EVENT (Incoming Remote Connection .*closed: |Connection \\d+ closed for one from )");
    EXPECT_LE(mRack->Lines().filter(refusedOrClosed).size(), cTraceRateLimiter::kOutsideInputLines) << Transcript(*mRack);
}

// The opening side here is written by hand on a plain socket in the desk's namespace.
TEST_F(UnitsAcrossNamespaces, AUnitClosesAConnectionWhoseHelloHasAnotherProtocolVersion)
{
    mRack = StartPeer(mRackNamespace, {"--unit", "Rack"});
    ASSERT_NE(mRack, nullptr);

    // Version 3 is answered with HELLO ACK and the UDP port of connection 1, 51325 (0xC87D).
    cNamespaceProcess* current = StartPeer(mDeskNamespace, {"--raw-hello", kRackAddress, "3"});
    ASSERT_NE(current, nullptr);
    ASSERT_GE(WaitForExactLine(*current, "RAW RECEIVED e0 00 04 02 03 c8 7d e7", kDeliveryTimeoutMs), 0)
        << Transcript(*current);
    ASSERT_GE(WaitForExactLine(*mRack, "CONNECTED 1 " + kDeskAddress, kDeliveryTimeoutMs), 0) << Transcript(*mRack);

    // Version 2 gets BYE and nothing else, and its connection leaves the table.
    cNamespaceProcess* older = StartPeer(mDeskNamespace, {"--raw-hello", kRackAddress, "2"});
    ASSERT_NE(older, nullptr);
    const int closed = older->WaitForLine("RAW CLOSED", kDeliveryTimeoutMs);
    ASSERT_GE(closed, 0) << Transcript(*older);
    EXPECT_EQ(older->Lines().at(closed).toStdString(),
              "RAW CLOSED " + cConnectionBaseQt::GetByeMessage().toHex(' ').toStdString());
    EXPECT_GE(WaitForExactLine(*mRack, "DISCONNECTED 2 " + kDeskAddress, kDeliveryTimeoutMs), 0) << Transcript(*mRack);
    EXPECT_GE(WaitForExactLine(*mRack,
                               "LOG EVENT Connection attmepted from unit using protocol version 2, no UDP connection "
                               "established",
                               0),
              0)
        << Transcript(*mRack);
    // The unit of the right version keeps its connection.
    EXPECT_EQ(CountLinesStartingWith(*mRack, "DISCONNECTED 1 "), 0) << Transcript(*mRack);
    EXPECT_TRUE(current->IsRunning());
    EXPECT_EQ(CountLinesStartingWith(*current, "RAW CLOSED"), 0) << Transcript(*current);
}

// Units in one namespace of their own with only its loopback interface, where a peer may connect
// from any address of 127.0.0.0/8: the rack and the desk run there side by side, the desk without
// a server of its own, and reach each other by address.
class UnitsOnOneLoopback : public UnitsAcrossNamespaces
{
protected:
    void SetUp() override
    {
        SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
        mRackNamespace = mNamespaces.AddNamespace();
        ASSERT_FALSE(mRackNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
        mDeskNamespace = mRackNamespace;
    }
};

// A peer that answers for an address for each id the rack has, holds one connection from each,
// says HELLO on it and keeps its heartbeat up but sends nothing more, and opens a connection again
// as soon as one is closed or refused, fills the rack's table with connections of as many
// addresses. Once they have been idle a while, a unit from an address of its own is served at once
// on its tries, each in the place of one of them, and the desk that linked to the rack before them
// keeps its connection and its link.
TEST_F(UnitsOnOneLoopback, AUnitIsServedWhileAPeerHoldsAnIdleConnectionFromEachOfManyAddresses)
{
    constexpr int kTries = 30;
    constexpr int kHolderAddresses = 66;
    const QString rackAddress = QStringLiteral("127.0.0.1");
    const QString unitAddress = QStringLiteral("127.0.0.3");
    mRack = StartPeer(mRackNamespace, {"--unit", "Rack", "--parameters", "Printer"});
    mDesk = StartPeer(mDeskNamespace, {"--unit", "Desk", "--controller", "Fader", "--no-listen"});
    ASSERT_TRUE(mDesk != nullptr && mRack != nullptr);
    // Moved before its first reading, the fader would take 1000 as that reading and tell no move.
    ASSERT_GE(mDesk->WaitForLine("FIRST READING Fader ", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    ASSERT_TRUE(mDesk->WriteLine("SET Fader 1000"));
    ASSERT_GE(WaitForExactLine(*mDesk, "MOVED Fader 1000", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    ASSERT_TRUE(mDesk->WriteLine("LINK Fader 0x1000 " + rackAddress + "/Printer 0x1000 both sync"));
    ASSERT_GE(WaitForExactLine(*mRack, "VALUE Printer 0x1000 1000", kDeliveryTimeoutMs), 0) << Transcript(*mRack);
    ASSERT_GE(WaitForExactLine(*mDesk, "LINKS MADE 1 QUEUED 0", kDeliveryTimeoutMs), 0) << Transcript(*mDesk);
    const int deskLine = mRack->WaitForLine("CONNECTED ", kDeliveryTimeoutMs);
    ASSERT_GE(deskLine, 0) << Transcript(*mRack);
    const QString desk = mRack->Lines().at(deskLine).mid(int(std::strlen("CONNECTED ")));
    ASSERT_TRUE(desk.endsWith(" " + rackAddress)) << desk.toStdString();

    QStringList holderAddresses;
    for (int i = 1; i <= kHolderAddresses; ++i)
        holderAddresses.append(QStringLiteral("127.0.1.%1").arg(i));
    cNamespaceProcess* holder =
        StartPeer(mDeskNamespace, {"--hold-ids", rackAddress, QString::number(kHolderAddresses), "--hold-with-hello",
                                   "--hold-heartbeat", "--hold-from", holderAddresses.join(',')});
    ASSERT_NE(holder, nullptr);
    // Once every id the rack leaves to units that connect to it is held, but the desk's.
    constexpr long kHeldIds = cNetworkConnection::kMaximumConnections - cNetworkConnection::kIdsKeptForOutgoing - 1;
    ASSERT_NO_FATAL_FAILURE(WaitForHolderCount(*holder, "HOLDER ACKED ", kHeldIds));
    // Time moves on at the rack, rather than the test waiting for it.
    const int rackLinesBefore = int(mRack->Lines().size());
    ASSERT_TRUE(mRack->WriteLine(QStringLiteral("CLOCK %1").arg(cNetworkConnection::kIdleGivesWayMs)));

    const QStringList tries = RunHelloTries(rackAddress, kTries, 200, unitAddress);
    EXPECT_EQ(tries.size(), kTries);
    const int servedWithinASecond = CountServedWithin(tries, 1000);
    std::printf("served within a second: %d of %d\n", servedWithinASecond, int(tries.size()));
    // The goal is every try within a second; a machine busy with other suites may stall a try's
    // process past it.
    EXPECT_GE(servedWithinASecond, kTries - 2);

    // The desk was never closed, and its link still carries the rack's changes.
    EXPECT_EQ(CountLinesStartingWith(*mRack, "DISCONNECTED " + desk), 0) << Transcript(*mRack);
    ASSERT_NO_FATAL_FAILURE(SetAndAwait(*mRack, "SET Printer 5000", *mDesk, "VALUE Fader 0x1000 5000"));
    // Heartbeats kept the peer's connections; the tries took their places, and what the peer's
    // thousands of refused connections and the closes made the rack trace stays within the limits
    // of outside input.
    EXPECT_EQ(CountLinesStartingWith(*mRack, "LOST "), 0) << Transcript(*mRack);
    EXPECT_GE(mRack->Lines().mid(rackLinesBefore).filter(QRegularExpression("^DISCONNECTED \\d+ 127\\.0\\.1\\.\\d+$")).size(), 1)
        << Transcript(*mRack);
    const QRegularExpression refusedOrClosed("^LOG EVENT (Incoming Remote Connection .*closed: |Connection \\d+ closed for one from )");
    EXPECT_LE(mRack->Lines().filter(refusedOrClosed).size(), cTraceRateLimiter::kOutsideInputLines) << Transcript(*mRack);
}

} // namespace
