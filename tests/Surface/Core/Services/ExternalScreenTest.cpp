#include "Surface/Core/Services/ExternalScreenNetObject.h"
#include "tests/Surface/Core/Services/PythonNumberReader.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ExternalScreenTest : public ::testing::Test
{
protected:
    ExternalScreenTest()
    {
        mFiles.mViewportOffsetPath = mFolder.filePath("data/VGAPosition");
        mFiles.mAppTypePath = mFolder.filePath("data/ExternalAppSetting.dat");
        mFiles.mMonitorConnectedFlagPath = mFolder.filePath("vga_connected");
    }

    void Start()
    {
        mObject.reset();
        mObject = std::make_unique<cExternalScreenNetObject>(mFiles);
        mSystem.DeliverAll();
    }
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& path, const QByteArray& contents)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cExternalScreenNetObject::sFiles mFiles;
    std::unique_ptr<cExternalScreenNetObject> mObject;
};

TEST_F(ExternalScreenTest, FilesGiveTheSettingsOrTheDefaultLeavingABadFileAlone)
{
    Start();
    EXPECT_EQ(Contents(mFiles.mViewportOffsetPath), "0\n") << "missing files are created";
    EXPECT_EQ(Contents(mFiles.mAppTypePath), "0\n");

    struct Case
    {
        QByteArray offsetFile, appTypeFile;
        UBYTE offset, appType;
        const char* trace;
    };
    const Case cases[] = {
        {"1024\n", "3\n", 1, 3, nullptr},
        {"2048", "8", 2, 8, nullptr},
        {"512\n", "3\n", 0, 3, "Unknown viewport x-offset 512"},
        {"", "3\n", 0, 3, "Unable to read viewport offset"},
        {"left\n", "3\n", 0, 3, "Unable to read viewport offset"},
        {"1024\n", "9\n", 1, 0, "Unknown external app type. Using default."},
    };
    for (const Case& c : cases) {
        mSystem.Log().Clear();
        Write(mFiles.mViewportOffsetPath, c.offsetFile);
        Write(mFiles.mAppTypePath, c.appTypeFile);
        Start();
        EXPECT_EQ(mObject->GetViewportOffset(), c.offset) << c.offsetFile.constData();
        EXPECT_EQ(mObject->GetAppType(), c.appType) << c.appTypeFile.constData();
        if (c.trace != nullptr) {
            EXPECT_TRUE(mSystem.Log().HasError(c.trace)) << c.trace;
        }
        EXPECT_EQ(Contents(mFiles.mViewportOffsetPath), c.offsetFile) << "a file that exists is only read";
        EXPECT_EQ(Contents(mFiles.mAppTypePath), c.appTypeFile);
    }
}

TEST_F(ExternalScreenTest, NewSettingsAreWrittenThenToldAndReloadsTellChanges)
{
    Start();
    cRecordingNetObject screen("External Screen Test Listener", 4);
    AddListener(mSystem, *mObject, cExternalScreenNetObject::kSettingsParameter, screen, PARAMETER_BASE, true);
    ASSERT_EQ(screen.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(screen.ReceivedWithMethod(PARAMETER_BASE)[0]), (std::vector<UBYTE>{0, 0}));
    screen.ClearReceived();

    QFile::remove(mFiles.mViewportOffsetPath);
    PostToObject(mSystem, *mObject, cExternalScreenNetObject::kSettingsParameter, {0, 0});
    EXPECT_FALSE(QFileInfo::exists(mFiles.mViewportOffsetPath)) << "the current values again write nothing";
    EXPECT_TRUE(screen.Received().empty());

    PostToObject(mSystem, *mObject, cExternalScreenNetObject::kSettingsParameter, {2, 6});
    EXPECT_EQ(Contents(mFiles.mViewportOffsetPath), "2048\n");
    EXPECT_EQ(Contents(mFiles.mAppTypePath), "6\n");
    EXPECT_EQ(NumberReadByPython(mFiles.mViewportOffsetPath), 2048);
    EXPECT_EQ(NumberReadByPython(mFiles.mAppTypePath), 6);
    ASSERT_EQ(screen.Received().size(), 1u);
    EXPECT_EQ(PayloadOf(screen.Received()[0]), (std::vector<UBYTE>{2, 6}));

    screen.ClearReceived();
    PostToObject(mSystem, *mObject, cExternalScreenNetObject::kSettingsParameter, {3, 6});
    PostToObject(mSystem, *mObject, cExternalScreenNetObject::kSettingsParameter, {1, 9});
    PostToObject(mSystem, *mObject, cExternalScreenNetObject::kSettingsParameter, {1});
    EXPECT_EQ(mObject->GetViewportOffset(), 2);
    EXPECT_EQ(Contents(mFiles.mViewportOffsetPath), "2048\n") << "a bad type leaves the offset file alone";
    EXPECT_TRUE(screen.Received().empty());

    Write(mFiles.mViewportOffsetPath, "1024\n");
    mObject->ReloadVGAViewportOffsetAndAppType();
    mSystem.DeliverAll();
    ASSERT_EQ(screen.Received().size(), 1u);
    EXPECT_EQ(PayloadOf(screen.Received()[0]), (std::vector<UBYTE>{1, 6}));
    mObject->ReloadVGAViewportOffsetAndAppType();
    mSystem.DeliverAll();
    EXPECT_EQ(screen.Received().size(), 1u) << "nothing changed, nobody told";
}

TEST_F(ExternalScreenTest, RedetectionOnlyWithAMonitorConnected)
{
    Start();
    EXPECT_FALSE(mObject->UpdateViewport());
    Write(mFiles.mMonitorConnectedFlagPath, "");
    EXPECT_TRUE(mObject->UpdateViewport());
}

} // namespace
