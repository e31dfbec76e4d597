#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <algorithm>

namespace {

// Counts a countdown shared with the GUI thread down by one; true when this step reached 0. A
// new value set meanwhile is kept, not lost to the step.
bool CountDown(std::atomic<UWORD>& countdown)
{
    UWORD value = countdown.load();
    while (value != 0) {
        if (countdown.compare_exchange_weak(value, UWORD(value - 1)))
            return value == 1;
    }
    return false;
}

} // namespace

cUSBAudioTouchScreenNetObject::cUSBAudioTouchScreenNetObject(QObject* form, const char* name)
    : QObject(form)
    , cNetObject(name, kNumberOfParameters, true, false)
{
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<ULONG>("ULONG");
    ConnectSignals();
    CreateStaticAssignments();
}

cUSBAudioTouchScreenNetObject::~cUSBAudioTouchScreenNetObject()
{
    Unregister();
}

void cUSBAudioTouchScreenNetObject::CreateStaticAssignments()
{
    const std::string surface = SurfaceObjectPath(kSurfaceObjectName);
    for (UWORD param : {kSetPlaybackModeParam, kLoadTrackParam, kTransportParam, kSeekParam, kFormatParam})
        CreateAssignmentsUtility(GetName(), param, surface.c_str(), param, false, 0, 0);
    for (UWORD param : {kPlaybackModeParam, kPlayListItemParam, kRecListItemParam, kFileInformationParam,
                        kPlaybackPositionParam, kRecordArmedParam, kKeyFullParam, kStateParam})
        CreateAssignmentsUtility(surface.c_str(), param, GetName(), param, false, 0, 1);
    for (UWORD param : {kRecordedSamplesParam, kFormatProgressParam})
        CreateAssignmentsUtility(surface.c_str(), param, GetName(), param, false, 0, 0);
}

void cUSBAudioTouchScreenNetObject::ConnectSignals()
{
    connect(this, &cUSBAudioTouchScreenNetObject::NewAudioState, this,
            &cUSBAudioTouchScreenNetObject::ProcessAudioState);
    connect(this, &cUSBAudioTouchScreenNetObject::ProcessSelectedTrack, this,
            &cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::ForceUnlockControls, this,
            &cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState);
}

// Requests ---------------------------------------------------------------------------------------

void cUSBAudioTouchScreenNetObject::SendCommand(UWORD method, const UBYTE* bytes, int count)
{
    cKVNetMessage message{UWORD(count)};
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    if (count != 0)
        message.SetDataBufferBytes(bytes, count, 0);
    SyscallSendMessage(message);
}

void cUSBAudioTouchScreenNetObject::SendTransport(eTransport transport)
{
    const UBYTE byte = transport;
    SendCommand(kTransportParam, &byte, 1);
}

void cUSBAudioTouchScreenNetObject::SendStopMessage()
{
    if (mCurrentState != USB_AUDIO_STOPPED)
        SendTransport(TRANSPORT_STOP);
}

void cUSBAudioTouchScreenNetObject::PlayPauseButtonPressed()
{
    switch (mCurrentState) {
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_PAUSED:
        mExpectedState = USB_AUDIO_PLAYING;
        mPlayAfterStop = false;
        SendTransport(TRANSPORT_PLAY);
        return;
    case USB_AUDIO_PLAYING:
        mExpectedState = USB_AUDIO_PAUSED;
        SendTransport(TRANSPORT_PAUSE);
        return;
    case USB_AUDIO_RECORD_ARMED:
        mExpectedState = USB_AUDIO_RECORDING;
        SendTransport(TRANSPORT_RECORD);
        return;
    default: return;
    }
}

void cUSBAudioTouchScreenNetObject::StopButtonPressed()
{
    mExpectedState = USB_AUDIO_STOPPED;
    mPlayAfterStop = false;
    mStopPressed = true;
    SendStopMessage();
}

