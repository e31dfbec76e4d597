#include "Surface/Core/Strips/ChannelListener.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <cstdio>

namespace {

void CopyText(char* to, const char* from, size_t size)
{
    std::snprintf(to, size, "%s", from != nullptr ? from : "");
}

const char* MixChannelWord(eChannelStripType type)
{
    switch (type) {
    case CST_INPUT:
        return "Ip";
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return "Grp";
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        return "Aux";
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return "FX";
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return "Mtx";
    case CST_FX_RETURN:
        return "FXR";
    case CST_DCA:
        return "DCA";
    case CST_MONO_WEDGE:
        return "Wdg";
    case CST_STEREO_IEM:
        return "IEM";
    default:
        return "";
    }
}

} // namespace

cChannelListener::cChannelListener(cBankSwitcher& bank, UBYTE stripIndex, UBYTE surfaceStripNumber,
                                   cDisplayADriver* display, UBYTE displayPosition,
                                   cSwitchLEDUSBDriver* switchLEDDriver)
    : mBankSwitcher(&bank)
    , mStripIndex(stripIndex)
    , mSurfaceStripNumber(surfaceStripNumber)
    , mDisplayDriver(display)
    , mDisplayPosition(displayPosition)
    , mSwitchLEDDriver(switchLEDDriver)
{
}

cChannelListener::~cChannelListener()
{
    Disconnect();
}

void cChannelListener::Connect(cChannelStripControl* strip)
{
    Disconnect();
    mStrip = strip;
    if (mStrip != nullptr)
        mStrip->ListenerConnected(this);
}

void cChannelListener::ChannelConnected(cChannelStripControl* strip)
{
    if (mStrip != nullptr && mStrip != strip)
        mStrip->ListenerDisconnected(this);
    mStrip = strip;
}

void cChannelListener::Disconnect()
{
    if (mStrip != nullptr)
        mStrip->ListenerDisconnected(this);
    mStrip = nullptr;
}

void cChannelListener::ChannelDisconnected(cChannelStripControl* strip)
{
    if (mStrip == strip)
        mStrip = nullptr;
}

void cChannelListener::HideAll()
{
    mBankSwitcher->UpdateMainFader(mStripIndex, GainToUWORD(GAIN_OFF));
    mBankSwitcher->UpdateMixSwitch(mStripIndex, false);
    mBankSwitcher->UpdateMainMute(mStripIndex, false);
    mBankSwitcher->UpdatePAFL(mStripIndex, false);
    mBankSwitcher->UpdateMeter(mStripIndex, STRIP_METER_FLOOR, 1);
    SetText("");
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetDCA(mDisplayPosition, false);
}

void cChannelListener::SetFader(UWORD gain)
{
    mBankSwitcher->UpdateMainFader(mStripIndex, gain);
}

void cChannelListener::SetFaderRaw(UWORD position)
{
    mBankSwitcher->UpdateMainFaderRaw(mStripIndex, position);
}

void cChannelListener::SetMix(bool on)
{
    mBankSwitcher->UpdateMixSwitch(mStripIndex, on);
}

void cChannelListener::SetMixLED(bool on)
{
    mBankSwitcher->UpdateMixLED(mStripIndex, on);
}

void cChannelListener::SetMute(bool on)
{
    mBankSwitcher->UpdateMainMute(mStripIndex, on);
}

void cChannelListener::SetPAFL(bool on)
{
    mBankSwitcher->UpdatePAFL(mStripIndex, on);
}

void cChannelListener::SetMeter(SWORD first, SWORD second)
{
    mBankSwitcher->UpdateMeter(mStripIndex, first, second);
}

void cChannelListener::SetMutedByDCA(bool on)
{
    mBankSwitcher->UpdateDCAMute(mStripIndex, on);
}

void cChannelListener::SetGateActive(bool on)
{
    mBankSwitcher->UpdateGateActiveLED(mStripIndex, on);
}

