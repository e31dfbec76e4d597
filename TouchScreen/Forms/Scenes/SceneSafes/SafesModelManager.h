#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QObject>

#include <functional>

class cChannelProxyManager;
class cSocketProxyManager;
class cSurfaceHardwareDiscoveryBase;
struct sMixerConfigurationSettings;

// Where the safes models read the system's configuration, afresh at every rebuild: the rack's
// mixer configuration as last received, the UI manager holder's channel proxies (the stand-in
// over no channel model until it has made them), the surface's hardware discovery and the
// holder's socket proxies (the stand-in over no sockets likewise).
struct sSafesModelSources
{
    std::function<const sMixerConfigurationSettings&()> mMixerConfiguration;
    std::function<const cChannelProxyManager&()> mChannelProxies;
    std::function<const cSurfaceHardwareDiscoveryBase&()> mHardwareDiscovery;
    std::function<const cSocketProxyManager&()> mSocketProxies;
};

// The thirteen safes grids every safes editor shares, and the index of their cells. The list
// and its models are made once, so views stay bound to them; the headers and cells inside them
// are built when a safes editor first asks for the grids, and rebuilt at every configuration
// change from then on. Until then nobody sees them, and a change costs nothing.
class cSafesModelManager : public QObject
{
    Q_OBJECT

public:
    // The touch screen's: reads the UI manager holder's current sources and follows its mixer
    // and input configuration changes.
    explicit cSafesModelManager(QObject* parent = nullptr);
    // Over sources of its own, following only the changes it is told of.
    explicit cSafesModelManager(sSafesModelSources sources, QObject* parent = nullptr);

    // Gives every touch-screen UI manager holder made from now on its safes models.
    static void InstallInUIManagerHolder();

    // Each builds the grids first if nobody has asked yet.
    QQmlObjectListModel<cSafesModel>* SafesModels();
    cUISceneSafeManager* UISceneSafeManager();
    bool IsBuilt() const { return mBuilt; }

    void Reconfigure(const sMixerConfigurationSettings& settings, const cChannelProxyManager& channelProxies,
                     const cSurfaceHardwareDiscoveryBase& hardware, const cSocketProxyManager& socketProxies);

public Q_SLOTS:
    // A show recall's restore brings its own safes with it; any other change rebuilds.
    void MixerConfigChanged(bool ShowRestore);
    void InputConfigChanged();

private:
    void CreateModels();
    void ReconfigureFromSources();
    void BuildOnFirstAsk();

    QQmlObjectListModel<cSafesModel>* const mSafesModels;
    cUISceneSafeManager* const mUISceneSafeManager;
    const sSafesModelSources mSources;
    bool mBuilt = false;
};
