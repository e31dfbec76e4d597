#include "Surface/Core/SurfaceSceneSafeManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"

#include <cstring>

namespace {

using cSurfaceSafes = cSurfaceSceneSafesOrRecallFilter;

constexpr UWORD kFirstPreampParameter = cSurfaceSceneSafeManager::SSSM_PREAMP_SAFE;
constexpr UWORD kLastPreampParameter = UWORD(kFirstPreampParameter + cSurfaceSafes::kNumberOfPreamps - 1);
constexpr UWORD kLastMIDIStripParameter =
    UWORD(cSurfaceSceneSafeManager::SSSM_MIDI_STRIP_ALL_SAFE + cSurfaceSafes::kNumberOfMIDIStrips - 1);
constexpr UWORD kQSnakePreampBase = 8;
constexpr UWORD kPortBQSnakePreampBase = 40;
constexpr UBYTE kNumberOfOwnPreamps = 8;
constexpr UBYTE kNumberOfQSnakePreamps = 32;

} // namespace

cSurfaceSceneSafeManager::cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, kNumberOfParameters, false, false)
{
    mFrontSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredSafes = storage.AllocateBBSRAM(sizeof(cSurfaceSafes));
    mBackSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mFrontSentinel, kFrontSentinel, mBackSentinel, kBackSentinel, name)) {
        // The stored bytes come from a file: each is made 0 or 1 before it is read as a flag.
        UBYTE image[sizeof(cSurfaceSafes)];
        for (size_t i = 0; i < sizeof(image); ++i)
            image[i] = mStoredSafes[i] != 0 ? 1 : 0;
        std::memcpy(static_cast<void*>(&mSceneSafes), image, sizeof(image));
    } else {
        mSceneSafes.Reset();
        *mFrontSentinel = kFrontSentinel;
        *mBackSentinel = kBackSentinel;
    }
    Persist();
    for (bool& reported : mMIDIStripAllSafe)
        reported = false;
    UpdateAllChannelSafes();
}

cSurfaceSceneSafeManager::~cSurfaceSceneSafeManager()
{
    Unregister();
}

void cSurfaceSceneSafeManager::Persist()
{
    std::memcpy(mStoredSafes, static_cast<const void*>(&mSceneSafes), sizeof(cSurfaceSafes));
}

void cSurfaceSceneSafeManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_GET_CURRENT_STORE) {
        SendStatus(message);
        return;
    }
    if (method == M_ALL_SET_CURRENT_STORE) {
        SetStatus(message);
        return;
    }
    if (method == SSSM_ALL_SETTINGS) {
        SetAllSettings(message);
        return;
    }
    if (method >= SSSM_MIDI_STRIP_ALL_SAFE && method <= kLastPreampParameter) {
        SetOneSafe(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSurfaceSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod == SSSM_ALL_SETTINGS) {
        int offset = 0;
        mMessage.SetLength(UWORD(cSurfaceSafes::GetMessageLength()));
        mSceneSafes.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    } else if (sourceMethod >= SSSM_MIDI_STRIP_ALL_SAFE && sourceMethod <= kLastPreampParameter) {
        // A MIDI strip answers what was last published, which a single write does not move.
        const bool on = sourceMethod <= kLastMIDIStripParameter
                            ? mMIDIStripAllSafe[sourceMethod - SSSM_MIDI_STRIP_ALL_SAFE]
                            : mSceneSafes.mPreamp[sourceMethod - kFirstPreampParameter].mSafe;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cSurfaceSceneSafeManager::SendStatus(const cKVNetMessage& request)
{
    int offset = 1;
    mMessage.SetLength(UWORD(1 + cSurfaceSafes::GetMessageLength()));
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSceneSafes.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    ReplyOK(request);
}

void cSurfaceSceneSafeManager::SetStatus(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Version mismatch");
        return;
    }
    int offset = 1;
    if (!mSceneSafes.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset))
        return;
    Persist();
    UpdateAllChannelSafes();
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetAllSettings(const cKVNetMessage& message)
{
    bool before[cSurfaceSafes::kNumberOfPreamps];
    for (UWORD i = 0; i < cSurfaceSafes::kNumberOfPreamps; ++i)
        before[i] = mSceneSafes.mPreamp[i].mSafe;
    int offset = 0;
    if (!mSceneSafes.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset))
        return;
    Persist();
    for (UWORD i = 0; i < cSurfaceSafes::kNumberOfPreamps; ++i) {
        if (before[i] != mSceneSafes.mPreamp[i].mSafe)
            InformOtherObjectsOfSceneSafeChange(UWORD(kFirstPreampParameter + i), mSceneSafes.mPreamp[i].mSafe);
    }
    UpdateAllChannelSafes();
    InformOtherObjects(message);
}

