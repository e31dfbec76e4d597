#include "StageBox/Core/Processing/StereoImage.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"

namespace {

constexpr UWORD kStereoImageStartSentinel = 11093;
constexpr UWORD kStereoImageEndSentinel = 38769;

} // namespace

cStereoImage::cStereoImage(const char* name, cStereoImageDriver& driver, UBYTE channel,
                           cNonVolatileStorageManager& storage)
    : cSingleRecordObject(name, kNumberOfParameters, false, kEveryStoreMethod)
    , mDriver(driver)
    , mChannel(channel)
    , mSentinels(kStereoImageStartSentinel, kStereoImageEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mWidth.Place(storage);
    mMode.Place(storage);
    mSentinels.PlaceSecond(storage);
    mStereo = IsPairedNow();
    if (!mSentinels.AreCorrect(storage)) {
        LoadDefaults();
        mSentinels.Write();
    } else {
        UpdateDriver();
    }
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cStereoImage::~cStereoImage()
{
    Unregister();
}

bool cStereoImage::IsPairedNow() const
{
    return gRKIdentification != nullptr && gRKIdentification->GetInputStereoConfiguration().mIsStereo[mChannel / 2] != 0;
}

void cStereoImage::UpdateDriver()
{
    if (mStereo)
        mDriver.SetStereoImage(GetWidth(), GetMode());
    else
        mDriver.SetStereoImage(kFullWidth, SIM_WIDTH);
}

void cStereoImage::LoadDefaults()
{
    mChanged = true;
    mWidth.Set(kFullWidth);
    mMode.Set(SIM_WIDTH);
    UpdateDriver();
    InformObjectsOfNewSettings();
}

void cStereoImage::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cStereoImage::NewInputStereoConfiguration()
{
    const bool stereo = IsPairedNow();
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    LoadDefaults();
}

void cStereoImage::InformObjectsOfNewSettings()
{
    InformOwnUWORD(kWidthMethod, GetWidth());
    InformOwnUBYTE(kModeMethod, GetMode());
}

void cStereoImage::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kWidthMethod:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        mChanged = true;
        mWidth.Set(message.GetDataBufferUWORD(0));
        UpdateDriver();
        InformOtherObjects(message);
        return;
    case kModeMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mChanged = true;
        mMode.Set(message.GetDataBufferUBYTE(0));
        UpdateDriver();
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cStereoImage::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid version %d", int(version));
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const UWORD width = message.GetDataBufferUWORD(1);
    const UBYTE mode = message.GetDataBufferUBYTE(3);
    if (width != GetWidth() || mode != GetMode()) {
        mWidth.Set(width);
        mMode.Set(mode);
        UpdateDriver();
        InformObjectsOfNewSettings();
    }
    mChanged = true;
}

void cStereoImage::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUWORD(GetWidth(), 1);
    mMessage.SetDataBufferUBYTE(GetMode(), 3);
    ReplyOK(request);
}

void cStereoImage::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kWidthMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GetWidth());
        return;
    case kModeMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, GetMode());
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
