// The selected channel's graphic EQ on the faders: each fader of a page shows one band, its Sel
// key resets the band to 0 dB and its display shows the band's frequency or gain, while the
// master position keeps showing the selected channel. The band gains belong to the surface's
// channel selector lite, which applies them to the selected channel.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"

namespace {

constexpr const char* kChannelSelectorLite = "Control Surface Channel Selector Lite";
constexpr UWORD kLiteGEQBand = 0x106E;
constexpr UBYTE kGEQBacklight = 1;
constexpr UWORD kGEQCentrePosition = 127;

// The GEQ goes on the faders only for a bus.
bool HasFaderGEQ(const cChannelStripControl* strip)
{
    if (strip == nullptr)
        return false;
    switch (strip->GetType()) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return true;
    default:
        return false;
    }
}

} // namespace

void cBankSwitcher::CreateGEQAssignments()
{
    for (UBYTE band = 0; band < cFaderGEQLayout::kNumberOfBands; ++band) {
        if (mGEQLayout.HasBand(band))
            CreateAssignmentsUtility(kChannelSelectorLite, UWORD(kLiteGEQBand + band), GetName(),
                                     UWORD(P_GEQ_BAND + band), true, 0, 0);
    }
}

bool cBankSwitcher::IsGEQMasterPosition(UBYTE strip) const
{
    return mBank == mGEQLayout.GetMasterBank() && strip == mGEQLayout.GetMasterStrip();
}

void cBankSwitcher::FlipFaderGEQ()
{
    if (mFreezeAssignMode || mSceneSafeAssignMode || mTalkbackAssignMode || !HasFaderGEQ(mSelectedStrip))
        return;
    FlipFaderGEQ2();
}

void cBankSwitcher::FlipFaderGEQ2()
{
    const UBYTE before = mGEQPage;
    if (before >= mGEQLayout.GetPages()) {
        CancelFaderGEQ();
        return;
    }
    mGEQPage = UBYTE(before + 1);
    if (before == 0)
        StartGEQFaders();
    else
        UpdateGEQFaders();
}

void cBankSwitcher::ShowGEQMaster()
{
    if (mBank == mGEQLayout.GetMasterBank() && mGEQLayout.GetMasterStrip() < mNumberOfStrips)
        ShowStrip(mSelectedStrip != nullptr ? mSelectedStrip : UnusedStrip(), mGEQLayout.GetMasterStrip());
}

void cBankSwitcher::StartGEQFaders()
{
    SendByte(P_GEQ_ON_FADERS, 1);
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
        if (GetGEQIndex(strip) == cFaderGEQLayout::kNoBand) {
            mFaderPositions[strip] = 0;
            SendStripWord(P_FADER, strip, 0);
        }
    }
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip)
        ShowStrip(UnusedStrip(), strip);
    ShowGEQMaster();
    UpdateGEQFaders();
}

void cBankSwitcher::ShowNewGEQ()
{
    mGEQPage = 1;
    ShowGEQMaster();
    UpdateGEQFaders();
}

void cBankSwitcher::CancelFaderGEQ()
{
    // Cancelled when the GEQ is not on the faders (every user change asks), it would only resend
    // the layer and flag the peers already hold.
    if (!IsGEQOnFaders())
        return;
    mGEQPage = 0;
    SendByte(P_GEQ_ON_FADERS, 0);
    SetCurrentLayer(GetCurrentLayer());
    UpdateSurfaceToNewLayer();
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
        const cChannelStripControl* shown = mShownStrips[strip];
        SetSelectButtonState(strip, shown != nullptr && shown == mSelectedStrip && shown->GetType() != CST_NONE);
    }
}

void cBankSwitcher::GEQSelectedChannelChanged()
{
    if (!HasFaderGEQ(mSelectedStrip)) {
        CancelFaderGEQ();
        return;
    }
    ShowNewGEQ();
}

void cBankSwitcher::SetGEQSelectLED(UBYTE strip, bool on)
{
    SetSelectButtonState(strip, on);
}

void cBankSwitcher::UpdateGEQFaders()
{
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
        const UBYTE band = GetGEQIndex(strip);
        if (band == cFaderGEQLayout::kNoBand)
            continue;
        const UBYTE position = cFaderGEQLayout::PositionOfGain(mGEQGains[band]);
        if (mFaderPositions[strip] != position) {
            mFaderPositions[strip] = position;
            SendStripWord(P_FADER, strip, position);
        }
        SetGEQSelectLED(strip, cFaderGEQLayout::IsFlat(mGEQGains[band]));
    }
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip)
        UpdateGEQFaderDisplay(strip);
}

