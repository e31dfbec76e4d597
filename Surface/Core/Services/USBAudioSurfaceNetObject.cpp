#include "Surface/Core/Services/USBAudioSurfaceNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/Services/DataFolderNumberFile.h"
#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"

#include <cstring>

namespace {

std::string BoundedName(const char* text)
{
    if (text == nullptr)
        return std::string();
    return std::string(text, strnlen(text, cUSBAudioSurfaceNetObject::kMaximumNameLength));
}

bool AdvancesThroughFolder(UBYTE mode)
{
    return mode == cUSBAudioSurfaceNetObject::PLAY_ALL_MODE || mode == cUSBAudioSurfaceNetObject::REPEAT_ALL_MODE;
}

} // namespace

cUSBAudioSurfaceNetObject::cUSBAudioSurfaceNetObject(cSurfaceUSBAudioDriver& driver,
                                                     const QString& playbackModeFilePath)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mDriver(driver)
    , mPlaybackModeFilePath(playbackModeFilePath)
{
    ReadPlaybackMode();
}

cUSBAudioSurfaceNetObject::~cUSBAudioSurfaceNetObject()
{
    Unregister();
}

void cUSBAudioSurfaceNetObject::ReadPlaybackMode()
{
    cDataFolderNumberFile::sReadResult result = cDataFolderNumberFile::Read(mPlaybackModeFilePath);
    if (result.mStatus == cDataFolderNumberFile::eReadStatus::MISSING ||
        result.mStatus == cDataFolderNumberFile::eReadStatus::UNREADABLE) {
        WritePlaybackMode();
        result = cDataFolderNumberFile::Read(mPlaybackModeFilePath);
        if (result.mStatus != cDataFolderNumberFile::eReadStatus::READ) {
            DebugErrTrace(TRACE_HERE, "Tried to create file, but still can't open it.");
            return;
        }
    }
    if (result.mStatus == cDataFolderNumberFile::eReadStatus::NOT_A_NUMBER || result.mValue < 0 ||
        result.mValue > REPEAT_ALL_MODE) {
        DebugErrTrace(TRACE_HERE, "Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = PLAY_SINGLE_MODE;
        WritePlaybackMode();
        return;
    }
    mPlaybackMode = UBYTE(result.mValue);
}

void cUSBAudioSurfaceNetObject::WritePlaybackMode()
{
    if (mPlaybackMode > REPEAT_ALL_MODE) {
        DebugErrTrace(TRACE_HERE, "Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = PLAY_SINGLE_MODE;
    }
    cDataFolderNumberFile::Write(mPlaybackModeFilePath, mPlaybackMode);
}

std::string cUSBAudioSurfaceNetObject::GetFileName(UBYTE folder, UWORD index) const
{
    if (folder >= 2 || index >= mLists[folder].size())
        return std::string();
    return mLists[folder][index].mName;
}

void cUSBAudioSurfaceNetObject::Reset(bool keepAutoPlay)
{
    mLists[0].clear();
    mLists[1].clear();
    mCurrentName.clear();
    mCurrentTrack = kNoTrack;
    if (!keepAutoPlay)
        mAutoPlay = false;
    PlaybackFileSet(0, 0, kDefaultBitDepth, 0);
}

void cUSBAudioSurfaceNetObject::UpdateStatus(UBYTE state)
{
    const UBYTE previous = mState;
    if (state == previous)
        return;
    // Reported before acting, so that a state the action leads to is reported after this one:
    // reported last, this state would stay on the screen while the player is already in the next.
    mState = state;
    mPreviousState = previous;
    Inform(STATE);
    switch (state) {
    case USB_AUDIO_NO_KEY:
        Reset(false);
        return;
    case USB_AUDIO_BUILDING_RECORD_LIST:
        mDiskFull = false;
        Inform(DISK_FULL);
        return;
    case USB_AUDIO_INVALID_FILE:
        // An unplayable file in a run of files is skipped.
        if (previous == USB_AUDIO_NO_PLAYBACK_FILE && mAutoPlay && AdvancesThroughFolder(mPlaybackMode))
            AutoSetNextTrack();
        return;
    case USB_AUDIO_STOPPED:
        if (previous == USB_AUDIO_NO_PLAYBACK_FILE) {
            if (mAutoPlay && AdvancesThroughFolder(mPlaybackMode))
                mDriver.Play();
            return;
        }
        if (!mAutoPlay)
            return;
        if (mPlaybackMode == REPEAT_SINGLE_MODE)
            mDriver.Play();
        else if (AdvancesThroughFolder(mPlaybackMode))
            AutoSetNextTrack();
        return;
    case USB_AUDIO_RESETTING:
        Reset(true);
        return;
    default:
        return;
    }
}

void cUSBAudioSurfaceNetObject::AutoSetNextTrack()
{
    const std::vector<sListEntry>& list = mLists[mCurrentFolder];
    if (list.empty())
        return;
    UWORD track = mCurrentTrack == kNoTrack ? 0 : UWORD(mCurrentTrack + 1);
    if (track >= list.size()) {
        if (mPlaybackMode == REPEAT_ALL_MODE) {
            track = 0;
        } else {
            track = UWORD(list.size() - 1);
            mAutoPlay = false;
        }
    }
    mCurrentTrack = track;
    mCurrentName = list[track].mName;
    mDriver.SetPlaybackFile(mCurrentName.c_str());
}

void cUSBAudioSurfaceNetObject::PlaybackFolderSet(UBYTE folder)
{
    // There are two lists: a folder of 2 or more would index past them later, so it reads as 0.
    mCurrentFolder = folder < 2 ? folder : 0;
    if (!mCurrentName.empty())
        mDriver.SetPlaybackFile(mCurrentName.c_str());
}

void cUSBAudioSurfaceNetObject::PlaybackFileSet(ULONG length, ULONG sampleRate, UWORD bitDepth, UWORD furtherWord)
{
    mPlaybackLength = length;
    mPlaybackSampleRate = sampleRate;
    mBitDepth = bitDepth;
    mFurtherWord = furtherWord;
    Inform(PLAYBACK_FILE_INFORMATION);
}

void cUSBAudioSurfaceNetObject::PlaybackUpdate(ULONG position)
{
    mPlaybackPosition = position;
    Inform(PLAYBACK_POSITION);
}

void cUSBAudioSurfaceNetObject::RecordingArmed(ULONG capacity, ULONG rate, const char* name)
{
    mRecordingCapacity = capacity;
    mRecordingRate = rate;
    mArmedName = name != nullptr ? std::string(name, strnlen(name, cSurfaceUSBAudioDriver::kFileNameSize - 1))
                                 : std::string();
    Inform(RECORDING_ARMED);
}

void cUSBAudioSurfaceNetObject::RecordingUpdate(ULONG position)
{
    mRecordingPosition = position;
    Inform(RECORDING_POSITION);
}

void cUSBAudioSurfaceNetObject::DiskFull()
{
    DebugNotifTrace(TRACE_HERE, "Record USB disk full");
    mDiskFull = true;
    Inform(DISK_FULL);
}

void cUSBAudioSurfaceNetObject::KeyFormatUpdate(ULONG done, ULONG total)
{
    // Kept for the screen to ask; a total of 0 is no progress yet.
    mFormatProgress = total == 0 ? 0 : UBYTE(done >= total ? 100 : (unsigned long long)done * 100 / total);
}

void cUSBAudioSurfaceNetObject::AddFileToList(const char* name, const char* displayName, UBYTE folder)
{
    if (folder > USB_AUDIO_RECORD_FOLDER) {
        DebugErrTrace(TRACE_HERE, "Unknown folder type.");
        return;
    }
    std::vector<sListEntry>& list = mLists[folder];
    if (list.size() >= cSurfaceUSBAudioDriver::kMaximumFiles) {
        DebugErrTrace(TRACE_HERE, folder == USB_AUDIO_RECORD_FOLDER ? "Max Rec file count already reached!"
                                                                    : "Max Play file count already reached!");
        return;
    }
    list.push_back({BoundedName(name), BoundedName(displayName)});
    PrepareOwnParameterMessage(folder == USB_AUDIO_RECORD_FOLDER ? RECORD_LIST_ENTRY : PLAY_LIST_ENTRY, 0);
    PackListEntry(list.back());
    InformOtherObjects(mMessage);
}

void cUSBAudioSurfaceNetObject::SelectTrack(UBYTE folder, UWORD index)
{
    // The folder indexes the two lists: a larger one would read past them.
    if (folder > USB_AUDIO_RECORD_FOLDER) {
        DebugErrTrace(TRACE_HERE, "%d is not a valid playback folder.", int(folder));
        return;
    }
    mCurrentTrack = index;
    if (index < mLists[folder].size())
        mCurrentName = mLists[folder][index].mName;
    else
        DebugErrTrace(TRACE_HERE, "Track Index %d out of bounds", int(index));
    if (folder == mCurrentFolder)
        mDriver.SetPlaybackFile(mCurrentName.c_str());
    else
        mDriver.SetPlaybackFolder(folder);
}

void cUSBAudioSurfaceNetObject::Transport(UBYTE command)
{
    switch (command) {
    case 0:
        mDriver.Stop();
        mAutoPlay = false;
        return;
    case 1:
        mDriver.Play();
        mAutoPlay = true;
        return;
    case 2:
        mDriver.Pause();
        return;
    case 3:
        mDriver.ArmRecording();
        return;
    case 4:
        mDriver.Record();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Transport state");
        return;
    }
}

void cUSBAudioSurfaceNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case SET_PLAYBACK_MODE:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mPlaybackMode = message.GetDataBufferUBYTE(0);
        WritePlaybackMode();
        return;
    case TRANSPORT:
        if (CheckParameterPayloadLength(*this, message, 1))
            Transport(message.GetDataBufferUBYTE(0));
        return;
    case SELECT_TRACK:
        if (CheckParameterPayloadLength(*this, message, 3))
            SelectTrack(message.GetDataBufferUBYTE(0), message.GetDataBufferUWORD(1));
        return;
    case SEEK:
        if (CheckParameterPayloadLength(*this, message, 4))
            mDriver.Seek(message.GetDataBufferULONG(0));
        return;
    case FORMAT_KEY:
        mDriver.FormatKey();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cUSBAudioSurfaceNetObject::PackULONG(ULONG value)
{
    mMessage.SetLength(4);
    mMessage.SetDataBufferULONG(value, 0);
}

void cUSBAudioSurfaceNetObject::PackUBYTE(UBYTE value)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
}

void cUSBAudioSurfaceNetObject::PackListEntry(const sListEntry& entry)
{
    const UWORD length = UWORD(entry.mDisplayName.size() + 1);
    mMessage.SetLength(length);
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(entry.mDisplayName.c_str()), length, 0);
}

