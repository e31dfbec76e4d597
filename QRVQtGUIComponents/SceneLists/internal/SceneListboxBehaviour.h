#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/SceneLists/internal/SceneListRules.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QPropertyAnimation>
#include <QtGlobal>

#include <cmath>

// What both scene lists add to their list box: the role's range of scenes, whether the cue list
// is shown, the go row, keeping the current and go rows in view, and the encoder's stops.
template <typename tListbox>
class tSceneListboxBehaviour : public tListbox
{
public:
    static constexpr int InvalidListBoxIndex = -1;

    using tListbox::tListbox;

    // A bound above 499 lifts the limit for the greying; each setter refreshes the rows.
    void SetAllowedScenesStartNumber(UWORD start)
    {
        mAllowedStart = start;
        UpdateScenesList();
    }
    void SetAllowedScenesEndNumber(UWORD end)
    {
        mAllowedEnd = end;
        UpdateScenesList();
    }
    UWORD GetAllowedScenesStartNumber() const { return mAllowedStart; }
    UWORD GetAllowedScenesEndNumber() const { return mAllowedEnd; }

    // Greys the rows outside the allowed range, or none.
    void UpdateScenesList()
    {
        for (int row = 0; row < this->Count(); ++row)
            this->SetItemAppearsActive(row, SceneRowAppearsActive(row, mAllowedStart, mAllowedEnd, mCueListSelected));
        this->UpdateList();
    }

    void SetCueListSelected(bool selected)
    {
        if (selected == mCueListSelected)
            return;
        mCueListSelected = selected;
        UpdateScenesList();
    }
    bool IsCueListSelected() const { return mCueListSelected; }

    // -1 for none; indexes past the list's end take its last row.
    void SetCurrentAndGoIndex(int current, int go)
    {
        UpdateScenesList();
        const int count = this->Count();
        current = qMin(current, count - 1);
        go = qMin(go, count - 1);
        if (current == this->mSelectedIndex && go == mGoIndex)
            return;
        const bool currentChanged = current != this->mSelectedIndex;
        this->mSelectedIndex = current;
        mGoIndex = go;
        this->mJumpToSelection = false;
        this->mTouchedIndex = currentChanged ? current : go;
        EnsureIndexIsVisible(this->mTouchedIndex);
        this->RepaintBody();
        CurrentAndGoIndexSet();
    }
    int GetGoIndex() const { return mGoIndex; }

    // Without a go row the row is centred; with one, both are kept in view.
    void EnsureIndexIsVisible(int index) override
    {
        if (ShowsLastSelection()) {
            tListbox::EnsureIndexIsVisible(this->mSelectedIndex);
            return;
        }
        if (mGoIndex == InvalidListBoxIndex) {
            if (index != InvalidListBoxIndex)
                tListbox::EnsureIndexIsVisible(index);
            else if (this->mSelectedIndex != InvalidListBoxIndex)
                tListbox::EnsureIndexIsVisible(this->mSelectedIndex);
            return;
        }
        QPropertyAnimation* animation = this->ScrollAnimation();
        animation->stop();
        const int target = this->ValidateThisOffset(SceneListOffsetForCurrentAndGo(
            this->GetItemHeight(), this->GetListboxBoxWidget()->height(), this->mSelectedIndex, mGoIndex));
        if (this->mJumpToSelection) {
            this->mJumpToSelection = false;
            this->mPixelsOffset = target;
            this->RepaintBody();
        } else if (target != this->mPixelsOffset) {
            animation->setStartValue(this->mPixelsOffset);
            animation->setEndValue(target);
            animation->start();
        }
    }

    // The encoder's entry, on the syscall thread under the messages-poll lock: it stops at the
    // range's ends unless the cue list is shown.
    void UpdateToPos(float position) override
    {
        if (!std::isfinite(position)) {
            tListbox::UpdateToPos(position);
            return;
        }
        const int count = this->Count();
        sEncoderRow encoder = SceneListEncoderRow(position, count, mAllowedStart, mAllowedEnd, mCueListSelected);
        if (EncoderEndSetsPosition() && !mCueListSelected && encoder.mRow == mAllowedEnd)
            encoder.mPosition = float(mAllowedEnd) / (count - 1 < 1 ? 1 : count - 1);
        this->mCurrentPos = encoder.mPosition;
        const int row = count == 0 ? InvalidListBoxIndex : qBound(0, encoder.mRow, count - 1);
        if (row == this->mSelectedIndex)
            return;
        this->mSelectedIndex = row;
        this->mTouchedIndex = row;
        this->mJumpToSelection = true;
        this->mLocationUpdatePending = true;
        this->RepaintBody();
        Q_EMIT this->NetworkItemChanged(true);
    }

    // The scene client's "no scene" 0xFFFF becomes InvalidListBoxIndex.
    static QSet<int> ConvertSet(const QSet<UWORD>& scenes) { return ConvertSceneSet(scenes); }

protected:
    // After the current and go rows were set and repainted.
    virtual void CurrentAndGoIndexSet() {}
    // A selector showing its last choice keeps only that row in view.
    virtual bool ShowsLastSelection() const { return false; }
    // The encoder's position is also set to the end when the row reaches it there.
    virtual bool EncoderEndSetsPosition() const { return false; }

    UWORD mAllowedStart = 0;
    UWORD mAllowedEnd = 499;
    bool mCueListSelected = false;
    int mGoIndex = InvalidListBoxIndex;
};