void cBankSwitcher::UpdateGEQFaderDisplay(UBYTE strip)
{
    if (strip >= mNumberOfStrips || IsGEQMasterPosition(strip))
        return;
    const UBYTE band = GetGEQIndex(strip);
    cChannelListener& listener = *mChannelListeners[strip];
    const UBYTE surfaceStrip = UBYTE(mFirstStrip + strip);
    if (band == cFaderGEQLayout::kNoBand) {
        if (mSwitchLEDDriver != nullptr)
            mSwitchLEDDriver->SetLCDisplayColour(surfaceStrip, 0);
        listener.WriteText("");
        return;
    }
    if (mSwitchLEDDriver != nullptr)
        mSwitchLEDDriver->SetLCDisplayColour(surfaceStrip, kGEQBacklight);
    if (mBankSwitcherManager.GetStripViewMode() == STRIP_VIEW_LEVEL)
        listener.WriteGainText(mGEQGains[band]);
    else
        listener.WriteText(cFaderGEQLayout::GetLabel(band));
}

void cBankSwitcher::ShowGEQGainText(UBYTE strip, UBYTE band)
{
    cChannelListener& listener = *mChannelListeners[strip];
    if (mBankSwitcherManager.GetStripViewMode() == STRIP_VIEW_LEVEL)
        listener.WriteGainText(mGEQGains[band]);
    else if (mBankSwitcherManager.GetDisplayParameterValues())
        listener.WriteGainTextWithTimeout(mGEQGains[band], cFaderGEQLayout::GetLabel(band));
}

bool cBankSwitcher::GEQSurfaceFader(UBYTE strip, UWORD position)
{
    if (!IsGEQOnFaders() || IsGEQMasterPosition(strip))
        return false;
    const UBYTE band = GetGEQIndex(strip);
    if (band == cFaderGEQLayout::kNoBand)
        return true;
    mGEQGains[band] = cFaderGEQLayout::GainOfPosition(position);
    SendWord(UWORD(P_GEQ_BAND + band), mGEQGains[band]);
    SetGEQSelectLED(strip, cFaderGEQLayout::IsFlat(mGEQGains[band]));
    ShowGEQGainText(strip, band);
    return true;
}

bool cBankSwitcher::GEQSurfaceSelect(UBYTE strip)
{
    if (!IsGEQOnFaders() || IsGEQMasterPosition(strip))
        return false;
    const UBYTE band = GetGEQIndex(strip);
    if (band == cFaderGEQLayout::kNoBand) {
        SetGEQSelectLED(strip, false);
        return true;
    }
    mGEQGains[band] = cFaderGEQLayout::kFlatGain;
    SendWord(UWORD(P_GEQ_BAND + band), cFaderGEQLayout::kFlatGain);
    if (mFaderPositions[strip] != kGEQCentrePosition) {
        mFaderPositions[strip] = kGEQCentrePosition;
        SendStripWord(P_FADER, strip, kGEQCentrePosition);
    }
    SetGEQSelectLED(strip, true);
    ShowGEQGainText(strip, band);
    return true;
}

void cBankSwitcher::StageBoxGEQFader(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UBYTE band = UBYTE(message.mMethod - P_GEQ_BAND);
    mGEQGains[band] = message.GetDataBufferUWORD(0);
    UBYTE first = 0;
    UBYTE last = 0;
    if (!IsGEQOnFaders() || !mGEQLayout.GetFirstBand(mGEQPage, first, last) || band < first || band > last)
        return;
    const UBYTE strip = UBYTE(band - first);
    if (strip >= mNumberOfStrips)
        return;
    UpdateGEQFaderDisplay(strip);
    SetGEQSelectLED(strip, cFaderGEQLayout::IsFlat(mGEQGains[band]));
    const UBYTE position = cFaderGEQLayout::PositionOfGain(mGEQGains[band]);
    if (mFaderPositions[strip] != position) {
        mFaderPositions[strip] = position;
        SendStripWord(P_FADER, strip, position);
    }
}

void cBankSwitcher::SetRTAMeters(const cKVNetMessage& message)
{
    // The loudest band is the block's last byte.
    constexpr UWORD kPeakOffset = 62;
    if (!IsGEQOnFaders())
        return;
    if (!CheckParameterPayloadLength(*this, message, kPeakOffset + 1))
        return;
    UBYTE first = 0;
    UBYTE last = 0;
    if (!mGEQLayout.GetFirstBand(mGEQPage, first, last))
        return;
    const UBYTE peak = message.GetDataBufferUBYTE(kPeakOffset);
    for (UBYTE band = first; band <= last && band < cFaderGEQLayout::kNumberOfBands; ++band) {
        const UBYTE strip = UBYTE(band - first);
        if (strip >= mNumberOfStrips)
            break;
        PrepareOwnParameterMessage(UWORD(P_METER + strip), 4);
        mMessage.SetDataBufferSWORD(message.GetDataBufferSWORD(2 * (band + 2)), 0);
        mMessage.SetDataBufferSWORD(SWORD(-32767), 2);
        InformOtherObjects(mMessage);
        if (mSwitchLEDDriver != nullptr)
            mSwitchLEDDriver->SetChannelPeakLED(UBYTE(mFirstStrip + strip),
                                                peak == band + 2 && mBankSwitcherManager.GetShowPeakBand());
    }
}

void cBankSwitcher::ViewChanged()
{
    if (IsGEQOnFaders())
        UpdateGEQFaders();
}
