#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class cBindingTable;
class cFormBase;
class cKeyboardForm;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;
struct Ui_RolesPanel;

// The "Roles" popup: picks the console's current role ("No Role" or roles 1 to 4), renames the
// current role on the keyboard and sets the first and last scene it may recall. It keeps no role
// of its own: the list, the name and the two scene numbers are the UI role manager's, read through
// its getters, changed through its posts and, for the scene numbers, through two value widgets
// linked both ways to its start and end scene parameters (scene numbers counted from 1). It lies
// on its form's local layer, centred in the form's area, and closes on "Close" or a press outside.
class cRolesPanel : public QWidget, public cControlData
{
    Q_OBJECT

public:
    // The panel in design pixels.
    static constexpr int kWidth = 424;
    static constexpr int kHeight = 237;
    static constexpr int kRoles = 5;
    // The longest role name the profile keeps, in bytes.
    static constexpr int kRoleNameBytes = 8;

    cRolesPanel(QWidget* parent, cFormBase* form);
    ~cRolesPanel() override;

    // Centred in the form's 790 x 600 area from the panel's size, on layer 2, blocking.
    void Display();
    void BuildRolesList();
    // The edit button, both scene values and both scene names.
    void ShowControls(bool show);
    UWORD GetStartSceneIndex() const;
    UWORD GetEndSceneIndex() const;
    // The current role takes the text as its name (its first eight UTF-8 bytes, whole characters).
    void ApplyNameChanges(const QString& name);
    void KeyboardApplyPressed(const QString& name);
    void KeyboardCancelPressed() {}
    // Takes the panel off the layer (what "Close" does); nothing while it is not shown.
    void Close() { CloseButtonPressed(); }


    bool IsShown() const { return mShown; }
    QRect GetDisplayRect() const { return mDisplayRect; }
    const Ui_RolesPanel& Ui() const { return *mUi; }
    cListSelectionWidget* RolesList() const { return mRolesList; }
    cSwitchWidget* CloseButton() const;
    cKeyboardForm* Keyboard() const { return mKeyboard; }
    cUserControlDriverWrapper* StartSceneDriver() const { return mStartSceneDriver; }
    cUserControlDriverWrapper* EndSceneDriver() const { return mEndSceneDriver; }
    cValueWidget* StartSceneValue() const { return mStartSceneValue; }
    cValueWidget* EndSceneValue() const { return mEndSceneValue; }

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Position);
    void StartSceneChanged();
    void EndSceneChanged();
    void RoleNameEditButtonPressed();
    void ApplyName(QString Name);
    void CurrentRoleIDChanged(UBYTE RoleID);
    void RolesListCurrentIndexChanged(int ListIndex);
    void RoleProfileChanged(UBYTE RoleID);
    void SceneNameChanged(UWORD Index);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void CloseButtonPressed();

private:
    void CreateDrivers();
    void ShowSceneName(UWORD index, cTextDisplay* name);

    QPointer<cFormBase> mForm;
    std::unique_ptr<Ui_RolesPanel> mUi;
    QRect mDisplayRect;
    std::unique_ptr<cBindingTable> mBindings;
    cUserControlDriverWrapper* mStartSceneDriver = nullptr;
    cUserControlDriverWrapper* mEndSceneDriver = nullptr;
    cValueWidget* mStartSceneValue = nullptr;
    cValueWidget* mEndSceneValue = nullptr;
    cKeyboardForm* mKeyboard = nullptr;
    cListSelectionWidget* mRolesList = nullptr;
    cListboxControlDriverWrapper* mRolesListDriver = nullptr;
    bool mShown = false;
    bool mBuildingList = false;
};

// The panel's widgets at their design positions, inside the styled panel.
struct Ui_RolesPanel
{
    cStyledPanel* mRolesStyledPanel = nullptr;
    cTextDisplay* mEndSceneName = nullptr;
    cTextDisplay* mStartSceneName = nullptr;
    cLabeledComponent* mRoleListSelect = nullptr;
    cLabeledComponent* mStartScene = nullptr;
    cLabeledComponent* mEndScene = nullptr;
    cSwitchWidget* mRoleNameEditButton = nullptr;
    cTextDisplay* mRoleListSelectLabel = nullptr;
    cSwitchWidget* mButtonClose = nullptr;

    void setupUi(QWidget* panel);
};
