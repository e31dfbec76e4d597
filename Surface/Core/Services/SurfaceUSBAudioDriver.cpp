#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/Services/USBAudioSurfaceNetObject.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The device's status reply, by byte offset; its words are little-endian, as the board keeps them.
struct sUSBAudioStatusReply
{
    enum eOffset : int {
        FORMAT_DONE = 0,
        FORMAT_TOTAL = 4,
        PLAYBACK_POSITION = 8,
        PLAYBACK_LENGTH = 12,
        PLAYBACK_SAMPLE_RATE = 16,
        RECORDING_POSITION = 20,
        RECORDING_CAPACITY = 24,
        BIT_DEPTH = 28,
        FURTHER_WORD = 30,
        DEVICE_FOLDER = 32,
        FORMATTING = 33,
        PLAYBACK_ACTIVE = 34,
        RECORDING_ACTIVE = 35,
        DISK_FULL = 36,
        KEY_STATUS = 37,
        FILE_SYSTEM = 38,
        ECHOED_COMMAND = 41,
        ECHOED_STATUS = 42,
    };
};

enum eKeyStatus : UBYTE { KEY_NONE = 0, KEY_INCOMPATIBLE = 1, KEY_PRESENT = 2 };

// A file-name reply of the record folder, by byte offset.
struct sUSBAudioRecNameReply
{
    static constexpr int kStatus = 0;
    static constexpr int kAttribute = 4;
    static constexpr int kName = 5;
    static constexpr int kExtension = 13;
};

// The play folder's reply: the record folder's, then the display name.
struct sUSBAudioPlaybackNameReply : sUSBAudioRecNameReply
{
    static constexpr int kDisplayName = 18;
};
constexpr UBYTE kNoEntryHere = 0xFF;
constexpr UBYTE kEndOfFolder = 0xFE;
const char kRecordingPrefix[] = "ORVEX";

ULONG ReplyULONG(const UBYTE* reply, int offset)
{
    return ULONG(reply[offset]) | ULONG(reply[offset + 1]) << 8 | ULONG(reply[offset + 2]) << 16 |
           ULONG(reply[offset + 3]) << 24;
}

UWORD ReplyUWORD(const UBYTE* reply, int offset)
{
    return UWORD(reply[offset] | reply[offset + 1] << 8);
}

bool Finished(UBYTE status)
{
    return status == USB_AUDIO_STATUS_FAILED || status == USB_AUDIO_STATUS_DONE;
}

// A name of the reply, cut at its terminator or at the end of its field.
QByteArray ReplyText(const UBYTE* reply, int length, int offset, int fieldSize)
{
    const int available = length - offset < fieldSize ? length - offset : fieldSize;
    if (available <= 0)
        return QByteArray();
    const char* start = reinterpret_cast<const char*>(reply + offset);
    return QByteArray(start, int(strnlen(start, size_t(available))));
}

} // namespace

cSurfaceUSBAudioDriver::cSurfaceUSBAudioDriver(cUSBManager& usbManager, const QString& playbackModeFilePath)
    : cUSBDriverBase(usbManager)
{
    mNetObject = std::make_unique<cUSBAudioSurfaceNetObject>(*this, playbackModeFilePath);
    AddDriver(kOrderKey, kKickPeriod);
}

cSurfaceUSBAudioDriver::~cSurfaceUSBAudioDriver()
{
    RemoveDriver();
    mNetObject.reset();
}

bool cSurfaceUSBAudioDriver::USBSetup()
{
    SetKick(false);
    return false;
}

bool cSurfaceUSBAudioDriver::CommandBlocked(const char* refusal) const
{
    if (!mCommandPending && !mPermanentStop)
        return false;
    DebugErrTrace(TRACE_HERE, refusal, int(mCommand));
    return true;
}

