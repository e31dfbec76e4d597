// A unit for tests that run several units at once, each in its own process and usually in its
// own network namespace. What it does is chosen on the command line; it prints "READY" once
// everything it was asked to do runs, then one line per event, and runs until it is killed, its
// time is up or, as a KVNet unit, its standard input is closed.
//
//   --find-me <find string> <unit name>   answer finders of that find string with the name
//   --find <find string>                  look for units of that kind and print
//                                         "FOUND <address> <name>" and "LOST <address> <name>"
//   --unit <unit name>                    run a KVNet unit of that name (see TestPeerUnit.h for
//                                         its commands and what it prints), hosting
//     --controller <name>                 a continuous controller
//     --parameters <name>                 an object with four 16-bit parameters
//     --numbered <name>                   an object that sends and checks numbered messages
//     --message-cost-us <n>               the time a numbered object spends on each message
//     --no-listen                         without a TCP server and discovery, beside another
//                                         unit in one namespace
//   --raw-hello <address> <version>       open a connection by hand and say HELLO with that
//                                         protocol version (see TestPeerRawHello.h)
//   --hold-ids <address> <connections>    keep that many connections to a unit open without
//                                         HELLO, opening each again once closed (see
//                                         TestPeerIdHolder.h)
//     --hold-with-hello                   saying HELLO on each
//       --hold-heartbeat                  and a heartbeat a second on each UDP channel
//     --hold-from <address>[,<address>]...  from these addresses in turn
//   --hello-tries <address> <tries> <interval ms> [--from <address>]
//                                         connect and say HELLO that many times, from that
//                                         address (see TestPeerHelloTries.h)
//   --seconds <n>                         end after n seconds
//
// Each role is a class of its own; a new role adds its options to ParseTestPeerOptions and its
// start-up here.

#include "tests/KVNet/peer/TestPeerDiscovery.h"
#include "tests/KVNet/peer/TestPeerHelloTries.h"
#include "tests/KVNet/peer/TestPeerIdHolder.h"
#include "tests/KVNet/peer/TestPeerOptions.h"
#include "tests/KVNet/peer/TestPeerOutput.h"
#include "tests/KVNet/peer/TestPeerRawHello.h"
#include "tests/KVNet/peer/TestPeerUnit.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    sTestPeerOptions options;
    QString error;
    if (!ParseTestPeerOptions(application.arguments(), options, error)) {
        std::fprintf(stderr, "KVNetTestPeer: %s\n", error.toLocal8Bit().constData());
        PrintTestPeerUsage();
        return 2;
    }

    cTestPeerDiscovery discovery;
    discovery.Start(options.mFindMe, options.mFindStrings);
    std::unique_ptr<cTestPeerUnit> unit;
    if (!options.mUnitName.isEmpty()) {
        unit = std::make_unique<cTestPeerUnit>(options.mUnitName, options.mUnitListens);
        unit->AddNumberedObjects(options.mNumberedObjects, options.mMessageCostMicroseconds);
        if (!unit->Start(options.mControllers, options.mParameterObjects, error)) {
            std::fprintf(stderr, "KVNetTestPeer: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
    }
    std::unique_ptr<cTestPeerRawHello> rawHello;
    if (!options.mRawHelloAddress.isEmpty())
        rawHello = std::make_unique<cTestPeerRawHello>(options.mRawHelloAddress, options.mRawHelloVersion);
    std::unique_ptr<cTestPeerIdHolder> idHolder;
    if (!options.mHoldIdsAddress.isEmpty())
        idHolder = std::make_unique<cTestPeerIdHolder>(options.mHoldIdsAddress, options.mHoldIdsConnections,
                                                       options.mHoldIdsWithHello, options.mHoldIdsWithHeartbeat,
                                                       options.mHoldIdsFrom);
    std::unique_ptr<cTestPeerHelloTries> helloTries;
    if (!options.mHelloTriesAddress.isEmpty())
        helloTries = std::make_unique<cTestPeerHelloTries>(options.mHelloTriesAddress, options.mHelloTriesFrom,
                                                           options.mHelloTries, options.mHelloTriesIntervalMs);

    if (options.mSeconds > 0)
        QTimer::singleShot(options.mSeconds * 1000, &application, &QCoreApplication::quit);
    PrintTestPeerLine(QStringLiteral("READY"));
    return application.exec();
}
