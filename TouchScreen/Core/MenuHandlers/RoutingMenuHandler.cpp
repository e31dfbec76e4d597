#include "TouchScreen/Core/MenuHandlers/RoutingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Routing/RoutingForm.h"

cRoutingMenuHandler::cRoutingMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cRoutingMenuHandler::~cRoutingMenuHandler() = default;

void cRoutingMenuHandler::CreateForm()
{
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cRoutingForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cRoutingMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_RoutingMenuHandler.cpp"
