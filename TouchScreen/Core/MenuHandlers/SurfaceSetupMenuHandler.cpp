#include "TouchScreen/Core/MenuHandlers/SurfaceSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cSurfaceSetupMenuHandler::~cSurfaceSetupMenuHandler() = default;

void cSurfaceSetupMenuHandler::CreateForm()
{
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cSurfaceSetupForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cSurfaceSetupMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

void cSurfaceSetupMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    mForm->SetScreenState(state);
}

void cSurfaceSetupMenuHandler::ConnectTFTBrightnessControl()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    mForm->ConnectTFTBrightnessControl();
}

#include "moc_SurfaceSetupMenuHandler.cpp"
