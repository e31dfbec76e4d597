#include "TouchScreen/Core/MenuHandlers/GangingMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Ganging/GangingForm.h"

cGangingMenuHandler::cGangingMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cGangingMenuHandler::~cGangingMenuHandler() = default;

void cGangingMenuHandler::CreateForm()
{
    mForm = new cGangingForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(790, 600), kHolderName));
}

cFormHolder* cGangingMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_GangingMenuHandler.cpp"
