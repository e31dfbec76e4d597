#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/USBDriverBase.h"

#include <QString>

#include <memory>

class cUSBAudioSurfaceNetObject;

// The transport of the surface's USB audio player and recorder, as the touch screen labels it.
enum eUSBAudioState : UBYTE
{
    USB_AUDIO_NO_KEY = 0,
    USB_AUDIO_KEY_INCOMPATIBLE = 1,
    USB_AUDIO_CHECKING_FILE_SYSTEM = 2,
    USB_AUDIO_INVALID_FILE_SYSTEM = 3,
    USB_AUDIO_BUILDING_RECORD_LIST = 4,
    USB_AUDIO_BUILDING_PLAY_LIST = 5,
    USB_AUDIO_CHANGING_FOLDER = 6,
    USB_AUDIO_NO_PLAYBACK_FILE = 7,
    USB_AUDIO_INVALID_FILE = 8,
    USB_AUDIO_STOPPED = 9,
    USB_AUDIO_PAUSED = 10,
    USB_AUDIO_PLAYING = 11,
    USB_AUDIO_RECORD_ARMING = 12,
    USB_AUDIO_RECORDING_ARMED = 13,
    USB_AUDIO_RECORDING = 14,
    USB_AUDIO_FORMATTING = 15,
    USB_AUDIO_RESETTING = 16,
};

enum eUSBAudioPlaybackFolder : UBYTE
{
    USB_AUDIO_PLAY_FOLDER = 0,
    USB_AUDIO_RECORD_FOLDER = 1,
};

// The commands the device echoes in its status reply.
enum eUSBAudioCommand : UBYTE
{
    USB_AUDIO_CMD_FORMAT_KEY = 1,
    USB_AUDIO_CMD_READ_REC_NAME = 2,
    USB_AUDIO_CMD_ARM_RECORDING = 3,
    USB_AUDIO_CMD_RECORD = 4,
    USB_AUDIO_CMD_STOP_RECORDING = 5,
    USB_AUDIO_CMD_READ_PLAY_NAME = 6,
    USB_AUDIO_CMD_CHANGE_FOLDER = 7,
    USB_AUDIO_CMD_SET_PLAYBACK_FILE = 8,
    USB_AUDIO_CMD_PLAY = 9,
    USB_AUDIO_CMD_STOP_PLAYBACK = 10,
    USB_AUDIO_CMD_PAUSE = 11,
    USB_AUDIO_CMD_SEEK = 12,
    USB_AUDIO_CMD_NONE = 255,
};

enum eUSBAudioCommandStatus : UBYTE
{
    USB_AUDIO_STATUS_NONE = 0,
    USB_AUDIO_STATUS_REQUESTED = 1,
    USB_AUDIO_STATUS_FAILED = 3,
    USB_AUDIO_STATUS_DONE = 4,
};

