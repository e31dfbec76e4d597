#include "Surface/Core/Strips/StripMainChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripTexts.h"

// --- Main ------------------------------------------------------------------------------------

cStripMainChannel::cStripMainChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                                     const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                     const cChannelMapperDiscovery* channelMapper,
                                     const cQSnakeStatusManager* surfaceStatus,
                                     const cQSnakeStatusManager* rackStatus,
                                     const cQSnakeStatusManager* const surfacePortStatus[2],
                                     const cQSnakeStatusManager* const rackPortStatus[3])
    : cMixStrip(name, kNumberOfParameters, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                surfacePortStatus, rackPortStatus)
{
    const UBYTE n = GetNumber();
    mRackChannel = Mixer().GetNumberOfMixChannel(CST_MAIN, n);
    mRackChannel2 = mRackChannel;
    mStereo = Mixer().mMainLRStereo && (n == 0 || n == 1 || n == 4 || n == 5);
    SetSocketIDString();
    SetDSPChannelString();
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    LinkFromRack("Main Channel Name Colour Manager", UWORD(0x1000 + n), P_NAME, false);
    LinkFromRack("Main Channel Name Colour Manager", UWORD(0x1006 + n), P_COLOUR, false);
    if (mStereo)
        LinkFromRack("Mix Mixer", UWORD(0xAF38 + mRackChannel), P_OUTPUT_BALANCE, true);
}

cStripMainChannel::~cStripMainChannel()
{
    Unregister();
}

bool cStripMainChannel::GetPanValue(UWORD& pan) const
{
    if (IsMatrixPan() && mCurrentMixChannelIndex < NUMBER_OF_MIX_NUMBERS) {
        pan = mMatrixSendPan[mCurrentMixChannelIndex];
        return true;
    }
    if (mStereo && mCurrentMixChannelType != CST_MONO_MATRIX) {
        pan = mOutputBalance;
        return true;
    }
    return false;
}

void cStripMainChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    UpdateListenersPanRotary(source, value);
    if (mCurrentMixChannelType == CST_MONO_MATRIX)
        return;
    if (mCurrentMixChannelType == CST_STEREO_MATRIX) {
        if (!SetMatrixPan(value, mCurrentMixChannelIndex))
            return;
    } else if (mStereo) {
        SetOutputBalance(value);
    } else {
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, value, false));
    DisplayPanValueText(source, value);
}

void cStripMainChannel::ToggleOn(cChannelListener* source)
{
    switch (mCurrentMixChannelType) {
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleMatrixOn();
        return;
    default:
        ToggleMembershipOn();
        return;
    }
}

void cStripMainChannel::TogglePre()
{
    const eChannelStripType type = mCurrentMixChannelType;
    if (type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX) {
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleMatrixPre();
    } else if (type == CST_NONE || type == CST_UNUSED || type > CST_STEREO_IEM) {
        DebugErrTrace(TRACE_HERE, "Invalid Current Mix Type");
    }
}

void cStripMainChannel::ShowKeys(cChannelListener* listener)
{
    const eChannelStripType type = mCurrentMixChannelType;
    if (type <= CST_MAIN || type == CST_FX_RETURN)
        ShowKeysWithoutSend(listener, CST_MAIN, false, SHIFT_MODE_NONE, SHIFT_MODE_NONE);
    else
        cMixStrip::ShowKeys(listener);
}

// --- Matrix ----------------------------------------------------------------------------------

cStripMatrixChannel::cStripMatrixChannel(const char* name, const sStripConfig& config,
                                         cBankSwitcherManager* manager,
                                         const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                         const cChannelMapperDiscovery* channelMapper,
                                         const cQSnakeStatusManager* surfaceStatus,
                                         const cQSnakeStatusManager* rackStatus,
                                         const cQSnakeStatusManager* const surfacePortStatus[2],
                                         const cQSnakeStatusManager* const rackPortStatus[3])
    : cMixStrip(name, kNumberOfParameters, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                surfacePortStatus, rackPortStatus)
{
    const sMixerConfigurationSettings& mixer = Mixer();
    mRackChannel = mixer.GetNumberOfMixChannel(config);
    mRackChannel2 = mRackChannel;
    mStereo = GetType() == CST_STEREO_MATRIX;
    mSourceCount = UBYTE(mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
                         mixer.GetNumberOfMainMixChannels() +
                         2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes));
    if (mSourceCount > NUMBER_OF_MIX_NUMBERS)
        mSourceCount = NUMBER_OF_MIX_NUMBERS;
    SetSocketIDString();
    SetDSPChannelString();
    CreateAssignments();
}

cStripMatrixChannel::~cStripMatrixChannel()
{
    Unregister();
}

