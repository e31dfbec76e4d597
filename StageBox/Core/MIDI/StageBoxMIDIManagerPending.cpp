#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/MIDI/StageBoxMIDIControls.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/StageBoxMIDIStrips.h"

// Applying what MIDI asked for since the last tick, in one fixed order. Each item's flag is
// cleared before it is applied; without controls the items are only cleared.

namespace {

// Clears the flag and answers whether the item was pending.
bool Take(bool& pending)
{
    const bool was = pending;
    pending = false;
    return was;
}

} // namespace

void cStageBoxMIDIManager::ApplyPending()
{
    mAnythingPending = false;
    for (UBYTE input = 0; input < mInputs.size(); ++input)
        ApplyInput(input, mInputs[input]);
    for (UBYTE mix = 0; mix < mMixes.size(); ++mix)
        ApplyMix(mix, mMixes[mix]);
    for (UBYTE dca = 0; dca < mDCAs.size(); ++dca)
        ApplyDCA(dca, mDCAs[dca]);
    for (UBYTE fx = 0; fx < mFXReturns.size(); ++fx) {
        ApplyFXReturn(fx, mFXReturns[fx]);
        ApplyFXSend(fx, mFXSends[fx]);
    }
}

void cStageBoxMIDIManager::ApplyInput(UBYTE input, sPendingStrip& pending)
{
    cStageBoxMIDIControls* controls = mControls;
    if (Take(pending.mMute.mPending) && controls != nullptr)
        controls->SetInputMute(input, pending.mMute.mValue != 0);
    if (Take(pending.mLevel.mPending) && controls != nullptr)
        controls->SetInputLevel(input, StageBoxMIDIStrips::LevelFromMIDI(pending.mLevel.mValue));
    for (UBYTE dca = 0; dca < pending.mDCAAssign.size(); ++dca) {
        if (Take(pending.mDCAAssign[dca].mPending) && controls != nullptr)
            controls->SetInputDCAAssign(input, dca, pending.mDCAAssign[dca].mValue != 0);
    }
    if (Take(pending.mMainOn.mPending) && controls != nullptr)
        controls->SetInputMainOn(input, pending.mMainOn.mValue != 0);
    for (UBYTE mix = 0; mix < pending.mSendLevel.size(); ++mix) {
        if (Take(pending.mSendLevel[mix].mPending) && controls != nullptr)
            controls->SetInputSendLevel(input, mix, StageBoxMIDIStrips::LevelFromMIDI(pending.mSendLevel[mix].mValue));
    }
}

void cStageBoxMIDIManager::ApplyMix(UBYTE mix, sPendingStrip& pending)
{
    cStageBoxMIDIControls* controls = mControls;
    if (Take(pending.mMute.mPending) && controls != nullptr)
        controls->SetMixMute(mix, pending.mMute.mValue != 0);
    if (Take(pending.mLevel.mPending) && controls != nullptr)
        controls->SetMixLevel(mix, StageBoxMIDIStrips::LevelFromMIDI(pending.mLevel.mValue));
    for (UBYTE dca = 0; dca < pending.mDCAAssign.size(); ++dca) {
        if (Take(pending.mDCAAssign[dca].mPending) && controls != nullptr)
            controls->SetMixDCAAssign(mix, dca, pending.mDCAAssign[dca].mValue != 0);
    }
    if (Take(pending.mMainOn.mPending) && controls != nullptr)
        controls->SetMixMainOn(mix, pending.mMainOn.mValue != 0);
    for (UBYTE destination = 0; destination < pending.mSendLevel.size(); ++destination) {
        if (!Take(pending.mSendLevel[destination].mPending) || controls == nullptr)
            continue;
        const UWORD level = StageBoxMIDIStrips::LevelFromMIDI(pending.mSendLevel[destination].mValue);
        const eChannelStripType type = Configuration().GetChannelStripTypeFromMixNumber(destination);
        if (type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX)
            controls->SetMixMatrixLevel(mix, destination, level);
        else
            controls->SetMixAuxLevel(mix, destination, level);
    }
}

void cStageBoxMIDIManager::ApplyDCA(UBYTE dca, sPendingStrip& pending)
{
    if (Take(pending.mMute.mPending) && mControls != nullptr)
        mControls->SetDCAMute(dca, pending.mMute.mValue != 0);
    if (dca < StageBoxMIDIStrips::kNumberOfDCALevels && Take(pending.mLevel.mPending) && mControls != nullptr)
        mControls->SetDCALevel(dca, StageBoxMIDIStrips::LevelFromMIDI(pending.mLevel.mValue));
    pending.mLevel.mPending = false;
}

void cStageBoxMIDIManager::ApplyFXReturn(UBYTE fxReturn, sPendingStrip& pending)
{
    cStageBoxMIDIControls* controls = mControls;
    if (Take(pending.mMute.mPending) && controls != nullptr)
        controls->SetFXReturnMute(fxReturn, pending.mMute.mValue != 0);
    if (Take(pending.mLevel.mPending) && controls != nullptr)
        controls->SetFXReturnLevel(fxReturn, StageBoxMIDIStrips::LevelFromMIDI(pending.mLevel.mValue));
    for (UBYTE dca = 0; dca < pending.mDCAAssign.size(); ++dca) {
        if (Take(pending.mDCAAssign[dca].mPending) && controls != nullptr)
            controls->SetFXReturnDCAAssign(fxReturn, dca, pending.mDCAAssign[dca].mValue != 0);
    }
    if (Take(pending.mMainOn.mPending) && controls != nullptr)
        controls->SetFXReturnMainOn(fxReturn, pending.mMainOn.mValue != 0);
    for (UBYTE mix = 0; mix < pending.mSendLevel.size(); ++mix) {
        if (Take(pending.mSendLevel[mix].mPending) && controls != nullptr)
            controls->SetFXReturnSendLevel(fxReturn, mix,
                                           StageBoxMIDIStrips::LevelFromMIDI(pending.mSendLevel[mix].mValue));
    }
}

void cStageBoxMIDIManager::ApplyFXSend(UBYTE fxSend, sPendingStrip& pending)
{
    cStageBoxMIDIControls* controls = mControls;
    if (Take(pending.mMute.mPending) && controls != nullptr)
        controls->SetFXSendMute(fxSend, pending.mMute.mValue != 0);
    if (Take(pending.mLevel.mPending) && controls != nullptr)
        controls->SetFXSendLevel(fxSend, StageBoxMIDIStrips::LevelFromMIDI(pending.mLevel.mValue));
    for (UBYTE dca = 0; dca < pending.mDCAAssign.size(); ++dca) {
        if (Take(pending.mDCAAssign[dca].mPending) && controls != nullptr)
            controls->SetFXSendDCAAssign(fxSend, dca, pending.mDCAAssign[dca].mValue != 0);
    }
}
