#pragma once

#include "TouchScreen/Forms/Scenes/SafesUnsavedChanges.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QString>

class QObject;
class cFormBase;
class cQuickScenesWidget;
class cUISceneSafeManager;

// What the safes tabs whose grid mirrors a pair of scene safe managers (the global safes and the
// current role's filter) do alike with their view, their mirror and their "Unsaved Changes"
// question. Each form holds its own view, mirror, poll timer and popup and calls these; a null
// view or mirror (a system without safes models) makes each of them do nothing.
namespace SafesMirrorTab
{
constexpr int kWidth = 790;
constexpr int kHeight = 560;
constexpr int kDirtyPollMilliseconds = 500;

// The shared grid, or null (traced, naming the tab) without safes models.
cUISceneSafeManager* SharedGrid(const char* tab);
// The view of one value of the shared grid over the whole form, or null without safes models.
cQuickScenesWidget* CreateView(cFormBase* form, cSceneSafeNode::eNodeType nodeType, const QString& name,
                               const QString& title);
void SetDirty(cQuickScenesWidget* view, bool dirty);
bool IsDirty(const cQuickScenesWidget* view);
// The coarse 500 ms poll, started while none runs; stopped, its id is 0 again.
void StartDirtyPoll(QObject* form, int& timerID);
void StopDirtyPoll(QObject* form, int& timerID);

// Apply (SendFiltersFromCells), Cancel (CancelEdits) or a new mixer configuration
// (FitFiltersToMixerConfig): the mirror's step, then the view's dirty property cleared.
template <typename tMirror>
void RunAndClean(cQuickScenesWidget* view, tMirror* mirror, void (tMirror::*step)())
{
    if (mirror == nullptr)
        return;
    (mirror->*step)();
    SetDirty(view, false);
}

template <typename tMirror>
void Poll(cQuickScenesWidget* view, tMirror* mirror)
{
    if (mirror != nullptr)
        SetDirty(view, mirror->IsDirty());
}

// False, asking the question on UI layer 13, while the view says dirty or the grid differs from
// what the managers hold (an edit since the last poll).
template <typename tMirror>
bool CanClose(cQuickScenesWidget* view, tMirror* mirror, cPopupMessage* unsavedChanges)
{
    if (view == nullptr || mirror == nullptr)
        return true;
    if (!IsDirty(view) && !mirror->IsDirty())
        return true;
    if (unsavedChanges != nullptr)
        unsavedChanges->Display(UI_LAYER_13);
    return false;
}

// The question's answer: "Apply" and "Discard" run the form's slot and resume the held tab
// change, "Cancel" keeps it held. False for any other popup's answer, left to the form's base.
template <typename tForm>
bool Answer(tForm& form, cPopupMessage* unsavedChanges, cPopupMessage* source, eMessageResult result)
{
    switch (cSafesUnsavedChanges::Answer(unsavedChanges, source, result)) {
    case cSafesUnsavedChanges::ANSWER_NONE:
        return false;
    case cSafesUnsavedChanges::ANSWER_DISCARD:
        form.CancelPressed();
        Q_EMIT form.ResumeTabChange();
        return true;
    case cSafesUnsavedChanges::ANSWER_APPLY:
        form.ApplyPressed();
        Q_EMIT form.ResumeTabChange();
        return true;
    case cSafesUnsavedChanges::ANSWER_KEEP_EDITING:
        return true;
    }
    return true;
}
} // namespace SafesMirrorTab
