#include "QRVEditor/Application.h"

#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/StdStringMetaType.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QThread>

#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

// The application object of one pass, not started: its two machines driven by the requests the
// discovery objects, the connection table and the surface identification make.
class ApplicationStateMachineTest : public EditorSettingsFixture
{
protected:
    void SetUp() override
    {
        EditorSettingsFixture::SetUp();
        RegisterMetaTypes();
        mSystem = std::make_unique<cKVNetTestSystem>();
        cApplication::CreateInstance();
        mApplication = cApplication::Get();
        ASSERT_NE(mApplication, nullptr);
    }
    void TearDown() override
    {
        cApplication::DeleteInstance();
        mSystem.reset();
        EditorSettingsFixture::TearDown();
    }

    static void Apply() { QCoreApplication::processEvents(); }
    void Touchscreen(eTouchScreenApplicationState state,
                     eTouchScreenConnectionFailedSubTypes subType = TSCFST_INVALID_STATE)
    {
        Q_EMIT mApplication->SetTouchscreenApplicationState(state, subType);
        Apply();
    }
    void Surface(eSurfaceApplicationState state)
    {
        Q_EMIT mApplication->SetSurfaceApplicationState(state, SCFST_INVALID_STATE);
        Apply();
    }

    std::unique_ptr<cKVNetTestSystem> mSystem;
    cApplication* mApplication = nullptr;
};

TEST_F(ApplicationStateMachineTest, ASecondApplicationIsRefused)
{
    cApplication::CreateInstance();
    EXPECT_EQ(mSystem->Log().CountErrors("Application already created!"), 1);
    EXPECT_EQ(cApplication::Get(), mApplication);
}

TEST_F(ApplicationStateMachineTest, RequestsApplyInTheEventLoopWhenTheStateAllowsThem)
{
    Q_EMIT mApplication->SetTouchscreenApplicationState(TSAS_CONNECTED_OK, TSCFST_INVALID_STATE);
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_INITIALISING) << "queued, not applied yet";
    Apply();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK);
    // The surface's answer arriving after the rack's is ignored, as is a connected report.
    Touchscreen(TSAS_SURFACE_CONNECTED);
    Touchscreen(TSAS_CONNECTING_TO_STAGEBOX);
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK);
    Touchscreen(eTouchScreenApplicationState(9));
    EXPECT_EQ(mSystem->Log().CountErrors("Unhandled ApplicationState: 9"), 1);
}

TEST_F(ApplicationStateMachineTest, TheSurfaceMachineKeepsAFailureAndEndsAtShutdown)
{
    const struct
    {
        eSurfaceApplicationState mRequest;
        eSurfaceApplicationState mState;
    } steps[] = {
        {SAS_CONNECTED_OK, SAS_CONNECTED_OK}, {SAS_CONNECTION_FAILED, SAS_CONNECTED_OK},
        {SAS_LOST_COMMS, SAS_LOST_COMMS},     {SAS_LOST_COMMS, SAS_LOST_COMMS},
        {SAS_CONNECTED_OK, SAS_LOST_COMMS},   {SAS_SAFE_SHUTDOWN, SAS_SAFE_SHUTDOWN},
        {SAS_LOST_COMMS, SAS_SAFE_SHUTDOWN},  {SAS_INITIALISING, SAS_SAFE_SHUTDOWN},
    };
    for (const auto& step : steps) {
        Surface(step.mRequest);
        EXPECT_EQ(mApplication->GetSurfaceApplicationState(), step.mState) << int(step.mRequest);
    }
    EXPECT_EQ(mSystem->Log().CountEntries(cRecordingEventLogger::eLevel::Event, "SurfaceActionStateChange"), 4)
        << "0 to 3, 3 to 6, 6 again, 6 to 7";
}

