#include "tests/KVNet/peer/TestPeerUnit.h"

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MillisecondClock.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/ServerConnectionThreadWorker.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "tests/KVNet/peer/TestPeerController.h"
#include "tests/KVNet/peer/TestPeerEventLogger.h"
#include "tests/KVNet/peer/TestPeerLineReader.h"
#include "tests/KVNet/peer/TestPeerNumberedObject.h"
#include "tests/KVNet/peer/TestPeerOutput.h"
#include "tests/KVNet/peer/TestPeerParameterObject.h"

#include <QCoreApplication>
#include <QProcess>

#include <atomic>

namespace {

std::atomic<int64_t> gClockMovedOnMs{0};

bool TestPeerUnitNumber(const QString& text, UWORD& number)
{
    bool isNumber = false;
    const uint value = text.toUInt(&isNumber, 0);
    number = UWORD(value);
    return isNumber && value <= 0xFFFF;
}

} // namespace

cTestPeerUnit::cTestPeerUnit(const QString& unitName, bool listens)
    : mUnitName(unitName)
    , mListens(listens)
{
}

cTestPeerUnit::~cTestPeerUnit()
{
    mCommands.reset();
    mPollTimer.stop();
    if (mRunTime)
        mRunTime->StopThreads();
    mControllers.clear();
    mParameterObjects.clear();
    mNumberedObjects.clear();
    mRunTime.reset();
    mLogger.reset();
}

bool cTestPeerUnit::Start(const QStringList& controllers, const QStringList& parameterObjects, QString& error)
{
    mLogger = std::make_unique<cTestPeerEventLogger>();
    sMessagingRunTimeSettings settings;
    settings.mListen = mListens;
    if (mListens) {
        settings.mFindStrings = QStringList{QString::fromLatin1(kQRVFindString)};
        settings.mFindMeString = QString::fromLatin1(kQRVFindString);
    }
    settings.mUnitName = mUnitName;
    mRunTime = std::make_unique<cMessagingRunTime>(settings);
    if (!mRunTime->Initialise()) {
        error = QStringLiteral("the messaging system cannot start (see the traces)");
        return false;
    }
    if (cMultiUnitFinder* finder = mRunTime->UnitFinder()) {
        connect(finder, &cMultiUnitFinder::UnitFound, this, [](const sUnit& unit) {
            PrintTestPeerLine(QStringLiteral("UNIT FOUND %1 %2").arg(unit.mHostAddress.toString(), unit.mUnitName));
        });
        connect(finder, &cMultiUnitFinder::UnitLost, this, [](const sUnit& unit) {
            PrintTestPeerLine(QStringLiteral("UNIT LOST %1 %2").arg(unit.mHostAddress.toString(), unit.mUnitName));
        });
    }
    // Before any connection is made: each reads its time of HELLO from it.
    mRunTime->ConnectionTable()->SetClock(&cTestPeerUnit::MovedClock);

    if (!CreateObjects(controllers, parameterObjects, error))
        return false;

    ConnectTableSignals(mRunTime->ConnectionTable());
    if (!mRunTime->StartThreads()) {
        error = QStringLiteral("cannot listen on the KVNet port (see the traces)");
        return false;
    }
    mRunTime->SetTicks(true);

    connect(&mPollTimer, &QTimer::timeout, this, &cTestPeerUnit::Poll);
    mPollTimer.start(kPollPeriodMs);
    mCommands = std::make_unique<cTestPeerLineReader>([this](const QString& line) { HandleCommand(line); },
                                                      [] { QCoreApplication::quit(); });
    return true;
}

void cTestPeerUnit::AddNumberedObjects(const QStringList& names, int microsecondsPerMessage)
{
    mNumberedNames = names;
    mMessageCostMicroseconds = microsecondsPerMessage;
}