void cSurfaceUSBAudioDriver::RequestCommand(UBYTE command)
{
    mCommand = command;
    mCommandStatus = USB_AUDIO_STATUS_REQUESTED;
    mCommandPending = true;
}

void cSurfaceUSBAudioDriver::ChangeState(eUSBAudioState state)
{
    mState = state;
    mNetObject->UpdateStatus(state);
}

bool cSurfaceUSBAudioDriver::Play()
{
    if (CommandBlocked("Cannot play. Command %d already requested."))
        return false;
    if (mState != USB_AUDIO_STOPPED && mState != USB_AUDIO_PAUSED) {
        DebugErrTrace(TRACE_HERE, "Cannot start play during state %d", int(mState));
        return false;
    }
    RequestCommand(USB_AUDIO_CMD_PLAY);
    return true;
}

bool cSurfaceUSBAudioDriver::Pause()
{
    if (CommandBlocked("Cannot pause. Command %d already requested."))
        return false;
    if (mState != USB_AUDIO_PLAYING) {
        DebugErrTrace(TRACE_HERE, "Cannot pause play during state %d", int(mState));
        return false;
    }
    RequestCommand(USB_AUDIO_CMD_PAUSE);
    return true;
}

bool cSurfaceUSBAudioDriver::Stop()
{
    if (CommandBlocked("Cannot stop. Command %d already requested."))
        return false;
    switch (mState) {
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
        RequestCommand(USB_AUDIO_CMD_STOP_PLAYBACK);
        return true;
    case USB_AUDIO_RECORDING_ARMED:
        // Nothing is recording yet: disarming needs no word with the device.
        ChangeState(USB_AUDIO_STOPPED);
        return true;
    case USB_AUDIO_RECORDING:
        RequestCommand(USB_AUDIO_CMD_STOP_RECORDING);
        return true;
    default:
        DebugErrTrace(TRACE_HERE, "Cannot stop play during state %d", int(mState));
        return false;
    }
}

bool cSurfaceUSBAudioDriver::Seek(ULONG position)
{
    if (CommandBlocked("Cannot seek. Command %d already requested."))
        return false;
    if (mState != USB_AUDIO_PAUSED && mState != USB_AUDIO_PLAYING) {
        DebugErrTrace(TRACE_HERE, "Cannot seek during state %d", int(mState));
        return false;
    }
    std::memset(mArgument, 0, sizeof(mArgument));
    std::memcpy(mArgument, &position, sizeof(position));
    RequestCommand(USB_AUDIO_CMD_SEEK);
    return true;
}

bool cSurfaceUSBAudioDriver::ArmRecording()
{
    if (CommandBlocked("Cannot arm recording. Command %d already requested."))
        return false;
    if (mState != USB_AUDIO_NO_PLAYBACK_FILE && mState != USB_AUDIO_INVALID_FILE && mState != USB_AUDIO_STOPPED) {
        DebugErrTrace(TRACE_HERE, "Cannot arm recording during state %d", int(mState));
        return false;
    }
    // The next number must still fit the name pattern.
    if (mRecordFolderFull || mLastRecordingNumber >= kMaximumRecordingNumber) {
        DebugErrTrace(TRACE_HERE, "Cannot arm recording. Recordings folder is full.");
        return false;
    }
    std::memset(mArgument, 0, sizeof(mArgument));
    std::snprintf(reinterpret_cast<char*>(mArgument), sizeof(mArgument), "%s%03d.WAV", kRecordingPrefix,
                  int(mLastRecordingNumber + 1));
    RequestCommand(USB_AUDIO_CMD_ARM_RECORDING);
    ChangeState(USB_AUDIO_RECORD_ARMING);
    return true;
}

bool cSurfaceUSBAudioDriver::Record()
{
    if (CommandBlocked("Cannot record. Command %d already requested."))
        return false;
    if (mState != USB_AUDIO_RECORDING_ARMED) {
        DebugErrTrace(TRACE_HERE, "Cannot start recording during state %d", int(mState));
        return false;
    }
    RequestCommand(USB_AUDIO_CMD_RECORD);
    return true;
}

