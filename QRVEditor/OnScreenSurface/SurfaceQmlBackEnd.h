#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchNonPollingDriver.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// The one object behind the editor window's on-screen surface: its fader banks with their
// strips, the soft keys, the surface's rotary function selector and spill state, the texts the
// panels show, and the bank last opened in the large view (kept in the editor's settings).
// Main thread; built inside the messages-poll lock the application holds, so every link it asks
// for is queued until the application processes them.
class cSurfaceQmlBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cSurfaceQmlBank* selectedBank READ selectedBank WRITE setSelectedBank NOTIFY selectedBankChanged)
    Q_PROPERTY(bool selectedBankVisible READ selectedBankVisible WRITE setSelectedBankVisible NOTIFY
                   selectedBankVisibleChanged)
    Q_PROPERTY(QQmlObjectListModel<cSurfaceQmlBank>* bankList READ bankList CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* softkeySwitchDriverList READ
                   softkeySwitchDriverList CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* softkeyLedDriverList READ softkeyLedDriverList CONSTANT)
    Q_PROPERTY(cChannel* selectedChannel READ selectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(cChannel* selectedMixChannel READ selectedMixChannel NOTIFY selectedMixChannelChanged)
    Q_PROPERTY(QString currentSceneName READ currentSceneName NOTIFY currentSceneNameChanged)
    Q_PROPERTY(QString goSceneName READ goSceneName NOTIFY goSceneNameChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* rotaryFunctionDriver READ rotaryFunctionDriver NOTIFY
                   rotaryFunctionDriverChanged)
    Q_PROPERTY(QStringList rotaryFunctionTextList READ rotaryFunctionTextList NOTIFY rotaryFunctionTextListChanged)
    Q_PROPERTY(bool currentlySpilling READ currentlySpilling NOTIFY currentlySpillingChanged)
    Q_PROPERTY(bool showLastRecalledScene READ showLastRecalledScene NOTIFY showLastRecalledSceneChanged)
    Q_PROPERTY(QString lastRecalledSceneName READ lastRecalledSceneName NOTIFY lastRecalledSceneNameChanged)

public:
    // The surface's type chooses its banks and soft keys.
    explicit cSurfaceQmlBackEnd(eUnitType surfaceType, QObject* parent = nullptr);
    // Saves the bank selection, then deletes banks and drivers under the messages-poll lock.
    ~cSurfaceQmlBackEnd() override;

    // The type of the surface the touch screen found, none before it found one.
    static eUnitType CurrentSurfaceType();

    cSurfaceQmlBank* selectedBank() const { return mSelectedBank; }
    void setSelectedBank(cSurfaceQmlBank* bank);
    bool selectedBankVisible() const { return mSelectedBankVisible; }
    void setSelectedBankVisible(bool visible);
    QQmlObjectListModel<cSurfaceQmlBank>* bankList() const { return mBanks; }
    QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* softkeySwitchDriverList() const
    {
        return mSoftKeySwitches;
    }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* softkeyLedDriverList() const { return mSoftKeyLEDs; }
    // The channel and the mix selected on the surface, none until the surface selects them.
    cChannel* selectedChannel() const { return mSelectedChannel; }
    cChannel* selectedMixChannel() const { return mSelectedMixChannel; }
    QString currentSceneName() const { return mCurrentSceneName; }
    QString goSceneName() const { return mGoSceneName; }
    cQtSignalSlotSwitchDriver* rotaryFunctionDriver() const { return mRotaryFunction.get(); }
    QStringList rotaryFunctionTextList() const { return mRotaryFunctionTexts; }
    bool currentlySpilling() const { return mCurrentlySpilling; }
    bool showLastRecalledScene() const { return mShowLastRecalledScene; }
    QString lastRecalledSceneName() const { return mLastRecalledSceneName; }

    // The mode of a custom rotary, 0 to 3: "Unused" without a custom rotary manager.
    int RotaryCustomFunctionMode(int customRotary) const;
    cQtSignalSlotSwitchDriver* GetSpillActiveDriver() const { return mSpillActive.get(); }
    const cSurfaceHardwareDiscoveryBase& GetSurfaceHardware() const { return mHardware; }

public Q_SLOTS:
    // Move the strip selection to the next (previous) strip of the selected bank that shows a
    // channel, across its layers.
    void tabPressed();
    void backTabPressed();
    void UpdateRotaryFunctionTextList();
    void ChangeChannel(cChannel* channel);
    void ChangeMixChannel(cChannel* channel);
    // The spill indicator shows a DCA's spill only.
    void ChangeSpillChannel(cChannel* channel);
    void SpillActiveChanged(bool active);
    void SetShowLastRecalledScene(bool show);
    void SceneIndexesChanged(UWORD previousCurrent, UWORD current, UWORD previousGo, UWORD go);
    void SceneHeaderChanged(UWORD scene);
    void SetLastRecalledSceneNumber(UWORD scene, bool forceUpdate = false);

Q_SIGNALS:
    void selectedBankChanged();
    void selectedBankVisibleChanged();
    void selectedChannelChanged();
    void selectedMixChannelChanged();
    void currentSceneNameChanged();
    void goSceneNameChanged();
    void rotaryFunctionDriverChanged();
    void rotaryFunctionTextListChanged();
    void currentlySpillingChanged();
    void showLastRecalledSceneChanged();
    void lastRecalledSceneNameChanged();

private:
    void BuildBanks();
    void BuildSoftKeys();
    void NameAndLinkSurfaceDrivers();
    void LoadSelectedBank();
    // Writes the selection unless the settings hold it already.
    void SaveSelectedBank();
    void MoveSelection(bool forward);
    // The window's "Sel:" and "Mix:" follow the UI's selected channel, mix and spill.
    void FollowTheSelection();
    void ConnectSceneClient();
    // The mode's name; a send level adds its bus.
    QString CustomRotaryFunctionText(int customRotary) const;
    void SetCurrentSceneNumber(UWORD scene, bool forceUpdate);
    void SetGoSceneNumber(UWORD scene, bool forceUpdate);
    // The scene's name into the text, announced when it differs.
    void UpdateSceneName(UWORD scene, QString& name, void (cSurfaceQmlBackEnd::*changed)());

    cSurfaceHardwareDiscoveryBase mHardware;
    cSurfaceQmlBank* mSelectedBank = nullptr;
    bool mSelectedBankVisible = false;
    // The selection as the settings hold it: as read at the start, then as last written.
    int mStoredBankIndex = -1;
    bool mStoredBankVisible = false;
    QQmlObjectListModel<cSurfaceQmlBank>* mBanks;
    QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* mSoftKeySwitches;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mSoftKeyLEDs;
    cChannel* mSelectedChannel = nullptr;
    cChannel* mSelectedMixChannel = nullptr;
    UWORD mCurrentSceneNumber = 0;
    UWORD mGoSceneNumber = 0;
    QString mCurrentSceneName;
    QString mGoSceneName;
    bool mTabForward = true;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mRotaryFunction;
    QStringList mRotaryFunctionTexts;
    QStringList mCustomRotaryModeNames;
    bool mCurrentlySpilling = false;
    bool mSpillIsDCA = false;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSpillActive;
    bool mShowLastRecalledScene = false;
    UWORD mLastRecalledSceneNumber = 0xFFFF;
    QString mLastRecalledSceneName;
};
