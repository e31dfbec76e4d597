#include "TouchScreen/Core/MenuHandlers/ProcessingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

cProcessingMenuHandler::cProcessingMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    // The form is made at the menu's first need or in the window's idle turns once its first frame
    // is drawn, before a person can reach the menu, so its build no longer holds that frame back.
}

cProcessingMenuHandler::~cProcessingMenuHandler() = default;

void cProcessingMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cProcessingForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cProcessingMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    else
        mForm->ShowActiveTab();
    return GetCurrentHolder();
}

void cProcessingMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    mForm->SetScreenState(state);
}

cProcessingForm* cProcessingMenuHandler::VisibleForm()
{
    GetCurrentForm();
    return mForm != nullptr && mForm->isVisible() ? mForm : nullptr;
}

void cProcessingMenuHandler::ChangeProccessingTab(eProcessingState state)
{
    if (cProcessingForm* form = VisibleForm())
        form->ChangeProccessingTab(state);
}

void cProcessingMenuHandler::TryToTFTConnectFilter(bool lpf)
{
    if (cProcessingForm* form = VisibleForm())
        form->TryToTFTConnectFilter(lpf);
}

#include "moc_ProcessingMenuHandler.cpp"
