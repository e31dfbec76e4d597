#include "KVNet/QT/FindMe.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "KVNet/QT/UnitFinder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <memory>
#include <ostream>

void PrintTo(const sUnit& unit, std::ostream* out)
{
    *out << "(" << unit.mHostAddress.toString().toStdString() << ", \"" << unit.mUnitName.toStdString()
         << "\", \"" << unit.mFindString.toStdString() << "\")";
}

namespace {

const QHostAddress kFinderTestLoopback(QHostAddress::LocalHost);

// Runs the event loop until the condition holds or the time is up.
template <typename Predicate>
bool FinderTestProcessEventsUntil(Predicate predicate, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Every found and lost signal of a finder or multi finder, in order.
struct sFinderTestEvents
{
    template <typename Finder>
    void Watch(Finder* finder)
    {
        QObject::connect(finder, &Finder::UnitFound, [this](const sUnit& unit) { mFound.append(unit); });
        QObject::connect(finder, &Finder::UnitLost, [this](const sUnit& unit) { mLost.append(unit); });
    }

    QList<sUnit> mFound;
    QList<sUnit> mLost;
};

sUnit FinderTestUnit(const char* address, const QString& name, const QString& findString = kQRVFindString)
{
    return sUnit{QHostAddress(QString::fromLatin1(address)), name, findString};
}

QByteArray FinderTestReply(const char* name)
{
    return QByteArray(name) + '\0';
}

// A finder with no socket: replies are handed to it directly and nothing is ever sent.
std::unique_ptr<cUnitFinder> MakeSilentFinder(const QString& findString = kQRVFindString)
{
    return std::make_unique<cUnitFinder>(findString, QList<QHostAddress>(), QHostAddress(), 0);
}

void TickFinder(cUnitFinder& finder, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        finder.TimerFired();
}

TEST(UnitFindStrings, AreTheNineKindsInStartOrder)
{
    const QStringList expected{"Tornel Stagebox Find", "PNX Find",   "QRV Find",   "Pellix Find", "QRV Surface Find",
                               "Remta Find",           "Remvo Find", "Remko Find", "Remgo Find"};
    QStringList actual;
    for (const char* findString : kUnitFindStrings)
        actual.append(QString::fromLatin1(findString));
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(kUnitDiscoveryPort, 51320);
}

TEST(FindMe, RecognisesItsFindStringUpToTheFirstNulWithLetterCase)
{
    cFindMe responder(kQRVFindString, "Rack1", nullptr, 0);
    const QByteArray longTail(65536, 'x');
    const struct
    {
        QByteArray mDatagram;
        bool mIsRequest;
    } cases[] = {
        {QByteArray("QRV Find"), true},
        {QByteArray("QRV Find", 9), true},
        {QByteArray("QRV Find\0garbage", 16), true},
        {QByteArray("QRV Find", 9) + longTail, true},
        {QByteArray("qrv find"), false},
        {QByteArray("QRV FIND"), false},
        {QByteArray("QRV Fin"), false},
        {QByteArray("QRV Find "), false},
        {QByteArray("QRV Surface Find"), false},
        {QByteArray("\0QRV Find", 9), false},
        {QByteArray(), false},
        {QByteArray(1, '\0'), false},
        {longTail, false},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(responder.IsRequest(testCase.mDatagram), testCase.mIsRequest)
            << testCase.mDatagram.left(40).toHex(' ').toStdString() << " (" << testCase.mDatagram.size() << " bytes)";
    }
}

TEST(FindMe, AnswersRequestsOverUdpWithItsCurrentNameAndIgnoresTheRest)
{
    cFindMe responder(kQRVFindString, "Rack1", nullptr, 0);
    const quint16 port = responder.GetPort();
    ASSERT_NE(port, 0);

    QUdpSocket strangers;
    QUdpSocket asker;
    ASSERT_TRUE(strangers.bind(kFinderTestLoopback, 0));
    ASSERT_TRUE(asker.bind(kFinderTestLoopback, 0));
    for (const QByteArray& stranger : {QByteArray("qrv find"), QByteArray(), QByteArray(65507, 'Q')})
        ASSERT_EQ(strangers.writeDatagram(stranger, kFinderTestLoopback, port), stranger.size());

    auto ask = [&]() -> QByteArray {
        asker.writeDatagram(QByteArray("QRV Find\0tail", 13), kFinderTestLoopback, port);
        if (!FinderTestProcessEventsUntil([&] { return asker.hasPendingDatagrams(); }))
            return QByteArray("no answer");
        return asker.receiveDatagram().data();
    };
    EXPECT_EQ(ask(), FinderTestReply("Rack1"));
    // The responder reads its datagrams in order, so the strangers' answers would be here by now.
    EXPECT_FALSE(strangers.hasPendingDatagrams());

    responder.SetUnitName("Rack 2");
    EXPECT_EQ(ask(), FinderTestReply("Rack 2"));
}

TEST(UnitFinder, FindsAUnitOnceKeepsItWhileItAnswersAndLosesItAtTheFifthSilentTick)
{
    sFinderTestEvents events;
    auto finder = MakeSilentFinder();
    events.Watch(finder.get());
    const sUnit rack = FinderTestUnit("192.168.1.10", "Rack1");

    finder->HandleReply(rack.mHostAddress, FinderTestReply("Rack1"));
    ASSERT_EQ(events.mFound, QList<sUnit>{rack});
    EXPECT_EQ(finder->GetFoundUnits(), QList<sUnit>{rack});
    EXPECT_EQ(finder->GetHostAddressByUnitName("Rack1"), rack.mHostAddress);

    // Each tick's request is answered before the next tick.
    for (int second = 0; second < 10; ++second) {
        finder->TimerFired();
        finder->HandleReply(rack.mHostAddress, FinderTestReply("Rack1"));
    }
    EXPECT_EQ(events.mFound.size(), 1);
    EXPECT_TRUE(events.mLost.isEmpty());

    TickFinder(*finder, 4);
    EXPECT_TRUE(events.mLost.isEmpty());
    EXPECT_EQ(finder->GetFoundUnits().size(), 1);
    finder->TimerFired();
    EXPECT_EQ(events.mLost, QList<sUnit>{rack});
    EXPECT_TRUE(finder->GetFoundUnits().isEmpty());
    EXPECT_TRUE(finder->GetHostAddressByUnitName("Rack1").isNull());
}

TEST(UnitFinder, TakesTheReplyTextUpToTheFirstNulAsTheName)
{
    const struct
    {
        QByteArray mReply;
        QString mName;
    } cases[] = {
        {QByteArray("Rack1\0junk\0", 11), "Rack1"},
        {QByteArray("Rack1"), "Rack1"},
        {QByteArray(), ""},
        {QByteArray(1, '\0'), ""},
        {QByteArray("B\xFChne", 6), QString::fromUtf8("B\xC3\xBChne")},
        {QByteArray(65536, 'x'), QString(65536, 'x')},
    };
    for (const auto& testCase : cases) {
        auto finder = MakeSilentFinder();
        finder->HandleReply(QHostAddress("10.0.0.5"), testCase.mReply);
        EXPECT_EQ(finder->GetFoundUnits(), QList<sUnit>{FinderTestUnit("10.0.0.5", testCase.mName)})
            << testCase.mReply.left(20).toHex(' ').toStdString();
    }
}

TEST(UnitFinder, TakesANewNameOrAddressAsANewUnitAndLosesTheOldOneFiveTicksLater)
{
    sFinderTestEvents events;
    auto finder = MakeSilentFinder();
    events.Watch(finder.get());
    const sUnit before = FinderTestUnit("192.168.1.10", "Rack1");
    const sUnit renamed = FinderTestUnit("192.168.1.10", "Stage Left");
    const sUnit moved = FinderTestUnit("192.168.1.11", "Stage Left");

    finder->HandleReply(before.mHostAddress, FinderTestReply("Rack1"));
    finder->TimerFired();
    finder->HandleReply(renamed.mHostAddress, FinderTestReply("Stage Left"));
    finder->TimerFired();
    finder->HandleReply(moved.mHostAddress, FinderTestReply("Stage Left"));
    EXPECT_EQ(events.mFound, (QList<sUnit>{before, renamed, moved}));
    EXPECT_EQ(finder->GetHostAddressByUnitName("Stage Left"), renamed.mHostAddress) << "the first of that name";

    for (int tick = 0; tick < 3; ++tick) {
        finder->TimerFired();
        finder->HandleReply(moved.mHostAddress, FinderTestReply("Stage Left"));
    }
    EXPECT_EQ(events.mLost, QList<sUnit>{before});
    finder->TimerFired();
    EXPECT_EQ(events.mLost, (QList<sUnit>{before, renamed}));
    EXPECT_EQ(finder->GetFoundUnits(), QList<sUnit>{moved});
    EXPECT_EQ(finder->GetHostAddressByUnitName("Stage Left"), moved.mHostAddress);
}

TEST(UnitFinder, IgnoresNewUnitsBeyond256ButKeepsAnsweringUnitsAlive)
{
    sFinderTestEvents events;
    auto finder = MakeSilentFinder();
    events.Watch(finder.get());
    auto addressOf = [](int index) { return QHostAddress(quint32(0x0A000000 + index)); };
    for (int index = 0; index < 256; ++index)
        finder->HandleReply(addressOf(index), FinderTestReply("Unit"));
    ASSERT_EQ(finder->GetFoundUnits().size(), 256);

    finder->HandleReply(addressOf(256), FinderTestReply("Unit"));
    EXPECT_EQ(finder->GetFoundUnits().size(), 256);
    EXPECT_EQ(events.mFound.size(), 256);
    EXPECT_EQ(finder->GetHostAddressByUnitName("Unit"), addressOf(0));

    for (int tick = 0; tick < 5; ++tick) {
        finder->HandleReply(addressOf(0), FinderTestReply("Unit"));
        finder->TimerFired();
    }
    EXPECT_EQ(events.mLost.size(), 255);
    EXPECT_EQ(finder->GetFoundUnits().size(), 1);
    finder->HandleReply(addressOf(256), FinderTestReply("Unit"));
    EXPECT_EQ(finder->GetFoundUnits().size(), 2) << "room again once units are lost";
}

TEST(UnitFinder, FindsAResponderOverLoopbackAndLosesItWhenItStops)
{
    sFinderTestEvents events;
    auto responder = std::make_unique<cFindMe>(kQRVFindString, "Rack1", nullptr, 0);
    ASSERT_NE(responder->GetPort(), 0);
    cUnitFinder finder(kQRVFindString, {kFinderTestLoopback}, kFinderTestLoopback, responder->GetPort());
    ASSERT_EQ(finder.GetSocketPorts().size(), 1);
    events.Watch(&finder);

    finder.TimerFired();
    ASSERT_TRUE(FinderTestProcessEventsUntil([&] { return !events.mFound.isEmpty(); }));
    const sUnit rack{kFinderTestLoopback, "Rack1", kQRVFindString};
    EXPECT_EQ(events.mFound, QList<sUnit>{rack});

    responder.reset();
    TickFinder(finder, 4);
    EXPECT_TRUE(events.mLost.isEmpty());
    finder.TimerFired();
    EXPECT_EQ(events.mLost, QList<sUnit>{rack});
}

TEST(UnitFinder, ReadsRepliesOfAnyLengthFromItsSockets)
{
    sFinderTestEvents events;
    QUdpSocket unit;
    ASSERT_TRUE(unit.bind(kFinderTestLoopback, 0));
    cUnitFinder finder(kQRVFindString, {kFinderTestLoopback}, kFinderTestLoopback, unit.localPort());
    ASSERT_EQ(finder.GetSocketPorts().size(), 1);
    const quint16 finderPort = finder.GetSocketPorts().first();
    events.Watch(&finder);

    const QByteArray largest(65507, 'n');
    for (const QByteArray& reply : {QByteArray(), largest, FinderTestReply("Rack1")})
        ASSERT_EQ(unit.writeDatagram(reply, kFinderTestLoopback, finderPort), reply.size());

    ASSERT_TRUE(FinderTestProcessEventsUntil([&] { return events.mFound.size() == 3; }));
    const QList<sUnit> expected{sUnit{kFinderTestLoopback, "", kQRVFindString},
                                sUnit{kFinderTestLoopback, QString(65507, 'n'), kQRVFindString},
                                sUnit{kFinderTestLoopback, "Rack1", kQRVFindString}};
    EXPECT_EQ(events.mFound, expected);
}

TEST(UnitFinder, ReadsPendingRepliesAtTheStartOfEachTick)
{
    sFinderTestEvents events;
    QUdpSocket unit;
    ASSERT_TRUE(unit.bind(kFinderTestLoopback, 0));
    cUnitFinder finder(kQRVFindString, {kFinderTestLoopback}, kFinderTestLoopback, unit.localPort());
    ASSERT_EQ(finder.GetSocketPorts().size(), 1);
    events.Watch(&finder);

    unit.writeDatagram(FinderTestReply("Rack1"), kFinderTestLoopback, finder.GetSocketPorts().first());
    // No event loop runs, so only the tick itself can have read the reply (loopback delivers
    // at once, but allow the kernel a moment before giving up on it).
    QElapsedTimer timer;
    timer.start();
    while (events.mFound.isEmpty() && timer.elapsed() < 2000)
        finder.TimerFired();
    EXPECT_EQ(events.mFound, (QList<sUnit>{sUnit{kFinderTestLoopback, "Rack1", kQRVFindString}}));
}

TEST(UnitFinder, BroadcastsOnlyFromIPv4AddressesOtherThanLoopbackAndAny)
{
    const QList<QHostAddress> addresses{QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6),
                                        QHostAddress(QHostAddress::AnyIPv4),   QHostAddress(),
                                        QHostAddress("fe80::1"),               QHostAddress("192.168.1.10"),
                                        QHostAddress("10.0.0.2")};
    EXPECT_EQ(cUnitFinder::SelectBroadcastAddresses(addresses),
              (QList<QHostAddress>{QHostAddress("192.168.1.10"), QHostAddress("10.0.0.2")}));
}

TEST(UnitFinder, AMachineWithOnlyLoopbackHasNothingToSendFrom)
{
    EXPECT_TRUE(cUnitFinder::SelectBroadcastAddresses(
                    {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)})
                    .isEmpty());
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            GTEST_SKIP() << "this machine has the IPv4 address " << address.toString().toStdString();
    }
    cUnitFinder finder(kQRVFindString);
    EXPECT_TRUE(finder.GetSocketPorts().isEmpty());
    finder.TimerFired();
    EXPECT_TRUE(finder.GetFoundUnits().isEmpty());
}

