#include "QRVCommon/USBManager.h"
#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"
#include "Surface/Core/Services/USBAudioSurfaceNetObject.h"
#include "tests/Surface/Core/Services/PythonNumberReader.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Manager = cUSBAudioSurfaceNetObject;

// The device's status reply with the fields the state machine reads.
struct sStatus
{
    UBYTE mKey = 2;
    UBYTE mFileSystem = 2;
    UBYTE mFolder = 0;
    UBYTE mCommand = USB_AUDIO_CMD_NONE;
    UBYTE mStatus = USB_AUDIO_STATUS_NONE;
    bool mPlaying = false;
    bool mRecording = false;
    bool mDiskFull = false;
    ULONG mLength = 0;
    ULONG mPosition = 0;

    std::vector<UBYTE> Bytes() const
    {
        std::vector<UBYTE> reply(cSurfaceUSBAudioDriver::kStatusReplyLength, 0);
        for (int shift = 0; shift < 32; shift += 8) {
            reply[8 + shift / 8] = UBYTE(mPosition >> shift);
            reply[12 + shift / 8] = UBYTE(mLength >> shift);
        }
        reply[28] = 24;
        reply[32] = mFolder;
        reply[34] = mPlaying;
        reply[35] = mRecording;
        reply[36] = mDiskFull;
        reply[37] = mKey;
        reply[38] = mFileSystem;
        reply[41] = mCommand;
        reply[42] = mStatus;
        return reply;
    }
};

// A folder entry as the device names it: eight name and three extension characters.
std::vector<UBYTE> NameReply(const std::string& name, UBYTE attribute = 0, const std::string& display = "")
{
    std::vector<UBYTE> reply(cSurfaceUSBAudioDriver::kNameReplyLength, 0);
    reply[4] = attribute;
    std::memcpy(reply.data() + 5, name.data(), std::min<size_t>(name.size(), 12));
    reply.insert(reply.end(), display.begin(), display.end());
    reply.push_back(0);
    return reply;
}

class SurfaceUSBAudioTest : public ::testing::Test
{
protected:
    SurfaceUSBAudioTest() { Restart(); }

    void Restart()
    {
        mDriver.reset();
        mDriver = std::make_unique<cSurfaceUSBAudioDriver>(mUSB, ModeFilePath());
        mSystem.DeliverAll();
    }
    QString ModeFilePath() const { return mFolder.filePath("data/USBAudioPlaybackMode.dat"); }
    cSurfaceUSBAudioDriver& Driver() { return *mDriver; }
    Manager& Object() { return mDriver->GetNetObject(); }

    // A status reply after the pending command went out.
    void Reply(const sStatus& status)
    {
        mDriver->CommandSent();
        const std::vector<UBYTE> bytes = status.Bytes();
        mDriver->USBAudioFSM(bytes.data(), int(bytes.size()));
        mSystem.DeliverAll();
    }
    void Finish(UBYTE command, bool playing = false, UBYTE folder = 0)
    {
        sStatus status;
        status.mCommand = command;
        status.mStatus = USB_AUDIO_STATUS_DONE;
        status.mPlaying = playing;
        status.mFolder = folder;
        Reply(status);
    }
    // A name reply after the read request went out.
    void RecordName(const std::vector<UBYTE>& reply)
    {
        mDriver->CommandSent();
        mDriver->RecFileNameReceived(reply.data(), int(reply.size()));
    }
    void PlayName(const std::vector<UBYTE>& reply)
    {
        mDriver->CommandSent();
        mDriver->PlaybackFileNameReceived(reply.data(), int(reply.size()));
    }
    void Send(UWORD parameter, const std::vector<UBYTE>& payload) { PostToObject(mSystem, Object(), parameter, payload); }

    // A key goes in and both folders are read, up to "no playback file set".
    void InsertKey(const std::vector<std::string>& recordings, const std::vector<std::string>& tracks)
    {
        Reply({});                        // key present: checking the file system
        Reply({});                        // valid file system: building the record list
        Reply({});                        // first record name asked for
        for (const std::string& name : recordings)
            RecordName(NameReply(name));
        RecordName(NameReply("", 0xFE));
        Reply({});                        // record list done: building the play list
        Reply({});                        // first play name asked for
        for (const std::string& name : tracks)
            PlayName(NameReply(name, 0, "Display " + name));
        PlayName(NameReply("", 0xFE));
        Reply({});
        ASSERT_EQ(Driver().GetState(), USB_AUDIO_NO_PLAYBACK_FILE);
    }
    void SetMode(UBYTE mode) { Send(Manager::SET_PLAYBACK_MODE, {mode}); }
    void SelectTrack(UBYTE folder, UWORD index) { Send(Manager::SELECT_TRACK, {folder, UBYTE(index >> 8), UBYTE(index)}); }
    std::string Argument() const { return reinterpret_cast<const char*>(mDriver->GetCommandArgument()); }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cUSBManager mUSB;
    std::unique_ptr<cSurfaceUSBAudioDriver> mDriver;
};

