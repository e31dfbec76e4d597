// A unit for the test that runs the rack discovery against a rack in another process, each in a
// network namespace of its own. One role per run:
//
//   --rack <unit name>        a whole rack side built through its root, offline, answering
//                             finders under that name
//   --discover <host name>    the surface's rack discovery of that host, once a finder has
//                             found it
//
// It prints "READY" once it runs, then for the discovery "REPORT <report>" for every report to
// the application, "STATE <n>" when the enquiry ends, "PREFIX <prefix>" and "LINKS MADE <n>"
// once the system builder is idle after the enquiry completed.

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

class cPrintingApplication : public cApplicationStageboxInterface
{
public:
    void NewMixerConfiguration(bool showRecall, bool changed) override
    {
        PrintTestPeerLine(QStringLiteral("REPORT mixer %1 %2").arg(showRecall).arg(changed));
    }
    void NewInputConfiguration() override { PrintTestPeerLine("REPORT input"); }
    void StageBoxConnectionTimeout() override { PrintTestPeerLine("REPORT timeout"); }
    void StageBoxInitialEnquiryComplete() override
    {
        PrintTestPeerLine("REPORT complete");
        mComplete = true;
    }
    void StageBoxVersionMissmatch() override { PrintTestPeerLine("REPORT version mismatch"); }
    void StageBoxUnitTypeInvalid() override { PrintTestPeerLine("REPORT unit type invalid"); }

    std::atomic<bool> mComplete{false};
};

sMessagingRunTimeSettings Settings(const QString& unitName)
{
    sMessagingRunTimeSettings settings;
    settings.mFindStrings = QStringList{QString::fromLatin1(kQRVFindString)};
    settings.mFindMeString = QString::fromLatin1(kQRVFindString);
    settings.mUnitName = unitName;
    return settings;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 || (arguments[1] != "--rack" && arguments[1] != "--discover")) {
        std::fprintf(stderr, "usage: SurfaceDiscoveryPeer --rack <unit name> | --discover <host name>\n");
        return 2;
    }
    const bool rackRole = arguments[1] == "--rack";
    cMessagingRunTime runTime(Settings(rackRole ? arguments[2] : QStringLiteral("Surface")));
    if (!runTime.Initialise())
        return 1;
    QTemporaryDir folder;
    cRackTestApplication rackApplication;
    std::unique_ptr<cRKBox> rack;
    cPrintingApplication reports;
    if (rackRole) {
        sRKBoxSettings& settings = rackApplication.mSettings;
        settings.mDataDirectory = folder.path() + "/Data/";
        settings.mAudioCoreSRAMFilePath = folder.path() + "/Data/AudioCoreSRAM.dat";
        settings.mStageBoxScenesDirectory = folder.path() + "/Data/Scenes/StageBox/";
        settings.mDSPSelfTestWaitMs = 0;
        settings.mMIDIOverTCPPort = 0;
        rack = std::make_unique<cRKBox>(rackApplication);
        rackApplication.mRack = rack.get();
    }
    if (!runTime.StartThreads())
        return 1;
    runTime.SetTicks(true);

    const QByteArray host = arguments[2].toUtf8();
    QTimer poll;
    bool connected = false;
    bool reported = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (rackRole)
            return;
        if (!connected) {
            for (const sUnit& unit : runTime.UnitFinder()->GetFoundUnits()) {
                if (unit.mUnitName != arguments[2])
                    continue;
                cDiscovery::Instance()->Connect(host.constData(), &reports, true);
                connected = true;
            }
            return;
        }
        cSystemBuilder* builder = gSystemBuilder.Load();
        if (reported || !reports.mComplete || builder == nullptr || builder->IsBusy())
            return;
        reported = true;
        cMessagesPollLocker locker;
        const cStageBoxDiscoveryObject* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        PrintTestPeerLine(QStringLiteral("STATE %1").arg(int(discovery->GetState())));
        PrintTestPeerLine(QStringLiteral("PREFIX %1").arg(QString::fromLatin1(discovery->GetUnitPrefix())));
        PrintTestPeerLine(QStringLiteral("TYPE %1").arg(QString::fromLatin1(discovery->GetUnitTypeText())));
        PrintTestPeerLine(QStringLiteral("LINKS MADE %1").arg(builder->GetLinksMade()));
    });
    poll.start(20);
    PrintTestPeerLine("READY");
    const int result = application.exec();
    runTime.StopThreads();
    {
        cMessagesPollLocker locker;
        cDiscovery::DeleteInstance();
    }
    if (rack) {
        rack->DestroyTCPMIDIServerThread();
        cMessagesPollLocker locker;
        rack.reset();
    }
    return result;
}
