#include "TouchScreen/Core/MenuHandlers/EastMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/East/EastComponentForm.h"

cEastMenuHandler::cEastMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cEastMenuHandler::~cEastMenuHandler() = default;

void cEastMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(112, 541), kHolderName);
    mForm = new cEastComponentForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cEastMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_EastMenuHandler.cpp"
