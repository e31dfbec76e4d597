#include "TouchScreen/Forms/AudioSetup/USBAudioManagerForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Core/Clients/USBAudioTouchScreenNetObject.h"

cUSBAudioManagerForm::cUSBAudioManagerForm(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
}

void cUSBAudioManagerForm::ConnectToTransport(const cUSBAudioTouchScreenNetObject& transport)
{
    using tTransport = cUSBAudioTouchScreenNetObject;
    connect(&transport, &tTransport::ShowStateSignal, this, &cUSBAudioManagerForm::ShowState);
    connect(&transport, &tTransport::HideStateLabelsSignal, this, &cUSBAudioManagerForm::HideStateLabels);
    connect(&transport, &tTransport::PlaybackModeInitSignal, this, &cUSBAudioManagerForm::PlaybackModeInitSlot);
    connect(&transport, &tTransport::PlayListItemSignal, this, &cUSBAudioManagerForm::AddFileToPlayList);
    connect(&transport, &tTransport::RecListItemSignal, this, &cUSBAudioManagerForm::AddFileToRecList);
    connect(&transport, &tTransport::TotalTrackTimeSignal, this, &cUSBAudioManagerForm::TotalTrackTimeSlot);
    connect(&transport, &tTransport::TimeElapsedSignal, this, &cUSBAudioManagerForm::TimeElapsedSlot);
    connect(&transport, &tTransport::TimeRemainingSignal, this, &cUSBAudioManagerForm::TimeRemainingSlot);
    connect(&transport, &tTransport::SampleRateAndBitDepthSignal, this,
            &cUSBAudioManagerForm::SampleRateAndBitDepthSlot);
    connect(&transport, &tTransport::PlaybackPosSignal, this, &cUSBAudioManagerForm::PlaybackSeekPosUpdate);
    connect(&transport, &tTransport::ArmedTrackTitleSignal, this, &cUSBAudioManagerForm::SetTrackTitleText);
    connect(&transport, &tTransport::FormatPercentElapsedSignal, this,
            &cUSBAudioManagerForm::SetFormatPercentElapsed);
    connect(&transport, &tTransport::DiskFullSignal, this, &cUSBAudioManagerForm::DiskFull);
    connect(&transport, &tTransport::UpdateCurrentFileList, this, &cUSBAudioManagerForm::UpdateCurrentFileListSlot);
}

void cUSBAudioManagerForm::ShowState(eUSBAudioState state, bool unlock)
{
    switch (state) {
    case USB_AUDIO_NO_KEY: NoKeyState(); return;
    case USB_AUDIO_KEY_INCOMPATIBLE: KeyIncompatibleState(); return;
    case USB_AUDIO_CHECKING_FILE_SYSTEM: CheckingFileSystemState(); return;
    case USB_AUDIO_INVALID_FILE_SYSTEM: InvalidFileSystemState(); return;
    case USB_AUDIO_BUILDING_REC_FOLDER: BuildingRecFolderState(); return;
    case USB_AUDIO_BUILDING_PLAY_FOLDER: BuildingPlayFolderState(); return;
    case USB_AUDIO_CHANGING_FOLDER: ChangingFolderState(); return;
    case USB_AUDIO_NO_PLAYBACK_FILE_SET: NoPlaybackFileSetState(unlock); return;
    case USB_AUDIO_INVALID_FILE: InvalidFileState(); return;
    case USB_AUDIO_STOPPED: StoppedState(unlock); return;
    case USB_AUDIO_PAUSED: PausedState(unlock); return;
    case USB_AUDIO_PLAYING: PlayingState(unlock); return;
    case USB_AUDIO_ARMING_RECORD: RecordArmingState(); return;
    case USB_AUDIO_RECORD_ARMED: RecordingArmedState(unlock); return;
    case USB_AUDIO_RECORDING: RecordingState(unlock); return;
    case USB_AUDIO_FORMATTING: FormattingState(); return;
    case USB_AUDIO_RESETTING: ResettingState(); return;
    default: return;
    }
}

void cUSBAudioManagerForm::HideStateLabels()
{
    SetTimeRemainingLabelVisible(false);
    SetPausedLabelVisible(false);
    SetArmedLabelVisible(false);
    SetFormatLabelsVisible(false);
}

QString cUSBAudioManagerForm::FormatTime(UWORD seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void cUSBAudioManagerForm::Show(const char* status, bool unlock)
{
    mStatusText = QString::fromLatin1(status);
    if (unlock)
        mControlsEnabled = true;
    ++mStateOperations;
}

void cUSBAudioManagerForm::NoKeyState()
{
    ShowLocked("USB - Unplugged");
    mPlayList.clear();
    mRecordList.clear();
}

void cUSBAudioManagerForm::FormattingState()
{
    ShowLocked("Formatting...");
    mPlayList.clear();
    mRecordList.clear();
}

void cUSBAudioManagerForm::PlaybackModeInitSlot(eUSBAudioPlaybackMode mode)
{
    if (mode <= REPEAT_ALL_MODE)
        mPlaybackMode = mode;
}

void cUSBAudioManagerForm::UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD)
{
    if (folder != USB_AUDIO_PLAY_FOLDER && folder != USB_AUDIO_RECORD_FOLDER)
        DebugErrTrace(TRACE_HERE, "Invalid Playback Folder");
}

#include "moc_USBAudioManagerForm.cpp"
