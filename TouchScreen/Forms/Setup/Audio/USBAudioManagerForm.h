#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Core/USBAudioTypes.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>

#include <memory>

class QTimer;
class cAudioReceivePoint;
class cAudioSendPoint;
class cChannelStripWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
struct sMeterPoint;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cProgressBar;
class cQRVListboxWidget;
class cQRVSlider;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;
class cTextDisplay;
class cUSBAudioTouchScreenNetObject;

// One file of a USB folder list: its number in arrival order and its (elided) name.
class cUSBAudioFileListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cUSBAudioFileListWidgetPainter(const QString& fileName, UWORD position, QObject* parent = nullptr);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;
    const QString& FileName() const { return mFileName; }

private:
    // The text as the drive named it, kept whole: a name is no path to be split.
    QString mFileName;
    UWORD mPosition;
};

struct Ui_cUSBAudioManagerForm;

// Plays stereo files from, and records stereo files to, the USB drive on the surface: the
// drive's state, its play and record folders, the transport, the play mode, the times and rate
// of the current file and the Format button. The form's USB object talks to the surface; the
// form shows what it reports. A transport press locks the transport and the lists until the USB
// object reports the state the press asked for, or unlocks them 2 s after another state.
class cUSBAudioManagerForm : public cFormBase
{
    Q_OBJECT

public:
    cUSBAudioManagerForm(const cControlData& controlData, QWidget* parent);
    ~cUSBAudioManagerForm() override;

    cUSBAudioTouchScreenNetObject* Transport() const { return mTransport; }
    const Ui_cUSBAudioManagerForm& Ui() const { return *mUi; }
    cQRVListboxWidget* PlayListWidget() const { return mPlayList; }
    cQRVListboxWidget* RecordListWidget() const { return mRecordList; }
    cPopupMessage* FormatPopup() const { return mFormatPopup; }
    // The strip of the channel patched to a USB socket: record left and right, play left and
    // right; null before the socket's first report.
    enum eSocketStrip { RECORD_LEFT = 0, RECORD_RIGHT = 1, PLAYBACK_LEFT = 2, PLAYBACK_RIGHT = 3, SOCKET_STRIPS = 4 };
    cChannelStripWidget* SocketStrip(eSocketStrip strip) const;
    cMeterWidgetDriverWrapper* RecordMeterDriver(bool right) const { return right ? mRightMeterDriver : mLeftMeterDriver; }
    // The meter point of what feeds a send point: none for nothing, a direct output or a send
    // point without a channel; a stereo pair's right leg meters at the right-hand point.
    static sMeterPoint GetMeterPoint(const cAudioSendPoint* source);

    QString StatusText() const;
    // Whether any transport button can be pressed.
    bool AreControlsEnabled() const;
    // The names of the entries of the play and record lists.
    QStringList PlayList() const;
    QStringList RecordList() const;
    UWORD TotalTrackTime() const { return mTotalSeconds; }
    UWORD TimeElapsed() const { return mTimeElapsed; }
    UWORD TimeRemaining() const { return mTimeRemaining; }
    float SeekPosition() const { return mSeekPosition; }
    bool IsDiskFull() const { return mDiskFull; }
    int PlaybackMode() const;
    int StateOperations() const { return mStateOperations; }

    // Seconds as hours:minutes:seconds, two digits each at least.
    static QString CalculateTimeString(UWORD seconds);
    static QString GetSampleRateString(ULONG rate);

    // What every transport press does first: no button usable, both lists disabled.
    void DisableTransportControls();
    void SetTransportControlsEnabled(bool playPause, bool record, bool stop, bool skip);
    void UpdateNavigationButtons();

    void SetTimeRemainingLabelVisible(bool visible);
    void SetPausedLabelVisible(bool visible);
    void SetArmedLabelVisible(bool visible);
    void SetFormatLabelsVisible(bool visible);

