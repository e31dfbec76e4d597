#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/internal/DeleteListItems.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include <QCoreApplication>


namespace {

constexpr int kNumberOfCustomRotaries = 4;
constexpr int kNumberOfLayers = cSurfaceQmlBank::kNumberOfLayers;
// A bank without a lit layer key searches from this layer, as the surface counts it.
constexpr UBYTE kNoLayer = 255;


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
    if (cUICustomRotaryManager* rotaries = cUIManagerHolder::Instance()->GetCustomRotaryManager())
        connect(rotaries, &cUICustomRotaryManager::CustomRotarySettingChanged, this,
                &cSurfaceQmlBackEnd::UpdateRotaryFunctionTextList);
    UpdateRotaryFunctionTextList();
    BuildBanks();
    LoadSelectedBank();
    // Stored when the window closes as well as when the back end goes: the program's last pass
    // ends without deleting its views.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &cSurfaceQmlBackEnd::SaveSelectedBank);
    BuildSoftKeys();
    NameAndLinkSurfaceDrivers();
    FollowTheSelection();
    ConnectSceneClient();
    if (cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient()) {
        SetShowLastRecalledScene(preferences->GetSceneDisplayLastRecalled());
        connect(preferences, &cPreferencesManagerClient::SceneDisplayLastRecalledChange, this,
                &cSurfaceQmlBackEnd::SetShowLastRecalledScene);
    }
}

cSurfaceQmlBackEnd::~cSurfaceQmlBackEnd()
{
    SaveSelectedBank();
    ChangeChannel(nullptr);
    ChangeMixChannel(nullptr);
    // With the lock held the syscall thread makes no new driver change while the drivers go.
    // Other objects' queued calls are theirs to run in their turn, not inside this teardown.
    cMessagesPollLocker lock;
    mSelectedBank = nullptr;
    DeleteListItems(*mBanks);
    DeleteListItems(*mSoftKeySwitches);
    DeleteListItems(*mSoftKeyLEDs);
    // QML lets go of the driver before it goes.
    std::unique_ptr<cQtSignalSlotSwitchDriver> rotaryFunction = std::move(mRotaryFunction);
    Q_EMIT rotaryFunctionDriverChanged();
    rotaryFunction.reset();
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
        mBanks->append(new cSurfaceQmlBank(bank, this));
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

void cSurfaceQmlBackEnd::FollowTheSelection()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSurfaceQmlBackEnd::ChangeChannel);
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cSurfaceQmlBackEnd::ChangeMixChannel);
    connect(holder, &cUIManagerHolder::SpillChannelChanged, this, &cSurfaceQmlBackEnd::ChangeSpillChannel);
    // A back end made after a restart shows what is already selected, not "-" until the next change.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
    ChangeMixChannel(holder->GetCurrentMixChannel());
}

void cSurfaceQmlBackEnd::LoadSelectedBank()
{
    const int index = EditorSettings::ReadInt(kSelectedBankIndexKey, -1);
    mSelectedBankVisible = EditorSettings::ReadBool(kSelectedBankVisibleKey, false);
    mStoredBankIndex = index;
    mStoredBankVisible = mSelectedBankVisible;
    setSelectedBank(index >= 0 && index < mBanks->size() ? mBanks->at(index) : nullptr);
}

void cSurfaceQmlBackEnd::SaveSelectedBank()
{
    const int index = mSelectedBank != nullptr ? mBanks->indexOf(mSelectedBank) : -1;
    if (index == mStoredBankIndex && mSelectedBankVisible == mStoredBankVisible)
        return;
    if (!EditorSettings::Write({{kSelectedBankIndexKey, index}, {kSelectedBankVisibleKey, mSelectedBankVisible}}))
        return;
    mStoredBankIndex = index;
    mStoredBankVisible = mSelectedBankVisible;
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
    const cUICustomRotaryManager* rotaries = cUIManagerHolder::Instance()->GetCustomRotaryManager();
    if (rotaries == nullptr || customRotary < 0)
        return CUSTOM_ROTARY_MODE_UNUSED;
    return int(rotaries->GetCustomRotarySetting(eCustomRotaryId(customRotary)).mMode);
}

QString cSurfaceQmlBackEnd::CustomRotaryFunctionText(int customRotary) const
{
    const int mode = RotaryCustomFunctionMode(customRotary);
    const QString name = mCustomRotaryModeNames.value(mode);
    if (mode != CUSTOM_ROTARY_MODE_SEND_LEVEL)
        return name;
    // A send names its bus: "Send Level  StAux 3" for the third stereo aux.
    const sChannelStripKey bus = cUIManagerHolder::Instance()
                                     ->GetCustomRotaryManager()
                                     ->GetCustomRotarySetting(eCustomRotaryId(customRotary))
                                     .mSendStrip;
    return QStringLiteral("%1  %2 %3")
        .arg(name, cProjectUIUtility::GetChannelTypeShortName(bus.mChannelStripType, true))
        .arg(int(bus.mChannelStripTypeNumber) + 1);
}

void cSurfaceQmlBackEnd::UpdateRotaryFunctionTextList()
{
    QStringList texts{QStringLiteral("Gain"), QStringLiteral("Pan")};
    for (int rotary = 0; rotary < kNumberOfCustomRotaries; ++rotary)
        texts.append(CustomRotaryFunctionText(rotary));
    texts.append(QStringLiteral("Sends"));
    if (texts == mRotaryFunctionTexts)
        return;
    mRotaryFunctionTexts = texts;
    Q_EMIT rotaryFunctionTextListChanged();
}

