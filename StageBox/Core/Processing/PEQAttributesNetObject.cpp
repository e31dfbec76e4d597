#include "StageBox/Core/Processing/PEQAttributesNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr UWORD kPEQAttributesStartSentinel = 49169;
constexpr UWORD kPEQAttributesEndSentinel = 43962;
// No safe reaches the object (method 14 is applied like 10) and it tracks no changes.
constexpr sStoreMethods kAttributeStoreMethods{true, false, true};

} // namespace

cPEQAttributesNetObject::cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage,
                                                 bool defaultFullRange)
    : cSingleRecordObject(name, 1, false, kAttributeStoreMethods)
    , mDefault(defaultFullRange)
    , mSentinels(kPEQAttributesStartSentinel, kPEQAttributesEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mFullRange.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage)) {
        LoadDefaults();
        mSentinels.Write();
    }
}

cPEQAttributesNetObject::~cPEQAttributesNetObject()
{
    Unregister();
}

void cPEQAttributesNetObject::LoadDefaults()
{
    mFullRange.Set(mDefault ? 1 : 0);
    InformObjectsOfNewSettings();
}

void cPEQAttributesNetObject::InformObjectsOfNewSettings()
{
    InformOwnUBYTE(kFullRangeMethod, mFullRange.Get());
}

void cPEQAttributesNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kFullRangeMethod) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mFullRange.Set(message.GetDataBufferUBYTE(0) != 0 ? 1 : 0);
        InformOtherObjects(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cPEQAttributesNetObject::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "PEQ - Mismatch version numbers");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const UBYTE flag = UBYTEToBool(message.GetDataBufferUBYTE(1)) ? 1 : 0;
    if (flag == mFullRange.Get())
        return;
    mFullRange.Set(flag);
    InformObjectsOfNewSettings();
}

void cPEQAttributesNetObject::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(mFullRange.Get(), 1);
    ReplyOK(request);
}

void cPEQAttributesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod == kFullRangeMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, mFullRange.Get());
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
