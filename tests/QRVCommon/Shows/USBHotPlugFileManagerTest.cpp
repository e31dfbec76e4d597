#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The watch over a marker and a drive folder of a scratch folder, with the application's
// settings kept there too.
class USBHotPlugFileManagerTest : public ::testing::Test
{
protected:
    USBHotPlugFileManagerTest()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mFolder.path());
        QSettings().remove(cUSBHotPlugFileManager::kDriveSetting);
    }
    ~USBHotPlugFileManagerTest() override { QSettings().remove(cUSBHotPlugFileManager::kDriveSetting); }

    QString Marker() const { return mFolder.filePath("usbpresent"); }
    QString Drive() const { return mFolder.filePath("USB"); }
    // Runs the event loop until the condition holds or the time is up.
    template <typename Condition>
    static bool Within(int milliseconds, Condition condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    cKVNetTestSystem mSystem{false};
    QTemporaryDir mFolder;
    cRecordingNetObject mListener{"USB Listener", 1};
};

TEST_F(USBHotPlugFileManagerTest, TheMarkerComingAndGoingIsToldOnceEach)
{
    cUSBHotPlugFileManager watch(Marker(), Drive());
    QSignalSpy changes(&watch, &cUSBHotPlugFileManager::USBHotplugChanged);
    AddListener(mSystem, watch, cUSBHotPlugFileManager::kPresentParameter, mListener, 0x1000, false);
    EXPECT_FALSE(watch.IsUSBPresent());
    EXPECT_EQ(watch.GetUSBDriveDirectory(), Drive() + "/");

    QFile marker(Marker());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_TRUE(Within(1500, [&] { return changes.count() > 0; }));
    EXPECT_TRUE(watch.IsUSBPresent());
    // The drive's folder made below the marker that stays is the same drive.
    ASSERT_TRUE(QDir().mkpath(Drive() + "/Kelvane-Orvex/Shows"));
    Within(1200, [] { return false; });
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    mSystem.DeliverAll();
    ASSERT_EQ(mListener.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1000)[0].GetDataBufferUBYTE(0), 1);

    ASSERT_TRUE(QFile::remove(Marker()));
    ASSERT_TRUE(Within(1500, [&] { return changes.count() > 1; }));
    EXPECT_FALSE(changes.at(1).at(0).toBool());
    EXPECT_FALSE(watch.IsUSBPresent());
}

TEST_F(USBHotPlugFileManagerTest, ANewLinkLearnsThePresentByteAtOnce)
{
    QFile marker(Marker());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    cUSBHotPlugFileManager watch(Marker(), Drive());
    ASSERT_TRUE(Within(1500, [&] { return watch.IsUSBPresent(); }));
    mSystem.DeliverAll();
    AddListener(mSystem, watch, cUSBHotPlugFileManager::kPresentParameter, mListener, 0x1000, true);
    ASSERT_EQ(mListener.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1000)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(USBHotPlugFileManagerTest, TheChosenFolderIsMarkerAndDriveAndClearingStopsTheWatch)
{
    ASSERT_TRUE(QDir().mkpath(Drive()));
    QSettings().setValue(cUSBHotPlugFileManager::kDriveSetting, QUrl::fromLocalFile(Drive()).toString());
    cUSBHotPlugFileManager watch(Marker(), mFolder.filePath("elsewhere"));
    EXPECT_EQ(watch.GetUSBDriveDirectory(), Drive() + "/");
    ASSERT_TRUE(Within(1500, [&] { return watch.IsUSBPresent(); }));

    QSignalSpy changes(&watch, &cUSBHotPlugFileManager::USBHotplugChanged);
    watch.SetUSBFileLocations(QString(), QString());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(watch.IsPolling());
    EXPECT_TRUE(watch.GetUSBDriveDirectory().isEmpty());

    watch.SetUSBFileLocations(Drive(), Drive());
    EXPECT_TRUE(watch.IsPolling());
    EXPECT_TRUE(Within(1500, [&] { return watch.IsUSBPresent(); }));
}

TEST_F(USBHotPlugFileManagerTest, ADriveSwappedBetweenTwoPollsIsToldGoneAndAnotherCome)
{
    ASSERT_TRUE(QDir().mkpath(Drive()));
    cUSBHotPlugFileManager watch(Drive(), Drive());
    QSignalSpy changes(&watch, &cUSBHotPlugFileManager::USBHotplugChanged);
    AddListener(mSystem, watch, cUSBHotPlugFileManager::kPresentParameter, mListener, 0x1000, false);
    ASSERT_TRUE(Within(1500, [&] { return changes.count() == 1; }));

    // Another drive in the same place before the next poll: the folder exists all along.
    const QString other = mFolder.filePath("Other");
    ASSERT_TRUE(QDir().mkpath(other + "/Kelvane-Orvex/Shows"));
    ASSERT_TRUE(QDir(Drive()).removeRecursively());
    ASSERT_TRUE(QDir().rename(other, Drive()));
    ASSERT_TRUE(Within(1500, [&] { return changes.count() == 3; }));
    EXPECT_FALSE(changes.at(1).at(0).toBool());
    EXPECT_TRUE(changes.at(2).at(0).toBool());
    EXPECT_TRUE(watch.IsUSBPresent());
    mSystem.DeliverAll();
    std::vector<int> told;
    for (const cKVNetMessage& message : mListener.ReceivedWithMethod(0x1000))
        told.push_back(message.GetDataBufferUBYTE(0));
    EXPECT_EQ(told, (std::vector<int>{1, 0, 1}));

    // The same drive, written to, is no other drive.
    ASSERT_TRUE(QDir().mkpath(Drive() + "/Kelvane-Orvex/Libraries"));
    Within(1200, [] { return false; });
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