// The surface's USB audio player and recorder on the digital audio board: the transport state
// machine, which takes commands only in the states that allow them and turns the device's status
// and file-name replies into state changes, file lists and progress. It owns the net object the
// touch screen talks to. The exchange that would carry commands and replies sends nothing here:
// replies reach the state machine through USBAudioFSM and the two name handlers.
class cSurfaceUSBAudioDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 21;
    static constexpr UBYTE kKickPeriod = 1;
    static constexpr UWORD kStatusReplyLength = 43;
    static constexpr UWORD kNameReplyLength = 18;
    static constexpr UWORD kMaximumFiles = 999;
    static constexpr UWORD kMaximumRecordingNumber = 999;
    static constexpr int kFileNameSize = 13;
    static constexpr ULONG kCountingRate = 96000;

    // The playback mode is kept in the file at that path.
    cSurfaceUSBAudioDriver(cUSBManager& usbManager, const QString& playbackModeFilePath);
    ~cSurfaceUSBAudioDriver() override;

    // Transport commands; each answers whether it was accepted. A refused one changes nothing
    // and traces why.
    bool Play();
    bool Pause();
    bool Stop();
    bool Seek(ULONG position);
    bool ArmRecording();
    bool Record();
    bool FormatKey();
    bool SetPlaybackFolder(UBYTE folder);
    bool SetPlaybackFile(const char* name);
    void PlayReadName(UWORD index);
    void RecReadName(UWORD index);
    void ForcePermanentStop();

    // The device's replies; a reply too short for its layout is refused with a trace.
    void USBAudioFSM(const UBYTE* reply, int length);
    void RecFileNameReceived(const UBYTE* reply, int length);
    void PlaybackFileNameReceived(const UBYTE* reply, int length);
    // The exchange carried the pending command to the device: from now on its replies echo it.
    void CommandSent() { mCommandPending = false; }

    bool USBSetup() override;
    void USBReturn() override {}

    eUSBAudioState GetState() const { return mState; }
    UBYTE GetCommand() const { return mCommand; }
    UBYTE GetCommandStatus() const { return mCommandStatus; }
    bool IsCommandPending() const { return mCommandPending; }
    // The command's argument: a name, or the index, position or folder in its first bytes.
    const UBYTE* GetCommandArgument() const { return mArgument; }
    const char* GetArmedName() const { return mArmedName; }
    UWORD GetLastRecordingNumber() const { return mLastRecordingNumber; }
    UWORD GetRecordFileCount() const { return mRecordFileCount; }
    UWORD GetPlayFileCount() const { return mPlayFileCount; }
    bool IsRecordFolderFull() const { return mRecordFolderFull; }
    UBYTE GetCurrentFolder() const { return mCurrentFolder; }
    cUSBAudioSurfaceNetObject& GetNetObject() const { return *mNetObject; }

private:
    enum eListProgress : UBYTE { LIST_NOT_STARTED = 0, LIST_READING = 1, LIST_DONE = 2 };

    // Refuses, with the operation's trace, while a command waits or after a permanent stop.
    bool CommandBlocked(const char* refusal) const;
    void RequestCommand(UBYTE command);
    void ChangeState(eUSBAudioState state);
    void SetStateUnreported(eUSBAudioState state) { mState = state; }
    eUSBAudioState StoppedOrNoFile() const { return mPlaybackFileLoaded ? USB_AUDIO_STOPPED : USB_AUDIO_NO_PLAYBACK_FILE; }
    void RecordFolderFilled();
    void AdvanceMachine(const UBYTE* reply);
    void AdvancePlayback(const UBYTE* reply);
    void AdvanceRecording(const UBYTE* reply);
    enum eNameEntry : UBYTE { NAME_REFUSED, NAME_ASK_AGAIN, NAME_OTHER_ENTRY, NAME_WAV_FILE };
    // What a name reply holds; a failure or the end of the folder moves the list's progress.
    eNameEntry ReadNameEntry(const UBYTE* reply, int length, eListProgress& progress, const char* kind);
    void TakeRecordingNumber(const char* name);

    std::unique_ptr<cUSBAudioSurfaceNetObject> mNetObject;
    UBYTE mCommand = USB_AUDIO_CMD_NONE;
    UBYTE mCommandStatus = USB_AUDIO_STATUS_NONE;
    bool mCommandPending = false;
    bool mPermanentStop = false;
    eUSBAudioState mState = USB_AUDIO_NO_KEY;
    eListProgress mRecordListProgress = LIST_NOT_STARTED;
    eListProgress mPlayListProgress = LIST_NOT_STARTED;
    UBYTE mCurrentFolder = USB_AUDIO_PLAY_FOLDER;
    UWORD mPlayReadIndex = 0;
    UWORD mPlayFileCount = 0;
    UWORD mRecordReadIndex = 0;
    UWORD mRecordFileCount = 0;
    UWORD mLastRecordingNumber = 0;
    bool mPlaybackFileLoaded = false;
    bool mRecordFolderFull = false;
    UBYTE mArgument[kFileNameSize] = {};
    char mArmedName[kFileNameSize] = {};
};
