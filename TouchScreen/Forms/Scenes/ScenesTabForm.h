#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <memory>

class cTab;
class cTabGroup;
struct Ui_cScenesTabForm;

// The touch screen's "Scenes" page: a title bar and a row of tabs over the form of the active tab.
// Each tab's form is made the first time its tab shows, and kept. The scenes screen states open
// their tabs; the "Role Safes" tab shows only while a role is active. An external screen has only
// the scene manager, the cue list editor and the import tabs. A form that is not ready to be left
// (unapplied edits) holds a tab change until it resumes it.
class cScenesTabForm : public cFormBase
{
    Q_OBJECT

public:
    enum eTabKind : int {
        TAB_SCENE_MANAGER,
        TAB_UPDATE,
        TAB_CUE_LIST_EDITOR,
        TAB_IMPORT,
        TAB_GLOBAL_SAFES,
        TAB_ROLE_SAFES,
        TAB_COUNT
    };
    static constexpr int kCueListEditorState = 10;
    static constexpr int kSceneUpdateState = 11;
    static constexpr int kSceneManagerState = 16;

    cScenesTabForm(const cControlData& controlData, QWidget* parent);
    ~cScenesTabForm() override;

    void SetScreenState(eScreenState state);

    // Null for a tab an external screen lacks.
    cTab* GetTab(eTabKind kind) const { return mTabs[kind]; }
    // Null until the tab has first been shown.
    cFormBase* GetTabForm(eTabKind kind) const { return mForms[kind]; }
    int BuiltFormCount() const;
    const Ui_cScenesTabForm& Widgets() const { return *mUi; }

public Q_SLOTS:
    void TabChanged();
    void RoleChanged(UBYTE RoleID);

private:
    cFormBase* CreateForm(eTabKind kind);
    eTabKind KindOf(const cTab* tab) const;

    std::unique_ptr<Ui_cScenesTabForm> mUi;
    const bool mExternalScreen;
    cFormBase* mForms[TAB_COUNT] = {};
    cTab* mTabs[TAB_COUNT] = {};
    cTabGroup* mGroup = nullptr;
};
