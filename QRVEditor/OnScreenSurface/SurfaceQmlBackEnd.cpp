#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/internal/DeleteListItems.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"

namespace {

constexpr int kNumberOfCustomRotaries = 4;


} // namespace

cSurfaceQmlBackEnd::cSurfaceQmlBackEnd(eUnitType surfaceType, QObject* parent)
    : QObject(parent)
    , mBanks(new QQmlObjectListModel<cSurfaceQmlBank>(this))
    , mSoftKeySwitches(new QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>(this))
    , mSoftKeyLEDs(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
    , mRotaryFunction(std::make_unique<cQtSignalSlotSwitchDriver>(nullptr, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider,
                                                                  true))
    , mCustomRotaryModeNames({"Unused", "Direct Out", "Send Level", "HPF Frequency", "Compressor Threshold",
                              "Channel Level", "AMM Priority"})
    , mSpillActive(std::make_unique<cQtSignalSlotSwitchDriver>(nullptr, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider,
                                                               true))
{
    mHardware.SetUnitType(surfaceType);
    UpdateRotaryFunctionTextList();
    BuildBanks();
    LoadSelectedBank();
    BuildSoftKeys();
    NameAndLinkSurfaceDrivers();
}

cSurfaceQmlBackEnd::~cSurfaceQmlBackEnd()
{
    SaveSelectedBank();
    cMessagesPollLocker lock;
    mSelectedBank = nullptr;
    DeleteListItems(*mBanks);
    DeleteListItems(*mSoftKeySwitches);
    DeleteListItems(*mSoftKeyLEDs);
    mRotaryFunction.reset();
    mSpillActive.reset();
}

eUnitType cSurfaceQmlBackEnd::CurrentSurfaceType()
{
    const cSurfaceDiscoveryObject* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return object != nullptr ? object->GetUnitType() : UNIT_TYPE_NONE;
}

void cSurfaceQmlBackEnd::BuildBanks()
{
    for (eBank bank : mHardware.GetBankList())
        mBanks->append(new cSurfaceQmlBank(bank, mHardware.GetNumberOfStripsForBank(bank),
                                           mHardware.GetStripOffsetForBank(bank), this));
}

void cSurfaceQmlBackEnd::BuildSoftKeys()
{
    const cQmlAssignmentsUtility& utility = *cQmlAssignmentsUtility::GetInstance();
    const int softKeys = mHardware.GetNumberOfSoftKeys();
    for (int key = 1; key <= softKeys; ++key) {
        auto* press = new cQtSignalSlotSwitchNonPollingDriver;
        press->setNetObjectName(utility.qmlControlSurfaceSoftKeySwitchName(key));
        mSoftKeySwitches->append(press);
        utility.createControlSurfaceSoftKeySwitchLink(key);
        auto* lamp = new cQtSignalSlotSwitchDriver(utility.qmlControlSurfaceSoftKeyLedName(key).toLocal8Bit().constData(),
                                                   cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
        mSoftKeyLEDs->append(lamp);
        utility.createControlSurfaceSoftKeyLedLink(key);
    }
}

void cSurfaceQmlBackEnd::NameAndLinkSurfaceDrivers()
{
    const cQmlAssignmentsUtility& utility = *cQmlAssignmentsUtility::GetInstance();
    mRotaryFunction->setNetObjectName(utility.qmlControlSurfaceRotaryFunctionIndexSwitchName(), true);
    utility.createControlSurfaceRotaryFunctionIndexSwitchLink();
    mSpillActive->setNetObjectName(utility.qmlControlSurfaceSpillActiveSwitchName(), true);
    connect(mSpillActive.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlBackEnd::SpillActiveChanged);
    utility.createControlSurfaceSpillActiveSwitchLink();
}

void cSurfaceQmlBackEnd::LoadSelectedBank()
{
    const int index = EditorSettings::ReadInt(kSelectedBankIndexKey, -1);
    mSelectedBankVisible = EditorSettings::ReadBool(kSelectedBankVisibleKey, false);
    setSelectedBank(index >= 0 && index < mBanks->size() ? mBanks->at(index) : nullptr);
}

void cSurfaceQmlBackEnd::SaveSelectedBank() const
{
    const int index = mSelectedBank != nullptr ? mBanks->indexOf(mSelectedBank) : -1;
    EditorSettings::Write({{kSelectedBankIndexKey, index}, {kSelectedBankVisibleKey, mSelectedBankVisible}});
}

void cSurfaceQmlBackEnd::setSelectedBank(cSurfaceQmlBank* bank)
{
    if (bank == mSelectedBank)
        return;
    mSelectedBank = bank;
    Q_EMIT selectedBankChanged();
}

void cSurfaceQmlBackEnd::setSelectedBankVisible(bool visible)
{
    if (visible == mSelectedBankVisible)
        return;
    mSelectedBankVisible = visible;
    Q_EMIT selectedBankVisibleChanged();
}

int cSurfaceQmlBackEnd::RotaryCustomFunctionMode(int customRotary) const
{
    Q_UNUSED(customRotary);
    return 0;
}

void cSurfaceQmlBackEnd::UpdateRotaryFunctionTextList()
{
    QStringList texts{QStringLiteral("Gain"), QStringLiteral("Pan")};
    for (int rotary = 0; rotary < kNumberOfCustomRotaries; ++rotary)
        texts.append(mCustomRotaryModeNames.value(RotaryCustomFunctionMode(rotary)));
    texts.append(QStringLiteral("Sends"));
    if (texts == mRotaryFunctionTexts)
        return;
    mRotaryFunctionTexts = texts;
    Q_EMIT rotaryFunctionTextListChanged();
}

void cSurfaceQmlBackEnd::SpillActiveChanged(bool active)
{
    const bool spilling = mSpillIsDCA && active;
    if (spilling == mCurrentlySpilling)
        return;
    mCurrentlySpilling = spilling;
    Q_EMIT currentlySpillingChanged();
}

void cSurfaceQmlBackEnd::SetShowLastRecalledScene(bool show)
{
    if (show == mShowLastRecalledScene)
        return;
    mShowLastRecalledScene = show;
    Q_EMIT showLastRecalledSceneChanged();
}

void cSurfaceQmlBackEnd::tabPressed()
{
    MoveSelection(true);
}

void cSurfaceQmlBackEnd::backTabPressed()
{
    MoveSelection(false);
}

void cSurfaceQmlBackEnd::MoveSelection(bool forward)
{
    if (mSelectedBank == nullptr && mBanks->size() > 0)
        setSelectedBank(mBanks->at(0));
    mTabForward = forward;
}
