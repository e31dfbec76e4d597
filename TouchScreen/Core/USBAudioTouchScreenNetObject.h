#pragma once

#include "KVNet/Core/NetObject.h"
#include "TouchScreen/Core/USBAudioTypes.h"

#include <QObject>
#include <QString>

#include <atomic>

// Stands between the USB audio form and the surface's "Surface USB Audio Manager": passes the
// form's transport, mode, load, seek and format requests on, turns the surface's reports into
// signals the form follows, and decides when the form's controls are usable again after a request: when the
// surface reports the state the request should lead to, or at the latest 100 ticks after the last
// report. It also decides which file the surface loads and when playback restarts after a skip.
//
// Reports and ticks run on the syscall thread, requests and state handling on the GUI thread;
// the values both read are atomics.
class cUSBAudioTouchScreenNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kSurfaceObjectName = "Surface USB Audio Manager";
    static constexpr UWORD kNumberOfParameters = 15;
    static constexpr UWORD kStateParam = 0x1000;
    static constexpr UWORD kSetPlaybackModeParam = 0x1001;
    static constexpr UWORD kPlaybackModeParam = 0x1002;
    static constexpr UWORD kTransportParam = 0x1003;
    static constexpr UWORD kPlayListItemParam = 0x1004;
    static constexpr UWORD kRecListItemParam = 0x1005;
    static constexpr UWORD kLoadTrackParam = 0x1006;
    static constexpr UWORD kSeekParam = 0x1007;
    static constexpr UWORD kFormatParam = 0x1008;
    static constexpr UWORD kFormatProgressParam = 0x1009;
    static constexpr UWORD kFileInformationParam = 0x100A;
    static constexpr UWORD kPlaybackPositionParam = 0x100B;
    static constexpr UWORD kRecordedSamplesParam = 0x100C;
    static constexpr UWORD kRecordArmedParam = 0x100D;
    static constexpr UWORD kKeyFullParam = 0x100E;

    enum eTransport : UBYTE { TRANSPORT_STOP = 0, TRANSPORT_PLAY = 1, TRANSPORT_PAUSE = 2, TRANSPORT_ARM = 3,
                              TRANSPORT_RECORD = 4 };

    static constexpr UWORD kNoTrack = 0xFFFF;
    static constexpr UWORD kUnlockTicks = 100;
    static constexpr UWORD kSelectTicks = 20;
    static constexpr ULONG kDefaultSampleRate = 96000;
    static constexpr UWORD kFileInformationLength = 19;

    // The form makes the object as its child. This library sits below the forms, so the object
    // reaches the form through its signals, which the form connects to its own slots.
    cUSBAudioTouchScreenNetObject(QObject* form, const char* name);
    ~cUSBAudioTouchScreenNetObject() override;

    void CreateStaticAssignments();

    // The form's requests, GUI thread.
    void PlayPauseButtonPressed();
    void StopButtonPressed();
    void RecordButtonPressed();
    void FormatButtonPressed();
    void SetPlaybackMode(eUSBAudioPlaybackMode mode);
    void PlaybackSeekSliderMoved(float position);
    void SelectedItemChanged(UWORD index, eUSBAudioPlaybackFolder folder, bool skip);

    eUSBAudioState GetCurrentState() const { return mCurrentState; }
    eUSBAudioState GetExpectedState() const { return mExpectedState; }
    UWORD GetPlayListCount() const { return mPlayListCount; }
    UWORD GetRecordListCount() const { return mRecordListCount; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

public Q_SLOTS:
    void ProcessAudioState(eUSBAudioState state);
    void ProcessSelectedTrackSlot();
    void ForceUnlockControlsForCurrentAudioState();

Q_SIGNALS:
    void PlaybackModeInitSignal(eUSBAudioPlaybackMode mode);
    void PlayListItemSignal(QString name);
    void RecListItemSignal(QString name);
    void TotalTrackTimeSignal(UWORD seconds);
    void TimeElapsedSignal(UWORD seconds);
    void TimeRemainingSignal(UWORD seconds);
    void SampleRateAndBitDepthSignal(ULONG rate, UWORD bitDepth);
    void PlaybackPosSignal(float position);
    void ArmedTrackTitleSignal(QString title);
    void FormatPercentElapsedSignal(UBYTE percent);
    void DiskFullSignal(bool full);
    void UpdateCurrentFileList(eUSBAudioPlaybackFolder folder, UWORD index);
    void NewAudioState(eUSBAudioState state);
    void ProcessSelectedTrack();
    void ForceUnlockControls();
    // GUI thread: the form is to show a state, unlocking its controls or not, or to hide the
    // labels a state may have shown.
    void ShowStateSignal(eUSBAudioState state, bool unlock);
    void HideStateLabelsSignal();

private:
    void ConnectSignals();
    // A command to the object itself, which passes it on to the surface over the links.
    void SendCommand(UWORD method, const UBYTE* bytes, int count);
    void SendTransport(eTransport transport);
    void SendStopMessage();
    void SetTrackInBackend();
    void ApplyStoppedRule();
    static bool IsTrack(ULONG packed, UWORD index, eUSBAudioPlaybackFolder folder)
    {
        return packed == Pack(index, folder);
    }
    static ULONG Pack(UWORD index, eUSBAudioPlaybackFolder folder) { return ULONG(folder) << 16 | index; }
    bool SelectedIsLoaded() const { return IsTrack(mLoadedTrack, mSelectedIndex, mSelectedFolder); }

    // Syscall thread: the surface's reports.
    void ReceiveFileName(const cKVNetMessage& message, bool playFolder);
    void ReceiveFileInformation(const cKVNetMessage& message);
    void ReceivePlaybackPosition(const cKVNetMessage& message);
    void ReceiveRecordedSamples(const cKVNetMessage& message);
    void ReceiveRecordArmed(const cKVNetMessage& message);
    void ReceiveKeyFull(const cKVNetMessage& message);
    static QString TextAt(const cKVNetMessage& message, int offset);

    // GUI thread only.
    eUSBAudioState mCurrentState = USB_AUDIO_NO_KEY;
    eUSBAudioState mExpectedState = USB_AUDIO_NO_PLAYBACK_FILE_SET;
    UWORD mSelectedIndex = kNoTrack;
    eUSBAudioPlaybackFolder mSelectedFolder = USB_AUDIO_PLAY_FOLDER;
    eUSBAudioPlaybackMode mPlaybackMode = PLAY_SINGLE_MODE;
    bool mPlayAfterStop = false;
    bool mStopPressed = false;

    // Syscall thread only.
    bool mDiskFull = false;

    // Written on one thread, read or counted down on the other.
    std::atomic<ULONG> mLoadedTrack{Pack(kNoTrack, USB_AUDIO_PLAY_FOLDER)};
    std::atomic<UWORD> mPlayListCount{0};
    std::atomic<UWORD> mRecordListCount{0};
    std::atomic<ULONG> mTrackLength{0};
    std::atomic<ULONG> mTimeBase{kDefaultSampleRate};
    std::atomic<ULONG> mRecordRate{kDefaultSampleRate};
    std::atomic<UWORD> mLastElapsed{0};
    std::atomic<UWORD> mRecordCapacity{0};
    std::atomic<UWORD> mSelectCountdown{0};
    std::atomic<UWORD> mUnlockCountdown{0};
};
