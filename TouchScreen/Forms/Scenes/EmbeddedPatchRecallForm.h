#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/UnitFinder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"

#include <QList>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class cEmbeddedPatchRecallPatchNameInt;
class cFormBase;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPopupMessage;
class cQRVListboxWidget;
class cScene;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
class QTimer;
struct Ui_cEmbeddedPatchRecallForm;

// The popup of the scene list in which one scene is given embedded recalls: when the scene is
// recalled, the rack recalls a scene of another unit on the network, or another scene of its
// own, after a delay. It lists the scene's recalls as the rack holds them, lets the user choose
// a unit, a scene on it (whose name it shows) and a delay, and adds the entry only once a search
// has shown that no chain of recalls can lead back to the scene. It reaches the network only
// through its two links, which it owns. The scene list makes it once, hidden, and shows it for
// the selected scene on its local layer; a press outside closes it. GUI thread, except the
// owner calls of the links (syscall thread).
class cEmbeddedPatchRecallForm : public QWidget, public cControlData, public cEmbeddedPatchRecallOwner
{
    Q_OBJECT

public:
    static constexpr int kNoEditedScene = 0xFFFE;
    // The scene link's turn at the edited scene, before giving up on a builder that stays busy.
    static constexpr int kBuilderWaitLimitMs = 2000;

    explicit cEmbeddedPatchRecallForm(cFormBase* owner);
    ~cEmbeddedPatchRecallForm() override;

    // The scene whose recalls are shown, 0-based; 500 or more shows none.
    void SetStoreSceneNumber(int scene);
    void Display();
    bool IsDisplaying() const { return mDisplaying; }
    QRect GetRect() const { return mRect; }
    // Under the messages-poll lock: the owner calls it before it deletes the popup.
    void DeleteNetObjects();

    // The choices, as the surface's controls or a touch would make them.
    void SelectUnit(const QString& name);
    void SetAddSceneNumber(UWORD scene);
    void SetDelayPosition(int position);

    // For the owner's tests and pictures.
    cSwitchWidget* GetAddButton() const;
    cSwitchWidget* GetRemoveButton() const;
    cSwitchWidget* GetCloseButton() const;
    cListSelectionWidget* GetUnitSelector() const { return mUnitSelector; }
    cValueWidget* GetSceneNumberControl() const { return mSceneNumberControl; }
    cQRVListboxWidget* GetRecallsList() const;
    cTextDisplay* GetHeading() const;
    cTextDisplay* GetPatchNameDisplay() const;
    QStringList GetUnitNames() const;
    QStringList GetRecallTexts() const;
    cPopupMessage* GetLoopWarningPopup() const { return mLoopWarning; }
    cPopupMessage* GetSearchErrorPopup() const { return mSearchError; }
    cPopupMessage* GetLoopDetectedPopup() const { return mLoopDetected; }
    cPopupMessage* GetNameConflictPopup() const { return mNameConflict; }
    cEmbeddedPatchRecallInt* GetSceneLink() const { return mSceneLink; }
    cEmbeddedPatchRecallPatchNameInt* GetNamingLink() const { return mNamingLink; }
    int GetDelayPosition() const { return mDelayPosition.load(); }
    // From Add until the loop search's outcome is shown; Add stays off meanwhile.
    bool IsSearchingForLoops() const { return mSearching; }

