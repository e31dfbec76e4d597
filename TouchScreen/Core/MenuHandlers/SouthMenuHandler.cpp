#include "TouchScreen/Core/MenuHandlers/SouthMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/South/SouthForm.h"

cSouthMenuHandler::cSouthMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cSouthMenuHandler::~cSouthMenuHandler() = default;

void cSouthMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(1024, 163), kHolderName);
    mForm = new cSouthForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cSouthMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_SouthMenuHandler.cpp"
