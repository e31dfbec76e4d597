#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class cListboxControlDriverWrapper;
class cPasteSceneListWidgetPainter;
class cRadioButtonContainer;
class cSceneUpdateSelectRangeForm;
class cSwitchWidget;
struct Ui_cCopyFilterForm;

// The view in which one scene's recall filter is copied to other scenes. The scene manager shows
// it over its own list with the selected scene as the source; the user picks target scenes from
// all scenes or the current cue list by tapping rows, with All, None or a range. Locked scenes,
// scenes outside the current role and the source itself never become targets. Apply and Cancel
// only ask the scene manager to close the view; it copies. The targets picked in each list are
// kept apart, and only those of the list shown count. GUI thread.
class cCopyFilterForm : public cFormBase
{
    Q_OBJECT

public:
    cCopyFilterForm(const cControlData& controlData, QWidget* parent);
    ~cCopyFilterForm() override;

    void AboutToShowForm() override;

    // A scene outside 0..499 (the scene manager's "no scene selected") marks no row.
    void SetSourceScene(UWORD scene);
    UWORD GetSourceScene() const { return mSourceScene; }
    void SwitchToAllScenesList();
    void SwitchToCueList();
    void SetListPos(float position);
    // The targets of the list shown, in picking order.
    QList<UWORD> GetTargetScenes() const;
    void ClearTargets(bool clearSource);

    const Ui_cCopyFilterForm& Widgets() const { return *mUi; }
    cSceneUpdateSelectRangeForm* GetRangePopup() const { return mRangePopup; }
    QString GetStatusText() const;

Q_SIGNALS:
    void RequestToClose(bool ApplyChanges);

public Q_SLOTS:
    void SelectedListChanged(cSwitchWidget* Switch);
    void SceneListItemClicked();
    void SelectScenesAllButtonPressed();
    void SelectScenesNoneButtonPressed();
    void SelectScenesRangeModePressed();
    void SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges);
    void SwitchToCueListEditor();
    void CuelistChanged();
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void UpdateCueListWidgetsToPlaylist();
    void SetAllScenesMode();
    void AllScenesButtonPressed() { SetAllScenesMode(); }
    void CurrentPlaylistButtonPressed();
    void UpdateButtonStates();
    void UpdateAllowedScenes();
    void AllListItemSelected(cPasteSceneListWidgetPainter* row);
    void CueListItemSelected(cPasteSceneListWidgetPainter* row);
    void ToggleSelectionIfAllowed(cPasteSceneListWidgetPainter* row);
    bool IsAllowed(UWORD scene) const;
    bool CueListShown() const;
    cPasteSceneListWidgetPainter* RowShownAt(int index) const;

    std::unique_ptr<Ui_cCopyFilterForm> mUi;
    cRadioButtonContainer* mListChoice = nullptr;
    cSceneUpdateSelectRangeForm* mRangePopup = nullptr;
    std::array<std::unique_ptr<cPasteSceneListWidgetPainter>, kNumberOfUserScenes> mSceneRows;
    // Used entries first, in cue order.
    std::array<std::unique_ptr<cPasteSceneListWidgetPainter>, kNumberOfUserScenes> mCueRows;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    UWORD mSourceScene = 0xFFFE;
    QString mSourceText;
    QList<UWORD> mSceneTargets;
    QList<UWORD> mCueTargets;
};
