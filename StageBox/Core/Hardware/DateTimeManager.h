#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBDriverBase.h"

#include <memory>

class cUSBManager;

// Encodes the rack's real-time clock for the device: a time word (second in bits 0-5, minute
// 8-13, hour 16-20) and a date word (day 0-4, month 8-11, year 16-27).
class cDateTimeUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 37;
    static constexpr int kFrameLength = 12;
    static constexpr int kAnswerLength = 8;
    enum eRequest : UBYTE { REQUEST_NONE = 0, REQUEST_READ = 1, REQUEST_WRITE = 2 };

    explicit cDateTimeUSBDriver(cUSBManager& manager);
    ~cDateTimeUSBDriver() override;

    // Local date and time of the seconds since 1970; the write waits for the next walk.
    void SetDateTime(ULONG seconds);
    void RequestRead() { mRequest = REQUEST_READ; }

    // The request frame: 0x00 0x0C 0x12, 1 for a read or 0 for a write, then the time word and
    // the date word, low byte first. The number of bytes, 0 with nothing pending.
    int BuildFrame(UBYTE frame[kFrameLength]);
    // A read's answer; shorter than 8 bytes is refused and the read stays pending.
    bool TakeAnswer(const UBYTE* answer, int count);

    bool USBSetup() override;
    void USBReturn() override;

    ULONG GetTimeWord() const { return mTimeWord; }
    ULONG GetDateWord() const { return mDateWord; }
    UBYTE GetRequest() const { return mRequest; }

private:
    UBYTE mRequest = REQUEST_NONE;
    ULONG mTimeWord = 0;
    ULONG mDateWord = 0;
};

// "Date Time Manager": sets the rack's clock and tells its links each time it was set.
class cDateTimeManager : public cNetObject
{
public:
    static constexpr UWORD kSetDateTime = 0x100;
    static constexpr UWORD kDateTimeChanged = PARAMETER_BASE + 0;

    cDateTimeManager(cUSBManager& manager, const char* name);
    ~cDateTimeManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void InformOtherObjectsOfDateTimeChange();

    cDateTimeUSBDriver& GetDriver() { return mDriver; }

private:
    cDateTimeUSBDriver mDriver;
};
