#include "tests/Surface/ShowManagement/OptionMembersFixture.h"

#include "QRVCommon/Shows/USBHotPlugFileManager.h"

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
    return CreateOptionMembers(*mShows.mRackDiscovery);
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

QString OptionMembersTest::RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start("python3", QStringList{"-c", script} + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return "ERROR " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}