TEST(UnitFinder, DestroyingAFinderReportsNothingLost)
{
    sFinderTestEvents events;
    auto finder = MakeSilentFinder();
    events.Watch(finder.get());
    finder->HandleReply(QHostAddress("192.168.1.10"), FinderTestReply("Rack1"));
    finder.reset();
    EXPECT_TRUE(events.mLost.isEmpty());
}

class MultiUnitFinderTest : public ::testing::Test
{
protected:
    // The real finders of the multi finder are fed their replies directly; no event loop runs,
    // so their timers never fire and nothing is broadcast.
    void Reply(const QString& findString, const char* address, const char* name)
    {
        const QList<cUnitFinder*> finders = mMulti->GetUnitFinders(findString);
        ASSERT_EQ(finders.size(), 1) << findString.toStdString();
        finders.first()->HandleReply(QHostAddress(QString::fromLatin1(address)), FinderTestReply(name));
    }

    sFinderTestEvents mEvents;
    std::unique_ptr<cMultiUnitFinder> mMulti = std::make_unique<cMultiUnitFinder>();
};

TEST_F(MultiUnitFinderTest, RunsOneFinderPerFindString)
{
    mMulti->StartFindingUnits(kQRVFindString);
    mMulti->StartFindingUnits(kQRVFindString);
    mMulti->StartFindingUnits(kQRVSurfaceFindString);
    EXPECT_EQ(mMulti->CountRunningUnitFinders(kQRVFindString), 1);
    EXPECT_EQ(mMulti->CountRunningUnitFinders(kQRVSurfaceFindString), 1);
    EXPECT_EQ(mMulti->CountRunningUnitFinders(kRemgoFindString), 0);
    ASSERT_EQ(mMulti->GetUnitFinders(kQRVFindString).size(), 1);
    EXPECT_EQ(mMulti->GetUnitFinders(kQRVFindString).first()->GetFindString(), kQRVFindString);
    EXPECT_EQ(mMulti->GetUnitFinders(kQRVFindString).first()->parent(), mMulti.get());
}

