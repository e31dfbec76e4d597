#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSceneListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;

// The scene function of a soft key, in the order the mode list shows them.
enum eSceneControlFormControlMode : int
{
    SCM_SPECIFIC_SCENE_RECALL = 0,
    SCM_GO = 1,
    SCM_STORE = 2,
    SCM_NEW = 3,
    SCM_UPDATE = 4,
    SCM_NEXT = 5,
    SCM_PREVIOUS = 6,
    SCM_COUNT = 7,
};

// The untranslated names of the modes, indexed by the mode ("Scene NextGoPrevious Modes").
extern const char* const gSceneControlModeNames[SCM_COUNT];

// The modes each editor offers; every list starts with the scene recall, in mode order.
extern const QList<eSceneControlFormControlMode> gSoftkeySceneControlModes;
extern const QList<eSceneControlFormControlMode> gIPCtlrSurfaceSceneControlModes;
extern const QList<eSceneControlFormControlMode> gIPCtlrStageBoxSceneControlModes;

// The designer record of the scene control form: the labelled function list, the auto increment
// switch and the labelled scene list at their base geometry.
struct Ui_cSceneControlForm : public cControlData
{
    explicit Ui_cSceneControlForm(const cControlData& controlData) : cControlData(controlData) {}

    cLabeledComponent* mModeComponent = nullptr;
    cTextDisplay* mModeLabel = nullptr;
    cListSelectionWidget* mModeSelect = nullptr;
    cSwitchWidget* mAndNextButton = nullptr;
    cTextDisplay* mPatchLabel = nullptr;
    cSceneListSelectionWidget* mPatchSelect = nullptr;

    void setupUi(QWidget* form);
};

// The sub-form that gives a soft key a scene function: the recall of one scene, go (with or
// without automatic advance) or one of the scene actions. With the role limit on, the scene list
// greys the scenes the current role may not recall and a clamped selection stays inside them.
// GUI thread only.
class cSceneControlForm : public QWidget, protected cControlData
{
    Q_OBJECT

public:
    cSceneControlForm(cFormBase* parentForm, const QString& driverName, QList<eSceneControlFormControlMode> modes,
                      QWidget* parent, bool useRoleScenes);
    ~cSceneControlForm() override;

    // Mode 0, "Auto Increment" off, the first allowed scene.
    void Reset();
    // A mode this editor does not offer is traced and changes nothing.
    void SetMode(eSceneControlFormControlMode mode);
    eSceneControlFormControlMode GetMode() const;
    void SetAndNext(bool andNext);
    bool GetAndNext() const;
    // number: 1 to 500; clamp keeps it inside the current role's scenes.
    void SetSelectedPatch(UWORD number, bool clamp);

    UWORD GetAllowedSceneStart() const { return mAllowedSceneStart; }
    UWORD GetAllowedSceneEnd() const { return mAllowedSceneEnd; }
    cListSelectionWidget* GetModeSelect() const { return mUi->mModeSelect; }
    cSceneListSelectionWidget* GetPatchSelect() const { return mUi->mPatchSelect; }
    cSwitchWidget* GetAndNextButton() const { return mUi->mAndNextButton; }

    // The selected scene, 1 to 500.
    UWORD mSelectedPatch = 1;

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void ModeChanged(int Index);
    void SelectedPatchChanged();
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);

private:
    void CreateUI();
    void CreateDrivers(const QString& driverName);
    void ShowModeControls(int position);
    void SelectFirstAllowedScene();
    void SelectSceneIndex(UWORD index);
    void UpdateAllowedScenes();

    cFormBase* mParentForm;
    QList<eSceneControlFormControlMode> mModes;
    bool mUseRoleScenes;
    UWORD mAllowedSceneStart = 0;
    UWORD mAllowedSceneEnd = 499;

    std::unique_ptr<Ui_cSceneControlForm> mUi;
    cListboxControlDriverWrapper* mModeDriver = nullptr;
    cListboxControlDriverWrapper* mPatchDriver = nullptr;
};
