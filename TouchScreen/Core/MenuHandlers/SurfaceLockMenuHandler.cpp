#include "TouchScreen/Core/MenuHandlers/SurfaceLockMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/SurfaceLockForm.h"

cSurfaceLockMenuHandler::cSurfaceLockMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    CreateForm();
}

cSurfaceLockMenuHandler::~cSurfaceLockMenuHandler() = default;

void cSurfaceLockMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(1024, 768), kHolderName);
    mForm = new cSurfaceLockForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cSurfaceLockMenuHandler::GetCurrentForm()
{
    return GetCurrentHolder();
}

#include "moc_SurfaceLockMenuHandler.cpp"
