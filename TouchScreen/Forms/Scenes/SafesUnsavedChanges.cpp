#include "TouchScreen/Forms/Scenes/SafesUnsavedChanges.h"

#include "QRVQtGUIComponents/FormBase.h"

#include <utility>

cSafesUnsavedChanges::cSafesUnsavedChanges(cFormBase* form, QString title, QString text)
    : mForm(form)
    , mTitle(std::move(title))
    , mText(std::move(text))
{
}

cPopupMessage* cSafesUnsavedChanges::MakePopup(cFormBase* form, const QString& title, const QString& text)
{
    // The popup lays itself out at the screen's scale; its answer reaches the form's
    // PopupResult, and from there ActionPopupResult.
    auto* popup = new cPopupMessage(form, title, text, POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_WARNING, true,
                                    true, nullptr, false);
    // Only an answer takes it down: a press beside it, or a button's own close, would leave
    // the tab change held with nobody to resume it.
    popup->SetSelfClosing(false);
    popup->SetExternalCloseAllowed(false);
    return popup;
}

cPopupMessage* cSafesUnsavedChanges::Popup()
{
    if (mPopup.isNull() && mForm != nullptr)
        mPopup = MakePopup(mForm, mTitle, mText);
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
    return Answer(mPopup.data(), source, result);
}

cSafesUnsavedChanges::eAnswer cSafesUnsavedChanges::Answer(cPopupMessage* popup, const cPopupMessage* source,
                                                           eMessageResult result)
{
    if (source == nullptr || source != popup)
        return ANSWER_NONE;
    popup->Close();
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        return ANSWER_APPLY;
    case POPUP_RESULT_NEGATIVE:
        return ANSWER_DISCARD;
    default:
        return ANSWER_KEEP_EDITING;
    }
}
