#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/internal/SceneListboxBehaviour.h"

class cScenesListboxBoxWidget;

// The touch screen's list of the 500 scene slots (or of the loaded cue list): the current row is
// the target of recall, store and naming, the go row the scene the Go key recalls next; both are
// kept in view. Rows outside the current role's range of scenes are greyed and cannot be chosen,
// by touch or by the screen's encoder; the cue list has no such limit.
class cScenesListboxWidget : public tSceneListboxBehaviour<cQRVListboxWidget>
{
    Q_OBJECT

public:
    cScenesListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent);

    void SetAllowedScenesRange(UWORD start, UWORD end);

    void SetIndex(int index, bool jump) override;
    // A tap on a row outside the range is not a click: nothing is chosen or reported.
    void EndGesture(QPoint position) override;

    // Marks the row of the scene as the selector's last choice, and no other.
    void SetLastSelectionIndex(UWORD index);

    bool GetHighlightSelection() const;
    void SetHighlightSelection(bool on);
    bool GetDisplayLastSelection() const;
    void SetDisplayLastSelection(bool on);
    bool GetDisplaySpecial() const;
    void SetDisplaySpecial(bool on);

protected:
    void CurrentAndGoIndexSet() override;
    bool ShowsLastSelection() const override;

private:
    cScenesListboxBoxWidget* SceneBody() const;
};
