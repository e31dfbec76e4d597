#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>

namespace {

const char* ScreenWord(eTouchScreenType type)
{
    return type == TOUCH_SCREEN_PROCESSING ? "Processing" : "Settings";
}

// One manager per screen type, the latest made.
cTFTSoftRotaryManager* gManagers[TOUCH_SCREEN_NONE] = {};

} // namespace

cTFTSoftRotaryManager::cTFTSoftRotaryManager(eTouchScreenType type, const QString& surfaceHostName, QObject* parent)
    : QObject(parent)
    , cNetObject(type == TOUCH_SCREEN_PROCESSING ? kProcessingName : kSettingsName, kNumberOfParameters, false, false)
    , mType(type)
    , mSurfaceHostName(surfaceHostName.toLocal8Bit())
{
    if (type >= TOUCH_SCREEN_PROCESSING && type < TOUCH_SCREEN_NONE)
        gManagers[type] = this;
    CreateAssignments();
}

cTFTSoftRotaryManager::~cTFTSoftRotaryManager()
{
    if (mType >= TOUCH_SCREEN_PROCESSING && mType < TOUCH_SCREEN_NONE && gManagers[mType] == this)
        gManagers[mType] = nullptr;
    Unregister();
}

cTFTSoftRotaryManager* cTFTSoftRotaryManager::ForScreen(eTouchScreenType type)
{
    return type >= TOUCH_SCREEN_PROCESSING && type < TOUCH_SCREEN_NONE ? gManagers[type] : nullptr;
}

bool cTFTSoftRotaryManager::KnownType() const
{
    if (mType >= TOUCH_SCREEN_PROCESSING && mType <= TOUCH_SCREEN_UNIFIED)
        return true;
    DebugErrTrace(TRACE_HERE, "Unknown touchscreen type: %d", int(mType));
    return false;
}

void cTFTSoftRotaryManager::FillPath(char* buffer, const char* row, const char* object) const
{
    std::snprintf(buffer, kPathSize, "%sControl Surface %s Soft %s %s", mSurfaceHostName.constData(),
                  ScreenWord(mType), row, object);
}

void cTFTSoftRotaryManager::FillRotaryPath(char* buffer, bool upper, UBYTE index) const
{
    if (index >= kRotariesPerRow || !KnownType())
        return;
    const char* objects[kRotariesPerRow] = {"1 Rotary", "2 Rotary", "3 Rotary"};
    FillPath(buffer, upper ? "Upper" : "Lower", objects[index]);
}

void cTFTSoftRotaryManager::FillRotaryLEDPath(char* buffer, bool upper, UBYTE index) const
{
    if (index >= kRotariesPerRow || !KnownType())
        return;
    const char* objects[kRotariesPerRow] = {"1 Rotary LED", "2 Rotary LED", "3 Rotary LED"};
    FillPath(buffer, upper ? "Upper" : "Lower", objects[index]);
}

void cTFTSoftRotaryManager::FillInSwitchPath(char* buffer, bool upper) const
{
    if (KnownType())
        FillPath(buffer, upper ? "Upper" : "Lower", "In Switch");
}

void cTFTSoftRotaryManager::FillInSwitchLEDPath(char* buffer, bool upper) const
{
    if (KnownType())
        FillPath(buffer, upper ? "Upper" : "Lower", "In LED");
}

void cTFTSoftRotaryManager::FillPeakLEDPath(char* buffer, bool upper) const
{
    if (KnownType())
        FillPath(buffer, upper ? "Upper" : "Lower", "Peak LED");
}

