#include "TouchScreen/Core/MenuHandlers/UtilitySetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

cUtilitySetupMenuHandler::cUtilitySetupMenuHandler(cMenuHandlerParent* parent, cEventLogForm* eventLogForm)
    : cMenuHandlerBase(parent)
    , mEventLogForm(eventLogForm)
{
    // The form is made at the menu's first need or in the window's idle turns once its first frame
    // is drawn, before a person can reach the menu, so its build no longer holds that frame back.
}

cUtilitySetupMenuHandler::~cUtilitySetupMenuHandler() = default;

void cUtilitySetupMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cUtilitySetupForm(*this, mEventLogForm.data(), holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cUtilitySetupMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

void cUtilitySetupMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    mForm->SetScreenState(state);
}

#include "moc_UtilitySetupMenuHandler.cpp"
