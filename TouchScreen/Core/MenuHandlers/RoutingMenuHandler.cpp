#include "TouchScreen/Core/MenuHandlers/RoutingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Routing/RoutingForm.h"

cRoutingMenuHandler::cRoutingMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    CreateForm();
}

cRoutingMenuHandler::~cRoutingMenuHandler() = default;

void cRoutingMenuHandler::CreateForm()
{
    mForm = new cRoutingForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(790, 600), kHolderName));
}

cFormHolder* cRoutingMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_RoutingMenuHandler.cpp"