    void NoKeyState();
    void KeyIncompatibleState();
    void CheckingFileSystemState();
    void InvalidFileSystemState();
    void BuildingRecFolderState();
    void BuildingPlayFolderState();
    void ChangingFolderState();
    void NoPlaybackFileSetState(bool unlock);
    void InvalidFileState();
    void StoppedState(bool unlock);
    void PausedState(bool unlock);
    void PlayingState(bool unlock);
    void RecordArmingState();
    void RecordingArmedState(bool unlock);
    void RecordingState(bool unlock);
    void FormattingState();
    void ResettingState();

public Q_SLOTS:
    void ShowState(eUSBAudioState state, bool unlock);
    void HideStateLabels();
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode);
    void AddFileToPlayList(QString title);
    void AddFileToRecList(QString title);
    void TotalTrackTimeSlot(UWORD seconds);
    void TimeElapsedSlot(UWORD seconds);
    void TimeRemainingSlot(UWORD seconds);
    void SampleRateAndBitDepthSlot(ULONG rate, UWORD bits);
    void PlaybackSeekPosUpdate(float fraction);
    void SetTrackTitleText(QString title);
    void SetFormatPercentElapsed(UBYTE percent);
    void DiskFull(bool full);
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index);

    void BackButtonPressed();
    void ForwardButtonPressed();
    void StopButtonPressed();
    void PlayPauseButtonPressed();
    void RecordButtonPressed();
    void FormatButtonPressed();
    void SelectedPlayFileChanged();
    void SelectedRecFileChanged();
    void PlaybackSeekSliderReleased();
    void PlaybackSeekSliderMoved(int value);
    void PlaybackModeComboChanged(int index);
    void PlaybackAssignPressed();
    void RecordAssignPressed();
    void RecordLeftSocketAssignmentChanged() { SocketAssignmentChanged(RECORD_LEFT); }
    void RecordRightSocketAssignmentChanged() { SocketAssignmentChanged(RECORD_RIGHT); }
    void PlaybackLeftSocketAssignmentChanged() { SocketAssignmentChanged(PLAYBACK_LEFT); }
    void PlaybackRightSocketAssignmentChanged() { SocketAssignmentChanged(PLAYBACK_RIGHT); }
    void LeftSendPointHasChanged(cAudioReceivePoint* point) { RecordSourceChanged(point, false); }
    void RightSendPointHasChanged(cAudioReceivePoint* point) { RecordSourceChanged(point, true); }
    void PausedLabelTimerTimeout();
    void ArmedLabelTimerTimeout();
    void FormatLabelTimerTimeout();

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void ConnectSignals();
    void CreatePopupMessages();
    void SetupPlaybackDestinationPanel();
    void SetupRecordSourcePanel();
    void SetUSBStatusText(const char* text);
    void SetUSBStatusText(const QString& text);
    void ClearTexts();
    void SliderOff();
    void SetListsEnabled(bool enabled);
    void ReleaseLists();
    void EmptyLists();
    void AddFileTo(cQRVListboxWidget* list, const QString& title);
    void FileSelected(cQRVListboxWidget* list, cQRVListboxWidget* other, eUSBAudioPlaybackFolder folder);
    void Skip(int step);
    void SetBlinking(cTextDisplay* label, QTimer* timer, bool visible);
    void StateCalled() { ++mStateOperations; }
    void SocketAssignmentChanged(eSocketStrip strip);
    // Follows the socket under one strip and shows its channel now.
    void FollowSocketStrip(eSocketStrip strip, void (cUSBAudioManagerForm::*changed)());
    void RecordSourceChanged(cAudioReceivePoint* point, bool right);

    std::unique_ptr<Ui_cUSBAudioManagerForm> mUi;
    cUSBAudioTouchScreenNetObject* mTransport = nullptr;
    cQRVListboxWidget* mPlayList = nullptr;
    cQRVListboxWidget* mRecordList = nullptr;
    cQRVListboxWidget* mCurrentList = nullptr;
    cPopupMessage* mFormatPopup = nullptr;
    QTimer* mPausedTimer = nullptr;
    QTimer* mArmedTimer = nullptr;
    QTimer* mFormatTimer = nullptr;
    QString mCurrentFileName;
    QString mTotalTimeText;
    UWORD mTotalSeconds = 0;
    UWORD mTimeElapsed = 0;
    UWORD mTimeRemaining = 0;
    float mSeekPosition = 0.0f;
    bool mDiskFull = false;
    bool mSkip = false;
    bool mNotify = true;
    bool mShowingSurfaceMode = false;
    int mStateOperations = 0;
    std::array<QPointer<cChannelStripWidget>, SOCKET_STRIPS> mSocketStrips;
    cMeterWidgetDriverWrapper* mLeftMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightMeterDriver = nullptr;
};

struct Ui_cUSBAudioManagerForm
{
    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mFileNameText = nullptr;
    cTextDisplay* mPausedLabel = nullptr;
    cTextDisplay* mArmedLabel = nullptr;
    cSwitchWidget* mReverseTrackButton = nullptr;
    cSwitchWidget* mForwardTrackButton = nullptr;
    cSwitchWidget* mStopTrackButton = nullptr;
    cSwitchWidget* mPlayPauseButton = nullptr;
    cSwitchWidget* mRecordButton = nullptr;
    cQRVSlider* mPlaybackSeekSlider = nullptr;
    cTextDisplay* mTimeElapsedText = nullptr;
    cTextDisplay* mTimeRemainingLabel = nullptr;
    cTextDisplay* mTimeRemainingText = nullptr;
    cTextDisplay* mSampleRateAndBitDepthText = nullptr;
    cListSelectionWidget* mPlaybackModeCombo = nullptr;
    cStyledPanel* mRecordSourcePanel = nullptr;
    cTextDisplay* mRecordLabelLeft = nullptr;
    cTextDisplay* mRecordLabelRight = nullptr;
    cSwitchWidget* mRecordSocketAssignButton = nullptr;
    cMeterWidget* mRecordSourceLeftMeter = nullptr;
    cMeterWidget* mRecordSourceRightMeter = nullptr;
    cStyledPanel* mPlaybackDestinationPanel = nullptr;
    cTextDisplay* mPlaybackLabelLeft = nullptr;
    cTextDisplay* mPlaybackLabelRight = nullptr;
    cSwitchWidget* mPlaybackSocketAssignButton = nullptr;
    cStyledPanel* mDiskPanel = nullptr;
    cTabWidget* mFolderTabWidget = nullptr;
    cTextDisplay* mFormattingLabel = nullptr;
    cProgressBar* mFormattingProgressBar = nullptr;
    cTextDisplay* mFormatPercentLabel = nullptr;
    cSwitchWidget* mFormatButton = nullptr;

    void setupUi(cFormBase* form);
};