void cChannelListener::SetGRMeter(SWORD reduction)
{
    mBankSwitcher->UpdateGRMeter(mStripIndex, reduction);
}

void cChannelListener::SetRotaryType(eChannelRotaryType type)
{
    mBankSwitcher->UpdateRotaryType(mStripIndex, type);
}

void cChannelListener::SetGainRotaryRange(UWORD lower, UWORD upper)
{
    mGainRotaryLower = lower;
    mGainRotaryUpper = upper;
    mBankSwitcher->UpdateGainRotaryRange(mStripIndex, lower, upper);
}

void cChannelListener::SetGainRotary(UWORD value)
{
    mGainRotary = value;
    mBankSwitcher->UpdateGainRotary(mStripIndex, value);
}

void cChannelListener::SetPanRotaryRange(UWORD lower, UWORD upper)
{
    mPanRotaryLower = lower;
    mPanRotaryUpper = upper;
    mBankSwitcher->UpdatePanRotaryRange(mStripIndex, lower, upper);
}

void cChannelListener::SetPanRotary(UWORD value)
{
    mPanRotary = value;
    mBankSwitcher->UpdatePanRotary(mStripIndex, value);
}

bool cChannelListener::IsCustomRotary(eCustomRotaryId rotary)
{
    if (rotary < NUMBER_OF_CUSTOM_ROTARIES)
        return true;
    DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID: %d", int(rotary));
    return false;
}

void cChannelListener::SetCustomRotaryValue(eCustomRotaryId rotary, UWORD value)
{
    if (!IsCustomRotary(rotary))
        return;
    mCustomRotaryValue[rotary] = value;
    mBankSwitcher->UpdateCustomRotaryValue(rotary, mStripIndex, value);
}

void cChannelListener::SetCustomRotaryRange(eCustomRotaryId rotary, UWORD lower, UWORD upper, bool levelType)
{
    if (!IsCustomRotary(rotary))
        return;
    mCustomRotaryLower[rotary] = lower;
    mCustomRotaryUpper[rotary] = upper;
    mCustomRotaryLevelType[rotary] = levelType;
    mBankSwitcher->UpdateCustomRotaryRange(rotary, mStripIndex, lower, upper, levelType);
}

void cChannelListener::SetSORRotary(UWORD value)
{
    mSORRotary = value;
    mBankSwitcher->UpdateSORRotary(mStripIndex, value);
}

void cChannelListener::SetMixAssignMode(eChannelStripShiftMode mode)
{
    mMixAssignKeyMode = mode;
    mBankSwitcher->UpdateMixAssignMode(mStripIndex, mode);
}

void cChannelListener::SetPrePostMode(eChannelStripShiftMode mode)
{
    mPrePostKeyMode = mode;
    mBankSwitcher->UpdatePrePostMode(mStripIndex, mode);
}

void cChannelListener::SetRotaryColour(eRGBLEDColours colour)
{
    mRotaryColour = colour;
    mBankSwitcher->UpdateRotaryColour(mStripIndex, colour);
}

void cChannelListener::SetOnIcon(bool on)
{
    mMixAssignIconShowing = on;
    mBankSwitcher->UpdateMixAssignIcon(mStripIndex, on);
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetIcon(mDisplayPosition, LCD_ICON_ON, on);
}

void cChannelListener::SetPreIcon(bool on)
{
    mPreIconShowing = on;
    mBankSwitcher->UpatePreIcon(mStripIndex, on);
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetIcon(mDisplayPosition, LCD_ICON_PRE, on);
}

void cChannelListener::SetSafeIcon(bool on)
{
    mSafe = on;
    mBankSwitcher->UpdateSafe(mStripIndex, on);
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetIcon(mDisplayPosition, LCD_ICON_SAFE, on);
}