TEST_F(MultiUnitFinderTest, CollectsEveryFindersUnitsAndPassesTheirSignalsOn)
{
    mEvents.Watch(mMulti.get());
    mMulti->StartFindingUnits(kQRVFindString);
    mMulti->StartFindingUnits(kQRVSurfaceFindString);
    Reply(kQRVFindString, "192.168.1.10", "Rack1");
    Reply(kQRVSurfaceFindString, "192.168.1.20", "Surface1");
    const sUnit rack = FinderTestUnit("192.168.1.10", "Rack1");
    const sUnit surface = FinderTestUnit("192.168.1.20", "Surface1", kQRVSurfaceFindString);

    EXPECT_EQ(mEvents.mFound, (QList<sUnit>{rack, surface}));
    EXPECT_EQ(mMulti->GetFoundUnits(), (QList<sUnit>{rack, surface}));
    EXPECT_EQ(mMulti->GetFoundUnitsOfFindString(kQRVSurfaceFindString), QList<sUnit>{surface});
    EXPECT_EQ(mMulti->GetHostAddressByUnitName(kQRVFindString, "Rack1"), rack.mHostAddress);
    EXPECT_TRUE(mMulti->GetHostAddressByUnitName(kQRVFindString, "Surface1").isNull());
    EXPECT_TRUE(mMulti->GetHostAddressByUnitName(kRemgoFindString, "Rack1").isNull());

    Reply(kQRVSurfaceFindString, "192.168.1.20", "Surface1");
    TickFinder(*mMulti->GetUnitFinders(kQRVFindString).first(), 5);
    EXPECT_EQ(mEvents.mLost, QList<sUnit>{rack});
    EXPECT_EQ(mMulti->GetFoundUnits(), QList<sUnit>{surface});
}

