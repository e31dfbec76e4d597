#include "Surface/Core/Strips/StripFXReturnChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripTexts.h"

cStripFXReturnChannel::cStripFXReturnChannel(const char* name, const sStripConfig& config,
                                             cBankSwitcherManager* manager,
                                             const cStageBoxDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(name, kNumberOfParameters, false, config, manager, rackDiscovery)
    , mSends(*this,
             {mGroupAssign, mAuxSendOn, mAuxSendPre, mAuxSendGain, mAuxSendPan, mMatrixSendOn, mMatrixSendPre,
              mMatrixSendGain, mMatrixSendPan},
             {P_MATRIX_ON, P_MATRIX_PRE, P_MATRIX_LEVEL, P_MATRIX_PAN}, false)
{
    mRackChannel = UBYTE(2 * config.mChannelStripTypeNumber);
    mRackChannel2 = mRackChannel;
    mStereo = true;
    SetDSPChannelString();
    CreateAssignments();
}

cStripFXReturnChannel::~cStripFXReturnChannel()
{
    Unregister();
}

void cStripFXReturnChannel::CreateAssignments()
{
    const UBYTE r = mRackChannel;
    const UBYTE n = GetNumber();
    const UWORD main[] = {P_MAIN_LEVEL, P_MAIN_ASSIGN, P_MAIN_MONO_ASSIGN, P_MUTE};
    for (UWORD i = 0; i < 4; ++i)
        LinkFromRack(STRIP_FX_RETURN_MIXER, UWORD(0x1800 + 0x20 * i + r), main[i], true);
    LinkFromRack(STRIP_FX_RETURN_MIXER, UWORD(0x4680 + r), P_MUTED_BY_DCA, false);
    for (UWORD i = 0; i < 6; ++i)
        LinkFromRack(STRIP_FX_RETURN_MIXER, UWORD(0x1880 + 0x20 * i + r), UWORD(P_IMAGE_CONTROL_1 + i), true);
    const cStripSends::sRackSends rack = {STRIP_FX_RETURN_MIXER, 0x1A80, 0x3280, 0x2280, 0x2A80, 0x3A80,
                                          STRIP_FX_RETURN_MIXER, 0x57A0, 0x47A0, 0x4FA0, 0x5FA0, 64};
    mSends.LinkGroupAndAuxSends(rack, r, 0);
    mSends.LinkMatrixSends(rack, r, 0);
    for (UBYTE d = 0; d < NUMBER_OF_DCAS; ++d)
        LinkFromRack(STRIP_FX_RETURN_MIXER, UWORD(0x4280 + 32 * r + d), UWORD(P_DCA_ASSIGN + d), true);
    LinkFromRack(STRIP_FX_RETURN_MIXER, UWORD(0x46A0 + r), P_WEDGE_ASSIGN, true);
    LinkFromRack(STRIP_FX_RETURN_MIXER, UWORD(0x46C0 + r), P_IEM_ASSIGN, true);
    LinkFromRack("Scene safe manager", UWORD(0x10D8 + r), P_MAIN_SCENE_SAFE, true);
    LinkFromRack("FX Return Channel Name Colour Manager", UWORD(0x1000 + n), P_NAME, false);
    LinkFromRack("FX Return Channel Name Colour Manager", UWORD(0x1010 + n), P_COLOUR, false);
    const UWORD meter = UWORD(0x1730 + 8 * (n & ~1) + r % 4);
    LinkFromLocal(STRIP_METERING_REPEATER, meter, P_METER_MONO_LEFT, false, 0, 0);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(meter + 1), P_METER_RIGHT, false, 0, 0);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(0x1DAC + n), P_PEAK_LEFT, false, 0, 1);
}

void cStripFXReturnChannel::EntrypointMessage(cKVNetMessage& message)
{
    if (!DispatchStripMessage(*this, kStripSendRows<cStripFXReturnChannel>, message))
        cChannelStripControl::EntrypointMessage(message);
}

void cStripFXReturnChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    LinkFromRack(STRIP_FX_RETURN_MIXER, UWORD(0x1940 + 10 * mRackChannel + paflNumber), P_PAFL, true, remove);
}

void cStripFXReturnChannel::ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only)
{
    const eCustomRotaryMode mode = CustomRotaryMode(rotary);
    if (mode == CUSTOM_ROTARY_MODE_CHANNEL_LEVEL)
        ShowRotary(ROTARY_TYPE_CHANNEL_LEVEL, rotary, LOWER_DISPLAY_LEVEL, StripLevelSegments(mMainGain), only);
    else if (mode != CUSTOM_ROTARY_MODE_SEND_LEVEL || !mSends.ShowCustomSendRotary(rotary, only))
        ShowNoRotary(only);
}

void cStripFXReturnChannel::ShowRotaryFunction(cChannelListener* only)
{
    UWORD pan = 0;
    switch (RotaryFunction()) {
    case ROTARY_FUNCTION_PAN:
        // A position that joins while the selected mix has no pan only loses its bar; the rotary
        // the other positions show stays as it is.
        if (only != nullptr && !GetPanValue(pan)) {
            only->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
            break;
        }
        mSends.ShowSendOrPanRotary(only);
        return;
    case ROTARY_FUNCTION_SENDS:
        mSends.ShowSendOrPanRotary(only);
        return;
    case ROTARY_FUNCTION_GAIN:
        ShowNoRotary(only);
        break;
    default:
        ShowCustomRotary(SelectedCustomRotary(), only);
        break;
    }
    PushRotaryColourAndName(only);
}

void cStripFXReturnChannel::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    ShowRotaryFunction(listener);
    listener->SetGainRotary(mPreAmpGain);
    UWORD pan = 0;
    GetPanValue(pan);
    listener->SetPanRotary(pan);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        UWORD level = 0;
        if (CustomRotaryMode(eCustomRotaryId(r)) != CUSTOM_ROTARY_MODE_SEND_LEVEL ||
            !mSends.CustomSendLevel(eCustomRotaryId(r), level))
            continue;
        ShowCustomRotaryRangeValue(eCustomRotaryId(r), STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, true, level, listener);
    }
    if (mCurrentMixChannelType <= CST_STEREO_IEM && mCurrentMixChannelType != CST_UNUSED)
        mSends.ShowKeys(listener, true);
    else
        DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
    listener->SetText(GetCurrentTextDisplay());
}

// With any selection but a send the on key shows the main assignment, whatever the main mix mode.
void cStripFXReturnChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    mSends.ShowSelectedMix(true);
}

void cStripFXReturnChannel::RotaryFunctionChange()
{
    ShowRotaryFunction(nullptr);
    mSends.SetFaderSource();
}

void cStripFXReturnChannel::SurfaceFader(UWORD value, cChannelListener* source)
{
    cChannelStripControl::SurfaceFader(value, source);
    mSends.SurfaceFader(value);
}

void cStripFXReturnChannel::NewRotaryMode(eCustomRotaryId rotary)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    const eCustomRotaryMode mode = CustomRotaryMode(rotary);
    UWORD level = mMainGain;
    if (mode == CUSTOM_ROTARY_MODE_CHANNEL_LEVEL ||
        (mode == CUSTOM_ROTARY_MODE_SEND_LEVEL && mSends.CustomSendLevel(rotary, level))) {
        ShowCustomRotaryRangeValue(rotary, STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, true, level, nullptr);
    }
    if (!IsCustomRotarySelected(rotary))
        return;
    ShowCustomRotary(rotary, nullptr);
    PushRotaryColourAndName();
}

void cStripFXReturnChannel::PerformCustomRotaryFunction(eCustomRotaryId rotary, cChannelListener* source, UWORD value)
{
    cChannelStripControl::PerformCustomRotaryFunction(rotary, source, value);
    if (CustomRotaryMode(rotary) == CUSTOM_ROTARY_MODE_SEND_LEVEL)
        mSends.PerformSendCustomRotary(rotary, source, value);
}