bool cTestPeerUnit::CreateObjects(const QStringList& controllers, const QStringList& parameterObjects, QString& error)
{
    QStringList names = controllers + parameterObjects + mNumberedNames;
    if (names.removeDuplicates() != 0) {
        error = QStringLiteral("object names must differ");
        return false;
    }
    for (const QString& name : controllers)
        mControllers.push_back(std::make_unique<cTestPeerControllerDriver>(name.toUtf8().constData()));
    for (const QString& name : parameterObjects)
        mParameterObjects.push_back(std::make_unique<cTestPeerParameterObject>(name.toUtf8().constData()));
    for (const QString& name : mNumberedNames) {
        mNumberedObjects.push_back(
            std::make_unique<cTestPeerNumberedObject>(name.toUtf8().constData(), mMessageCostMicroseconds));
    }
    return true;
}

void cTestPeerUnit::ConnectTableSignals(cNetworkConnection* table)
{
    // Direct, as the application connects them: each line is printed on the thread that closes
    // the connection, in the order the table reports.
    connect(
        table, &cNetworkConnection::ConnectionDisconnected, this,
        [](UWORD id, std::string host, bool, QAbstractSocket::SocketError) {
            PrintTestPeerLine(QStringLiteral("DISCONNECTED %1 %2").arg(id).arg(QString::fromStdString(host)));
        },
        Qt::DirectConnection);
    connect(
        table, &cNetworkConnection::LostComms, this,
        [](UWORD id, std::string host) {
            PrintTestPeerLine(QStringLiteral("LOST %1 %2").arg(id).arg(QString::fromStdString(host)));
        },
        Qt::DirectConnection);
    connect(
        table, &cNetworkConnection::UnitLowTTLWarning, this,
        [](UWORD id, bool low) { PrintTestPeerLine(QStringLiteral("%1 %2").arg(low ? "WEAK" : "RECOVERED").arg(id)); },
        Qt::DirectConnection);
}

void cTestPeerUnit::HandleCommand(const QString& line)
{
    const QStringList words = QProcess::splitCommand(line);
    QString error;
    bool done = false;
    if (words.isEmpty())
        return;
    if (words.at(0) == "SET") {
        done = Set(words, error);
    } else if (words.at(0) == "LINK") {
        done = Link(words, error);
    } else if (words.at(0) == "SEND") {
        done = SendNumbers(words, error);
    } else if (words.at(0) == "REPORT") {
        done = Report(words, error);
    } else if (words.at(0) == "CLOCK") {
        done = MoveClockOn(words, error);
    } else if (words.at(0) == "QUIT") {
        QCoreApplication::quit();
        done = true;
    } else {
        error = QStringLiteral("unknown command");
    }
    if (!done)
        PrintTestPeerLine(QStringLiteral("BAD COMMAND %1: %2").arg(error, line));
}

bool cTestPeerUnit::Set(const QStringList& words, QString& error)
{
    UWORD value = 0;
    UWORD parameter = PARAMETER_BASE;
    if (words.size() < 3 || words.size() > 4 || !TestPeerUnitNumber(words.at(2), value)
        || (words.size() == 4 && !TestPeerUnitNumber(words.at(3), parameter))) {
        error = QStringLiteral("SET needs an object, a value and optionally a parameter");
        return false;
    }
    const QByteArray name = words.at(1).toUtf8();
    for (const auto& driver : mControllers) {
        if (name != driver->GetAudioObject()->GetName())
            continue;
        if (parameter != cContinuousController::kValueParameter) {
            error = QStringLiteral("a controller's fader moves only its value");
            return false;
        }
        driver->MoveTo(value);
        return true;
    }
    for (const auto& object : mParameterObjects) {
        if (name != object->GetName())
            continue;
        cMessagesPollLocker lock;
        if (!object->SetParameter(parameter, value)) {
            error = QStringLiteral("no such parameter");
            return false;
        }
        return true;
    }
    error = QStringLiteral("no such object");
    return false;
}