TEST_F(ApplicationStateMachineTest, ASurfaceReportingARackMismatchFailsTheConnection)
{
    Touchscreen(TSAS_SURFACE_CONNECTED);
    mApplication->SurfacesConnectionState(SAS_CONNECTION_FAILED, SCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH);
    Apply();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    EXPECT_EQ(mApplication->GetConnectionFailedSubType(), TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH);
    EXPECT_EQ(mSystem->Log().CountErrors("ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH"), 1);
    // A failure is final but for a loss and a shutdown.
    Touchscreen(TSAS_CONNECTED_OK);
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    mApplication->SurfacesConnectionState(SAS_CONNECTION_FAILED, eSurfaceConnectionFailedSubTypes(7));
    EXPECT_EQ(mSystem->Log().CountErrors("Unhandled ConnectionFailedSubType: 7"), 1);
}

TEST_F(ApplicationStateMachineTest, LossesAreReportedOncePerSideAndInTheMainThread)
{
    mApplication->SetSurfaceConnectionId(4);
    mApplication->SetStageboxConnectionId(7);
    Touchscreen(TSAS_CONNECTED_OK);
    Surface(SAS_CONNECTED_OK);
    cNetworkConnection* connections = cNetworkConnection::Instance();
    ASSERT_NE(connections, nullptr);
    // The table reports from its own threads; the slots run where the application lives.
    Qt::HANDLE slotThread = nullptr;
    QObject::connect(mApplication, &cApplication::SetTouchscreenApplicationState, mApplication,
                     [&] { slotThread = QThread::currentThreadId(); }, Qt::DirectConnection);
    std::thread reporter([&] {
        Q_EMIT connections->LostComms(4, std::string("surface-a"));
        Q_EMIT connections->LostComms(4, std::string("surface-b"));
        Q_EMIT connections->LostComms(0xFFFF, std::string("nobody"));
        Q_EMIT connections->LostComms(9, std::string("remote"));
        Q_EMIT connections->ConnectionDisconnected(7, std::string("korvo"), true, QAbstractSocket::RemoteHostClosedError);
        Q_EMIT connections->ConnectionDisconnected(7, std::string("korvo"), false, QAbstractSocket::UnknownSocketError);
    });
    reporter.join();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK) << "nothing applied off the main thread";
    Apply();
    Apply();
    EXPECT_EQ(slotThread, QThread::currentThreadId());
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_LOST_COMMS);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_LOST_COMMS);
    EXPECT_TRUE(mApplication->GetSurfaceLostCommsReported());
    EXPECT_FALSE(mApplication->GetStageboxLostCommsReported()) << "a disconnection is recorded apart";
    EXPECT_EQ(mSystem->Log().CountErrors("LostComms allready reported for mSurfaceConnectionId: 4, surface-a, surface-b"), 1);
    EXPECT_EQ(mSystem->Log().CountErrors("LostComms reported for INVALID_CONNECTION_ID, nobody"), 1);
    EXPECT_EQ(mSystem->Log().CountErrors("ConnectionDisconnected allready reported for mStageboxConnectionId: 7, korvo"), 1);
}

TEST_F(ApplicationStateMachineTest, OnlyThisSystemMayShutTheEditorDownOrMoveItsSurface)
{
    EXPECT_TRUE(mApplication->IsTrustedRequester(0));
    EXPECT_FALSE(mApplication->IsTrustedRequester(12)) << "offline, no other unit is the editor's";
    // A unit that merely reached the KVNet port is refused.
    mApplication->ShutDownRequested(true, 12);
    Apply();
    EXPECT_EQ(mSystem->Log().CountErrors("Shutdown refused: requested over connection 12"), 1);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_INITIALISING);
    EXPECT_FALSE(mApplication->GetQuitOnShutdown());

    // Nor may it give the surface another rack and restart it.
    sSurfaceIdentityFiles files;
    files.mStageBoxHostNameFilePath = mFolder.path() + "/StageBoxHostName.dat";
    files.mStageBoxOfflineModeFilePath = mFolder.path() + "/StageBoxOfflineMode.dat";
    cSurfaceIdentification identification(mApplication, nullptr, UNIT_TYPE_VARO_A, files);
    cKVNetMessage message;
    message.mConnectionId = 12;
    message.mDestination = identification.GetHandle();
    message.mMethod = cSurfaceIdentification::kStageBoxHostName;
    const char host[] = "intruder";
    message.SetLength(UWORD(2 + sizeof(host)));
    message.SetDataBufferUBYTE(1, 0);
    message.SetDataBufferUBYTE(0, 1);
    for (size_t i = 0; i < sizeof(host); ++i)
        message.SetDataBufferUBYTE(UBYTE(host[i]), UWORD(2 + i));
    identification.EntrypointMessage(message);
    Apply();
    EXPECT_EQ(mSystem->Log().CountErrors("StageBox host name refused: sent over connection 12"), 1);
    EXPECT_STRNE(identification.GetStageBoxHostName(), "intruder");
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_INITIALISING);
}

