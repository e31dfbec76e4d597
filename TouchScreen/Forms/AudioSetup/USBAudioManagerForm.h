#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Core/Clients/USBAudioTypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class cUSBAudioTouchScreenNetObject;

// The USB audio form: the key's play and record folders, the transport, the playback mode, the
// times and the state. So far its state: the status text, whether its transport controls are
// usable, the two lists and the values shown, with no drawing of its own. Pressing a transport
// button disables the controls until a state operation unlocks them.
class cUSBAudioManagerForm : public QWidget
{
    Q_OBJECT

public:
    explicit cUSBAudioManagerForm(QWidget* parent = nullptr);

    // The form follows its transport object's reports and states.
    void ConnectToTransport(const cUSBAudioTouchScreenNetObject& transport);

    // What a press of a transport button or a change of selection does to the form itself.
    void DisableTransportControls() { mControlsEnabled = false; }

    QString StatusText() const { return mStatusText; }
    bool AreControlsEnabled() const { return mControlsEnabled; }
    QStringList PlayList() const { return mPlayList; }
    QStringList RecordList() const { return mRecordList; }
    UWORD TotalTrackTime() const { return mTotalTrackTime; }
    UWORD TimeElapsed() const { return mTimeElapsed; }
    UWORD TimeRemaining() const { return mTimeRemaining; }
    float SeekPosition() const { return mSeekPosition; }
    bool IsDiskFull() const { return mDiskFull; }
    int PlaybackMode() const { return mPlaybackMode; }
    int StateOperations() const { return mStateOperations; }
    // Seconds as hours:minutes:seconds, two digits each at least.
    static QString FormatTime(UWORD seconds);

    void SetTimeRemainingLabelVisible(bool) {}
    void SetPausedLabelVisible(bool) {}
    void SetArmedLabelVisible(bool) {}
    void SetFormatLabelsVisible(bool) {}

    void NoKeyState();
    void KeyIncompatibleState() { ShowLocked("Error - Key Incompatible"); }
    void CheckingFileSystemState() { ShowLocked("Checking File System..."); }
    void InvalidFileSystemState() { ShowLocked("Error - Invalid File System"); }
    void BuildingRecFolderState() { ShowLocked("Building Record Folder..."); }
    void BuildingPlayFolderState() { ShowLocked("Building Play Folder..."); }
    void ChangingFolderState() { ShowLocked("Changing Folder State"); }
    void NoPlaybackFileSetState(bool unlock) { Show("No Playback File Set", unlock); }
    void InvalidFileState() { Show("Invalid File", true); }
    void StoppedState(bool unlock) { Show("Stopped", unlock); }
    void PlayingState(bool unlock) { Show("Playing", unlock); }
    void PausedState(bool unlock) { Show("Paused", unlock); }
    void RecordArmingState() { ShowLocked("Arming..."); }
    void RecordingArmedState(bool unlock) { Show("Armed", unlock); }
    void RecordingState(bool unlock) { Show("Recording", unlock); }
    void FormattingState();
    void ResettingState() { ShowLocked("Resetting..."); }

public Q_SLOTS:
    // The state operation that shows the state; unlock makes the transport controls usable.
    void ShowState(eUSBAudioState state, bool unlock);
    void HideStateLabels();
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode);
    void AddFileToPlayList(QString name) { mPlayList.append(name); }
    void AddFileToRecList(QString name) { mRecordList.append(name); }
    void TotalTrackTimeSlot(UWORD seconds) { mTotalTrackTime = seconds; }
    void TimeElapsedSlot(UWORD seconds) { mTimeElapsed = seconds; }
    void TimeRemainingSlot(UWORD seconds) { mTimeRemaining = seconds; }
    void SampleRateAndBitDepthSlot(ULONG, UWORD) {}
    void PlaybackSeekPosUpdate(float position) { mSeekPosition = position; }
    void SetTrackTitleText(QString) {}
    void SetFormatPercentElapsed(UBYTE) {}
    void DiskFull(bool full) { mDiskFull = full; }
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index);

private:
    void Show(const char* status, bool unlock);
    void ShowLocked(const char* status)
    {
        Show(status, false);
        mControlsEnabled = false;
    }

    QString mStatusText;
    bool mControlsEnabled = false;
    QStringList mPlayList;
    QStringList mRecordList;
    UWORD mTotalTrackTime = 0;
    UWORD mTimeElapsed = 0;
    UWORD mTimeRemaining = 0;
    float mSeekPosition = 0;
    bool mDiskFull = false;
    int mPlaybackMode = PLAY_SINGLE_MODE;
    int mStateOperations = 0;
};
