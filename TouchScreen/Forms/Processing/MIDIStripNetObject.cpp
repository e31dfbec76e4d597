#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

namespace {

cMIDIStripNetObject::tLinkFunction gLinkFunction = &CreateAssignmentsUtility;

} // namespace

void cMIDIStripNetObject::SetLinkFunction(tLinkFunction function)
{
    gLinkFunction = function != nullptr ? function : &CreateAssignmentsUtility;
}

cMIDIStripNetObject::cMIDIStripNetObject(const char* name, cCustomMIDIForm* editor, cSwitchWidget* isLocal)
    : QObject(editor)
    , cNetObject(name, 2, false, false)
    , mEditor(editor)
    , mIsLocalSwitch(isLocal)
{
    if (editor != nullptr)
        connect(editor, &cCustomMIDIForm::FormControlsChanged, this, &cMIDIStripNetObject::MIDISettingsChanged);
    if (isLocal != nullptr) {
        connect(isLocal, &cSwitchWidget::StateChangedSignal, this, &cMIDIStripNetObject::MIDIIsLocalChanged);
        connect(this, &cMIDIStripNetObject::MIDIIsLocalSignal, this, &cMIDIStripNetObject::MIDIIsLocalSlot,
                Qt::QueuedConnection);
    }
}

cMIDIStripNetObject::~cMIDIStripNetObject()
{
    cMessagesPollLocker lock;
    Unregister();
}

void cMIDIStripNetObject::LinkSetting(const char* source, unsigned short sourceParameter, unsigned char remove)
{
    Link(source, sourceParameter, kMessageParam, remove);
}

void cMIDIStripNetObject::LinkIsLocal(const char* source, unsigned short sourceParameter, unsigned char remove)
{
    Link(source, sourceParameter, kIsLocalParam, remove);
}

void cMIDIStripNetObject::Link(const char* source, UWORD sourceParameter, UWORD ownParameter, UBYTE remove)
{
    if (source == nullptr) {
        DebugErrTrace(TRACE_HERE, "MIDI strip object \"%s\" linked to no source", GetName());
        return;
    }
    gLinkFunction(source, sourceParameter, GetName(), ownParameter, true, remove, 1);
}

std::vector<UBYTE> cMIDIStripNetObject::ReadMessage(const cKVNetMessage& message)
{
    std::vector<UBYTE> bytes;
    if (message.GetLength() < 1)
        return bytes;
    const UBYTE count = message.GetDataBufferUBYTE(0);
    if (count == 0 || count > kMaximumMessageLength)
        return bytes;
    if (int(message.GetLength()) < count + 1) {
        DebugErrTrace(TRACE_HERE, "MIDI strip message of %d bytes holds %d of them", int(count),
                      int(message.GetLength()) - 1);
        return bytes;
    }
    bytes.resize(count);
    message.GetDataBufferBytes(bytes.data(), count, 1);
    return bytes;
}

std::vector<UBYTE> cMIDIStripNetObject::GetMessage() const
{
    cMessagesPollLocker lock;
    return mReceived;
}

void cMIDIStripNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kMessageParam) {
        mReceived = ReadMessage(message);
        if (mEditor != nullptr)
            mEditor->SetMIDIString(mReceived);
        return;
    }
    if (message.mMethod == kIsLocalParam) {
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "MIDI strip local flag without its byte refused");
            return;
        }
        const bool isLocal = message.GetDataBufferUBYTE(0) != 0;
        mIsLocal = isLocal;
        Q_EMIT MIDIIsLocalSignal(isLocal);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMIDIStripNetObject::SendMessage(const std::vector<UBYTE>& bytes)
{
    cMessagesPollLocker lock;
    mReceived = bytes;
    PrepareOwnParameterMessage(kMessageParam, UWORD(bytes.size() + 1));
    mMessage.SetDataBufferUBYTE(UBYTE(bytes.size()), 0);
    if (!bytes.empty())
        mMessage.SetDataBufferBytes(bytes.data(), int(bytes.size()), 1);
    InformOtherObjects(mMessage);
}

void cMIDIStripNetObject::MIDISettingsChanged()
{
    if (mEditor == nullptr)
        return;
    std::vector<UBYTE> bytes;
    mEditor->GetMIDIString(bytes);
    if (bytes.size() > kMaximumMessageLength)
        bytes.resize(kMaximumMessageLength);
    // The strip takes a count of 0 as no message: an empty message goes as that count alone.
    SendMessage(bytes);
}

void cMIDIStripNetObject::MIDIIsLocalChanged(UBYTE State)
{
    // The switch moved by a value from the strip reports it too; that one goes back to nobody.
    if (mApplyingFromStrip)
        return;
    const bool isLocal = State != 0;
    if (isLocal == mIsLocal.exchange(isLocal))
        return;
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(kIsLocalParam, 1);
    mMessage.SetDataBufferUBYTE(isLocal ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cMIDIStripNetObject::MIDIIsLocalSlot(bool IsLocal)
{
    if (mIsLocalSwitch == nullptr)
        return;
    mApplyingFromStrip = true;
    mIsLocalSwitch->SetState(IsLocal ? 1 : 0);
    mApplyingFromStrip = false;
}

#include "moc_MIDIStripNetObject.cpp"
