#include "Surface/Core/Services/LEDBrightness.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"

#include <algorithm>

namespace {

const UWORD kDefaultValues[cLEDBrightnessNetObject::kNumberOfValues] = {512, 20, 512, 512, 512, 512};
} // namespace

// The strip displays go dark below this duty; every other line may go to 0.
const UWORD cLEDBrightnessUSBDriver::mLINE_BRIGHTNESS_MINIMUMS[kNumberOfLines] = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0};

cLEDBrightnessNetObject::cLEDBrightnessNetObject(cLEDBrightnessUSBDriver& driver, cNonVolatileStorageManager& storage)
    : cNetObject(kObjectName, kNumberOfValues, false, false)
    , mDriver(driver)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mValues = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(kNumberOfValues * sizeof(UWORD)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        std::copy(kDefaultValues, kDefaultValues + kNumberOfValues, mValues);
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    ComputeLines();
}

cLEDBrightnessNetObject::~cLEDBrightnessNetObject()
{
    Unregister();
}

std::array<UWORD, cLEDBrightnessNetObject::kNumberOfLines> cLEDBrightnessNetObject::LinesFor(const UWORD* values)
{
    const SWORD leds = SWORD(values[LEDS]);
    const SWORD strip = SWORD(values[LED_STRIP]);
    const SWORD balance = SWORD(values[LED_STRIP_BALANCE]);
    // The balance dims one half of the LED strip: below the middle the first, above it the second.
    const SWORD firstHalf = SWORD(strip + (balance < 1024 ? balance - 1024 : 0));
    const SWORD secondHalf = SWORD(strip - (balance >= 1024 ? balance - 1025 : 0));
    std::array<UWORD, kNumberOfLines> lines = {};
    lines[0] = lines[2] = lines[3] = UWORD(leds);
    lines[1] = values[STRIP_DISPLAYS];
    lines[4] = values[SWITCH_BACKLIGHTS];
    lines[5] = UWORD(SWORD(1024 - std::max<SWORD>(0, firstHalf)));
    lines[6] = UWORD(SWORD(1024 - std::max<SWORD>(0, secondHalf)));
    lines[7] = 0;
    lines[8] = lines[9] = values[TOUCH_SCREENS];
    return lines;
}

void cLEDBrightnessNetObject::ComputeLines()
{
    mLines = LinesFor(mValues);
    for (UBYTE line = 0; line < kNumberOfLines; ++line)
        mDriver.SetGenBrightness(line, mLines[line]);
}

void cLEDBrightnessNetObject::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Version mismatch");
    } else if (message.GetLength() < kRecordLength) {
        DebugErrTrace(TRACE_HERE, "%s - status record of %d bytes, not %d", GetName(), int(message.GetLength()),
                      int(kRecordLength));
    } else {
        for (UWORD value = 0; value < kNumberOfValues; ++value) {
            const UWORD stored = message.GetDataBufferUWORD(1 + 2 * value);
            if (stored == mValues[value])
                continue;
            mValues[value] = stored;
            PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + value), 2);
            mMessage.SetDataBufferUWORD(stored, 0);
            InformOtherObjects(mMessage);
        }
        mChanged = true;
    }
    ComputeLines();
}

void cLEDBrightnessNetObject::WriteRecord()
{
    mMessage.SetLength(kRecordLength);
    mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
    for (UWORD value = 0; value < kNumberOfValues; ++value)
        mMessage.SetDataBufferUWORD(mValues[value], 1 + 2 * value);
}

void cLEDBrightnessNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        WriteRecord();
        ReplyOK(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mTracking = message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default:
        break;
    }
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    mValues[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUWORD(0);
    mChanged = true;
    ComputeLines();
    InformOtherObjects(message);
}

void cLEDBrightnessNetObject::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTracking && !mChanged) {
        ReplyFail(request);
        return;
    }
    WriteRecord();
    ReplyOK(request);
}

void cLEDBrightnessNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mValues[sourceMethod - PARAMETER_BASE], 0);
    SyscallSendMessage(mMessage);
}

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager)
{
    mNetObject = std::make_unique<cLEDBrightnessNetObject>(*this, storage);
    LEDPWMEnable(true);
    // Period 0: the board is served when something is pending, never by the kicker.
    AddDriver(kOrderKey, 0);
    USBStart();
}

cLEDBrightnessUSBDriver::~cLEDBrightnessUSBDriver()
{
    LEDPWMEnable(false);
    USBStart();
    RemoveDriver();
    mNetObject.reset();
}

void cLEDBrightnessUSBDriver::SetGenBrightness(UBYTE line, UWORD value)
{
    if (line >= kNumberOfLines) {
        DebugErrTrace(TRACE_HERE, "Brightness line %d out of range", int(line));
        return;
    }
    if (value == mDuty[line])
        return;
    if (value > kMaximumDuty)
        mDuty[line] = kMaximumDuty;
    else if (value < mLINE_BRIGHTNESS_MINIMUMS[line])
        mDuty[line] = 0;
    else
        mDuty[line] = value;
    mPendingLines[line] = true;
}

void cLEDBrightnessUSBDriver::LEDPWMEnable(bool enable)
{
    if (enable == mPWMEnabled)
        return;
    mPWMEnabled = enable;
    mPWMChangePending = true;
}

bool cLEDBrightnessUSBDriver::USBSetup()
{
    mPendingLines.fill(false);
    mPWMChangePending = false;
    return false;
}

bool cLEDBrightnessUSBDriver::USBWritePWMEnable()
{
    const UBYTE packet[4] = {0x00, 0x04, 0x13, UBYTE(mPWMEnabled ? 1 : 0)};
    if (!GetUSBManager().WriteFrame(packet, int(sizeof(packet)))) {
        DebugErrTrace(TRACE_HERE, "Error Tx File");
        return false;
    }
    return true;
}

bool cLEDBrightnessUSBDriver::USBWriteDutyCycle(UBYTE line)
{
    if (line >= kNumberOfLines) {
        DebugErrTrace(TRACE_HERE, "Brightness line %d out of range", int(line));
        return false;
    }
    const UBYTE packet[6] = {0x00, 0x06, 0x0D, line, UBYTE(mDuty[line] >> 8), UBYTE(mDuty[line] & 0xFF)};
    if (!GetUSBManager().WriteFrame(packet, int(sizeof(packet)))) {
        DebugErrTrace(TRACE_HERE, "Error Tx File");
        return false;
    }
    return true;
}
