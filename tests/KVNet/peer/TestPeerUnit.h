#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/NetworkConnection.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class cTestPeerControllerDriver;
class cTestPeerEventLogger;
class cTestPeerLineReader;
class cTestPeerNumberedObject;
class cTestPeerParameterObject;
struct sParameterLinkingCommand;

// A small but real KVNet unit: the messaging system with its syscall and action-tick threads,
// the connection table with its heartbeat, the TCP server, and discovery (it answers "QRV Find"
// with its unit name and looks for the other "QRV Find" units, so that paths such as
// "Rack/Printer" reach the unit named "Rack"). It hosts the named objects it is given and takes
// commands from standard input, one per line:
//
//   SET <object> <value> [<parameter>]      a controller's fader moves to the value, or a
//                                           parameter object changes the parameter (0x1000 by
//                                           default) and informs its links
//   LINK <source path> <source parameter> <destination path> <destination parameter>
//        [both] [datagram] [sync] [give-up] queues a link with the system builder; give-up
//                                           prints "GIVEN UP <source> <destination>" when the
//                                           builder gives the link up
//   SEND <object> <count>                   a numbered object informs its links of the next
//                                           count numbers
//   REPORT <object>                         prints "NUMBERED <object> <received> GAPS <gaps>"
//                                           for a numbered object
//   CLOCK <milliseconds>                    the connection table's clock moves on by that much
//   QUIT                                    ends the program (so does closing standard input)
//
// Paths with blanks are written in double quotes; numbers may be hex ("0x1000"). It prints
// "UNIT FOUND <address> <name>" and "UNIT LOST <address> <name>" for discovery,
// "CONNECTED <id> <host>" when a connection is in the table, "DISCONNECTED <id> <host>" when it
// leaves it, "WEAK <id>" and "RECOVERED <id>" for the heartbeat's warning, "LOST <id> <host>"
// when the heartbeat ran out, "LINKS MADE <made> QUEUED <queued>" when the builder's counts
// change, "BAD COMMAND <reason>" for a command it cannot follow, and the library's own traces
// and log lines.
//
// A unit that does not listen has no TCP server and no discovery, so that it can run beside
// another unit in one namespace; it reaches that unit by address ("127.0.0.1/<object>").
class cTestPeerUnit : public QObject
{
    Q_OBJECT

public:
    cTestPeerUnit(const QString& unitName, bool listens);
    // Stops the threads and takes the messaging system down in the order the application does.
    ~cTestPeerUnit() override;

    // Numbered objects to host as well (before Start), each spending that long on a message.
    void AddNumberedObjects(const QStringList& names, int microsecondsPerMessage);
    // False with the reason in `error` when the unit cannot run.
    bool Start(const QStringList& controllers, const QStringList& parameterObjects, QString& error);

private:
    static constexpr int kPollPeriodMs = 20;

    bool CreateObjects(const QStringList& controllers, const QStringList& parameterObjects, QString& error);
    void ConnectTableSignals(cNetworkConnection* table);
    void HandleCommand(const QString& line);
    bool Set(const QStringList& words, QString& error);
    bool Link(const QStringList& words, QString& error);
    bool SendNumbers(const QStringList& words, QString& error);
    bool Report(const QStringList& words, QString& error);
    static bool MoveClockOn(const QStringList& words, QString& error);
    // The steady clock moved on by what CLOCK asked.
    static int64_t MovedClock();
    cTestPeerNumberedObject* FindNumbered(const QString& name) const;
    // Reports connections that have entered the table and changes of the builder's counts.
    void Poll();
    static void PrintGivenUpLink(sParameterLinkingCommand* command);

    QString mUnitName;
    bool mListens;
    std::unique_ptr<cTestPeerEventLogger> mLogger;
    std::unique_ptr<cMessagingRunTime> mRunTime;
    std::vector<std::unique_ptr<cTestPeerControllerDriver>> mControllers;
    std::vector<std::unique_ptr<cTestPeerParameterObject>> mParameterObjects;
    QStringList mNumberedNames;
    int mMessageCostMicroseconds = 0;
    std::vector<std::unique_ptr<cTestPeerNumberedObject>> mNumberedObjects;
    std::unique_ptr<cTestPeerLineReader> mCommands;
    QTimer mPollTimer;
    std::string mReportedHosts[cNetworkConnection::kMaximumConnections];
    ULONG mReportedLinksMade = 0;
    UWORD mReportedLinksQueued = 0;
};