void cSurfaceQmlBackEnd::ChangeChannel(cChannel* channel)
{
    if (channel == mSelectedChannel)
        return;
    mSelectedChannel = channel;
    Q_EMIT selectedChannelChanged();
}

void cSurfaceQmlBackEnd::ChangeMixChannel(cChannel* channel)
{
    if (channel == mSelectedMixChannel)
        return;
    mSelectedMixChannel = channel;
    Q_EMIT selectedMixChannelChanged();
}

void cSurfaceQmlBackEnd::ChangeSpillChannel(cChannel* channel)
{
    mSpillIsDCA = channel != nullptr && channel->GetChannelType() == cChannel::CT_DCA;
    SpillActiveChanged(mSpillActive->GetValue());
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
    if (mSelectedBank == nullptr)
        return;
    mTabForward = forward;
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUIBankSwitcherManager* client = holder->GetBankSwitcherManager();
    const cChannelManager* channels = holder->GetChannelManager();
    cUIChannelSelectListener* listener = holder->GetChannelSelectListener();
    if (client == nullptr || channels == nullptr || listener == nullptr)
        return;

    const QQmlObjectListModel<cSurfaceQmlStrip>& strips = *mSelectedBank->channelStripList();
    const int count = strips.size();
    int start = -1;
    for (int i = 0; i < count && start < 0; ++i) {
        if (strips.at(i)->selSwitchDriver()->GetValue())
            start = i;
    }
    const int current = mSelectedBank->GetCurrentLayerIndex();
    const int firstLayer = current < 0 ? kNoLayer : current;
    const int step = forward ? 1 : -1;
    for (int pass = 0; pass < kNumberOfLayers; ++pass) {
        const int layer = ((firstLayer + step * pass) % kNumberOfLayers + kNumberOfLayers) % kNumberOfLayers;
        int strip = forward ? 0 : count - 1;
        if (pass == 0 && start >= 0)
            strip = start + step;
        for (; strip >= 0 && strip < count; strip += step) {
            const sChannelStripKey key =
                client->GetVisibleChannelStripKey(mSelectedBank->GetBank(), UBYTE(layer), UBYTE(strip));
            const cChannel* channel = channels->GetChannel(key);
            if (channel == nullptr || channel->GetChannelStripKey().mChannelStripType == CST_NONE
                || !channel->IsLeftHand())
                continue;
            mSelectedBank->layerSwitchDrivers()->at(layer)->setValue(true);
            listener->SelectChannel(key);
            return;
        }
    }
}

void cSurfaceQmlBackEnd::ConnectSceneClient()
{
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    if (client == nullptr)
        return;
    SetCurrentSceneNumber(client->GetCurrentSceneNumber(), true);
    SetGoSceneNumber(client->GetGoSceneNumber(), true);
    SetLastRecalledSceneNumber(client->GetLastSceneRecalled());
    connect(client, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
            &cSurfaceQmlBackEnd::SceneIndexesChanged, Qt::QueuedConnection);
    connect(client, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
            &cSurfaceQmlBackEnd::SceneHeaderChanged, Qt::QueuedConnection);
    connect(client, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged), this,
            [this](UWORD scene) { SetLastRecalledSceneNumber(scene); });
}

void cSurfaceQmlBackEnd::UpdateSceneName(UWORD scene, QString& name, void (cSurfaceQmlBackEnd::*changed)())
{
    const cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    const QString updated = client != nullptr ? client->GetSceneName(scene) : QString();
    if (updated == name)
        return;
    name = updated;
    Q_EMIT(this->*changed)();
}

void cSurfaceQmlBackEnd::SetCurrentSceneNumber(UWORD scene, bool forceUpdate)
{
    if (!forceUpdate && scene == mCurrentSceneNumber)
        return;
    mCurrentSceneNumber = scene;
    UpdateSceneName(scene, mCurrentSceneName, &cSurfaceQmlBackEnd::currentSceneNameChanged);
}

void cSurfaceQmlBackEnd::SetGoSceneNumber(UWORD scene, bool forceUpdate)
{
    if (!forceUpdate && scene == mGoSceneNumber)
        return;
    mGoSceneNumber = scene;
    UpdateSceneName(scene, mGoSceneName, &cSurfaceQmlBackEnd::goSceneNameChanged);
}

void cSurfaceQmlBackEnd::SetLastRecalledSceneNumber(UWORD scene, bool forceUpdate)
{
    if (!forceUpdate && scene == mLastRecalledSceneNumber)
        return;
    mLastRecalledSceneNumber = scene;
    UpdateSceneName(scene, mLastRecalledSceneName, &cSurfaceQmlBackEnd::lastRecalledSceneNameChanged);
}

void cSurfaceQmlBackEnd::SceneIndexesChanged(UWORD, UWORD current, UWORD, UWORD go)
{
    SetCurrentSceneNumber(current, false);
    SetGoSceneNumber(go, false);
}

void cSurfaceQmlBackEnd::SceneHeaderChanged(UWORD scene)
{
    if (scene == mGoSceneNumber)
        SetGoSceneNumber(scene, true);
    if (scene == mCurrentSceneNumber)
        SetCurrentSceneNumber(scene, true);
    if (scene == mLastRecalledSceneNumber)
        SetLastRecalledSceneNumber(scene, true);
}

#include "moc_SurfaceQmlBackEnd.cpp"
