#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"

#include <QSet>

class cScenesListboxBoxWidget;

// The touch screen's list of the 500 scene slots (or of the loaded cue list): the current row is
// the target of recall, store and naming, the go row the scene the Go key recalls next; both are
// kept in view. Rows outside the current role's range of scenes are greyed and cannot be chosen,
// by touch or by the screen's encoder; the cue list has no such limit.
class cScenesListboxWidget : public cQRVListboxWidget
{
    Q_OBJECT

public:
    static constexpr int InvalidListBoxIndex = -1;

    cScenesListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent);

    // A bound above 499 lifts the limit for the greying; each setter refreshes the rows.
    void SetAllowedScenesRange(UWORD start, UWORD end);
    void SetAllowedScenesStartNumber(UWORD start);
    void SetAllowedScenesEndNumber(UWORD end);
    UWORD GetAllowedScenesStartNumber() const { return mAllowedStart; }
    UWORD GetAllowedScenesEndNumber() const { return mAllowedEnd; }
    // Greys the rows outside the allowed range, or none.
    void UpdateScenesList();
    void SetCueListSelected(bool selected);
    bool IsCueListSelected() const { return mCueListSelected; }

    // -1 for none; indexes past the list's end take its last row.
    void SetCurrentAndGoIndex(int current, int go);
    int GetGoIndex() const { return mGoIndex; }

    void SetIndex(int index, bool jump) override;
    // A tap on a row outside the range is not a click: nothing is chosen or reported.
    void EndGesture(QPoint position) override;
    void EnsureIndexIsVisible(int index) override;
    // The encoder's entry, on the syscall thread under the messages-poll lock.
    void UpdateToPos(float position) override;

    // Marks the row of the scene as the selector's last choice, and no other.
    void SetLastSelectionIndex(UWORD index);

    bool GetHighlightSelection() const;
    void SetHighlightSelection(bool on);
    bool GetDisplayLastSelection() const;
    void SetDisplayLastSelection(bool on);
    bool GetDisplaySpecial() const;
    void SetDisplaySpecial(bool on);

    // The scene client's "no scene" 0xFFFF becomes InvalidListBoxIndex.
    static QSet<int> ConvertSet(const QSet<UWORD>& scenes);

private:
    cScenesListboxBoxWidget* SceneBody() const;

    UWORD mAllowedStart = 0;
    UWORD mAllowedEnd = 499;
    bool mCueListSelected = false;
    int mGoIndex = InvalidListBoxIndex;
};