void cTFTSoftRotaryManager::CreateAssignments()
{
    if (!KnownType())
        return;
    const char* self = GetName();
    const QByteArray store = mSurfaceHostName + kPageStoreName;
    const UWORD storePage = mType == TOUCH_SCREEN_PROCESSING ? kStoreProcessingPage : kStoreSettingsPage;
    CreateAssignmentsUtility(store.constData(), storePage, self, kPage, true, 0, 1);

    char path[kPathSize];
    for (bool upper : {true, false}) {
        const UWORD range = upper ? kUpperRange : kLowerRange;
        const UWORD value = upper ? kUpperValue : kLowerValue;
        const UWORD delta = upper ? kUpperDelta : kLowerDelta;
        const UWORD led = upper ? kUpperRotaryLED : kLowerRotaryLED;
        for (UBYTE i = 0; i < kRotariesPerRow; ++i) {
            FillRotaryPath(path, upper, i);
            CreateAssignmentsUtility(self, UWORD(range + i), path, kRotaryRange, false, 0, 0);
            CreateAssignmentsUtility(path, kRotaryValue, self, UWORD(value + i), true, 0, 0);
            CreateAssignmentsUtility(path, kRotaryDelta, self, UWORD(delta + i), false, 0, 0);
            FillRotaryLEDPath(path, upper, i);
            CreateAssignmentsUtility(self, UWORD(led + i), path, kObjectState, false, 0, 1);
        }
    }
    for (bool upper : {true, false}) {
        FillInSwitchPath(path, upper);
        CreateAssignmentsUtility(path, kObjectState, self, upper ? kUpperInSwitch : kLowerInSwitch, false, 0, 0);
    }
    for (bool upper : {true, false}) {
        FillInSwitchLEDPath(path, upper);
        CreateAssignmentsUtility(self, upper ? kUpperInLED : kLowerInLED, path, kObjectState, false, 0, 0);
    }
    for (bool upper : {true, false}) {
        FillPeakLEDPath(path, upper);
        CreateAssignmentsUtility(self, upper ? kUpperPeakLED : kLowerPeakLED, path, kObjectState, false, 0, 0);
    }
}

void cTFTSoftRotaryManager::SendToSelf(UWORD method, UBYTE value)
{
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(message);
}

void cTFTSoftRotaryManager::SetRotaryLEDColour(bool upper, UBYTE index, eRGBLEDColours colour)
{
    if (index >= kRotariesPerRow)
        return;
    std::atomic<UBYTE>& stored = upper ? mUpperColours[index] : mLowerColours[index];
    if (stored.exchange(UBYTE(colour)) != UBYTE(colour))
        SendRotaryLEDState(upper, index);
}

eRGBLEDColours cTFTSoftRotaryManager::GetRotaryLEDColour(bool upper, UBYTE index) const
{
    if (index >= kRotariesPerRow)
        return RGB_LED_OFF;
    return eRGBLEDColours((upper ? mUpperColours[index] : mLowerColours[index]).load());
}

void cTFTSoftRotaryManager::SendRotaryLEDState(bool upper, UBYTE index)
{
    if (index >= kRotariesPerRow)
        return;
    SendToSelf(UWORD((upper ? kUpperRotaryLED : kLowerRotaryLED) + index), UBYTE(GetRotaryLEDColour(upper, index)));
}

void cTFTSoftRotaryManager::TurnOffInSwitchLED(bool upper)
{
    SendToSelf(upper ? kUpperInLED : kLowerInLED, 0);
}

void cTFTSoftRotaryManager::TurnOffPeakLED(bool upper)
{
    SendToSelf(upper ? kUpperPeakLED : kLowerPeakLED, 0);
}

void cTFTSoftRotaryManager::SetCurrentPage(UBYTE page)
{
    if (page != mCurrentPage.load())
        SendToSelf(kPage, page);
}

void cTFTSoftRotaryManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kPage) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const UBYTE page = message.GetDataBufferUBYTE(0);
        mCurrentPage = page;
        Q_EMIT SoftRotaryPage(page);
        InformOtherObjects(message);
    } else if (method >= kUpperRange && method <= PARAMETER_BASE + 0x25) {
        if (IsOwnParameter(method))
            InformOtherObjects(message);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

void cTFTSoftRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    UBYTE colour = 0;
    if (sourceMethod >= kUpperRotaryLED && sourceMethod < kUpperRotaryLED + kRotariesPerRow) {
        colour = mUpperColours[sourceMethod - kUpperRotaryLED].load();
    } else if (sourceMethod >= kLowerRotaryLED && sourceMethod < kLowerRotaryLED + kRotariesPerRow) {
        colour = mLowerColours[sourceMethod - kLowerRotaryLED].load();
    } else {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(colour, 0);
    SyscallSendMessage(mMessage);
}

#include "moc_TFTSoftRotaryManager.cpp"
