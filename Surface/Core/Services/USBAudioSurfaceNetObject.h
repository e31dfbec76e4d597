#pragma once

#include "KVNet/Core/NetObject.h"

#include <QString>

#include <string>
#include <vector>

class cSurfaceUSBAudioDriver;

// "Surface USB Audio Manager": what the touch screen's USB audio client sees of the surface's
// player and recorder. It keeps the two folders' file lists and the current track, steps through
// the files in the chosen playback mode, keeps that mode in its file, and passes the screen's
// transport commands to the driver.
class cUSBAudioSurfaceNetObject : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface USB Audio Manager";
    static constexpr UWORD kNumberOfParameters = 15;
    enum eParameter : UWORD
    {
        STATE = 0x1000,
        SET_PLAYBACK_MODE = 0x1001,
        PLAYBACK_MODE = 0x1002,
        TRANSPORT = 0x1003,
        PLAY_LIST_ENTRY = 0x1004,
        RECORD_LIST_ENTRY = 0x1005,
        SELECT_TRACK = 0x1006,
        SEEK = 0x1007,
        FORMAT_KEY = 0x1008,
        FORMAT_PROGRESS = 0x1009,
        PLAYBACK_FILE_INFORMATION = 0x100A,
        PLAYBACK_POSITION = 0x100B,
        RECORDING_POSITION = 0x100C,
        RECORDING_ARMED = 0x100D,
        DISK_FULL = 0x100E,
    };
    enum ePlaybackMode : UBYTE { PLAY_SINGLE_MODE = 0, PLAY_ALL_MODE = 1, REPEAT_SINGLE_MODE = 2, REPEAT_ALL_MODE = 3 };
    static constexpr UWORD kNoTrack = 0xFFFF;
    static constexpr size_t kMaximumNameLength = 254;
    static constexpr UWORD kDefaultBitDepth = 24;

    cUSBAudioSurfaceNetObject(cSurfaceUSBAudioDriver& driver, const QString& playbackModeFilePath);
    ~cUSBAudioSurfaceNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Called by the driver.
    void UpdateStatus(UBYTE state);
    void PlaybackFileSet(ULONG length, ULONG sampleRate, UWORD bitDepth, UWORD furtherWord);
    void PlaybackFolderSet(UBYTE folder);
    void PlaybackUpdate(ULONG position);
    void RecordingArmed(ULONG capacity, ULONG rate, const char* name);
    void RecordingUpdate(ULONG position);
    void DiskFull();
    void KeyFormatUpdate(ULONG done, ULONG total);
    void AddFileToList(const char* name, const char* displayName, UBYTE folder);

    UBYTE GetPlaybackMode() const { return mPlaybackMode; }
    UWORD GetFileCount(UBYTE folder) const { return folder < 2 ? UWORD(mLists[folder].size()) : 0; }
    // Empty beyond the list's end.
    std::string GetFileName(UBYTE folder, UWORD index) const;
    std::string GetCurrentName() const { return mCurrentName; }
    UWORD GetCurrentTrack() const { return mCurrentTrack; }
    UBYTE GetCurrentFolder() const { return mCurrentFolder; }
    bool IsAutoPlay() const { return mAutoPlay; }
    bool IsDiskFull() const { return mDiskFull; }
    UBYTE GetFormatProgress() const { return mFormatProgress; }

private:
    struct sListEntry
    {
        std::string mName;
        std::string mDisplayName;
    };

    void ReadPlaybackMode();
    void WritePlaybackMode();
    void Reset(bool keepAutoPlay);
    void AutoSetNextTrack();
    void SelectTrack(UBYTE folder, UWORD index);
    void Transport(UBYTE command);
    // Each fills mMessage with a parameter's current payload.
    void PackPlaybackFileInformation();
    void PackRecordingArmed();
    void PackListEntry(const sListEntry& entry);
    void PackULONG(ULONG value);
    void PackUBYTE(UBYTE value);
    // False for a parameter that carries no value of this object.
    bool PackParameter(UWORD parameter);
    void Inform(UWORD parameter);

    cSurfaceUSBAudioDriver& mDriver;
    QString mPlaybackModeFilePath;
    UBYTE mState = 0;
    UBYTE mPreviousState = 0;
    UBYTE mPlaybackMode = PLAY_SINGLE_MODE;
    bool mAutoPlay = false;
    std::vector<sListEntry> mLists[2];
    UBYTE mCurrentFolder = 0;
    UWORD mCurrentTrack = kNoTrack;
    std::string mCurrentName;
    ULONG mPlaybackLength = 0;
    ULONG mPlaybackSampleRate = 0;
    UWORD mBitDepth = kDefaultBitDepth;
    UWORD mFurtherWord = 0;
    ULONG mPlaybackPosition = 0;
    ULONG mRecordingPosition = 0;
    ULONG mRecordingCapacity = 0;
    ULONG mRecordingRate = 96000;
    std::string mArmedName;
    bool mDiskFull = false;
    UBYTE mFormatProgress = 0;
};
