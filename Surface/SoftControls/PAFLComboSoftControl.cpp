#include "Surface/SoftControls/PAFLComboSoftControl.h"

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

using namespace SurfaceSoftControlObjects;

namespace {

constexpr const char* kSceneManager = "Surface Scene Manager";

} // namespace

cPAFLComboSoftControl::cPAFLComboSoftControl(const char* name, const cPAFLComboSoftSetting& setting, UWORD keyIndex,
                                             bool isLED, cSoftLEDCallback* callback,
                                             cSoftControlAssignmentHelpers* helpers, UBYTE role)
    : cSurfaceChannelSoftControl(name, 6, setting, keyIndex, isLED, callback, helpers)
    , mCombination(setting.GetCombination())
    , mScene(setting.GetScene())
    , mPAFLNumber(setting.GetPAFLNumber())
    , mRole(role)
{
    if (setting.GetFollowSurface())
        DebugErrTrace(TRACE_HERE, "mFollowSurface NYI!");
    cPAFLComboSoftControl::CreateAssignments(0);
}

cPAFLComboSoftControl::~cPAFLComboSoftControl()
{
    Unregister();
}

bool cPAFLComboSoftControl::DoesSel() const
{
    return mCombination == PAFL_COMBO_SEL_MIX_PAFL || mCombination == PAFL_COMBO_SEL_PAFL;
}

bool cPAFLComboSoftControl::DoesMix() const
{
    return mCombination == PAFL_COMBO_SEL_MIX_PAFL || mCombination == PAFL_COMBO_MIX_PAFL;
}

bool cPAFLComboSoftControl::DoesSceneRecall() const
{
    return mScene < cSceneRecallSoftSetting::kNumberOfScenes;
}

void cPAFLComboSoftControl::CreateAssignments(UBYTE remove)
{
    if (mHelpers != nullptr) {
        char object[cSoftControlAssignmentHelpers::kPathSize];
        mHelpers->GetPAFLNetObjectName(object, mKey);
        const UWORD parameter = mHelpers->GetPAFLParameter(mKey, mPAFLNumber);
        if (object[0] != '\0' && parameter != 0) {
            CreateAssignmentsUtility(object, parameter, GetName(), P_PAFL, true, remove, 1);
            if (DoesSel())
                CreateAssignmentsUtility(kBankSwitcherManager, kSelectedChannel, GetName(), P_SELECTION, true, remove,
                                         1);
            if (DoesMix()) {
                CreateAssignmentsUtility(kBankSwitcherManager, kCurrentMix, GetName(), P_MIX, true, remove, 1);
                if (IsDCA()) {
                    CreateAssignmentsUtility(kBankSwitcherManager, kSpillModeActive, GetName(), P_SPILL_ACTIVE, false,
                                             remove, 1);
                    CreateAssignmentsUtility(kBankSwitcherManager, kSpilledDCA, GetName(), P_SPILLED_DCA, false,
                                             remove, 1);
                }
            }
        }
    }
    if (DoesSceneRecall())
        CreateAssignmentsUtility(kSceneManager, UWORD(PARAMETER_BASE + mRole), GetName(), P_SCENE, true, remove, 1);
}

void cPAFLComboSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    UBYTE value = 0;
    UWORD scene = 0;
    sChannelStripKey key;
    switch (message.mMethod) {
    case P_PAFL:
        if (!ReadByte(message, value))
            return;
        mPAFLState = UBYTEToBool(value);
        break;
    case P_SELECTION:
        if (!ReadKey(message, key))
            return;
        mCurrentSelection = key;
        break;
    case P_MIX:
        if (!ReadKey(message, key))
            return;
        mCurrentMix = key;
        break;
    case P_SCENE:
        if (!ReadWord(message, scene))
            return;
        mCurrentScene = scene;
        break;
    case P_SPILL_ACTIVE:
        if (!ReadByte(message, value) || !SetSpillActive(UBYTEToBool(value)))
            return;
        break;
    case P_SPILLED_DCA:
        if (!ReadKey(message, key) || !SetSpillChannel(key))
            return;
        break;
    default:
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UpdateToggleState();
}

// A spill switched on while this DCA is the current mix selects it again; false when unchanged.
bool cPAFLComboSoftControl::SetSpillActive(bool active)
{
    if (active == mSpillActive)
        return false;
    mSpillActive = active;
    if (InSpillMode(mSpillActive) && mCurrentMix == mKey && mHelpers != nullptr)
        SendMixSelectMessage(mKey);
    return true;
}

// False when unchanged.
bool cPAFLComboSoftControl::SetSpillChannel(const sChannelStripKey& dca)
{
    if (dca == mSpilledDCA)
        return false;
    mSpilledDCA = dca;
    return true;
}

void cPAFLComboSoftControl::SendPAFLSelectMessage(bool on)
{
    SendByte(P_PAFL, BoolToUBYTE(on));
}

void cPAFLComboSoftControl::SendChannelSelectMessage(const sChannelStripKey& key)
{
    SendKey(P_SELECTION, key, mHelpers->GetChannelNumber2(key));
}

void cPAFLComboSoftControl::SendMixSelectMessage(const sChannelStripKey& key)
{
    SendKey(P_MIX, key, mHelpers->GetMixChannelNumber(key));
}

void cPAFLComboSoftControl::SendSceneRecallMessage(UWORD scene)
{
    SendWord(P_SCENE, scene);
}

void cPAFLComboSoftControl::UpdateToggleState()
{
    bool toggle = mPAFLState;
    if (DoesSel())
        toggle = toggle && mCurrentSelection == mKey;
    if (DoesMix()) {
        const bool mixed = InSpillMode(mSpillActive)
                               ? mSpilledDCA == mKey
                               : (mHelpers != nullptr ? mHelpers->MixSelectActiveForChannel(mCurrentMix, mKey)
                                                      : mCurrentMix == mKey);
        toggle = toggle && mixed;
    }
    if (DoesSceneRecall())
        toggle = toggle && mCurrentScene == mScene;
    mToggle = toggle;
    SetLEDState(mToggle);
}

void cPAFLComboSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mHelpers == nullptr)
        return;
    mToggle = !mToggle;
    const sChannelStripKey channelTarget = mToggle ? mKey : sChannelStripKey();
    const sChannelStripKey mixTarget = mToggle ? mKey : mHelpers->GetDefaultMixChannel();
    if (mPAFLState != mToggle) {
        SendPAFLSelectMessage(mToggle);
        mPAFLState = mToggle;
    }
    if (DoesSel() && channelTarget != mCurrentSelection) {
        SendChannelSelectMessage(channelTarget);
        mCurrentSelection = channelTarget;
    }
    if (DoesMix()) {
        if (InSpillMode(mSpillActive)) {
            if (mToggle != (mSpilledDCA == mKey))
                SendMixSelectMessage(mKey);
        } else if (mixTarget != mCurrentMix) {
            SendMixSelectMessage(mixTarget);
            mCurrentMix = mixTarget;
        }
    }
    if (DoesSceneRecall() && mToggle) {
        SendSceneRecallMessage(mScene);
        mCurrentScene = mScene;
    }
    SetLEDState(mToggle);
}