bool cSurfaceUSBAudioDriver::FormatKey()
{
    if (CommandBlocked("Cannot format. Command %d already requested."))
        return false;
    switch (mState) {
    case USB_AUDIO_KEY_INCOMPATIBLE:
    case USB_AUDIO_INVALID_FILE_SYSTEM:
    case USB_AUDIO_NO_PLAYBACK_FILE:
    case USB_AUDIO_INVALID_FILE:
    case USB_AUDIO_STOPPED:
        RequestCommand(USB_AUDIO_CMD_FORMAT_KEY);
        ChangeState(USB_AUDIO_FORMATTING);
        return true;
    default:
        DebugErrTrace(TRACE_HERE, "Cannot format during state %d", int(mState));
        return false;
    }
}

bool cSurfaceUSBAudioDriver::SetPlaybackFolder(UBYTE folder)
{
    if (CommandBlocked("Cannot change folder. Command %d already requested."))
        return false;
    switch (mState) {
    case USB_AUDIO_BUILDING_RECORD_LIST:
    case USB_AUDIO_BUILDING_PLAY_LIST:
    case USB_AUDIO_NO_PLAYBACK_FILE:
    case USB_AUDIO_INVALID_FILE:
    case USB_AUDIO_STOPPED:
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Cannot change folder during state %d", int(mState));
        return false;
    }
    if (folder > USB_AUDIO_RECORD_FOLDER) {
        DebugErrTrace(TRACE_HERE, "%d is not a valid playback folder.", int(folder));
        return false;
    }
    std::memset(mArgument, 0, sizeof(mArgument));
    mArgument[0] = folder;
    RequestCommand(USB_AUDIO_CMD_CHANGE_FOLDER);
    ChangeState(USB_AUDIO_CHANGING_FOLDER);
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFile(const char* name)
{
    if (CommandBlocked("Cannot set playback file. Command %d already requested."))
        return false;
    if (mState != USB_AUDIO_NO_PLAYBACK_FILE && mState != USB_AUDIO_INVALID_FILE && mState != USB_AUDIO_STOPPED) {
        DebugErrTrace(TRACE_HERE, "Cannot set file during state %d", int(mState));
        return false;
    }
    if (mState != USB_AUDIO_NO_PLAYBACK_FILE) {
        mPlaybackFileLoaded = false;
        ChangeState(USB_AUDIO_NO_PLAYBACK_FILE);
    }
    std::memset(mArgument, 0, sizeof(mArgument));
    if (name != nullptr)
        std::strncpy(reinterpret_cast<char*>(mArgument), name, sizeof(mArgument) - 1);
    RequestCommand(USB_AUDIO_CMD_SET_PLAYBACK_FILE);
    return true;
}

void cSurfaceUSBAudioDriver::PlayReadName(UWORD index)
{
    if (mCommandPending)
        DebugErrTrace(TRACE_HERE, "PlayReadName. Command %d already requested.", int(mCommand));
    std::memset(mArgument, 0, sizeof(mArgument));
    std::memcpy(mArgument, &index, sizeof(index));
    RequestCommand(USB_AUDIO_CMD_READ_PLAY_NAME);
}

void cSurfaceUSBAudioDriver::RecReadName(UWORD index)
{
    if (mCommandPending)
        DebugErrTrace(TRACE_HERE, "RecReadName. Command %d already requested.", int(mCommand));
    std::memset(mArgument, 0, sizeof(mArgument));
    std::memcpy(mArgument, &index, sizeof(index));
    RequestCommand(USB_AUDIO_CMD_READ_REC_NAME);
}

void cSurfaceUSBAudioDriver::ForcePermanentStop()
{
    if (mPermanentStop)
        return;
    mPermanentStop = true;
    if (mState == USB_AUDIO_PAUSED || mState == USB_AUDIO_PLAYING)
        RequestCommand(USB_AUDIO_CMD_STOP_PLAYBACK);
    else if (mState == USB_AUDIO_RECORDING)
        RequestCommand(USB_AUDIO_CMD_STOP_RECORDING);
}

void cSurfaceUSBAudioDriver::RecordFolderFilled()
{
    mRecordFolderFull = true;
    mNetObject->DiskFull();
}

void cSurfaceUSBAudioDriver::USBAudioFSM(const UBYTE* reply, int length)
{
    if (reply == nullptr || length < kStatusReplyLength) {
        DebugErrTrace(TRACE_HERE, "USB audio status reply of %d bytes, not %d", reply == nullptr ? 0 : length,
                      int(kStatusReplyLength));
        return;
    }
    if (reply[sUSBAudioStatusReply::KEY_STATUS] == KEY_NONE) {
        if (mState != USB_AUDIO_NO_KEY && mState != USB_AUDIO_RESETTING) {
            mCommandPending = false;
            mState = USB_AUDIO_NO_KEY;
            mCommand = USB_AUDIO_CMD_NONE;
            mCommandStatus = USB_AUDIO_STATUS_NONE;
        }
        mNetObject->UpdateStatus(mState);
        return;
    }
    if (!mCommandPending) {
        mCommand = reply[sUSBAudioStatusReply::ECHOED_COMMAND];
        mCommandStatus = reply[sUSBAudioStatusReply::ECHOED_STATUS];
    }
    AdvanceMachine(reply);
    mNetObject->UpdateStatus(mState);
}

void cSurfaceUSBAudioDriver::AdvanceMachine(const UBYTE* reply)
{
    const bool done = mCommandStatus == USB_AUDIO_STATUS_DONE;
    switch (mState) {
    case USB_AUDIO_NO_KEY:
        if (reply[sUSBAudioStatusReply::KEY_STATUS] == KEY_PRESENT)
            SetStateUnreported(USB_AUDIO_CHECKING_FILE_SYSTEM);
        else if (reply[sUSBAudioStatusReply::KEY_STATUS] == KEY_INCOMPATIBLE)
            SetStateUnreported(USB_AUDIO_KEY_INCOMPATIBLE);
        return;
    case USB_AUDIO_CHECKING_FILE_SYSTEM:
        if (reply[sUSBAudioStatusReply::FILE_SYSTEM] == 2 || reply[sUSBAudioStatusReply::FILE_SYSTEM] == 3) {
            SetStateUnreported(USB_AUDIO_BUILDING_RECORD_LIST);
            mRecordListProgress = LIST_NOT_STARTED;
            mPlayListProgress = LIST_NOT_STARTED;
        } else if (reply[sUSBAudioStatusReply::FILE_SYSTEM] == 1) {
            SetStateUnreported(USB_AUDIO_INVALID_FILE_SYSTEM);
        }
        return;
    case USB_AUDIO_BUILDING_RECORD_LIST:
        if (mRecordListProgress == LIST_NOT_STARTED) {
            mRecordFileCount = 0;
            mRecordReadIndex = 0;
            mLastRecordingNumber = 0;
            mRecordFolderFull = false;
            RecReadName(0);
            mRecordListProgress = LIST_READING;
        } else if (mRecordListProgress == LIST_DONE) {
            if (reply[sUSBAudioStatusReply::DISK_FULL] != 0)
                RecordFolderFilled();
            if (reply[sUSBAudioStatusReply::DEVICE_FOLDER] == USB_AUDIO_PLAY_FOLDER) {
                SetStateUnreported(USB_AUDIO_BUILDING_PLAY_LIST);
                mNetObject->PlaybackFolderSet(mCurrentFolder);
            } else {
                SetPlaybackFolder(USB_AUDIO_PLAY_FOLDER);
            }
        }
        return;
    case USB_AUDIO_BUILDING_PLAY_LIST:
        if (mPlayListProgress == LIST_NOT_STARTED) {
            mPlayFileCount = 0;
            mPlayReadIndex = 0;
            PlayReadName(0);
            mPlayListProgress = LIST_READING;
        } else if (mPlayListProgress == LIST_DONE) {
            SetStateUnreported(USB_AUDIO_NO_PLAYBACK_FILE);
            mPlaybackFileLoaded = false;
        }
        return;
    case USB_AUDIO_CHANGING_FOLDER:
        if (mCommand == USB_AUDIO_CMD_CHANGE_FOLDER && Finished(mCommandStatus)) {
            if (mPlayListProgress == LIST_DONE) {
                SetStateUnreported(USB_AUDIO_NO_PLAYBACK_FILE);
                mPlaybackFileLoaded = false;
            } else {
                SetStateUnreported(USB_AUDIO_BUILDING_PLAY_LIST);
            }
            mCurrentFolder = reply[sUSBAudioStatusReply::DEVICE_FOLDER] == USB_AUDIO_RECORD_FOLDER
                                 ? USB_AUDIO_RECORD_FOLDER
                                 : USB_AUDIO_PLAY_FOLDER;
            mNetObject->PlaybackFolderSet(mCurrentFolder);
        }
        return;
    case USB_AUDIO_NO_PLAYBACK_FILE:
    case USB_AUDIO_INVALID_FILE:
        // Only a finished set-file command decides; one still in progress leaves the state.
        if (mCommand == USB_AUDIO_CMD_SET_PLAYBACK_FILE && Finished(mCommandStatus)) {
            if (done) {
                SetStateUnreported(USB_AUDIO_STOPPED);
                mPlaybackFileLoaded = true;
                mNetObject->PlaybackFileSet(ReplyULONG(reply, sUSBAudioStatusReply::PLAYBACK_LENGTH),
                                            ReplyULONG(reply, sUSBAudioStatusReply::PLAYBACK_SAMPLE_RATE),
                                            ReplyUWORD(reply, sUSBAudioStatusReply::BIT_DEPTH),
                                            ReplyUWORD(reply, sUSBAudioStatusReply::FURTHER_WORD));
            } else {
                SetStateUnreported(USB_AUDIO_INVALID_FILE);
            }
        }
        return;
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
        AdvancePlayback(reply);
        return;
    case USB_AUDIO_RECORD_ARMING:
    case USB_AUDIO_RECORDING_ARMED:
    case USB_AUDIO_RECORDING:
        AdvanceRecording(reply);
        return;
    case USB_AUDIO_FORMATTING:
        if (Finished(mCommandStatus))
            SetStateUnreported(done ? USB_AUDIO_RESETTING : USB_AUDIO_KEY_INCOMPATIBLE);
        else if (reply[sUSBAudioStatusReply::FORMATTING] != 0)
            mNetObject->KeyFormatUpdate(ReplyULONG(reply, sUSBAudioStatusReply::FORMAT_DONE),
                                        ReplyULONG(reply, sUSBAudioStatusReply::FORMAT_TOTAL));
        return;
    case USB_AUDIO_RESETTING:
        if (reply[sUSBAudioStatusReply::FORMATTING] == 0) {
            if (reply[sUSBAudioStatusReply::KEY_STATUS] == KEY_PRESENT)
                SetStateUnreported(USB_AUDIO_CHECKING_FILE_SYSTEM);
            else if (reply[sUSBAudioStatusReply::KEY_STATUS] == KEY_INCOMPATIBLE)
                SetStateUnreported(USB_AUDIO_KEY_INCOMPATIBLE);
        }
        return;
    default:
        return;
    }
}

void cSurfaceUSBAudioDriver::AdvancePlayback(const UBYTE* reply)
{
    const bool done = mCommandStatus == USB_AUDIO_STATUS_DONE;
    const bool active = reply[sUSBAudioStatusReply::PLAYBACK_ACTIVE] != 0;
    if (mState == USB_AUDIO_STOPPED) {
        if (mCommand == USB_AUDIO_CMD_PLAY && done)
            SetStateUnreported(USB_AUDIO_PLAYING);
        return;
    }
    if (mState == USB_AUDIO_PAUSED) {
        bool commandDone = true;
        if (mCommand == USB_AUDIO_CMD_PLAY && done)
            SetStateUnreported(USB_AUDIO_PLAYING);
        else if (mCommand == USB_AUDIO_CMD_STOP_PLAYBACK && done)
            SetStateUnreported(USB_AUDIO_STOPPED);
        else if (!active)
            SetStateUnreported(USB_AUDIO_STOPPED);
        else
            commandDone = false;
        if (commandDone)
            mNetObject->PlaybackUpdate(ReplyULONG(reply, sUSBAudioStatusReply::PLAYBACK_POSITION));
        return;
    }
    if (mCommand == USB_AUDIO_CMD_PAUSE && done)
        SetStateUnreported(USB_AUDIO_PAUSED);
    else if (mCommand == USB_AUDIO_CMD_STOP_PLAYBACK && done)
        SetStateUnreported(USB_AUDIO_STOPPED);
    else if (!active)
        SetStateUnreported(USB_AUDIO_STOPPED);
    mNetObject->PlaybackUpdate(ReplyULONG(reply, sUSBAudioStatusReply::PLAYBACK_POSITION));
}

void cSurfaceUSBAudioDriver::AdvanceRecording(const UBYTE* reply)
{
    const bool done = mCommandStatus == USB_AUDIO_STATUS_DONE;
    if (mState == USB_AUDIO_RECORD_ARMING) {
        if (mCommand == USB_AUDIO_CMD_ARM_RECORDING && done) {
            SetStateUnreported(USB_AUDIO_RECORDING_ARMED);
            std::memcpy(mArmedName, mArgument, sizeof(mArmedName));
            mArmedName[kFileNameSize - 1] = 0;
            mNetObject->RecordingArmed(ReplyULONG(reply, sUSBAudioStatusReply::RECORDING_CAPACITY), kCountingRate,
                                       mArmedName);
        } else if (reply[sUSBAudioStatusReply::DISK_FULL] != 0) {
            SetStateUnreported(StoppedOrNoFile());
            RecordFolderFilled();
        }
        return;
    }
    if (mState == USB_AUDIO_RECORDING_ARMED) {
        if (mCommand == USB_AUDIO_CMD_RECORD && done)
            SetStateUnreported(USB_AUDIO_RECORDING);
        else if (mCommand == USB_AUDIO_CMD_STOP_RECORDING && done)
            SetStateUnreported(StoppedOrNoFile());
        return;
    }
    if (reply[sUSBAudioStatusReply::RECORDING_ACTIVE] == 0) {
        SetStateUnreported(StoppedOrNoFile());
        if (mLastRecordingNumber < kMaximumRecordingNumber)
            ++mLastRecordingNumber;
        ++mRecordFileCount;
        mNetObject->AddFileToList(mArmedName, mArmedName, USB_AUDIO_RECORD_FOLDER);
        if (mRecordFileCount >= kMaximumFiles)
            RecordFolderFilled();
    }
    mNetObject->RecordingUpdate(ReplyULONG(reply, sUSBAudioStatusReply::RECORDING_POSITION));
}

cSurfaceUSBAudioDriver::eNameEntry cSurfaceUSBAudioDriver::ReadNameEntry(const UBYTE* reply, int length,
                                                                          eListProgress& progress, const char* kind)
{
    if (reply == nullptr || length < kNameReplyLength) {
        DebugErrTrace(TRACE_HERE, "USB audio %s name reply of %d bytes, not %d", kind, reply == nullptr ? 0 : length,
                      int(kNameReplyLength));
        return NAME_REFUSED;
    }
    // A stray reply (a late answer to a list already finished) would append to that finished list.
    if (progress != LIST_READING) {
        DebugErrTrace(TRACE_HERE, "USB audio %s name reply while that list is not being read", kind);
        return NAME_REFUSED;
    }
    if (ReplyULONG(reply, sUSBAudioRecNameReply::kStatus) == 0xFFFFFFFF) {
        // The list is read again from its start.
        progress = LIST_NOT_STARTED;
        return NAME_REFUSED;
    }
    const UBYTE attribute = reply[sUSBAudioRecNameReply::kAttribute];
    if (attribute == kNoEntryHere)
        return NAME_ASK_AGAIN;
    if (attribute == kEndOfFolder) {
        progress = LIST_DONE;
        return NAME_REFUSED;
    }
    const UBYTE first = reply[sUSBAudioRecNameReply::kName];
    const bool wav = first != 0x05 && first != 0xE5 && (attribute & 0x1F) == 0 &&
                     std::memcmp(reply + sUSBAudioRecNameReply::kExtension, "WAV", 3) == 0;
    return wav ? NAME_WAV_FILE : NAME_OTHER_ENTRY;
}

void cSurfaceUSBAudioDriver::TakeRecordingNumber(const char* name)
{
    if (std::strncmp(name, kRecordingPrefix, 5) != 0)
        return;
    long number = std::strtol(name + 5, nullptr, 10);
    if (number > kMaximumRecordingNumber) {
        DebugErrTrace(TRACE_HERE, "Recording number %ld beyond %d", number, int(kMaximumRecordingNumber));
        number = kMaximumRecordingNumber;
    }
    if (number > mLastRecordingNumber)
        mLastRecordingNumber = UWORD(number);
}

void cSurfaceUSBAudioDriver::RecFileNameReceived(const UBYTE* reply, int length)
{
    const eNameEntry entry = ReadNameEntry(reply, length, mRecordListProgress, "record");
    if (entry == NAME_REFUSED)
        return;
    if (entry == NAME_ASK_AGAIN) {
        RecReadName(mRecordReadIndex);
        return;
    }
    const QByteArray name = ReplyText(reply, length, sUSBAudioRecNameReply::kName, kFileNameSize);
    if (entry == NAME_WAV_FILE) {
        ++mRecordFileCount;
        mNetObject->AddFileToList(name.constData(), name.constData(), USB_AUDIO_RECORD_FOLDER);
    }
    TakeRecordingNumber(name.constData());
    if (mRecordFileCount >= kMaximumFiles) {
        mRecordListProgress = LIST_DONE;
        RecordFolderFilled();
        return;
    }
    ++mRecordReadIndex;
    RecReadName(mRecordReadIndex);
}

void cSurfaceUSBAudioDriver::PlaybackFileNameReceived(const UBYTE* reply, int length)
{
    const eNameEntry entry = ReadNameEntry(reply, length, mPlayListProgress, "play");
    if (entry == NAME_REFUSED)
        return;
    if (entry == NAME_ASK_AGAIN) {
        PlayReadName(mPlayReadIndex);
        return;
    }
    if (entry == NAME_WAV_FILE) {
        ++mPlayFileCount;
        const QByteArray name = ReplyText(reply, length, sUSBAudioPlaybackNameReply::kName, kFileNameSize);
        const QByteArray display = ReplyText(reply, length, sUSBAudioPlaybackNameReply::kDisplayName, length);
        mNetObject->AddFileToList(name.constData(), display.constData(), mCurrentFolder);
    }
    if (mPlayFileCount >= kMaximumFiles) {
        mPlayListProgress = LIST_DONE;
        return;
    }
    ++mPlayReadIndex;
    PlayReadName(mPlayReadIndex);
}
