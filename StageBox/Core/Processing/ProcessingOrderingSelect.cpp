#include "StageBox/Core/Processing/ProcessingOrderingSelect.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"

namespace {

constexpr UWORD kProcessingOrderStartSentinel = 292;
constexpr UWORD kProcessingOrderEndSentinel = 16912;

} // namespace

cProcessingOrderingSelect::cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver& driver,
                                                     cNonVolatileStorageManager& storage)
    : cSingleRecordObject(name, kNumberOfParameters, false, sStoreMethods{true, false, false})
    , mDriver(driver)
    , mSentinels(kProcessingOrderStartSentinel, kProcessingOrderEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mPEQFirst.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (mSentinels.AreCorrect(storage)) {
        mDriver.SetPEQComp(GetPEQBeforeCompressor());
    } else {
        mSafe = false;
        LoadDefaults();
        mSentinels.Write();
    }
    mOfflineCopy = GetPEQBeforeCompressor();
    mSafe = false;
}

cProcessingOrderingSelect::~cProcessingOrderingSelect()
{
    Unregister();
}

void cProcessingOrderingSelect::LoadDefaults()
{
    mPEQFirst.Set(1);
    mDriver.SetPEQComp(true);
    InformOwnUBYTE(kPEQBeforeCompressorMethod, 1);
}

void cProcessingOrderingSelect::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cProcessingOrderingSelect::SetPEQComp(bool peqFirst)
{
    if (peqFirst == GetPEQBeforeCompressor())
        return;
    mPEQFirst.Set(BoolToUBYTE(peqFirst));
    mDriver.SetPEQComp(peqFirst);
}

// Coming back, the kept flag is written as well as reported, so the hardware and the stored
// value agree again.
void cProcessingOrderingSelect::SetOffline(bool offline)
{
    if (offline) {
        mOfflineCopy = GetPEQBeforeCompressor();
        return;
    }
    mPEQFirst.Set(BoolToUBYTE(mOfflineCopy));
    mDriver.SetPEQComp(mOfflineCopy);
    InformOwnUBYTE(kPEQBeforeCompressorMethod, BoolToUBYTE(mOfflineCopy));
}

void cProcessingOrderingSelect::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kPEQBeforeCompressorMethod) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        SetPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cProcessingOrderingSelect::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Processing Order Select Version Mismatch");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const bool peqFirst = UBYTEToBool(message.GetDataBufferUBYTE(1));
    if (peqFirst == GetPEQBeforeCompressor())
        return;
    SetPEQComp(peqFirst);
    InformOwnUBYTE(kPEQBeforeCompressorMethod, BoolToUBYTE(peqFirst));
}

void cProcessingOrderingSelect::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPEQBeforeCompressor()), 1);
    ReplyOK(request);
}

void cProcessingOrderingSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod != kPEQBeforeCompressorMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(GetPEQBeforeCompressor()));
}