    // cEmbeddedPatchRecallOwner, syscall thread.
    void GotNewPatch(const cStageBoxScene& scene) override;
    void SetAddPatchName(const QString& name) override;
    void EnableAddButton(bool enable) override;
    int GetEditedScene() const override { return mEditedScene.load(); }
    UWORD GetAddSceneNumber() const override { return mAddSceneNumber.load(); }
    QString GetUnitName() const override;
    double GetDelayTime() const override { return mDelayPosition.load() / 10.0; }

Q_SIGNALS:
    void DisplayingState(bool Showing);
    void EnableAddButtonSignal(bool Enable);
    // What the links sent, on the GUI thread; the patch goes once the signal has been handled.
    void GotNewPatchSignal(cScene* Patch);
    void SetAddPatchNameSignal(QString PatchName);

public Q_SLOTS:
    void UnitChanged(int Index);
    void AddButtonPressed();
    void DeleteButtonPressed();
    void Close();
    void GotNewPatchSlot(cScene* Patch);
    void SetAddPatchNameSlot(QString PatchName);
    void ShowPatchFromLinks();
    void ShowAddPatchNameFromLinks();
    void EnableAddButtonSlot(bool Enable);
    void PopulateUnitsCombo();
    void UnitPopupDisplayStateChanged();
    void SceneHeaderChanged(UWORD SceneNumber);
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);
    void ExternalCloseRequest(QPoint Point);

private:
    void StoreAddSceneNumber(UWORD scene);
    void StoreEditedScene(int scene);
    void WakeLinks();
    void SetupUI();
    void ConnectSignals();
    void CreateMessages();
    void CreateIntermediates();
    void UpdateSceneNumberRange();
    void UpdateForLock();
    bool IsEditedSceneLocked() const;
    void ReplaceNamingLink();
    void TakeOffLayer();
    bool IsThisUnit(const sUnit& unit) const;
    bool IsRemoteConnectedUnit(const sUnit& unit) const;
    void ShowMessage(cPopupMessage* popup);
    // On the GUI thread, once the worker's search has ended and left its outcome.
    void LoopSearchFinished();

    QPointer<cFormBase> mOwner;
    QRect mRect;
    std::unique_ptr<Ui_cEmbeddedPatchRecallForm> mUi;
    cEmbeddedPatchRecallInt* mSceneLink = nullptr;
    cEmbeddedPatchRecallPatchNameInt* mNamingLink = nullptr;
    cListSelectionWidget* mUnitSelector = nullptr;
    bool mUnitChangePending = false;
    cListboxControlDriverWrapper* mUnitListDriver = nullptr;
    cValueWidget* mSceneNumberControl = nullptr;
    cValueWidget* mDelayControl = nullptr;
    cUserControlDataRepresenter* mSceneNumberRepresenter = nullptr;
    UWORD mAllowedScenesStart = 0;
    UWORD mAllowedScenesEnd = 499;
    cUserControlDataRepresenter* mDelayRepresenter = nullptr;
    cListboxControlDriverWrapper* mRecallsListDriver = nullptr;
    QList<sUnit> mFoundUnits;
    QString mSelectedUnitName;
    cPopupMessage* mLoopWarning = nullptr;
    cPopupMessage* mSearchError = nullptr;
    cPopupMessage* mLoopDetected = nullptr;
    cPopupMessage* mNameConflict = nullptr;
    std::atomic<int> mEditedScene{0};
    bool mAddAllowed = true;
    bool mDisplaying = false;
    // Read by the links on the syscall thread.
    std::atomic<UWORD> mAddSceneNumber{0};
    std::atomic<int> mDelayPosition{0};
    mutable QMutex mUnitNameMutex;
    QString mLinkUnitName;
    // Waits, 1 ms at a time and within its limit, for the system builder before the naming link
    // is replaced.
    QTimer* mBuilderWait = nullptr;
    int mBuilderWaitedMs = 0;
    // The loop search waits up to 5 s for each unit that does not answer: it runs here, never on
    // the GUI thread. Joined before the popup goes.
    std::thread mLoopSearch;
    bool mSearching = false;
    // What the worker searched and found, handed to the GUI thread under the lock.
    struct sLoopSearchOutcome
    {
        int mStatus = 0;
        int mEdited = 0;
        UWORD mScene = 0;
        QString mUnit;
    };
    std::mutex mLoopOutcomeMutex;
    sLoopSearchOutcome mLoopOutcome;
    // What the links sent last, for the GUI thread.
    std::mutex mFromLinksMutex;
    std::unique_ptr<cStageBoxScene> mPatchFromLinks;
    QString mAddPatchNameFromLinks;
};
