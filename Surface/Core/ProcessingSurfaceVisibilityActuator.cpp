#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"

#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"

#include <algorithm>

namespace {

constexpr const char* kLEDs[16] = {
    "Control Surface Preamp Gain Rotary LED", "Control Surface Preamp Trim Rotary LED",
    "Control Surface HPF Freq Rotary LED",    "Control Surface LPF Freq Rotary LED",
    "Control Surface LF Gain Rotary LED",     "Control Surface LF Freq Rotary LED",
    "Control Surface LF Width Rotary LED",    "Control Surface LM Gain Rotary LED",
    "Control Surface LM Freq Rotary LED",     "Control Surface LM Width Rotary LED",
    "Control Surface HM Gain Rotary LED",     "Control Surface HM Freq Rotary LED",
    "Control Surface HM Width Rotary LED",    "Control Surface HF Gain Rotary LED",
    "Control Surface HF Freq Rotary LED",     "Control Surface HF Width Rotary LED",
};
constexpr const char* kWidthShiftSwitch = "Control Surface Width Shift Switch";

} // namespace

cProcessingSurfaceVisibilityActuator::cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switchLEDDriver,
                                                                           cRotaryUSBDriver* rotaryDriver)
    : cNetObject(kObjectName, 17, false, false)
    , mSwitchLEDDriver(switchLEDDriver)
    , mRotaryDriver(rotaryDriver)
{
    if (mSwitchLEDDriver != nullptr) {
        mSwitchLEDDriver->EnablePreAmpControls(false);
        mSwitchLEDDriver->EnablePreAmpTrimControls(false);
        mSwitchLEDDriver->EnableHPFControls(false);
        mSwitchLEDDriver->EnablePEQControls(false);
    }
    if (mRotaryDriver != nullptr) {
        mRotaryDriver->EnablePreAmpGainControl(false);
        mRotaryDriver->EnablePreAmpTrimControl(false);
        mRotaryDriver->EnableHPFControls(false);
        mRotaryDriver->EnablePEQControls(false);
    }
    // Only the surface's own elements are linked: a link to an element the board lacks is looked
    // up again and again, holding the links behind it, and then logged as a link error.
    const std::vector<std::string> none;
    const std::vector<std::string>& elements = mSwitchLEDDriver != nullptr ? mSwitchLEDDriver->GetElementNames() : none;
    const auto exists = [&elements](const char* name) {
        return std::find(elements.begin(), elements.end(), name) != elements.end();
    };
    for (UWORD led = 0; led < 16; ++led) {
        if (exists(kLEDs[led]))
            CreateAssignmentsUtility(GetName(), UWORD(P_PREAMP_GAIN_LED + led), kLEDs[led], 0x1000, false, 0, 0);
    }
    if (exists(kWidthShiftSwitch))
        CreateAssignmentsUtility(kWidthShiftSwitch, 0x1000, GetName(), P_WIDTH_SHIFT, false, 0, 1);
}

cProcessingSurfaceVisibilityActuator::~cProcessingSurfaceVisibilityActuator()
{
    Unregister();
}

bool cProcessingSurfaceVisibilityActuator::IsCompact() const
{
    return mSwitchLEDDriver != nullptr && mSwitchLEDDriver->GetIsNimo();
}

void cProcessingSurfaceVisibilityActuator::LightLED(UWORD parameter, bool on)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    InformOtherObjects(mMessage);
}

void cProcessingSurfaceVisibilityActuator::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == P_WIDTH_SHIFT && message.GetLength() >= 1) {
        WidthShiftChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cProcessingSurfaceVisibilityActuator::WidthShiftChanged(bool on)
{
    mWidthShift = on;
    LightLED(P_LM_FREQUENCY_LED, !on);
    LightLED(P_LM_WIDTH_LED, on);
    LightLED(P_HM_FREQUENCY_LED, !on);
    LightLED(P_HM_WIDTH_LED, on);
    LightLED(P_LF_FREQUENCY_LED, !on);
    LightLED(P_LF_WIDTH_LED, on && mLFWidthEnabled);
    LightLED(P_HF_FREQUENCY_LED, !on);
    LightLED(P_HF_WIDTH_LED, on && mHFWidthEnabled);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPEQControls(bool on)
{
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->EnablePEQControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpControls(bool on)
{
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->EnablePreAmpControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpTrimControls(bool on)
{
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->EnablePreAmpTrimControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDHPFControls(bool on)
{
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->EnableHPFControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDLPFControls(bool on)
{
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->EnableLPFControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpGainControl(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnablePreAmpGainControl(on);
    LightLED(P_PREAMP_GAIN_LED, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpTrimControl(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnablePreAmpTrimControl(on);
    LightLED(P_PREAMP_TRIM_LED, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryHPFControls(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnableHPFControls(on);
    LightLED(P_HPF_FREQUENCY_LED, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryLPFControls(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnableLPFControls(on);
    LightLED(P_LPF_FREQUENCY_LED, on);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFGainControl(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnablePEQLFGainControl(on);
    LightLED(P_LF_GAIN_LED, on);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFGainControl(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnablePEQHFGainControl(on);
    LightLED(P_HF_GAIN_LED, on);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFWidthControl(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnablePEQLFWidthControl(on);
    if (!IsCompact()) {
        LightLED(P_LF_WIDTH_LED, on);
        return;
    }
    mLFWidthEnabled = on;
    LightLED(P_LF_FREQUENCY_LED, !mWidthShift);
    LightLED(P_LF_WIDTH_LED, on && mWidthShift);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFWidthControl(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnablePEQHFWidthControl(on);
    if (!IsCompact()) {
        LightLED(P_HF_WIDTH_LED, on);
        return;
    }
    mHFWidthEnabled = on;
    LightLED(P_HF_FREQUENCY_LED, !mWidthShift);
    LightLED(P_HF_WIDTH_LED, on && mWidthShift);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPEQControls(bool on)
{
    if (mRotaryDriver != nullptr)
        mRotaryDriver->EnablePEQControls(on);
    for (UWORD gain : {P_LF_GAIN_LED, P_LM_GAIN_LED, P_HM_GAIN_LED, P_HF_GAIN_LED})
        LightLED(gain, on);
    if (!IsCompact()) {
        for (UWORD ring : {P_LF_WIDTH_LED, P_LF_FREQUENCY_LED, P_LM_WIDTH_LED, P_LM_FREQUENCY_LED, P_HM_WIDTH_LED,
                           P_HM_FREQUENCY_LED, P_HF_WIDTH_LED, P_HF_FREQUENCY_LED})
            LightLED(ring, on);
        return;
    }
    if (!on) {
        for (UWORD ring : {P_LF_FREQUENCY_LED, P_LF_WIDTH_LED, P_LM_FREQUENCY_LED, P_LM_WIDTH_LED, P_HM_FREQUENCY_LED,
                           P_HM_WIDTH_LED, P_HF_FREQUENCY_LED, P_HF_WIDTH_LED})
            LightLED(ring, false);
        return;
    }
    LightLED(P_LF_FREQUENCY_LED, true);
    LightLED(P_LF_WIDTH_LED, false);
    LightLED(P_HF_FREQUENCY_LED, true);
    LightLED(P_HF_WIDTH_LED, false);
    LightLED(P_LM_FREQUENCY_LED, !mWidthShift);
    LightLED(P_LM_WIDTH_LED, mWidthShift);
    LightLED(P_HM_FREQUENCY_LED, !mWidthShift);
    LightLED(P_HM_WIDTH_LED, mWidthShift);
}