void cStripMatrixChannel::CreateAssignments()
{
    const UBYTE x = mRackChannel;
    cMixStrip::CreateAssignments();
    for (UBYTE s = 0; s < mSourceCount; ++s) {
        LinkFromRack("Mix Mixer", UWORD(0x6280 + 64 * s + x), UWORD(P_MIX_ON + s), true);
        LinkFromRack("Mix Mixer", UWORD(0x7280 + 64 * s + x), UWORD(P_MIX_PRE + s), true);
    }
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i) {
        LinkFromRack("Input to Matrix Proxy", UWORD(0x1000 + 64 * i + x), UWORD(P_INPUT_ON + i), true);
        LinkFromRack("Input to Matrix Proxy", UWORD(0x3000 + 64 * i + x), UWORD(P_INPUT_PRE + i), true);
    }
    for (UBYTE r = 0; r < NUMBER_OF_FX_RETURN_LEGS; ++r) {
        LinkFromRack("FX Return Mixer", UWORD(0x47A0 + 64 * r + x), UWORD(P_FX_RETURN_ON + r), true);
        LinkFromRack("FX Return Mixer", UWORD(0x4FA0 + 64 * r + x), UWORD(P_FX_RETURN_PRE + r), true);
    }
    const char* names =
        mStereo ? "Stereo Matrix Channel Name Colour Manager" : "Mono Matrix Channel Name Colour Manager";
    LinkFromRack(names, UWORD(0x1000 + GetNumber()), P_NAME, false);
    LinkFromRack(names, UWORD((mStereo ? 0x1020 : 0x1040) + GetNumber()), P_COLOUR, false);
    if (mStereo)
        LinkFromRack("Mix Mixer", UWORD(0xAF38 + x), P_OUTPUT_BALANCE, true);
}

void cStripMatrixChannel::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    struct sRange
    {
        UWORD mBase;
        UWORD mCount;
        bool* mFlags;
    };
    const sRange ranges[] = {
        {P_MIX_ON, NUMBER_OF_MIX_NUMBERS, mMixOn},          {P_MIX_PRE, NUMBER_OF_MIX_NUMBERS, mMixPre},
        {P_INPUT_ON, NUMBER_OF_INPUT_CHANNELS, mInputOn},   {P_INPUT_PRE, NUMBER_OF_INPUT_CHANNELS, mInputPre},
        {P_FX_RETURN_ON, NUMBER_OF_FX_RETURN_LEGS, mFXReturnOn},
        {P_FX_RETURN_PRE, NUMBER_OF_FX_RETURN_LEGS, mFXReturnPre},
    };
    for (const sRange& range : ranges) {
        if (method >= range.mBase && method < range.mBase + range.mCount) {
            if (message.GetLength() >= 1)
                range.mFlags[method - range.mBase] = message.GetDataBufferUBYTE(0) != 0;
            return;
        }
    }
    // The matrix has no sends of its own to matrices.
    if (method >= P_MATRIX_SEND_LEVEL && method < P_TALKBACK_ASSIGN)
        return;
    cMixStrip::EntrypointMessage(message);
}

bool cStripMatrixChannel::GetPanValue(UWORD& pan) const
{
    const eChannelStripType type = mCurrentMixChannelType;
    if (!mStereo || (type >= CST_MONO_GROUP && type <= CST_STEREO_AUX))
        return false;
    pan = mOutputBalance;
    return true;
}

void cStripMatrixChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    UpdateListenersPanRotary(source, value);
    UWORD pan = 0;
    if (!GetPanValue(pan))
        return;
    SetOutputBalance(value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, value, false));
    DisplayPanValueText(source, value);
}

void cStripMatrixChannel::ToggleOn(cChannelListener* source)
{
    switch (mCurrentMixChannelType) {
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING) && IsSelectedSelf()) {
            SetGlobalAssign(mNextGlobalAssign);
            mNextGlobalAssign = !mNextGlobalAssign;
        }
        return;
    default:
        ToggleMembershipOn();
        return;
    }
}

void cStripMatrixChannel::TogglePre()
{
    const eChannelStripType type = mCurrentMixChannelType;
    if ((type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX) && Permitted(STRIP_PERMISSION_CHANNEL_ROUTING) &&
        IsSelectedSelf()) {
        SetGlobalPre(mNextGlobalPre);
        mNextGlobalPre = !mNextGlobalPre;
    }
}

void cStripMatrixChannel::SetAll(bool on, bool pre)
{
    for (UBYTE s = 0; s < mSourceCount; ++s)
        ChangeFlag(pre ? mMixPre[s] : mMixOn[s], UWORD((pre ? P_MIX_PRE : P_MIX_ON) + s), on);
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        ChangeFlag(pre ? mInputPre[i] : mInputOn[i], UWORD((pre ? P_INPUT_PRE : P_INPUT_ON) + i), on);
    for (UBYTE r = 0; r < NUMBER_OF_FX_RETURN_LEGS; ++r)
        ChangeFlag(pre ? mFXReturnPre[r] : mFXReturnOn[r], UWORD((pre ? P_FX_RETURN_PRE : P_FX_RETURN_ON) + r), on);
}

void cStripMatrixChannel::SetGlobalAssign(bool on)
{
    SetAll(on, false);
}

void cStripMatrixChannel::SetGlobalPre(bool on)
{
    SetAll(on, true);
}

void cStripMatrixChannel::ShowKeys(cChannelListener* listener)
{
    const eChannelStripType type = mCurrentMixChannelType;
    if (type >= CST_DCA) {
        cMixStrip::ShowKeys(listener);
        return;
    }
    const eChannelStripShiftMode mode = IsSelectedSelf() ? SHIFT_MODE_SELECTED_MIX : SHIFT_MODE_NONE;
    ShowKeysWithoutSend(listener, CST_MAIN, false, mode, mode);
}
