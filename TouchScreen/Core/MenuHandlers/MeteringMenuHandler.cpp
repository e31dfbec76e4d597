#include "TouchScreen/Core/MenuHandlers/MeteringMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

cMeteringMenuHandler::cMeteringMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cMeteringMenuHandler::~cMeteringMenuHandler() = default;

void cMeteringMenuHandler::CreateMeteringForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cParentMeteringForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cMeteringMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateMeteringForm();
    return GetCurrentHolder();
}

#include "moc_MeteringMenuHandler.cpp"