TEST_F(MultiUnitFinderTest, StoppingAFindStringReportsOnlyItsOwnUnitsLost)
{
    mMulti->StartFindingUnits(kQRVFindString);
    mMulti->StartFindingUnits(kQRVSurfaceFindString);
    Reply(kQRVFindString, "192.168.1.10", "Rack1");
    Reply(kQRVSurfaceFindString, "192.168.1.20", "Surface1");
    Reply(kQRVFindString, "192.168.1.11", "Rack2");
    mEvents.Watch(mMulti.get());

    mMulti->StopFindingUnits(kRemgoFindString);
    EXPECT_TRUE(mEvents.mLost.isEmpty());

    mMulti->StopFindingUnits(kQRVFindString);
    EXPECT_EQ(mEvents.mLost, (QList<sUnit>{FinderTestUnit("192.168.1.10", "Rack1"), FinderTestUnit("192.168.1.11", "Rack2")}));
    EXPECT_EQ(mMulti->CountRunningUnitFinders(kQRVFindString), 0);
    EXPECT_TRUE(mMulti->GetHostAddressByUnitName(kQRVFindString, "Rack1").isNull());
    const sUnit surface = FinderTestUnit("192.168.1.20", "Surface1", kQRVSurfaceFindString);
    EXPECT_EQ(mMulti->GetFoundUnits(), QList<sUnit>{surface});

    mEvents.mLost.clear();
    mMulti->StopFindingAllUnits();
    EXPECT_EQ(mEvents.mLost, QList<sUnit>{surface});
    EXPECT_TRUE(mMulti->GetFoundUnits().isEmpty());
    EXPECT_EQ(mMulti->CountRunningUnitFinders(kQRVSurfaceFindString), 0);
    EXPECT_TRUE(mEvents.mFound.isEmpty());
}