void cUSBAudioTouchScreenNetObject::RecordButtonPressed()
{
    mExpectedState = USB_AUDIO_RECORD_ARMED;
    switch (mCurrentState) {
    case USB_AUDIO_RECORD_ARMED: SendTransport(TRANSPORT_STOP); return;
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
    case USB_AUDIO_RECORDING: return;
    default: SendTransport(TRANSPORT_ARM); return;
    }
}

void cUSBAudioTouchScreenNetObject::FormatButtonPressed()
{
    mExpectedState = USB_AUDIO_NO_PLAYBACK_FILE_SET;
    SendCommand(kFormatParam, nullptr, 0);
}

void cUSBAudioTouchScreenNetObject::SetPlaybackMode(eUSBAudioPlaybackMode mode)
{
    mPlaybackMode = mode;
    const UBYTE byte = mode;
    SendCommand(kSetPlaybackModeParam, &byte, 1);
}

void cUSBAudioTouchScreenNetObject::PlaybackSeekSliderMoved(float position)
{
    if (mCurrentState != USB_AUDIO_PAUSED && mCurrentState != USB_AUDIO_PLAYING)
        return;
    // A slider past either end, or not a number, seeks to that end (or the start).
    const float clamped = position >= 1.0f ? 1.0f : (position > 0.0f ? position : 0.0f);
    // In double, which holds every length exactly: a float rounds a length near 2^32 up past the
    // largest sample number, and the conversion back would then be undefined.
    const ULONG length = mTrackLength.load();
    const double scaled = double(clamped) * double(length);
    const ULONG sample = scaled >= double(length) ? length : ULONG(scaled);
    const UBYTE bytes[4] = {UBYTE(sample >> 24), UBYTE(sample >> 16), UBYTE(sample >> 8), UBYTE(sample)};
    SendCommand(kSeekParam, bytes, 4);
}

void cUSBAudioTouchScreenNetObject::SetTrackInBackend()
{
    if (mSelectedIndex == kNoTrack)
        return;
    const UBYTE bytes[3] = {UBYTE(mSelectedFolder), UBYTE(mSelectedIndex >> 8), UBYTE(mSelectedIndex)};
    SendCommand(kLoadTrackParam, bytes, 3);
}

void cUSBAudioTouchScreenNetObject::SelectedItemChanged(UWORD index, eUSBAudioPlaybackFolder folder, bool skip)
{
    mSelectedIndex = index;
    mSelectedFolder = folder;
    if (SelectedIsLoaded()) {
        Q_EMIT ShowStateSignal(USB_AUDIO_STOPPED, true);
        return;
    }
    mPlayAfterStop = mCurrentState == USB_AUDIO_PLAYING && skip;
    if (skip || mCurrentState != USB_AUDIO_PLAYING) {
        mExpectedState = mPlayAfterStop ? USB_AUDIO_PLAYING : USB_AUDIO_STOPPED;
        mSelectCountdown = kSelectTicks;
    }
}

void cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot()
{
    switch (mCurrentState) {
    case USB_AUDIO_PAUSED: Q_EMIT ShowStateSignal(USB_AUDIO_PAUSED, true); return;
    case USB_AUDIO_PLAYING:
        if (mPlayAfterStop)
            SendStopMessage();
        return;
    default: SetTrackInBackend(); return;
    }
}

// State handling ---------------------------------------------------------------------------------

void cUSBAudioTouchScreenNetObject::ApplyStoppedRule()
{
    if (SelectedIsLoaded()) {
        if (mPlayAfterStop) {
            mPlayAfterStop = false;
            SendTransport(TRANSPORT_PLAY);
        }
        return;
    }
    if (mStopPressed || mPlayAfterStop || mPlaybackMode == PLAY_SINGLE_MODE)
        SetTrackInBackend();
}

