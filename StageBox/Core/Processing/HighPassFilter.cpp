#include "StageBox/Core/Processing/HighPassFilter.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "StageBox/Core/Processing/HighPassFilterDriver.h"
#include "StageBox/Core/Processing/HighPassFilterIntermediate.h"

namespace {

constexpr UWORD kHighPassFilterStartSentinel = 45745;
constexpr UWORD kHighPassFilterEndSentinel = 56506;

} // namespace

cHighPassFilter::cHighPassFilter(const char* name, cHighPassFilterDriver& driver, cNonVolatileStorageManager& storage)
    : cSingleRecordAudioObject(name, kNumberOfParameters, false)
    , mDriver(driver)
    , mSentinels(kHighPassFilterStartSentinel, kHighPassFilterEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    for (tStoredValue<ULONG>& word : mWords)
        word.Place(storage);
    mFrequency.Place(storage);
    mType.Place(storage);
    mBypass.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (mSentinels.AreCorrect(storage)) {
        WriteWords();
        mDriver.SetBypassState(mBypass.Get() != 0);
    } else {
        mSafe = false;
        LoadDefaults();
        mSentinels.Write();
    }
    mTrackingChanges = false;
    mSafe = false;
    // Dirty from the start: the first update query is answered with the whole record.
    mChanged = true;
}

cHighPassFilter::~cHighPassFilter()
{
    Unregister();
}

cHighPassFilter::sSettings cHighPassFilter::ReadHPFSet(const cKVNetMessage& message, int offset)
{
    sSettings settings;
    for (int i = 0; i < kNumberOfWords; ++i)
        settings.mWords[i] = message.GetDataBufferULONG(offset + 4 * i);
    settings.mFrequency = message.GetDataBufferUWORD(offset + 40);
    settings.mType = message.GetDataBufferUBYTE(offset + 42);
    settings.mBypass = message.GetDataBufferUBYTE(offset + 43);
    return settings;
}

void cHighPassFilter::WriteHPFSet(cKVNetMessage& message, int offset, const sSettings& settings)
{
    for (int i = 0; i < kNumberOfWords; ++i)
        message.SetDataBufferULONG(settings.mWords[i], offset + 4 * i);
    message.SetDataBufferUWORD(settings.mFrequency, offset + 40);
    message.SetDataBufferUBYTE(settings.mType, offset + 42);
    message.SetDataBufferUBYTE(settings.mBypass, offset + 43);
}

cHighPassFilter::sSettings cHighPassFilter::GetSettings() const
{
    sSettings settings;
    for (int i = 0; i < kNumberOfWords; ++i)
        settings.mWords[i] = mWords[i].Get();
    settings.mFrequency = mFrequency.Get();
    settings.mType = mType.Get();
    settings.mBypass = mBypass.Get();
    return settings;
}

void cHighPassFilter::Store(const sSettings& settings)
{
    for (int i = 0; i < kNumberOfWords; ++i)
        mWords[i].Set(settings.mWords[i]);
    mFrequency.Set(settings.mFrequency);
    mType.Set(settings.mType);
    mBypass.Set(settings.mBypass);
}

void cHighPassFilter::WriteWords()
{
    ULONG words[kNumberOfWords];
    for (int i = 0; i < kNumberOfWords; ++i)
        words[i] = mWords[i].Get();
    mDriver.UpdateCoefficients(words);
}

void cHighPassFilter::LoadDefaults()
{
    mChanged = true;
    sSettings settings;
    settings.mFrequency = kDefaultFrequency;
    settings.mType = HPT_BUTTERWORTH_12DB;
    settings.mBypass = 1;
    cHighPassFilterIntermediate::CalculateWords(HPT_BUTTERWORTH_12DB, 100.0, 1.0, settings.mWords);
    Store(settings);
    WriteWords();
    mDriver.SetBypassState(true);
    InformObjectsOfNewSettings();
}

void cHighPassFilter::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cHighPassFilter::UpdateObjectHPFSet()
{
    mMessage.SetLength(kHPFSetLength);
    WriteHPFSet(mMessage, 0, GetSettings());
}

void cHighPassFilter::InformObjectsOfNewSettings()
{
    PrepareOwnParameterMessage(kHPFSetMethod, kHPFSetLength);
    UpdateObjectHPFSet();
    InformOtherObjects(mMessage);
}

void cHighPassFilter::SetHPF(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kHPFSetLength))
        return;
    mChanged = true;
    const sSettings settings = ReadHPFSet(message, 0);
    const bool bypassChanged = settings.mBypass != mBypass.Get();
    Store(settings);
    WriteWords();
    if (bypassChanged)
        mDriver.SetBypassState(settings.mBypass != 0);
    InformOtherObjects(message);
}

void cHighPassFilter::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kHPFSetMethod) {
        SetHPF(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cHighPassFilter::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Unknown version");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const sSettings incoming = ReadHPFSet(message, 1);
    const sSettings current = GetSettings();
    bool changed = incoming.mFrequency != current.mFrequency || incoming.mType != current.mType;
    for (int i = 0; i < kNumberOfWords; ++i)
        changed = changed || incoming.mWords[i] != current.mWords[i];
    const bool bypassChanged = incoming.mBypass != current.mBypass;
    Store(incoming);
    mChanged = true;
    if (bypassChanged)
        mDriver.SetBypassState(incoming.mBypass != 0);
    else if (!changed)
        return;
    WriteWords();
    InformObjectsOfNewSettings();
}

void cHighPassFilter::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    WriteHPFSet(mMessage, 1, GetSettings());
    ReplyOK(request);
}

void cHighPassFilter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == kHPFSetMethod) {
        UpdateObjectHPFSet();
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