TEST_F(ApplicationStateMachineTest, TheAboutBoxNamesTheProductAndItsVersion)
{
    EXPECT_EQ(cApplication::AboutTitle(), "About Orvex Vantor");
    EXPECT_TRUE(cApplication::AboutText().startsWith("Orvex Vantor V1.71 - Rev. 41944<br><br>"));
}

TEST_F(ApplicationStateMachineTest, ATargetSurfaceHostNameIsAHostNameOrNothing)
{
    const char* refused[] = {"", "a-name-longer-than-16", "../../etc/passwd", "two words", "semi;colon"};
    for (const char* name : refused) {
        EXPECT_FALSE(mApplication->SetTargetSurfaceHostName(name)) << name;
        EXPECT_FALSE(QFile::exists(cFileLocations::SurfaceHostNameFilePath(APP_TYPE_EDITOR))) << name;
    }
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_INITIALISING);

    // Written without a line end, read back cut to 16 characters.
    mApplication->WriteSurfaceHostNameToFile();
    QFile file(cFileLocations::SurfaceHostNameFilePath(APP_TYPE_EDITOR));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Surface-0123456789AB\nsecond line");
    file.close();
    mApplication->ReadSurfaceNameFromFile();
    EXPECT_STREQ(mApplication->GetTargetSurfaceHostName(), "Surface-01234567");
}

TEST_F(ApplicationStateMachineTest, TheFirmwareHistoryHoldsExactlyThisVersion)
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(APP_TYPE_EDITOR);
    mApplication->CheckFirmwareVersionCompatibility();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("V1.71 - Rev. 41944"));
    file.close();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("V1.69 - Rev. 40001 and some older, longer text");
    file.close();
    mApplication->CheckFirmwareVersionCompatibility();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("V1.71 - Rev. 41944"));
    file.close();

    const QDateTime written = QFileInfo(path).lastModified();
    QThread::msleep(20);
    mApplication->CheckFirmwareVersionCompatibility();
    EXPECT_EQ(QFileInfo(path).lastModified(), written) << "left untouched";
}

TEST_F(ApplicationStateMachineTest, BothIdentityFilesAreReplacedWholeNeverWrittenInPlace)
{
    // A second name for the old file still reads all of it after the write: the new content was
    // written beside and renamed over, so a write killed half-way leaves the old file as it was.
    const struct
    {
        QString mPath;
        std::function<void()> mWrite;
        QByteArray mWritten;
    } writers[] = {
        {cFileLocations::SurfaceHostNameFilePath(APP_TYPE_EDITOR),
         [this] { mApplication->SetTargetSurfaceHostName("desk-2"); }, "desk-2"},
        {cFileLocations::FirmwareHistoryFilePath(APP_TYPE_EDITOR),
         [this] { mApplication->CheckFirmwareVersionCompatibility(); }, "V1.71 - Rev. 41944"},
    };
    for (const auto& writer : writers) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(writer.mPath).absolutePath()));
        const QByteArray old = "the old file, longer than what replaces it";
        QFile file(writer.mPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(old);
        file.close();
        const QString secondName = writer.mPath + ".held";
        ASSERT_EQ(::link(QFile::encodeName(writer.mPath).constData(), QFile::encodeName(secondName).constData()), 0);

        writer.mWrite();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), writer.mWritten) << qPrintable(writer.mPath);
        file.close();
        QFile held(secondName);
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        EXPECT_EQ(held.readAll(), old) << qPrintable(writer.mPath);
        EXPECT_FALSE(QFile::exists(writer.mPath + ".new")) << "nothing left beside";
    }
}

} // namespace