void cUSBAudioSurfaceNetObject::PackPlaybackFileInformation()
{
    mMessage.SetLength(19);
    mMessage.SetDataBufferULONG(mPlaybackLength, 0);
    mMessage.SetDataBufferULONG(cSurfaceUSBAudioDriver::kCountingRate, 4);
    mMessage.SetDataBufferULONG(mPlaybackSampleRate, 8);
    mMessage.SetDataBufferUWORD(mBitDepth, 12);
    mMessage.SetDataBufferUWORD(mFurtherWord, 14);
    mMessage.SetDataBufferUBYTE(mCurrentFolder, 16);
    mMessage.SetDataBufferUWORD(mCurrentTrack, 17);
}

void cUSBAudioSurfaceNetObject::PackRecordingArmed()
{
    const UWORD length = UWORD(mArmedName.size() + 9);
    mMessage.SetLength(length);
    mMessage.SetDataBufferULONG(mRecordingCapacity, 0);
    mMessage.SetDataBufferULONG(cSurfaceUSBAudioDriver::kCountingRate, 4);
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mArmedName.c_str()), int(mArmedName.size() + 1), 8);
}

bool cUSBAudioSurfaceNetObject::PackParameter(UWORD parameter)
{
    switch (parameter) {
    case STATE:
        PackUBYTE(mState);
        return true;
    case PLAYBACK_MODE:
        PackUBYTE(mPlaybackMode);
        return true;
    case PLAYBACK_FILE_INFORMATION:
        PackPlaybackFileInformation();
        return true;
    case PLAYBACK_POSITION:
        PackULONG(mPlaybackPosition);
        return true;
    case RECORDING_POSITION:
        PackULONG(mRecordingPosition);
        return true;
    case RECORDING_ARMED:
        PackRecordingArmed();
        return true;
    case DISK_FULL:
        PackUBYTE(mDiskFull ? 1 : 0);
        return true;
    default:
        return false;
    }
}

void cUSBAudioSurfaceNetObject::Inform(UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 0);
    if (PackParameter(parameter))
        InformOtherObjects(mMessage);
}

void cUSBAudioSurfaceNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    const bool stoppedPausedOrPlaying = mState >= USB_AUDIO_STOPPED && mState <= USB_AUDIO_PLAYING;
    const bool armedOrRecording = mState == USB_AUDIO_RECORDING_ARMED || mState == USB_AUDIO_RECORDING;
    switch (sourceMethod) {
    case PLAY_LIST_ENTRY:
    case RECORD_LIST_ENTRY:
        for (const sListEntry& entry : mLists[sourceMethod == PLAY_LIST_ENTRY ? 0 : 1]) {
            AddressMessageTo(connectionId, handle, destinationMethod);
            PackListEntry(entry);
            SyscallSendMessage(mMessage);
        }
        return;
    case PLAYBACK_FILE_INFORMATION:
        if (!stoppedPausedOrPlaying)
            return;
        break;
    case RECORDING_ARMED:
        if (!armedOrRecording)
            return;
        break;
    case RECORDING_POSITION:
        // Told while recording only, never to a new link.
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    default:
        break;
    }
    if (!PackParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
