#pragma once

#include "QRVQtGUIComponents/ControlData.h"

#include <QFlags>
#include <QRect>
#include <QString>

class QWidget;
class cImageWidget;
class cLabeledComponent;
class cScenesListboxWidget;
class cStyledPanel;
class cSwitchWidget;

// What the scene update tab and the copy filter view share: a plate with the scene list panel
// (all scenes or the cue list, and the notice an empty cue list shows with its way to the cue
// list editor) on the left and a controls panel on the right, whose first group chooses scenes
// with All, None and Range. Built at the 1024 x 768 design size; each form adds its own groups,
// gives the texts and scales once.
struct sSceneChoicePanels
{
    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mListPanel = nullptr;
    cScenesListboxWidget* mSceneList = nullptr;
    cSwitchWidget* mAllScenesButton = nullptr;
    cSwitchWidget* mCurrentPlaylistButton = nullptr;
    cLabeledComponent* mEmptySceneListInfo = nullptr;
    cSwitchWidget* mEditCueListButton = nullptr;
    cStyledPanel* mControlsPanel = nullptr;
    cStyledPanel* mSelectScenesPanel = nullptr;
    cSwitchWidget* mSelectScenesAllButton = nullptr;
    cSwitchWidget* mSelectScenesNoneButton = nullptr;
    cSwitchWidget* mSelectScenesRangeModeButton = nullptr;
    cImageWidget* mSelectScenesAllButtonIcon = nullptr;
    cImageWidget* mSelectScenesNoneButtonIcon = nullptr;
    cImageWidget* mSelectScenesRangeModeButtonIcon = nullptr;

    void BuildChoicePanels(QWidget* form, QFlags<cControlData::ControlFlags> flags);
    // Styles, fonts and labels; the notice takes its label text here and renames itself after it.
    void StyleChoicePanels(const QString& allScenes, const QString& cueList, const QString& all, const QString& none,
                           const QString& range, const QString& emptyNotice, const QString& edit);
    // A group of the controls panel with its title in a vertical bar on the left.
    static cStyledPanel* SidePanel(QWidget* parent, const char* name, const QRect& geometry);
    static void TitleSidePanel(cStyledPanel* panel, const QString& title);
    static cSwitchWidget* FixedSwitch(QWidget* parent, const char* name, int width = 150);
};
