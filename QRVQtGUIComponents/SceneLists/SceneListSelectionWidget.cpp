#include "QRVQtGUIComponents/SceneLists/SceneListSelectionWidget.h"

#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"

cSceneListSelectionWidget::cSceneListSelectionWidget(const cControlData& controlData, QWidget* parent)
    : cListSelectionWidget(controlData, parent, false)
{
    PrimaryInit(new cScenesListboxWidget(controlData.GetControlFlags(), this));
}

cScenesListboxWidget* cSceneListSelectionWidget::SceneList() const
{
    return qobject_cast<cScenesListboxWidget*>(GetListbox());
}

bool cSceneListSelectionWidget::GetDisplayLastSelection() const
{
    const cScenesListboxWidget* list = SceneList();
    return list != nullptr && list->GetDisplayLastSelection();
}

void cSceneListSelectionWidget::SetDisplayLastSelection(bool on)
{
    if (cScenesListboxWidget* list = SceneList())
        list->SetDisplayLastSelection(on);
}

bool cSceneListSelectionWidget::GetDisplaySpecial() const
{
    const cScenesListboxWidget* list = SceneList();
    return list != nullptr && list->GetDisplaySpecial();
}

void cSceneListSelectionWidget::SetDisplaySpecial(bool on)
{
    if (cScenesListboxWidget* list = SceneList())
        list->SetDisplaySpecial(on);
}

void cSceneListSelectionWidget::SetAllowedScenesRange(UWORD start, UWORD end)
{
    if (cScenesListboxWidget* list = SceneList())
        list->SetAllowedScenesRange(start, end);
}

void cSceneListSelectionWidget::SetAllowedScenesStartNumber(UWORD start)
{
    if (cScenesListboxWidget* list = SceneList())
        list->SetAllowedScenesStartNumber(start);
}

void cSceneListSelectionWidget::SetAllowedScenesEndNumber(UWORD end)
{
    if (cScenesListboxWidget* list = SceneList())
        list->SetAllowedScenesEndNumber(end);
}

void cSceneListSelectionWidget::SetLastSelectionIndex(UWORD index)
{
    cScenesListboxWidget* list = SceneList();
    if (list == nullptr)
        return;
    list->SetLastSelectionIndex(index);
    list->SetCurrentAndGoIndex(index, index);
    Update();
}

#include "moc_SceneListSelectionWidget.cpp"
