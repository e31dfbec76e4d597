#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "Surface/Core/Hardware/SwitchLEDLayout.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cChannelGRMeterDisplay;
class cLEDBaseDriver;
class cRadioSwitchManager;
class cSurfaceHardwareDiscoveryBase;
class cSurfaceLEDDriver;
class cSurfaceMeterDisplayDriver;
class cSurfaceRGBLEDDriver;
class cSwitchDriver;

// The switch and LED board of a control surface. It holds the board as one image, LED bytes 0 to
// 252 and switch bytes 0 to 51, both active low (a cleared LED bit lights the LED, a cleared
// switch bit is a pressed key), and creates every switch, LED, layer key, meter and soft key of
// the surface type as an element driver with its "Control Surface …" object. The switch bytes are
// filled by the USB side and read here on the syscall thread, so each is handed over atomically.
class cSwitchLEDUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 32;
    static constexpr UBYTE kKickPeriod = 1;

    // The strip rows of each surface type, 9 to 14.
    static const std::vector<sStripRow>& mChannelData120;
    static const std::vector<sStripRow>& mChannelData168;
    static const std::vector<sStripRow>& mChannelData216;
    static const std::vector<sStripRow>& mChannelDataNimoA;
    static const std::vector<sStripRow>& mChannelDataNimoB;
    static const std::vector<sStripRow>& mChannelDataNimoC;
    // The table of a type; empty for a type outside 9 to 14.
    static const std::vector<sStripRow>& ChannelDataOf(eUnitType type);

    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager& manager, bool nimo);
    ~cSwitchLEDUSBDriver() override;

    // True (and clears it) when the kick flag is set.
    bool USBSetup() override;
    void USBReturn() override {}

    // Pressed: the byte is at most 51 and no bit of the mask is set.
    bool GetSwitchValue(UBYTE switchByte, UBYTE mask) const;
    // Positions above 252 and a zero mask change nothing.
    void SetLedValue(UWORD position, UBYTE mask, bool on);
    void SetRGBLEDValue(UWORD position, bool highNibble, UBYTE colour);
    // Meter ids: the strips, then the left, right and mono main meters.
    void SetMeterLEDs(UBYTE meterId, UBYTE level, UBYTE singleSegment);
    // The meter's first LED byte, -1 for an unknown meter.
    SLONG GetMeterIndex(UBYTE meterId) const;
    void SetGRMeterLEDs(UBYTE strip, UBYTE level);
    void SetLCDisplayColour(UBYTE strip, UBYTE colour);
    void SetChannelPeakLED(UBYTE strip, bool on);

    void EnableHPFControls(bool enabled);
    void EnableLPFControls(bool enabled);
    void EnablePreAmpControls(bool enabled);
    void EnablePreAmpTrimControls(bool enabled);
    void EnablePEQControls(bool enabled);
    void SetSurfaceLock(bool locked) { mSurfaceLocked = locked; }
    void SetTalkbackSwitchDriverLatching(bool) {}
    bool GetIsNimo() const { return mNimo; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }

    // What the USB side does with a switch byte the board reported; bytes above 51 are ignored.
    // A changed byte wakes the keys read from it.
    void SetSwitchImageByte(UBYTE switchByte, UBYTE value);
    // The keys told of their byte's changes; each key joins at its making and leaves as it goes.
    void AddSwitchReader(UBYTE switchByte, cSwitchDriver* key);
    void RemoveSwitchReader(UBYTE switchByte, cSwitchDriver* key);
    // One byte of the whole image: LED bytes 0 to 252, then switch bytes 0 to 51.
    UBYTE GetImageByte(int index) const;
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    const sStripRow* GetStripRow(UBYTE strip) const;
    // The channel meter of a strip; null beyond the last strip.
    cSurfaceMeterDisplayDriver* GetStripMeter(UBYTE strip) const;
    // A fixed or soft key by its object name; null when there is none.
    cSwitchDriver* FindSwitch(const std::string& name) const;
    cLEDBaseDriver* FindLED(const std::string& name) const;
    // The names of every element object, in creation order.
    const std::vector<std::string>& GetElementNames() const { return mElementNames; }

private:
    struct sStripElements;

    void CreateStripElements(eUnitType type);
    void CreateFixedElements(eUnitType type);
    void CreateSoftKeys();
    void Remember(const char* name);

    const cSurfaceHardwareDiscoveryBase& mDiscovery;
    bool mSurfaceLocked = false;
    bool mNimo;
    UBYTE mLEDImage[LED_IMAGE_SIZE];
    std::atomic<UBYTE> mSwitchImage[SWITCH_IMAGE_SIZE];
    // Changed only while keys are made and deleted, on the thread that builds the surface.
    std::vector<cSwitchDriver*> mSwitchReaders[SWITCH_IMAGE_SIZE];
    UBYTE mNumberOfStrips = 0;
    const std::vector<sStripRow>* mStripTable = nullptr;
    std::vector<std::unique_ptr<sStripElements>> mStrips;
    std::vector<std::unique_ptr<cSurfaceMeterDisplayDriver>> mMainMeters;
    std::vector<std::unique_ptr<cSwitchDriver>> mFixedSwitches;
    std::vector<std::unique_ptr<cRadioSwitchManager>> mRadioManagers;
    std::vector<std::unique_ptr<cLEDBaseDriver>> mFixedLEDs;
    std::vector<std::unique_ptr<cSwitchDriver>> mSoftKeySwitches;
    std::vector<std::unique_ptr<cSurfaceRGBLEDDriver>> mSoftKeyLEDs;
    std::map<std::string, cSwitchDriver*> mSwitchesByName;
    std::map<std::string, cLEDBaseDriver*> mLEDsByName;
    std::vector<std::string> mElementNames;
};