void cChannelListener::SetInDCAGroup(bool on)
{
    mInDCAGroup = on;
    mBankSwitcher->UpdateDCAInGroup(mStripIndex, on);
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetDCA(mDisplayPosition, on);
}

void cChannelListener::SetStereo(bool on)
{
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetIcon(mDisplayPosition, LCD_ICON_STEREO, on);
}

void cChannelListener::SetColour(eLCDBacklightColours colour)
{
    mColour = colour;
    mBankSwitcher->UpdateColour(mStripIndex, colour);
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->SetLCDisplayColour(mSurfaceStripNumber, UBYTE(colour));
}

void cChannelListener::SetPeaking(bool on)
{
    if (on != mPeaking) {
        mPeaking = on;
        mBankSwitcher->UpdateStripPeaking(mStripIndex, on);
    }
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->SetChannelPeakLED(mSurfaceStripNumber, on);
}

void cChannelListener::SetLowerDisplay(eLowerDisplayType type, UBYTE segments)
{
    if (mDisplayDriver != nullptr) {
        switch (type) {
        case LOWER_DISPLAY_OFF:
            mDisplayDriver->EyebrowOff(mDisplayPosition);
            break;
        case LOWER_DISPLAY_GAIN:
            mDisplayDriver->ShowGain(mDisplayPosition, segments);
            break;
        case LOWER_DISPLAY_TRIM:
            mDisplayDriver->ShowTrim(mDisplayPosition, segments);
            break;
        case LOWER_DISPLAY_PAN:
            mDisplayDriver->ShowPan(mDisplayPosition, segments);
            break;
        case LOWER_DISPLAY_LEVEL:
            mDisplayDriver->ShowLev(mDisplayPosition, segments);
            break;
        case LOWER_DISPLAY_GENERIC:
            mDisplayDriver->ShowGeneric(mDisplayPosition, segments);
            break;
        case LOWER_DISPLAY_AMM:
            mDisplayDriver->ShowAMM(mDisplayPosition, segments);
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unknown LowerDisplayType");
            break;
        }
    }
    mLowerDisplayType = type;
    mBankSwitcher->UpdateLowerDisplayType(mStripIndex, type);
}

void cChannelListener::ShowText(const char* text)
{
    CopyText(mDisplayText, text, kTextSize);
    mBankSwitcher->UpdateStripText(mStripIndex, mDisplayText);
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetText(mDisplayPosition, LCD_RECT_MAIN, mDisplayText, 0, 0);
}

void cChannelListener::SetText(const char* text)
{
    mTextTimeout = 0;
    mHasFollowUpText = false;
    ShowText(text);
}

void cChannelListener::SetTextWithTimeout(const char* text, const char* followUp)
{
    ShowText(text);
    mHasFollowUpText = followUp != nullptr;
    CopyText(mFollowUpText, followUp, kTextSize);
    mTextTimeout = kTextTimeoutTicks;
}

void cChannelListener::SetTop1Text(const char* text)
{
    CopyText(mTop1Text, text, kTextSize);
    mBankSwitcher->UpdateStripTop1Text(mStripIndex, mTop1Text);
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetText(mDisplayPosition, LCD_RECT_TOP, mTop1Text, 0, 0);
}

void cChannelListener::SetRotaryFunctionName(const char* text)
{
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetText(mDisplayPosition, LCD_RECT_ROTARY, text != nullptr ? text : "", 0, 0);
}

void cChannelListener::SetMixChannelIcon(eChannelStripType type)
{
    if (mDisplayDriver != nullptr)
        mDisplayDriver->SetText(mDisplayPosition, LCD_RECT_BOTTOM, MixChannelWord(type), 0, 0);
}

void cChannelListener::SurfaceFader(UWORD gain)
{
    if (mStrip != nullptr)
        mStrip->SurfaceFader(gain, this);
}

void cChannelListener::SurfaceFaderRaw(UWORD position)
{
    if (mStrip != nullptr)
        mStrip->SurfaceFaderRaw(position, this);
}

