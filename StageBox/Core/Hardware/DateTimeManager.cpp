#include "StageBox/Core/Hardware/DateTimeManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

#include <ctime>

cDateTimeUSBDriver::cDateTimeUSBDriver(cUSBManager& manager)
    : cUSBDriverBase(manager)
{
    AddDriver(kUSBId, 0);
}

cDateTimeUSBDriver::~cDateTimeUSBDriver()
{
    RemoveDriver();
}

void cDateTimeUSBDriver::SetDateTime(ULONG seconds)
{
    const std::time_t time = std::time_t(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        DebugErrTrace(TRACE_HERE, "Date Time Manager - no local time for %u", unsigned(seconds));
        return;
    }
    mTimeWord = ULONG(local.tm_sec & 0x3F) | ULONG(local.tm_min & 0x3F) << 8 | ULONG(local.tm_hour & 0x1F) << 16;
    mDateWord = ULONG(local.tm_mday & 0x1F) | ULONG((local.tm_mon + 1) & 0x0F) << 8 |
                ULONG((local.tm_year + 1900) & 0x0FFF) << 16;
    mRequest = REQUEST_WRITE;
    USBStart();
}

int cDateTimeUSBDriver::BuildFrame(UBYTE frame[kFrameLength])
{
    if (mRequest == REQUEST_NONE)
        return 0;
    const bool read = mRequest == REQUEST_READ;
    const ULONG time = read ? 0 : mTimeWord;
    const ULONG date = read ? 0 : mDateWord;
    frame[0] = 0x00;
    frame[1] = 0x0C;
    frame[2] = 0x12;
    frame[3] = read ? 0x01 : 0x00;
    for (int n = 0; n < 4; ++n) {
        frame[4 + n] = UBYTE(time >> (8 * n));
        frame[8 + n] = UBYTE(date >> (8 * n));
    }
    // A write is done once sent; a read waits for its answer.
    if (!read)
        mRequest = REQUEST_NONE;
    return kFrameLength;
}

bool cDateTimeUSBDriver::TakeAnswer(const UBYTE* answer, int count)
{
    if (mRequest != REQUEST_READ)
        return false;
    if (answer == nullptr || count < kAnswerLength) {
        DebugErrTrace(TRACE_HERE, "Date Time Manager - answer of %d bytes refused", count);
        return false;
    }
    mTimeWord = 0;
    mDateWord = 0;
    for (int n = 0; n < 4; ++n) {
        mTimeWord |= ULONG(answer[n]) << (8 * n);
        mDateWord |= ULONG(answer[4 + n]) << (8 * n);
    }
    mRequest = REQUEST_NONE;
    return true;
}

bool cDateTimeUSBDriver::USBSetup()
{
    UBYTE frame[kFrameLength];
    const int length = BuildFrame(frame);
    if (length == 0)
        return false;
    if (GetUSBManager().IsDeviceOpen() && !GetUSBManager().WriteFrame(frame, length))
        DebugErrTrace(TRACE_HERE, "Error Tx File");
    return true;
}

void cDateTimeUSBDriver::USBReturn()
{
    // Without a device a read stays pending and the words keep their values.
    if (mRequest != REQUEST_READ || !GetUSBManager().IsDeviceOpen())
        return;
    UBYTE answer[kAnswerLength] = {};
    if (GetUSBManager().ReadAnswer(answer, kAnswerLength))
        TakeAnswer(answer, kAnswerLength);
}

cDateTimeManager::cDateTimeManager(cUSBManager& manager, const char* name)
    : cNetObject(name, 1, false, false)
    , mDriver(manager)
{
}

cDateTimeManager::~cDateTimeManager()
{
    Unregister();
}

void cDateTimeManager::InformOtherObjectsOfDateTimeChange()
{
    PrepareOwnParameterMessage(kDateTimeChanged, 0);
    InformOtherObjects(mMessage);
}

void cDateTimeManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kSetDateTime:
        if (!message.IsInPayload(0, 4)) {
            DebugErrTrace(TRACE_HERE, "Date Time Manager - time needs 4 bytes, got %d", int(message.GetLength()));
            return;
        }
        mDriver.SetDateTime(message.GetDataBufferULONG(0));
        InformOtherObjectsOfDateTimeChange();
        return;
    case kDateTimeChanged:
        // Passed on empty, whatever it carried, and never back to its sender.
        PrepareOwnParameterMessage(kDateTimeChanged, 0);
        mMessage.mConnectionId = message.mConnectionId;
        mMessage.mSource = message.mSource;
        InformOtherObjects(mMessage);
        mMessage.mSource = GetHandle();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
