#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBDriverBase.h"

#include <array>
#include <memory>

class cLEDBrightnessUSBDriver;
class cNonVolatileStorageManager;

// "LED Brightness": the six brightness values of the surface's setup screen (LEDs, switch
// backlights, strip displays, touch screens, LED strip and its balance), kept in storage and in
// scenes under one recall filter, and mapped onto the board's ten dimming lines.
class cLEDBrightnessNetObject : public cNetObject
{
public:
    static constexpr const char* kObjectName = "LED Brightness";
    static constexpr UWORD kNumberOfValues = 6;
    static constexpr UWORD kNumberOfLines = 10;
    static constexpr UBYTE kRecordVersion = 1;
    static constexpr UWORD kRecordLength = 1 + 2 * kNumberOfValues;
    static constexpr UWORD kStartSentinel = 0x4C42;
    static constexpr UWORD kEndSentinel = 0xB24C;
    enum eValue : UWORD { LEDS = 0, SWITCH_BACKLIGHTS, STRIP_DISPLAYS, TOUCH_SCREENS, LED_STRIP, LED_STRIP_BALANCE };

    cLEDBrightnessNetObject(cLEDBrightnessUSBDriver& driver, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    // The record to the asker, or a refusal while tracking changes when nothing has changed.
    void UpdateCurrentStore(const cKVNetMessage& request);
    // Out of range answers 0.
    UWORD GetValue(UWORD value) const { return value < kNumberOfValues ? mValues[value] : 0; }
    UWORD GetLine(UWORD line) const { return line < kNumberOfLines ? mLines[line] : 0; }

    // The ten lines the six values give, in line order.
    static std::array<UWORD, kNumberOfLines> LinesFor(const UWORD* values);

private:
    void SetStatus(const cKVNetMessage& message);
    void WriteRecord();
    void ComputeLines();

    cLEDBrightnessUSBDriver& mDriver;
    UWORD* mStartSentinel = nullptr;
    UWORD* mValues = nullptr;
    UWORD* mEndSentinel = nullptr;
    std::array<UWORD, kNumberOfLines> mLines = {};
    bool mRecallFilter = false;
    bool mTracking = false;
    bool mChanged = false;
};

// The board that dims the surface by pulse-width modulation on ten lines. It keeps the duty
// cycle of each line and what must be sent; in the editor nothing is sent.
class cLEDBrightnessUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 32;
    static constexpr UWORD kMaximumDuty = 1024;

    cLEDBrightnessUSBDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessUSBDriver() override;

    // A line beyond the last is traced and ignored.
    void SetGenBrightness(UBYTE line, UWORD value);
    void LEDPWMEnable(bool enable);
    void SetRecallFilter(bool safe) { mNetObject->SetRecallFilter(safe); }

    bool USBSetup() override;
    void USBReturn() override {}
    // The board's packets, for a driver that sends; false (traced) when the write fails.
    bool USBWritePWMEnable();
    bool USBWriteDutyCycle(UBYTE line);

    UWORD GetDutyCycle(UBYTE line) const { return line < kNumberOfLines ? mDuty[line] : 0; }
    bool IsLinePending(UBYTE line) const { return line < kNumberOfLines && mPendingLines[line]; }
    bool IsPWMEnabled() const { return mPWMEnabled; }
    bool IsPWMChangePending() const { return mPWMChangePending; }
    cLEDBrightnessNetObject& GetNetObject() const { return *mNetObject; }

private:
    static constexpr UWORD kNumberOfLines = cLEDBrightnessNetObject::kNumberOfLines;
    static const UWORD mLINE_BRIGHTNESS_MINIMUMS[kNumberOfLines];

    std::array<UWORD, kNumberOfLines> mDuty = {};
    std::array<bool, kNumberOfLines> mPendingLines = {};
    bool mPWMEnabled = false;
    bool mPWMChangePending = false;
    std::unique_ptr<cLEDBrightnessNetObject> mNetObject;
};