TEST_F(MultiUnitFinderTest, SignalsAreEmittedWithTheFoundListReleased)
{
    // A slot that reads the list would deadlock on the non-recursive mutex if it were held.
    QList<int> sizesSeen;
    QObject::connect(mMulti.get(), &cMultiUnitFinder::UnitFound,
                     [&](const sUnit&) { sizesSeen.append(mMulti->GetFoundUnits().size()); });
    QObject::connect(mMulti.get(), &cMultiUnitFinder::UnitLost,
                     [&](const sUnit&) { sizesSeen.append(mMulti->GetFoundUnits().size()); });
    mMulti->StartFindingUnits(kQRVFindString);
    Reply(kQRVFindString, "192.168.1.10", "Rack1");
    Reply(kQRVFindString, "192.168.1.11", "Rack2");
    TickFinder(*mMulti->GetUnitFinders(kQRVFindString).first(), 5);
    Reply(kQRVFindString, "192.168.1.12", "Rack3");
    mMulti->StopFindingUnits(kQRVFindString);
    EXPECT_EQ(sizesSeen, (QList<int>{1, 2, 1, 0, 1, 0}));
}

TEST_F(MultiUnitFinderTest, DestroyingItReportsNothingLost)
{
    mMulti->StartFindingUnits(kQRVFindString);
    Reply(kQRVFindString, "192.168.1.10", "Rack1");
    mEvents.Watch(mMulti.get());
    mMulti.reset();
    EXPECT_TRUE(mEvents.mLost.isEmpty());
}

} // namespace
