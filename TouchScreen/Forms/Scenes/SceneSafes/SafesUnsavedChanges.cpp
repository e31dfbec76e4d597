#include "TouchScreen/Forms/Scenes/SceneSafes/SafesUnsavedChanges.h"

#include "QRVQtGUIComponents/FormBase.h"

#include <utility>

cSafesUnsavedChanges::cSafesUnsavedChanges(cFormBase* form, QString title, QString text)
    : mForm(form)
    , mTitle(std::move(title))
    , mText(std::move(text))
{
}

cPopupMessage* cSafesUnsavedChanges::Popup()
{
    if (mPopup.isNull() && mForm != nullptr) {
        // The popup lays itself out at the screen's scale; its answer reaches the form's
        // PopupResult, and from there ActionPopupResult.
        mPopup = new cPopupMessage(mForm, mTitle, mText, POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_WARNING, true,
                                   true, nullptr, false);
        // Only an answer takes it down: a press beside it, or a button's own close, would leave
        // the tab change held with nobody to resume it.
        mPopup->SetSelfClosing(false);
        mPopup->SetExternalCloseAllowed(false);
    }
    return mPopup.data();
}

void cSafesUnsavedChanges::Ask()
{
    if (cPopupMessage* popup = Popup())
        popup->Display(UI_LAYER_13);
}

bool cSafesUnsavedChanges::IsAsking() const
{
    return !mPopup.isNull() && mPopup->IsDisplaying();
}

cSafesUnsavedChanges::eAnswer cSafesUnsavedChanges::Answer(const cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || source != mPopup.data())
        return ANSWER_NONE;
    mPopup->Close();
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        return ANSWER_APPLY;
    case POPUP_RESULT_NEGATIVE:
        return ANSWER_DISCARD;
    default:
        return ANSWER_KEEP_EDITING;
    }
}