void cUSBAudioTouchScreenNetObject::ProcessAudioState(eUSBAudioState state)
{
    mCurrentState = state;
    // The form is the Qt parent; without one nobody shows the state, and no unlock is counted.
    if (parent() == nullptr) {
        DebugErrTrace(TRACE_HERE, "USB Audio Form is NULL");
        return;
    }
    Q_EMIT HideStateLabelsSignal();
    const bool unlock = mCurrentState == mExpectedState;
    switch (state) {
    case USB_AUDIO_NO_KEY:
    case USB_AUDIO_INVALID_FILE: mPlayAfterStop = false; break;
    case USB_AUDIO_FORMATTING:
        mPlayListCount = 0;
        mRecordListCount = 0;
        mSelectedIndex = kNoTrack;
        break;
    default: break;
    }
    if (state == USB_AUDIO_STOPPED) {
        ApplyStoppedRule();
        Q_EMIT ShowStateSignal(state, unlock);
        mStopPressed = false;
    } else {
        Q_EMIT ShowStateSignal(state, unlock);
    }
    mUnlockCountdown = kUnlockTicks;
}

void cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState()
{
    switch (mCurrentState) {
    case USB_AUDIO_NO_PLAYBACK_FILE_SET:
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
    case USB_AUDIO_RECORD_ARMED:
    case USB_AUDIO_RECORDING: Q_EMIT ShowStateSignal(mCurrentState, true); return;
    default: return;
    }
}

void cUSBAudioTouchScreenNetObject::ActionTick()
{
    if (CountDown(mSelectCountdown))
        Q_EMIT ProcessSelectedTrack();
    if (CountDown(mUnlockCountdown))
        Q_EMIT ForceUnlockControls();
}

// Reports ----------------------------------------------------------------------------------------

QString cUSBAudioTouchScreenNetObject::TextAt(const cKVNetMessage& message, int offset)
{
    QByteArray bytes;
    for (int at = offset; at < message.GetLength(); ++at) {
        const char byte = char(message.GetDataBufferUBYTE(at));
        if (byte == '\0')
            return QString::fromLocal8Bit(bytes);
        bytes.append(byte);
    }
    return QString();
}

void cUSBAudioTouchScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (!IsOwnParameter(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method) {
    case kSetPlaybackModeParam:
    case kTransportParam:
    case kLoadTrackParam:
    case kSeekParam:
    case kFormatParam: InformOtherObjects(message); return;
    case kPlayListItemParam: ReceiveFileName(message, true); return;
    case kRecListItemParam: ReceiveFileName(message, false); return;
    case kFileInformationParam: ReceiveFileInformation(message); return;
    case kPlaybackPositionParam: ReceivePlaybackPosition(message); return;
    case kRecordedSamplesParam: ReceiveRecordedSamples(message); return;
    case kRecordArmedParam: ReceiveRecordArmed(message); return;
    default: break;
    }
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "USB audio report 0x%X without its value refused", unsigned(method));
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    switch (method) {
    case kStateParam: Q_EMIT NewAudioState(eUSBAudioState(value)); return;
    case kPlaybackModeParam: Q_EMIT PlaybackModeInitSignal(eUSBAudioPlaybackMode(value)); return;
    case kFormatProgressParam: Q_EMIT FormatPercentElapsedSignal(value); return;
    case kKeyFullParam: ReceiveKeyFull(message); return;
    default: return;
    }
}

void cUSBAudioTouchScreenNetObject::ReceiveFileName(const cKVNetMessage& message, bool playFolder)
{
    if (message.GetLength() == 0 || message.GetDataBufferUBYTE(message.GetLength() - 1) != 0) {
        DebugErrTrace(TRACE_HERE, "Unterminated USB audio file name refused");
        return;
    }
    const QString name = TextAt(message, 0);
    if (playFolder) {
        ++mPlayListCount;
        Q_EMIT PlayListItemSignal(name);
    } else {
        ++mRecordListCount;
        Q_EMIT RecListItemSignal(name);
    }
}

