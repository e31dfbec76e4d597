#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxBoxWidget.h"
#include "QRVQtGUIComponents/SceneLists/internal/SceneListRules.h"

#include <QPropertyAnimation>

#include <cmath>

cScenesListboxWidget::cScenesListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cQRVListboxWidget(flags, parent)
{
    SetListboxBoxWidget(new cScenesListboxBoxWidget(this));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cPreferencesManagerClient* preferences = holder->GetPreferencesManagerClient())
        connect(preferences, &cPreferencesManagerClient::SceneGoOnTouchChange, this, &cListboxWidget::UpdateList,
                Qt::QueuedConnection);
    if (cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient())
        connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cListboxWidget::UpdateList, Qt::QueuedConnection);
}

cScenesListboxBoxWidget* cScenesListboxWidget::SceneBody() const
{
    return qobject_cast<cScenesListboxBoxWidget*>(GetListboxBoxWidget());
}

void cScenesListboxWidget::SetAllowedScenesRange(UWORD start, UWORD end)
{
    mAllowedStart = start;
    mAllowedEnd = end;
    UpdateScenesList();
}

void cScenesListboxWidget::SetAllowedScenesStartNumber(UWORD start)
{
    mAllowedStart = start;
    UpdateScenesList();
}

void cScenesListboxWidget::SetAllowedScenesEndNumber(UWORD end)
{
    mAllowedEnd = end;
    UpdateScenesList();
}

void cScenesListboxWidget::UpdateScenesList()
{
    for (int row = 0; row < Count(); ++row)
        SetItemAppearsActive(row, SceneRowAppearsActive(row, mAllowedStart, mAllowedEnd, mCueListSelected));
    UpdateList();
}

void cScenesListboxWidget::SetCueListSelected(bool selected)
{
    if (selected == mCueListSelected)
        return;
    mCueListSelected = selected;
    UpdateScenesList();
}

void cScenesListboxWidget::SetCurrentAndGoIndex(int current, int go)
{
    UpdateScenesList();
    const int count = Count();
    if (current >= count)
        current = count - 1;
    if (go >= count)
        go = count - 1;
    if (current == mSelectedIndex && go == mGoIndex)
        return;
    const bool currentChanged = current != mSelectedIndex;
    mSelectedIndex = current;
    mGoIndex = go;
    mJumpToSelection = false;
    mTouchedIndex = currentChanged ? current : go;
    EnsureIndexIsVisible(mTouchedIndex);
    RepaintBody();
    if (!IsControlConnected())
        RecalculateFloatValue();
}

void cScenesListboxWidget::SetIndex(int index, bool jump)
{
    if (!mCueListSelected && (index < mAllowedStart || index > mAllowedEnd))
        return;
    cQRVListboxWidget::SetIndex(index, jump);
}

void cScenesListboxWidget::EndGesture(QPoint position)
{
    if (!mCueListSelected && IndexIsInBounds(mTouchedIndex)
        && (mTouchedIndex < mAllowedStart || mTouchedIndex > mAllowedEnd))
        mTouchedIndex = InvalidListBoxIndex;
    cQRVListboxWidget::EndGesture(position);
}

void cScenesListboxWidget::EnsureIndexIsVisible(int index)
{
    cScenesListboxBoxWidget* body = SceneBody();
    if (body != nullptr && body->GetDisplayLastSelection()) {
        cQRVListboxWidget::EnsureIndexIsVisible(mSelectedIndex);
        return;
    }
    if (mGoIndex == InvalidListBoxIndex) {
        if (index != InvalidListBoxIndex)
            cQRVListboxWidget::EnsureIndexIsVisible(index);
        else if (mSelectedIndex != InvalidListBoxIndex)
            cQRVListboxWidget::EnsureIndexIsVisible(mSelectedIndex);
        return;
    }
    ScrollAnimation()->stop();
    const int target = ValidateThisOffset(
        SceneListOffsetForCurrentAndGo(GetItemHeight(), GetListboxBoxWidget()->height(), mSelectedIndex, mGoIndex));
    if (mJumpToSelection) {
        mJumpToSelection = false;
        mPixelsOffset = target;
        RepaintBody();
    } else if (target != mPixelsOffset) {
        ScrollAnimation()->setStartValue(mPixelsOffset);
        ScrollAnimation()->setEndValue(target);
        ScrollAnimation()->start();
    }
}

void cScenesListboxWidget::UpdateToPos(float position)
{
    if (!std::isfinite(position))
        return cQRVListboxWidget::UpdateToPos(position);
    const int count = Count();
    const sEncoderRow encoder = SceneListEncoderRow(position, count, mAllowedStart, mAllowedEnd, mCueListSelected);
    mCurrentPos = encoder.mPosition;
    const int row = count == 0 ? InvalidListBoxIndex : qBound(0, encoder.mRow, count - 1);
    if (row == mSelectedIndex)
        return;
    mSelectedIndex = row;
    mTouchedIndex = row;
    mJumpToSelection = true;
    mLocationUpdatePending = true;
    RepaintBody();
    Q_EMIT NetworkItemChanged(true);
}

void cScenesListboxWidget::SetLastSelectionIndex(UWORD index)
{
    for (int row = 0; row < Count(); ++row) {
        if (auto* painter = qobject_cast<cSceneListWidgetPainter*>(ItemAt(row)))
            painter->SetLastSelected(row == index);
    }
}

bool cScenesListboxWidget::GetHighlightSelection() const
{
    const cScenesListboxBoxWidget* body = SceneBody();
    return body != nullptr && body->GetHighlightSelection();
}

void cScenesListboxWidget::SetHighlightSelection(bool on)
{
    if (cScenesListboxBoxWidget* body = SceneBody())
        body->SetHighlightSelection(on);
}

bool cScenesListboxWidget::GetDisplayLastSelection() const
{
    const cScenesListboxBoxWidget* body = SceneBody();
    return body != nullptr && body->GetDisplayLastSelection();
}

void cScenesListboxWidget::SetDisplayLastSelection(bool on)
{
    if (cScenesListboxBoxWidget* body = SceneBody())
        body->SetDisplayLastSelection(on);
}

bool cScenesListboxWidget::GetDisplaySpecial() const
{
    const cScenesListboxBoxWidget* body = SceneBody();
    return body != nullptr && body->GetDisplaySpecial();
}

void cScenesListboxWidget::SetDisplaySpecial(bool on)
{
    if (cScenesListboxBoxWidget* body = SceneBody())
        body->SetDisplaySpecial(on);
}

QSet<int> cScenesListboxWidget::ConvertSet(const QSet<UWORD>& scenes)
{
    return ConvertSceneSet(scenes);
}
