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
    mForm = new cSurfaceLockForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(1024, 768), kHolderName));
}

cFormHolder* cSurfaceLockMenuHandler::GetCurrentForm()
{
    return GetCurrentHolder();
}

#include "moc_SurfaceLockMenuHandler.cpp"
