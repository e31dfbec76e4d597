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
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cGangingForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cGangingMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_GangingMenuHandler.cpp"
