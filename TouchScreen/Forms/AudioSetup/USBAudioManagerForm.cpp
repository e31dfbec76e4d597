#include "TouchScreen/Forms/AudioSetup/USBAudioManagerForm.h"

#include "KVNet/Core/DebugTrace.h"

cUSBAudioManagerForm::cUSBAudioManagerForm(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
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
