// Both ends of a remote controller's connect cycle for tests that run them as separate units,
// each in a network namespace of its own. It prints "READY" once it runs, then one line per
// event, and runs until its standard input is closed or it is killed.
//
//   --unit <unit name> <type>   a controller unit of that name: "IP Controller Identity"
//                               answers with that unit type (see IPControllerManagerType.h)
//   --slot <slot type> <host>   a desk with one controller slot of that manager type (0 Remta,
//                               1 Remvo, 2 Remko) given that target host name (may be ""); it
//                               prints "STATE <n>" and "ERROR <0|1>" whenever they change
//
// The slot has no firmware files, so a connected unit is never updated.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrFirmwareFiles.h"
#include "IPController/Common/IPCtlrManagerBase.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "tests/IPController/support/FakeControllerIdentity.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

void PrintLine(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// A slot with nothing on top of the connect cycle. It reports its state from its own tick, on
// the messaging thread that changes it.
class cReportingSlot : public cIPCtlrManagerBase
{
public:
    cReportingSlot(eIPControllerManagerType type, cNonVolatileStorageManager& storage)
        : cIPCtlrManagerBase("Test Remote Controller Slot", type, 0, storage, 5)
    {
    }
    ~cReportingSlot() override { Unregister(); }

    void ActionTick() override
    {
        ActionTickBase();
        if (GetIPConnectionState() != mReportedState) {
            mReportedState = GetIPConnectionState();
            PrintLine(QStringLiteral("STATE %1").arg(int(mReportedState)));
        }
        if (GetErrorState() != mReportedError) {
            mReportedError = GetErrorState();
            PrintLine(QStringLiteral("ERROR %1").arg(mReportedError ? 1 : 0));
        }
    }
    void CreateAssignments(UBYTE) override {}

private:
    eIPConnectionState mReportedState = IP_NOT_CONNECTED;
    bool mReportedError = false;
};

int Fail(const char* reason)
{
    std::fprintf(stderr, "IPControllerTestUnit: %s\n", reason);
    std::fprintf(stderr, "usage: IPControllerTestUnit --unit <name> <type> | --slot <slot type> <host>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4 || (arguments[1] != "--unit" && arguments[1] != "--slot"))
        return Fail("bad arguments");
    const bool isUnit = arguments[1] == "--unit";
    bool isNumber = false;
    const uint number = arguments[isUnit ? 3 : 2].toUInt(&isNumber, 0);
    if (!isNumber || number > (isUnit ? 0xFFu : uint(IP_CONTROLLER_REMKO)))
        return Fail("bad type");

    sMessagingRunTimeSettings settings;
    settings.mFindStrings = QStringList{QString::fromLatin1(kQRVFindString)};
    settings.mFindMeString = QString::fromLatin1(kQRVFindString);
    settings.mUnitName = isUnit ? arguments[2] : QStringLiteral("Desk");
    cMessagingRunTime runTime(settings);
    if (!runTime.Initialise())
        return Fail("the messaging system cannot start");

    QTemporaryDir scratch;
    std::unique_ptr<cFakeControllerIdentity> identity;
    std::unique_ptr<cNonVolatileStorageManager> storage;
    std::unique_ptr<cReportingSlot> slot;
    const QByteArray host = arguments[3].toUtf8();
    if (isUnit) {
        identity = std::make_unique<cFakeControllerIdentity>(cIPCtlrManagerBase::kIdentityObjectName);
        identity->mUnitType = UBYTE(number);
        identity->mName = arguments[2].toStdString();
    } else {
        if (!scratch.isValid())
            return Fail("no scratch folder");
        cIPCtlrFirmwareFiles::SetFolder(scratch.path());
        storage = std::make_unique<cNonVolatileStorageManager>(scratch.filePath("storage"), 4096, false, true);
        slot = std::make_unique<cReportingSlot>(eIPControllerManagerType(number), *storage);
        slot->SetTargetHostName(host.constData());
    }
    if (!runTime.StartThreads())
        return Fail("cannot listen on the KVNet port");
    runTime.SetTicks(true);

    // Ends when the test closes standard input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            application.quit();
    });
    PrintLine(QStringLiteral("READY"));
    const int result = application.exec();
    runTime.StopThreads();
    slot.reset();
    identity.reset();
    return result;
}
