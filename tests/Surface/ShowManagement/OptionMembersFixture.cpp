#include "tests/Surface/ShowManagement/OptionMembersFixture.h"

#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringSourcesGlobalArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockBNCControllerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

OptionMembersTest::OptionMembersTest()
{
    const struct
    {
        const char* mName;
        UWORD mParameters;
    } linked[] = {
        {"Preferences Manager", 0x10},
        {"Surface Scene Select", 0x10},
        {cUSBHotPlugFileManager::kObjectName, 1},
        {"Last Show Recalled Manager", 2},
        {"Show Recall Activation Manager", 4},
    };
    for (const auto& object : linked)
        mLinkedObjects.push_back(std::make_unique<cRecordingNetObject>(object.mName, object.mParameters));
    mRack = std::make_unique<cRackStandIns>(mShows.mRackDiscovery->GetUnitPrefix(),
                                            mShows.mRackDiscovery->GetMixerConfiguration());
    mRepeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                        cMeteringRepeaterBase::kNumberOfParameters);
    mShows.Settle();
}

OptionMembersTest::~OptionMembersTest()
{
    mShows.Destroy();
    mRepeater.reset();
    mRack.reset();
    mShows.Settle();
}

sShowMembers OptionMembersTest::Members()
{
    cStageBoxDiscoveryObjectBase& discovery = *mShows.mRackDiscovery;
    const char* rack = discovery.GetUnitPrefix();
    sShowMembers members;
    auto add = [&](std::unique_ptr<cArchiverRestorerBase> member) { members.mMainSet.push_back(std::move(member)); };
    add(std::make_unique<cSignalGeneratorArchiverRestorer>(rack, discovery));
    add(std::make_unique<cPEQAttributesArchiverRestorer>(rack, "Input PEQ Attributes Archiver Restorer",
                                                         cPEQAttributesArchiverRestorer::kInputTargetName));
    add(std::make_unique<cPEQAttributesArchiverRestorer>(rack, "Mix PEQ Attributes Archiver Restorer",
                                                         cPEQAttributesArchiverRestorer::kMixTargetName));
    add(std::make_unique<cAudioClockSourceArchiverRestorer>(rack));
    add(std::make_unique<cWordClockOutArchiverRestorer>(rack));
    add(std::make_unique<cMeteringSourcesGlobalArchiverRestorer>(rack));
    add(std::make_unique<cSurfaceAESSampleRateArchiverRestorer>());
    add(std::make_unique<cWordClockBNCControllerArchiverRestorer>("Surface Word Clock BNC Controller Archiver Restorer",
                                                                  true, rack));
    add(std::make_unique<cWordClockBNCControllerArchiverRestorer>("StageBox Word Clock BNC Controller Archiver Restorer",
                                                                  false, rack));
    add(std::make_unique<cGainTrackingArchiverRestorer>(discovery));
    add(std::make_unique<cFollowPanSettingsArchiverRestorer>(rack));
    add(std::make_unique<cPreAmpOptionArchiverRestorer>(rack));
    add(std::make_unique<cProcessingOrderingArchiverRestorer>(rack));
    members.mRemainingSet.push_back(std::make_unique<cMeteringRepeaterArchiverRestorer>());
    return members;
}

void OptionMembersTest::WriteTreeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = TreeFile(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray OptionMembersTest::ReadTreeFile(const QString& relative) const
{
    QFile file(TreeFile(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

cRackObjectStandIn& OptionMembersTest::Rack(const std::string& name) const
{
    cRackObjectStandIn* object = mRack->Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

QString RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start("python3", QStringList{"-c", script} + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return "ERROR " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}
