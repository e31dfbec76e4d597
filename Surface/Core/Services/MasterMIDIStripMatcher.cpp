#include "Surface/Core/Services/MasterMIDIStripMatcher.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/Services/VariableMIDIRunningStatusFixer.h"

cMIDIStripMatcher::cMIDIStripMatcher(const char* name)
    : cNetObject(name, 2 * kNumberOfIdentifiers, false, false)
    , mMIDIMatchManager(std::make_unique<cMIDIMatchManager>(this))
{
}

cMIDIStripMatcher::~cMIDIStripMatcher()
{
    Unregister();
    mMIDIMatchManager.reset();
}

void cMIDIStripMatcher::MIDISettingMessageReceived(int identifier, const std::vector<UBYTE>& pattern)
{
    mMIDIMatchManager->RemoveMIDIMatchIdentifierFromTree(identifier);
    std::vector<UBYTE> expanded;
    cVariableMIDIRunningStatusFixer().FixRunningStatus(pattern, expanded);
    sMIDIMatchByteListIdentifier nibbles;
    nibbles.mIdentifier = identifier;
    int valuePosition = -1;
    for (size_t index = 0; index < expanded.size(); ++index) {
        const UBYTE byte = expanded[index];
        if (byte == kVariableByte) {
            if (valuePosition < 0)
                valuePosition = int(index);
            nibbles.mNibbles.push_back({0, true});
            nibbles.mNibbles.push_back({0, true});
        } else {
            nibbles.mNibbles.push_back({UBYTE(byte >> 4), false});
            nibbles.mNibbles.push_back({UBYTE(byte & 0x0F), false});
        }
    }
    mValuePositions[identifier] = valuePosition;
    mMIDIMatchManager->AddMIDIMatchNibbleListIdentifierToTree(nibbles);
}

void cMIDIStripMatcher::ProcessByte(UBYTE byte)
{
    mFixerInput[0] = byte;
    mRunningStatusFixer.FixRunningStatus(mFixerInput, mFixerOutput);
    for (UBYTE fixed : mFixerOutput)
        mMIDIMatchManager->ProcessByte(fixed);
}

void cMIDIStripMatcher::MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes)
{
    const auto position = mValuePositions.find(identifier);
    if (position == mValuePositions.end()) {
        DebugErrTrace(TRACE_HERE, "Unknown Identifier %d", identifier);
        return;
    }
    const int index = position->second;
    const UBYTE value = index >= 0 && size_t(index) < bytes.size() ? bytes[size_t(index)] : 0;
    PrepareOwnParameterMessage(UWORD(kMatchParameter + identifier), 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cMIDIStripMatcher::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kSettingParameter && method < kSettingParameter + kNumberOfIdentifiers) {
        const UBYTE* bytes = message.GetDataBufferPointer();
        const int length = bytes != nullptr && message.GetLength() > 0 ? bytes[0] : -1;
        if (length < 0 || length > message.GetLength() - 1) {
            DebugErrTrace(TRACE_HERE, "MIDI string of identifier %d shorter than its length", int(method - kSettingParameter));
            return;
        }
        MIDISettingMessageReceived(method - kSettingParameter, std::vector<UBYTE>(bytes + 1, bytes + 1 + length));
        InformOtherObjects(message);
        return;
    }
    if (method >= kMatchParameter && method < kMatchParameter + kNumberOfIdentifiers) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher()
    : cMIDIStripMatcher(kObjectName)
{
}

cMasterMIDIStripMatcher::~cMasterMIDIStripMatcher() = default;

void cMasterMIDIStripMatcher::MIDISettingMessageReceived(int identifier, const std::vector<UBYTE>& pattern)
{
    mSettings[identifier] = pattern;
    cMIDIStripMatcher::MIDISettingMessageReceived(identifier, pattern);
}

void cMasterMIDIStripMatcher::PackMIDISettingMessage(int identifier, cKVNetMessage& message) const
{
    const auto setting = mSettings.find(identifier);
    const std::vector<UBYTE> none;
    const std::vector<UBYTE>& bytes = setting != mSettings.end() ? setting->second : none;
    message.SetLength(UWORD(1 + bytes.size()));
    message.SetDataBufferUBYTE(UBYTE(bytes.size()), 0);
    if (!bytes.empty())
        message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 1);
}

void cMasterMIDIStripMatcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod < kSettingParameter || sourceMethod >= kSettingParameter + kNumberOfIdentifiers) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackMIDISettingMessage(sourceMethod - kSettingParameter, mMessage);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