void cUSBAudioTouchScreenNetObject::ReceiveFileInformation(const cKVNetMessage& message)
{
    if (message.GetLength() < kFileInformationLength) {
        DebugErrTrace(TRACE_HERE, "USB audio file information of %d bytes refused", int(message.GetLength()));
        return;
    }
    const ULONG timeBase = message.GetDataBufferULONG(4);
    if (timeBase == 0) {
        DebugErrTrace(TRACE_HERE, "USB audio file information with a time base of 0 refused");
        return;
    }
    const ULONG length = message.GetDataBufferULONG(0);
    const UBYTE folder = message.GetDataBufferUBYTE(16);
    const UWORD index = message.GetDataBufferUWORD(17);
    mTrackLength = length;
    mTimeBase = timeBase;
    mLoadedTrack = Pack(index, eUSBAudioPlaybackFolder(folder));
    Q_EMIT TotalTrackTimeSignal(UWORD(length / timeBase));
    Q_EMIT SampleRateAndBitDepthSignal(message.GetDataBufferULONG(8), message.GetDataBufferUWORD(12));
    Q_EMIT UpdateCurrentFileList(eUSBAudioPlaybackFolder(folder), index);
}

void cUSBAudioTouchScreenNetObject::ReceivePlaybackPosition(const cKVNetMessage& message)
{
    if (message.GetLength() < 4) {
        DebugErrTrace(TRACE_HERE, "USB audio position of %d bytes refused", int(message.GetLength()));
        return;
    }
    const ULONG position = message.GetDataBufferULONG(0);
    const UWORD seconds = UWORD(position / mTimeBase.load());
    if (seconds != mLastElapsed) {
        mLastElapsed = seconds;
        Q_EMIT TimeElapsedSignal(seconds);
    }
    const ULONG length = mTrackLength;
    Q_EMIT PlaybackPosSignal(length != 0 ? float(position) / float(length) : 0.0f);
}

void cUSBAudioTouchScreenNetObject::ReceiveRecordedSamples(const cKVNetMessage& message)
{
    if (message.GetLength() < 4) {
        DebugErrTrace(TRACE_HERE, "USB audio recorded samples of %d bytes refused", int(message.GetLength()));
        return;
    }
    const UWORD seconds = UWORD(message.GetDataBufferULONG(0) / mRecordRate.load());
    if (seconds == mLastElapsed)
        return;
    mLastElapsed = seconds;
    Q_EMIT TimeElapsedSignal(seconds);
    Q_EMIT TimeRemainingSignal(UWORD(mRecordCapacity - seconds));
}

void cUSBAudioTouchScreenNetObject::ReceiveRecordArmed(const cKVNetMessage& message)
{
    if (message.GetLength() < 9 || message.GetDataBufferUBYTE(message.GetLength() - 1) != 0) {
        DebugErrTrace(TRACE_HERE, "USB audio record information of %d bytes refused", int(message.GetLength()));
        return;
    }
    const ULONG rate = message.GetDataBufferULONG(4);
    if (rate == 0) {
        DebugErrTrace(TRACE_HERE, "USB audio record information with a record rate of 0 refused");
        return;
    }
    mRecordRate = rate;
    mRecordCapacity = UWORD(std::min<ULONG>(message.GetDataBufferULONG(0) / rate, 0xFFFF));
    Q_EMIT TimeRemainingSignal(mRecordCapacity);
    Q_EMIT ArmedTrackTitleSignal(TextAt(message, 8));
    Q_EMIT SampleRateAndBitDepthSignal(rate, 24);
}

void cUSBAudioTouchScreenNetObject::ReceiveKeyFull(const cKVNetMessage& message)
{
    const bool full = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (full == mDiskFull)
        return;
    mDiskFull = full;
    Q_EMIT DiskFullSignal(full);
}

#include "moc_USBAudioTouchScreenNetObject.cpp"
