#pragma once

#include "QRVQtGUIComponents/ControlData.h"

class QHBoxLayout;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;
class cImageWidget;
class cLabeledComponent;
class cScenesListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

// The scene manager form's widgets at the 1024 x 768 design size: the list panel with its two
// list modes and the scene list, and the controls panel with the name, description, recall and
// modify groups. The form gives them their texts, styles and connections and scales them once.
// A control-data record so that the custom widgets take the screen's control flags.
struct Ui_cScenesForm : public cControlData
{
    explicit Ui_cScenesForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    void setupUi(QWidget* form, bool externalScreen);

    QVBoxLayout* verticalLayout_2 = nullptr;
    cStyledPanel* mBasePlatePanel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mListPanel = nullptr;
    cSwitchWidget* mAllScenesButton = nullptr;
    cSwitchWidget* mCurrentPlaylistButton = nullptr;
    cScenesListboxWidget* mSceneList = nullptr;
    cLabeledComponent* mEmptySceneListInfo = nullptr;
    cSwitchWidget* mEditCueListButton = nullptr;
    cStyledPanel* mControlsPanel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    QLineEdit* mNameEdit = nullptr;
    cImageWidget* mNameEditIcon = nullptr;
    cTextDisplay* mDescriptionLabel = nullptr;
    QPlainTextEdit* mDescriptionEdit = nullptr;
    cImageWidget* mDescriptionEditIcon = nullptr;
    cLabeledComponent* mCrossFade = nullptr;
    cValueWidget* mCrossFadeTime = nullptr;
    cStyledPanel* mRecallControlsPanel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mUndoRecallButton = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QWidget* mRecallActive = nullptr;
    QHBoxLayout* mRecallActiveLayout = nullptr;
    cTextDisplay* mRecallActiveText = nullptr;
    QWidget* mCopyPasteFrame = nullptr;
    QHBoxLayout* mCopyPasteLayout = nullptr;
    cSwitchWidget* mCopyButton = nullptr;
    cSwitchWidget* mPasteButton = nullptr;
    cStyledPanel* mModifyControlPanel = nullptr;
    QWidget* gridWidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    cSwitchWidget* mStoreButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cSwitchWidget* mRecallSafesButton = nullptr;
    cSwitchWidget* mLockButton = nullptr;
    cSwitchWidget* mCopyFilterButton = nullptr;
    cSwitchWidget* mEmbeddedPatchRecallButton = nullptr;
    cSwitchWidget* mCustomMidiStringButton = nullptr;
};
