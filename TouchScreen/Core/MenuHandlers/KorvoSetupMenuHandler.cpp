#include "TouchScreen/Core/MenuHandlers/KorvoSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"

cKorvoSetupMenuHandler::cKorvoSetupMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    // The form is made at the menu's first need or in the window's idle turns once its first frame
    // is drawn, before a person can reach the menu, so its build no longer holds that frame back.
}

cKorvoSetupMenuHandler::~cKorvoSetupMenuHandler() = default;

void cKorvoSetupMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cKorvoSetupForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cKorvoSetupMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

void cKorvoSetupMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    mForm->SetScreenState(state);
}

#include "moc_KorvoSetupMenuHandler.cpp"
