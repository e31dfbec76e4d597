#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

class cScenesListboxWidget;

// A drop-down selector of one scene, its list a scene list: the soft-key set-up forms pick a
// scene with it, the last choice shown and kept in view.
class cSceneListSelectionWidget : public cListSelectionWidget
{
    Q_OBJECT

public:
    cSceneListSelectionWidget(const cControlData& controlData, QWidget* parent);

    bool GetDisplayLastSelection() const;
    void SetDisplayLastSelection(bool on);
    bool GetDisplaySpecial() const;
    void SetDisplaySpecial(bool on);
    void SetAllowedScenesRange(UWORD start, UWORD end);
    void SetAllowedScenesStartNumber(UWORD start);
    void SetAllowedScenesEndNumber(UWORD end);
    // Marks the scene as the last choice and makes it both the current and the go row.
    void SetLastSelectionIndex(UWORD index);

private:
    cScenesListboxWidget* SceneList() const;
};
