#include "TouchScreen/Core/MenuHandlers/RoutingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Routing/RoutingForm.h"

cRoutingMenuHandler::cRoutingMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    // The form is made at the menu's first need or in the window's idle turns once its first frame
    // is drawn, before a person can reach the menu, so its build no longer holds that frame back.
}

cRoutingMenuHandler::~cRoutingMenuHandler() = default;

void cRoutingMenuHandler::CreateRoutingForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cRoutingForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cRoutingMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateRoutingForm();
    return GetCurrentHolder();
}

#include "moc_RoutingMenuHandler.cpp"