bool cTestPeerUnit::Link(const QStringList& words, QString& error)
{
    sParameterLinkingCommand command;
    if (words.size() < 5 || !TestPeerUnitNumber(words.at(2), command.mSourceParam)
        || !TestPeerUnitNumber(words.at(4), command.mDestParam)) {
        error = QStringLiteral("LINK needs a source path and parameter and a destination path and parameter");
        return false;
    }
    command.SetSourcePath(words.at(1).toUtf8().constData());
    command.SetDestinationPath(words.at(3).toUtf8().constData());
    bool bidirect = false;
    for (int i = 5; i < words.size(); ++i) {
        const QString& flag = words.at(i);
        if (flag == "both") {
            bidirect = true;
        } else if (flag == "datagram") {
            command.mDataGram = 1;
        } else if (flag == "sync") {
            command.mSync = 1;
        } else if (flag == "give-up") {
            command.mCallBackFunction = &cTestPeerUnit::PrintGivenUpLink;
        } else {
            error = QStringLiteral("unknown flag %1").arg(flag);
            return false;
        }
    }
    cMessagesPollLocker lock;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
    return true;
}

cTestPeerNumberedObject* cTestPeerUnit::FindNumbered(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    for (const auto& object : mNumberedObjects) {
        if (wanted == object->GetName())
            return object.get();
    }
    return nullptr;
}

bool cTestPeerUnit::SendNumbers(const QStringList& words, QString& error)
{
    bool isNumber = false;
    const ULONG count = words.size() == 3 ? words.at(2).toULong(&isNumber) : 0;
    cTestPeerNumberedObject* object = words.size() == 3 ? FindNumbered(words.at(1)) : nullptr;
    if (object == nullptr || !isNumber) {
        error = QStringLiteral("SEND needs a numbered object and a count");
        return false;
    }
    cMessagesPollLocker lock;
    object->SendNumbers(count);
    return true;
}

bool cTestPeerUnit::Report(const QStringList& words, QString& error)
{
    const cTestPeerNumberedObject* object = words.size() == 2 ? FindNumbered(words.at(1)) : nullptr;
    if (object == nullptr) {
        error = QStringLiteral("REPORT needs a numbered object");
        return false;
    }
    PrintTestPeerLine(QStringLiteral("NUMBERED %1 %2 GAPS %3").arg(words.at(1)).arg(object->GetReceived()).arg(object->GetGaps()));
    return true;
}

bool cTestPeerUnit::MoveClockOn(const QStringList& words, QString& error)
{
    bool isNumber = false;
    const qlonglong milliseconds = words.size() == 2 ? words.at(1).toLongLong(&isNumber) : 0;
    if (!isNumber || milliseconds < 0) {
        error = QStringLiteral("CLOCK needs a number of milliseconds");
        return false;
    }
    gClockMovedOnMs += milliseconds;
    return true;
}

int64_t cTestPeerUnit::MovedClock()
{
    return SteadyMilliseconds() + gClockMovedOnMs.load();
}

void cTestPeerUnit::PrintGivenUpLink(sParameterLinkingCommand* command)
{
    PrintTestPeerLine(QStringLiteral("GIVEN UP %1 %2")
                          .arg(QString::fromUtf8(command->mSourcePath), QString::fromUtf8(command->mDestinationPath)));
}

void cTestPeerUnit::Poll()
{
    cNetworkConnection* table = cNetworkConnection::Instance();
    if (table == nullptr)
        return;
    for (int index = 0; index < cNetworkConnection::kMaximumConnections; ++index) {
        std::string host = table->GetHostNameFromConnectionID(UWORD(index + 1));
        // An accepted connection is named after its peer once its thread has the socket.
        if (host == cServerConnectionThreadWorker::kHostNameBeforeTakeOver)
            host.clear();
        if (host == mReportedHosts[index])
            continue;
        mReportedHosts[index] = host;
        if (!host.empty())
            PrintTestPeerLine(QStringLiteral("CONNECTED %1 %2").arg(index + 1).arg(QString::fromStdString(host)));
    }

    ULONG made;
    UWORD queued;
    {
        cMessagesPollLocker lock;
        made = gSystemBuilder->GetLinksMade();
        queued = gSystemBuilder->GetLinksQueued();
    }
    if (made != mReportedLinksMade || queued != mReportedLinksQueued) {
        mReportedLinksMade = made;
        mReportedLinksQueued = queued;
        PrintTestPeerLine(QStringLiteral("LINKS MADE %1 QUEUED %2").arg(made).arg(queued));
    }
}

#include "moc_TestPeerUnit.cpp"
