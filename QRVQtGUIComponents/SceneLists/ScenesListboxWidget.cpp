#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxBoxWidget.h"


cScenesListboxWidget::cScenesListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : tSceneListboxBehaviour<cQRVListboxWidget>(flags, parent)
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

void cScenesListboxWidget::CurrentAndGoIndexSet()
{
    if (!IsControlConnected())
        RecalculateFloatValue();
}

bool cScenesListboxWidget::ShowsLastSelection() const
{
    const cScenesListboxBoxWidget* body = SceneBody();
    return body != nullptr && body->GetDisplayLastSelection();
}

void cScenesListboxWidget::SetIndex(int index, bool jump)
{
    if (!mCueListSelected && (index < mAllowedStart || index > mAllowedEnd))
        return;
    cQRVListboxWidget::SetIndex(index, jump);
}

void cScenesListboxWidget::EndGesture(QPoint position)
{
    // A tap on a greyed row is no click: a scene form would act on a scene the role does not allow.
    if (!mCueListSelected && IndexIsInBounds(mTouchedIndex)
        && (mTouchedIndex < mAllowedStart || mTouchedIndex > mAllowedEnd))
        mTouchedIndex = InvalidListBoxIndex;
    cQRVListboxWidget::EndGesture(position);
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

#include "moc_ScenesListboxWidget.cpp"