void cSurfaceSceneSafeManager::SetOneSafe(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    const UWORD method = message.mMethod;
    if (method <= kLastMIDIStripParameter) {
        sMIDIStripSceneSafeRecallFilters& strip = mSceneSafes.mMIDIStrip[method - SSSM_MIDI_STRIP_ALL_SAFE];
        strip.mMIDI = on;
        strip.mNameColour = on;
    } else {
        mSceneSafes.mPreamp[method - kFirstPreampParameter].mSafe = on;
    }
    Persist();
    InformOtherObjectsOfAllSettingsChanged();
    InformOtherObjects(message);
}

void cSurfaceSceneSafeManager::UpdateAllChannelSafes()
{
    for (UBYTE strip = 0; strip < cSurfaceSafes::kNumberOfMIDIStrips; ++strip) {
        const bool now = mSceneSafes.mMIDIStrip[strip].AreAllFiltersSet();
        if (now == mMIDIStripAllSafe[strip])
            continue;
        mMIDIStripAllSafe[strip] = now;
        InformOtherObjectsOfSceneSafeChange(UWORD(SSSM_MIDI_STRIP_ALL_SAFE + strip), now);
    }
}

void cSurfaceSceneSafeManager::SetPreamp(UWORD preamp, bool on)
{
    mSceneSafes.mPreamp[preamp].mSafe = on;
    Persist();
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetPreampSafe(UBYTE socket, bool on)
{
    if (socket >= kNumberOfOwnPreamps) {
        DebugErrTrace(TRACE_HERE, "Invalid preamp %d", int(socket));
        return;
    }
    SetPreamp(socket, on);
}

void cSurfaceSceneSafeManager::SetQSnakePreampSafe(UBYTE input, bool on)
{
    if (input >= kNumberOfQSnakePreamps) {
        DebugErrTrace(TRACE_HERE, "Invalid expander preamp %d", int(input));
        return;
    }
    SetPreamp(UWORD(kQSnakePreampBase + input), on);
}

void cSurfaceSceneSafeManager::SetPortBPlusQSnakePreampSafe(UBYTE input, bool on)
{
    // Every UBYTE names one of the 256 sockets of the expanders on ports 4 and 5.
    SetPreamp(UWORD(kPortBQSnakePreampBase + input), on);
}

void cSurfaceSceneSafeManager::SetMIDIStripAllSafe(UBYTE strip, bool on)
{
    if (strip >= cSurfaceSafes::kNumberOfMIDIStrips) {
        DebugErrTrace(TRACE_HERE, "Invalid MIDI strip %d", int(strip));
        return;
    }
    mSceneSafes.mMIDIStrip[strip].mMIDI = on;
    mSceneSafes.mMIDIStrip[strip].mNameColour = on;
    Persist();
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD method, bool on)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfAllSettingsChanged()
{
    int offset = 0;
    PrepareOwnParameterMessage(SSSM_ALL_SETTINGS, UWORD(cSurfaceSafes::GetMessageLength()));
    mSceneSafes.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    InformOtherObjects(mMessage);
}