TEST_F(SurfaceUSBAudioTest, CommandsAreRefusedInStatesThatDoNotAllowThem)
{
    EXPECT_FALSE(Driver().Play());
    EXPECT_TRUE(mSystem.Log().HasError("Cannot start play during state 0"));
    EXPECT_FALSE(Driver().ArmRecording());
    EXPECT_FALSE(Driver().SetPlaybackFile("TRACK001WAV"));
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_NO_KEY);
    EXPECT_FALSE(Driver().IsCommandPending());

    InsertKey({}, {"TRACK001WAV"});
    EXPECT_FALSE(Driver().SetPlaybackFolder(2));
    EXPECT_TRUE(mSystem.Log().HasError("2 is not a valid playback folder."));
    ASSERT_TRUE(Driver().SetPlaybackFile("TRACK001WAV"));
    EXPECT_FALSE(Driver().FormatKey()) << "a command is still waiting";
    EXPECT_TRUE(mSystem.Log().HasError("Cannot format. Command 8 already requested."));

    const std::vector<UBYTE> shortReply(20, 0);
    Driver().USBAudioFSM(shortReply.data(), int(shortReply.size()));
    PlayName(std::vector<UBYTE>(5, 0));
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_NO_PLAYBACK_FILE);
    EXPECT_TRUE(mSystem.Log().HasError("USB audio status reply of 20 bytes"));

    sStatus unplugged;
    unplugged.mKey = 0;
    Reply(unplugged);
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_NO_KEY);
    EXPECT_EQ(Object().GetFileCount(USB_AUDIO_PLAY_FOLDER), 0) << "unplugging empties the lists";
}

TEST_F(SurfaceUSBAudioTest, FoldersListOnlyWAVFilesAndRecordingsNumberOnFromTheHighest)
{
    std::string deleted = "XRVEX020WAV";
    deleted[0] = char(0xE5);
    InsertKey({"ORVEX007WAV", "ORVEX012WAV", "NOTES   TXT", deleted}, {"TRACK001WAV", "TRACK002WAV"});
    RecordName(NameReply("ORVEX900WAV"));
    EXPECT_TRUE(mSystem.Log().HasError("name reply while that list is not being read"));
    EXPECT_EQ(Object().GetFileCount(USB_AUDIO_RECORD_FOLDER), 2);
    EXPECT_EQ(Object().GetFileName(USB_AUDIO_RECORD_FOLDER, 1), "ORVEX012WAV");
    EXPECT_EQ(Object().GetFileCount(USB_AUDIO_PLAY_FOLDER), 2);

    cRecordingNetObject screen("USB Audio Test Screen", 4);
    AddListener(mSystem, Object(), Manager::PLAY_LIST_ENTRY, screen, PARAMETER_BASE, true);
    const std::vector<cKVNetMessage> entries = screen.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(entries.size(), 2u) << "one message per play file";
    const std::string first = "Display TRACK001WAV";
    EXPECT_EQ(PayloadOf(entries[0]), std::vector<UBYTE>(first.c_str(), first.c_str() + first.size() + 1));
    EXPECT_EQ(PayloadOf(entries[1]).size(), first.size() + 1);
    EXPECT_EQ(PayloadOf(entries[1])[15], '2');

    ASSERT_TRUE(Driver().ArmRecording());
    EXPECT_EQ(Argument(), "ORVEX013.WAV");
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_RECORD_ARMING);
    Finish(USB_AUDIO_CMD_ARM_RECORDING);
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_RECORDING_ARMED);
    EXPECT_STREQ(Driver().GetArmedName(), "ORVEX013.WAV");
    ASSERT_TRUE(Driver().Record());
    sStatus recording;
    recording.mCommand = USB_AUDIO_CMD_RECORD;
    recording.mStatus = USB_AUDIO_STATUS_DONE;
    recording.mRecording = true;
    Reply(recording);
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_RECORDING);
    ASSERT_TRUE(Driver().Stop());
    Finish(USB_AUDIO_CMD_STOP_RECORDING);
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_NO_PLAYBACK_FILE);
    EXPECT_EQ(Object().GetFileName(USB_AUDIO_RECORD_FOLDER, 2), "ORVEX013.WAV");
    EXPECT_EQ(Driver().GetLastRecordingNumber(), 13);
}

