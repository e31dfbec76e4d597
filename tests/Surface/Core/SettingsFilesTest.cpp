#include "KVNet/Core/KVNetMethods.h"
#include "Surface/Core/CustomMeteringManager.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QuickNameManager.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "Surface/Core/SouthConfigManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SettingsFilesTest : public ::testing::Test
{
protected:
    QByteArray Read(const QString& name) const
    {
        QFile file(mFolder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(mFolder.filePath(name)).absolutePath());
        QFile file(mFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString Path(const QString& name) const { return mFolder.filePath(name); }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cRecordingNetObject mClient{"Settings Client", 0x20};
};

const QByteArray kDefaultPreferences = "3\nfalse\nfalse\ntrue\nfalse\nfalse\ntrue\ntrue\nfalse\nfalse\nfalse\n"
                                       "false\ntrue\nfalse\nfalse\nfalse\ntrue\nfalse\nfalse\nfalse\ntrue\n";

TEST_F(SettingsFilesTest, PreferencesAreWrittenAtFirstStartAndOnEveryChange)
{
    cPreferencesManager preferences(Path("Preferences"));
    mSystem.DeliverAll();
    EXPECT_EQ(Read("Preferences/Preferences.dat"), kDefaultPreferences);

    cRecordingNetObject sender("Preferences Sender", 0x20);
    AddListener(mSystem, preferences, 0x1009, mClient, 0x1009, true);
    AddListener(mSystem, preferences, 0x1009, sender, 0x1009, false);
    ASSERT_EQ(mClient.ReceivedWithMethod(0x1009).size(), 1u) << "a synchronised link is told the value";
    mClient.ClearReceived();

    PostToObject(mSystem, preferences, 0x1009, {0}, sender.GetHandle());
    EXPECT_TRUE(mClient.Received().empty()) << "an unchanged value informs nobody";
    PostToObject(mSystem, preferences, 0x1009, {2}, sender.GetHandle());
    EXPECT_EQ(preferences.GetValue(0x1009), 1);
    EXPECT_EQ(mClient.ReceivedWithMethod(0x1009).size(), 1u);
    EXPECT_TRUE(sender.ReceivedWithMethod(0x1009).empty()) << "the sender is not told its own change";
    QByteArray expected = kDefaultPreferences;
    expected.replace("true\ntrue\nfalse\nfalse\nfalse\n", "true\ntrue\nfalse\nfalse\ntrue\n");
    EXPECT_EQ(Read("Preferences/Preferences.dat"), expected);

    // The control-blocked parameter is only sent: a message on it is reported, not dropped.
    PostToObject(mSystem, preferences, 0x1014, {1}, sender.GetHandle());
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown Method: 4116"), 1);
}

TEST_F(SettingsFilesTest, AnInvalidPreferencesVersionIsReplacedByTheDefaults)
{
    const QByteArray flipped = "3\ntrue\ntrue\nfalse\ntrue\ntrue\nfalse\nfalse\ntrue\ntrue\ntrue\n"
                               "true\nfalse\ntrue\ntrue\ntrue\nfalse\ntrue\ntrue\ntrue\nfalse\n";
    for (const QByteArray& version : {QByteArray("4"), QByteArray("0"), QByteArray(""), QByteArray("three")}) {
        SCOPED_TRACE(version.toStdString());
        QByteArray file = flipped;
        file.replace(0, 1, version);
        Write("Preferences/Preferences.dat", file);
        const size_t logged = mSystem.Log().EntryCount();
        cPreferencesManager preferences(Path("Preferences"));
        EXPECT_EQ(preferences.GetValue(0x1000), 0);
        EXPECT_EQ(Read("Preferences/Preferences.dat"), kDefaultPreferences);
        // A file the program replaces raises no error: the reset is only noted in the log.
        const std::vector<cRecordingEventLogger::sEntry> entries = mSystem.Log().Entries();
        ASSERT_EQ(entries.size(), logged + 1);
        EXPECT_EQ(entries.back().mLevel, cRecordingEventLogger::eLevel::Event);
        EXPECT_EQ(entries.back().mText, "Saved preferences file invalid or missing. Resetting.");
    }
    QByteArray wrapped = flipped;
    wrapped.replace(0, 1, "259");
    Write("Preferences/Preferences.dat", wrapped);
    cPreferencesManager preferences(Path("Preferences"));
    EXPECT_EQ(preferences.GetValue(0x1000), 1) << "259 is version 3";
    EXPECT_EQ(preferences.GetValue(0x1002), 0);
    EXPECT_EQ(Read("Preferences/Preferences.dat"), wrapped) << "reading alone writes nothing";
}

TEST_F(SettingsFilesTest, AVersionOneShowFileTakesRecallConfirmationFromStoreConfirmation)
{
    cPreferencesManager preferences(Path("Preferences"));
    mSystem.DeliverAll();
    PostToObject(mSystem, preferences, 0x100E, {1}); // not in a version 1 file: kept
    AddListener(mSystem, preferences, 0x1008, mClient, 0x1008, false);
    // Sixteen values: 0x1000 to 0x1007, 0x100A to 0x100D, 0x1010 to 0x1013.
    QString show = "1\ntrue\nTrue\nfalse\nfalse\nfalse\nfalse\nfalse\ntrue\n"
                   "true\nfalse\nfalse\nfalse\nfalse\nfalse\nfalse\n";
    QTextStream stream(&show);
    preferences.LoadFromShowFile(stream);

    EXPECT_EQ(preferences.GetValue(0x1000), 1);
    EXPECT_EQ(preferences.GetValue(0x1001), 0) << "only the exact \"true\" is true";
    EXPECT_EQ(preferences.GetValue(0x1007), 1);
    EXPECT_EQ(preferences.GetValue(0x1008), 1);
    EXPECT_EQ(preferences.GetValue(0x100A), 1);
    EXPECT_EQ(preferences.GetValue(0x100E), 1);
    EXPECT_EQ(preferences.GetValue(0x100F), 1) << "not in the file: its default stays";
    EXPECT_EQ(preferences.GetValue(0x1013), 0) << "a missing last line is false";
    mSystem.DeliverAll();
    EXPECT_EQ(mClient.ReceivedWithMethod(0x1008).size(), 1u);
    EXPECT_TRUE(Read("Preferences/Preferences.dat").startsWith("3\ntrue\nfalse\n"));
}

QByteArray QuickNamesFile(const std::vector<QByteArray>& names)
{
    QByteArray file = "1\n";
    for (const QByteArray& name : names)
        file += name + '\n';
    return file;
}

TEST_F(SettingsFilesTest, QuickNamesFileIsWrittenUnlessItHoldsExactlyFifteenNames)
{
    {
        cQuickNameManager names(Path("QuickName"));
        EXPECT_EQ(Read("QuickName/ChannelQuickName.dat"), QuickNamesFile(std::vector<QByteArray>(15)));
    }
    for (size_t count : {14u, 16u}) {
        Write("QuickName/ChannelQuickName.dat", QuickNamesFile(std::vector<QByteArray>(count, "Vox")));
        cQuickNameManager names(Path("QuickName"));
        EXPECT_EQ(names.GetName(0), "");
        EXPECT_EQ(Read("QuickName/ChannelQuickName.dat"), QuickNamesFile(std::vector<QByteArray>(15)));
    }
    std::vector<QByteArray> fifteen(15);
    fifteen[3] = "Kick";
    Write("QuickName/ChannelQuickName.dat", QuickNamesFile(fifteen));
    cQuickNameManager names(Path("QuickName"));
    EXPECT_EQ(names.GetName(3), "Kick");

    mSystem.DeliverAll();
    for (UWORD parameter : {0x1000, 0x1003})
        AddListener(mSystem, names, parameter, mClient, parameter, false);
    fifteen[0] = "Snare";
    QTemporaryDir show;
    QFile copy(show.filePath("ChannelQuickName.dat"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(QuickNamesFile(fifteen));
    copy.close();
    names.LoadFromShowFile(QDir(show.path()));
    mSystem.DeliverAll();
    ASSERT_EQ(mClient.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_TRUE(mClient.ReceivedWithMethod(0x1003).empty()) << "an unchanged name is not informed";
    EXPECT_EQ(PayloadOf(mClient.ReceivedWithMethod(0x1000)[0]), (std::vector<UBYTE>{'S', 'n', 'a', 'r', 'e', 0, 0, 0, 0}));
}

TEST_F(SettingsFilesTest, QuickNamesAreKeptWholeAndSentInEightBytes)
{
    cQuickNameManager names(Path("QuickName"));
    mSystem.DeliverAll();
    AddListener(mSystem, names, 0x100E, mClient, 0x100E, false);

    PostToObject(mSystem, names, cQuickNameManager::kSetNameCommand, {1, 0, 'A', 0});
    PostToObject(mSystem, names, cQuickNameManager::kSetNameCommand, {0, 15, 'B', 0});
    PostToObject(mSystem, names, cQuickNameManager::kSetNameCommand, {0});
    EXPECT_EQ(names.GetName(0), "");
    EXPECT_EQ(Read("QuickName/ChannelQuickName.dat"), QuickNamesFile(std::vector<QByteArray>(15)));

    PostToObject(mSystem, names, cQuickNameManager::kSetNameCommand,
                 {0, 14, 'O', 'v', 'e', 'r', 'h', 'e', 'a', 'd', 's', 0});
    EXPECT_EQ(names.GetName(14), "Overheads");
    ASSERT_EQ(mClient.ReceivedWithMethod(0x100E).size(), 1u);
    EXPECT_EQ(PayloadOf(mClient.ReceivedWithMethod(0x100E)[0]),
              (std::vector<UBYTE>{'O', 'v', 'e', 'r', 'h', 'e', 'a', 'd', 0}));
    std::vector<QByteArray> expected(15);
    expected[14] = "Overheads";
    EXPECT_EQ(Read("QuickName/ChannelQuickName.dat"), QuickNamesFile(expected));

    // A name set on its parameter is kept, written and passed on whole; a line break would
    // split the file's lines and is kept as a blank.
    cRecordingNetObject other("Quick Name Watcher", 4);
    AddListener(mSystem, names, 0x1002, other, 0x1002, false);
    other.ClearReceived();
    const std::vector<UBYTE> trombones{'T', 'r', 'o', 'm', 'b', 'o', 'n', 'e', 's', '\n', 0};
    PostToObject(mSystem, names, 0x1002, trombones);
    expected[2] = "Trombones ";
    EXPECT_EQ(Read("QuickName/ChannelQuickName.dat"), QuickNamesFile(expected));
    ASSERT_EQ(other.ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(PayloadOf(other.ReceivedWithMethod(0x1002)[0]), trombones);

    // A newly linked object gets the first 8 bytes.
    cRecordingNetObject late("Late Quick Name Watcher", 4);
    AddListener(mSystem, names, 0x1002, late, 0x1002, true);
    ASSERT_FALSE(late.ReceivedWithMethod(0x1002).empty());
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(0x1002).back()),
              (std::vector<UBYTE>{'T', 'r', 'o', 'm', 'b', 'o', 'n', 'e', 0}));
}

std::vector<UBYTE> TwoRowSetup()
{
    return {2, 2, 1, 0, 1, 1, 0};
}

TEST_F(SettingsFilesTest, CustomSetupsLiveOneFileEach)
{
    cCustomMeteringManager meters(Path("CustomMetering"));
    for (const char* name : {"Custom1.dat", "Custom2.dat", "Custom3.dat", "Custom4.dat"})
        EXPECT_EQ(Read(QString("CustomMetering/") + name), "1\n") << name;
    mSystem.DeliverAll();
    AddListener(mSystem, meters, 0x1002, mClient, 0x1002, false);

    PostToObject(mSystem, meters, 0x102, TwoRowSetup());
    EXPECT_EQ(Read("CustomMetering/Custom3.dat"), "1\n1,0;1,1;\n\n");
    ASSERT_EQ(mClient.ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(PayloadOf(mClient.ReceivedWithMethod(0x1002)[0]), TwoRowSetup());

    cRecordingNetObject late("Late Meter Client", 0x20);
    AddListener(mSystem, meters, 0x1002, late, 0x1002, true);
    ASSERT_EQ(late.ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(0x1002)[0]), TwoRowSetup());
}

TEST_F(SettingsFilesTest, CustomSetupsBeyondTheMessageFormAreRefusedWhole)
{
    cCustomMeteringManager meters(Path("CustomMetering"));
    mSystem.DeliverAll();
    PostToObject(mSystem, meters, 0x1000, TwoRowSetup());
    const QByteArray good = Read("CustomMetering/Custom1.dat");
    const std::vector<std::vector<UBYTE>> bad = {
        {}, {2, 2, 1, 0, 1, 1}, {3, 2, 1, 0, 1, 1, 0}, {2, 2, 1, 0, 1, 1, 0, 0}, {1, 255, 1, 0}};
    for (const std::vector<UBYTE>& message : bad)
        PostToObject(mSystem, meters, 0x1000, message);
    EXPECT_EQ(Read("CustomMetering/Custom1.dat"), good);
    EXPECT_EQ(meters.GetSetup(0).size(), 2);

    // 256 rows do not fit the form's row count.
    QTemporaryDir show;
    QFile copy(show.filePath("Custom1.dat"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("1\n" + QByteArray("1,0;\n").repeated(256));
    copy.close();
    meters.LoadFromShowFile(QDir(show.path()));
    EXPECT_EQ(Read("CustomMetering/Custom1.dat"), good);
    EXPECT_GE(mSystem.Log().CountErrors("256 rows"), 1);
}

TEST_F(SettingsFilesTest, CustomRowLinesSkipInvalidStripsAndMapTheOldMainType)
{
    const cCustomMeteringManager::tRow row = cCustomMeteringManager::ReadRowIn("1,0;;1;1,2;9,0;x,1;1,2,3;");
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row[0], (sChannelStripKey{CST_INPUT, 0}));
    EXPECT_EQ(row[1], (sChannelStripKey{CST_INPUT, 2}));
    EXPECT_EQ(row[2], (sChannelStripKey{CST_MAIN, 0}));
    EXPECT_EQ(row[3], (sChannelStripKey{CST_NONE, 1})) << "a field that is no number reads as 0";
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid channel"), 2) << "the parts of one and of three fields";

    Write("CustomMetering/Custom2.dat", "2\n1,0;\n");
    Write("CustomMetering/Custom4.dat", "1\n9,0;\n");
    cCustomMeteringManager meters(Path("CustomMetering"));
    EXPECT_TRUE(meters.GetSetup(1).isEmpty());
    EXPECT_EQ(Read("CustomMetering/Custom2.dat"), "1\n") << "another version is rewritten from what is held";
    EXPECT_EQ(meters.GetSetup(3).front().front(), (sChannelStripKey{CST_MAIN, 0}));
}

TEST_F(SettingsFilesTest, SouthViewsStartFromTheirDefaultsAndAnswerTheStoreProtocol)
{
    {
        cSouthConfigManager processing(cSouthConfigManager::kProcessingName, cSouthConfigManager::SOUTH_PROCESSING_SCREEN,
                                       mFolder.path());
        cSouthConfigManager settings(cSouthConfigManager::kSettingsName, cSouthConfigManager::SOUTH_SETTINGS_SCREEN,
                                     mFolder.path());
        EXPECT_EQ(Read("SouthProcessingScreen.dat"), "2\n0,0,\n1,0,\n2,\n");
        EXPECT_EQ(Read("SouthSettingsScreen.dat"), "2\n3,0,5,15,\n3,2,5,15,\n");
    }
    Write("SouthProcessingScreen.dat", "3\n2,\n");
    Write("SouthSettingsScreen.dat", "1\n0,1,\n3,9,4,70,\n7,1,\n3,1,\n");
    cSouthConfigManager processing(cSouthConfigManager::kProcessingName, cSouthConfigManager::SOUTH_PROCESSING_SCREEN,
                                   mFolder.path());
    cSouthConfigManager settings(cSouthConfigManager::kSettingsName, cSouthConfigManager::SOUTH_SETTINGS_SCREEN,
                                 mFolder.path());
    mSystem.DeliverAll();
    EXPECT_EQ(processing.GetViews().size(), 3u) << "a newer version gives the defaults";
    EXPECT_EQ(Read("SouthProcessingScreen.dat"), "2\n0,0,\n1,0,\n2,\n");

    // Unknown types and short lines are skipped; a file's bank and meter points are kept as they
    // are (only the message reader limits them).
    const auto [method, status] = LastReplyOf(RequestFromObject(mSystem, settings, M_ALL_GET_CURRENT_STORE, {}, mClient));
    EXPECT_EQ(method, M_REPLY_OK);
    EXPECT_EQ(status, (std::vector<UBYTE>{2, 0, 1, 3, 9, 4, 70}));

    AddListener(mSystem, settings, 0x1000, mClient, 0x1000, false);
    PostToObject(mSystem, settings, M_ALL_SET_CURRENT_STORE, {3, 2});
    EXPECT_EQ(settings.GetViews().size(), 2u) << "a newer status changes nothing";
    PostToObject(mSystem, settings, 0x1000, {7, 3, 9, 65, 15, 2, 5, 1});
    ASSERT_EQ(settings.GetViews().size(), 2u) << "an unknown type ends the message";
    const auto& meters = static_cast<const cSouthMeterConfigData&>(*settings.GetViews()[0]);
    EXPECT_EQ(meters.mBank, 0);
    EXPECT_EQ(meters.mInputMeterPoint, 0);
    EXPECT_EQ(Read("SouthSettingsScreen.dat"), "2\n3,0,0,15,\n2,\n");
    PostToObject(mSystem, settings, M_ALL_SET_CURRENT_STORE, {2, 1, 1});
    ASSERT_FALSE(mClient.ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(PayloadOf(mClient.ReceivedWithMethod(0x1000).back()), (std::vector<UBYTE>{2, 1, 1}));
}

} // namespace