void cChannelListener::SurfaceMute(bool on)
{
    if (mStrip != nullptr)
        mStrip->SurfaceMute(on, this);
}

void cChannelListener::SurfacePAFL(bool on)
{
    if (mStrip != nullptr)
        mStrip->SurfacePAFL(on, this);
}

void cChannelListener::SurfaceMix(bool on)
{
    if (mStrip != nullptr)
        mStrip->SurfaceMix(on, this);
}

void cChannelListener::SurfaceSceneSafe(bool on)
{
    if (mStrip != nullptr)
        mStrip->SurfaceSceneSafe(on, this);
}

void cChannelListener::SurfaceTalkback(bool on)
{
    if (mStrip != nullptr)
        mStrip->SurfaceTalkback(on, this);
}

void cChannelListener::SurfaceGainRotary(UWORD value)
{
    if (mStrip != nullptr)
        mStrip->SurfaceGainRotary(value, this);
}

void cChannelListener::SurfacePanRotary(UWORD value)
{
    if (mStrip != nullptr)
        mStrip->SurfacePanRotary(value, this);
}

void cChannelListener::SurfaceSORRotary(UWORD value)
{
    if (mStrip != nullptr)
        mStrip->SurfaceSORRotary(value, this);
}

void cChannelListener::SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value)
{
    if (mStrip != nullptr)
        mStrip->SurfaceCustomRotaryValue(rotary, value, this);
}

void cChannelListener::ToggleOn()
{
    if (mStrip != nullptr)
        mStrip->ToggleOn(this);
}

void cChannelListener::TogglePre()
{
    if (mStrip != nullptr)
        mStrip->TogglePre();
}

UWORD cChannelListener::GetCustomRotaryValue(eCustomRotaryId rotary) const
{
    return IsCustomRotary(rotary) ? mCustomRotaryValue[rotary] : UWORD(0);
}

UWORD cChannelListener::GetCustomRotaryRangeLower(eCustomRotaryId rotary) const
{
    return IsCustomRotary(rotary) ? mCustomRotaryLower[rotary] : UWORD(0);
}

UWORD cChannelListener::GetCustomRotaryRangeUpper(eCustomRotaryId rotary) const
{
    return IsCustomRotary(rotary) ? mCustomRotaryUpper[rotary] : UWORD(0);
}

bool cChannelListener::GetCustomRotaryRangeLevelType(eCustomRotaryId rotary) const
{
    return IsCustomRotary(rotary) && mCustomRotaryLevelType[rotary];
}

UWORD cChannelListener::GetCurrentFaderValue() const
{
    return mBankSwitcher->GetCurrentFaderValue(mStripIndex);
}

void cChannelListener::WriteGainText(UWORD gain)
{
    char text[STRIP_TEXT_SIZE];
    StripFaderText(gain, text, sizeof(text));
    SetText(text);
}

void cChannelListener::WriteGainTextWithTimeout(UWORD gain, const char* followUp)
{
    char text[STRIP_TEXT_SIZE];
    StripFaderText(gain, text, sizeof(text));
    SetTextWithTimeout(text, followUp);
}

void cChannelListener::GainToString(UWORD gain, char* buffer, size_t size) const
{
    if (buffer == nullptr || size <= 5) {
        DebugErrTrace(TRACE_HERE, "OutputSize too small");
        return;
    }
    StripFaderText(gain, buffer, size);
}

void cChannelListener::UpdateText()
{
    mTextTimeout = 0;
    if (mHasFollowUpText) {
        char followUp[kTextSize];
        CopyText(followUp, mFollowUpText, kTextSize);
        SetText(followUp);
    } else if (mStrip != nullptr) {
        SetText(mStrip->GetCurrentTextDisplay());
    }
}

void cChannelListener::ActionTick()
{
    if (mTextTimeout == 0)
        return;
    if (--mTextTimeout == 0)
        UpdateText();
}