TEST_F(SurfaceUSBAudioTest, RecordingNumbersAndListsStayWithinTheirLimits)
{
    InsertKey({"ORVEX5000WAV"}, {});
    EXPECT_EQ(Driver().GetLastRecordingNumber(), 999) << "a huge number from the key is limited";
    EXPECT_FALSE(Driver().ArmRecording()) << "ORVEX1000.WAV would not fit its name";
    EXPECT_TRUE(mSystem.Log().HasError("Cannot arm recording. Recordings folder is full."));

    Reply({0});
    Reply({});
    Reply({});
    Reply({});
    for (int file = 0; file < 998; ++file)
        RecordName(NameReply("TAKE0000WAV"));
    EXPECT_FALSE(Driver().IsRecordFolderFull());
    RecordName(NameReply("TAKE0000WAV"));
    EXPECT_TRUE(Driver().IsRecordFolderFull()) << "the 999th file fills the folder";
    EXPECT_TRUE(Object().IsDiskFull());
    EXPECT_EQ(Object().GetFileCount(USB_AUDIO_RECORD_FOLDER), 999);
    Object().AddFileToList("EXTRA   WAV", "EXTRA   WAV", USB_AUDIO_RECORD_FOLDER);
    EXPECT_EQ(Object().GetFileCount(USB_AUDIO_RECORD_FOLDER), 999);
    EXPECT_TRUE(mSystem.Log().HasError("Max Rec file count already reached!"));

    Reply({});
    Reply({});
    PlayName(NameReply("", 0xFE));
    Reply({});
    ASSERT_EQ(Driver().GetState(), USB_AUDIO_NO_PLAYBACK_FILE);
    EXPECT_FALSE(Driver().ArmRecording());
}

TEST_F(SurfaceUSBAudioTest, PlaybackModesStepThroughTheFolder)
{
    InsertKey({}, {"TRACK001WAV", "TRACK002WAV"});
    SetMode(Manager::REPEAT_ALL_MODE);
    SelectTrack(USB_AUDIO_PLAY_FOLDER, 1);
    EXPECT_EQ(Argument(), "TRACK002WAV");
    Finish(USB_AUDIO_CMD_SET_PLAYBACK_FILE);
    ASSERT_EQ(Driver().GetState(), USB_AUDIO_STOPPED);
    Send(Manager::TRANSPORT, {1});
    Finish(USB_AUDIO_CMD_PLAY, true);
    ASSERT_EQ(Driver().GetState(), USB_AUDIO_PLAYING);

    Reply({});   // the last file ends
    EXPECT_EQ(Object().GetCurrentTrack(), 0) << "repeat all wraps to the first file";
    EXPECT_EQ(Argument(), "TRACK001WAV");
    Finish(USB_AUDIO_CMD_SET_PLAYBACK_FILE);
    EXPECT_EQ(Driver().GetCommand(), USB_AUDIO_CMD_PLAY) << "and plays it";
    Finish(USB_AUDIO_CMD_PLAY, true);
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_PLAYING);

    SetMode(Manager::PLAY_ALL_MODE);
    Reply({});   // the first file ends: the second is set and played
    Finish(USB_AUDIO_CMD_SET_PLAYBACK_FILE);
    Finish(USB_AUDIO_CMD_PLAY, true);
    EXPECT_EQ(Object().GetCurrentTrack(), 1);
    Reply({});   // the last file ends
    EXPECT_EQ(Argument(), "TRACK002WAV") << "play all sets the last file again";
    Finish(USB_AUDIO_CMD_SET_PLAYBACK_FILE);
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_STOPPED) << "and stops";
    EXPECT_FALSE(Object().IsAutoPlay());
}

TEST_F(SurfaceUSBAudioTest, ATrackInTheOtherFolderChangesTheFolderFirst)
{
    InsertKey({"ORVEX001WAV", "ORVEX002WAV"}, {"TRACK001WAV"});
    SelectTrack(USB_AUDIO_RECORD_FOLDER, 1);
    EXPECT_EQ(Driver().GetState(), USB_AUDIO_CHANGING_FOLDER);
    EXPECT_EQ(Driver().GetCommand(), USB_AUDIO_CMD_CHANGE_FOLDER);
    Finish(USB_AUDIO_CMD_CHANGE_FOLDER, false, USB_AUDIO_RECORD_FOLDER);
    EXPECT_EQ(Object().GetCurrentFolder(), USB_AUDIO_RECORD_FOLDER);
    EXPECT_EQ(Driver().GetCommand(), USB_AUDIO_CMD_SET_PLAYBACK_FILE);
    EXPECT_EQ(Argument(), "ORVEX002WAV");

    SelectTrack(USB_AUDIO_RECORD_FOLDER, 7);
    EXPECT_TRUE(mSystem.Log().HasError("Track Index 7 out of bounds"));
    EXPECT_EQ(Object().GetCurrentName(), "ORVEX002WAV");
}

TEST_F(SurfaceUSBAudioTest, ThePlaybackModeSurvivesARestartInItsFile)
{
    EXPECT_EQ(Object().GetPlaybackMode(), Manager::PLAY_SINGLE_MODE);
    SetMode(Manager::REPEAT_SINGLE_MODE);
    QFile file(ModeFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), "2");
    file.close();
    EXPECT_EQ(NumberReadByPython(ModeFilePath()), 2);
    Restart();
    EXPECT_EQ(Object().GetPlaybackMode(), Manager::REPEAT_SINGLE_MODE);

    for (const QByteArray& bad : {QByteArray("7\n"), QByteArray(""), QByteArray("two\n")}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad);
        file.close();
        Restart();
        EXPECT_EQ(Object().GetPlaybackMode(), Manager::PLAY_SINGLE_MODE) << bad.constData();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "0\n") << "rewritten whole";
        file.close();
    }
    EXPECT_TRUE(mSystem.Log().HasError("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead..."));
}

} // namespace
