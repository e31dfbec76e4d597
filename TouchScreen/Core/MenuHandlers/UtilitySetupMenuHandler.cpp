#include "TouchScreen/Core/MenuHandlers/UtilitySetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Setup/EventLogForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

cUtilitySetupMenuHandler::cUtilitySetupMenuHandler(cMenuHandlerParent* parent, cEventLogForm* eventLogForm)
    : cMenuHandlerBase(parent)
    , mEventLogForm(eventLogForm)
{
}

cUtilitySetupMenuHandler::~cUtilitySetupMenuHandler() = default;

void cUtilitySetupMenuHandler::CreateForm()
{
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
