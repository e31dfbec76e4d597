#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

cSafesModelManager::cSafesModelManager(sSafesModelSources sources, QObject* parent)
    : QObject(parent), mSafesModels(new QQmlObjectListModel<cSafesModel>(this)),
      mUISceneSafeManager(new cUISceneSafeManager(this)), mSources(std::move(sources))
{
    setObjectName(QStringLiteral("cSafesModelManager"));
    CreateModels();
}

QQmlObjectListModel<cSafesModel>* cSafesModelManager::SafesModels()
{
    BuildOnFirstAsk();
    return mSafesModels;
}

cUISceneSafeManager* cSafesModelManager::UISceneSafeManager()
{
    BuildOnFirstAsk();
    return mUISceneSafeManager;
}

void cSafesModelManager::BuildOnFirstAsk()
{
    if (mBuilt)
        return;
    mBuilt = true;
    ReconfigureFromSources();
}

void cSafesModelManager::CreateModels()
{
    const auto add = [this](cSafesModel* model) { mSafesModels->append(model); };
    add(new cInputSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cMixSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cFXUnitSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cFXSendSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cFXReturnSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cDCASafesModel(mUISceneSafeManager, mSafesModels));
    add(new cMuteGroupSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cSoftKeySafesModel(mUISceneSafeManager, mSafesModels));
    add(new cMIDISafesModel(mUISceneSafeManager, mSafesModels));
    add(new cIPControllerSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cDynamicsSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cSocketSafesModel(mUISceneSafeManager, mSafesModels));
    add(new cOtherSafesModel(mUISceneSafeManager, mSafesModels));
}

void cSafesModelManager::Reconfigure(const sMixerConfigurationSettings& settings,
                                     const cChannelProxyManager& channelProxies,
                                     const cSurfaceHardwareDiscoveryBase& hardware,
                                     const cSocketProxyManager& socketProxies)
{
    mBuilt = true;
    mUISceneSafeManager->MixerConfigChanged(settings);
    for (int i = 0; i < mSafesModels->size(); ++i)
        mSafesModels->at(i)->Rebuild(channelProxies, hardware);
    // Only after every grid is rebuilt: a rebuild unlinks each reused cell from its twins.
    mUISceneSafeManager->SetStaticTwins();
    mUISceneSafeManager->SetDynamicTwins(channelProxies, socketProxies);
    mUISceneSafeManager->UpdateMainPans(channelProxies, settings);
    mUISceneSafeManager->HideExtraGPIOs();
}

void cSafesModelManager::MixerConfigChanged(bool ShowRestore)
{
    if (!ShowRestore && mBuilt)
        ReconfigureFromSources();
}

void cSafesModelManager::InputConfigChanged()
{
    if (mBuilt)
        ReconfigureFromSources();
}

void cSafesModelManager::ReconfigureFromSources()
{
    if (!mSources.mMixerConfiguration || !mSources.mChannelProxies || !mSources.mHardwareDiscovery
        || !mSources.mSocketProxies) {
        DebugErrTrace(TRACE_HERE, "Safes models have no configuration to build from");
        return;
    }
    Reconfigure(mSources.mMixerConfiguration(), mSources.mChannelProxies(), mSources.mHardwareDiscovery(),
                mSources.mSocketProxies());
}

#include "moc_SafesModelManager.cpp"
#include "moc_SafesModel.cpp"
