#include "TouchScreen/Core/MenuHandlers/SurfaceSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    CreateForm();
}

cSurfaceSetupMenuHandler::~cSurfaceSetupMenuHandler() = default;

void cSurfaceSetupMenuHandler::CreateForm()
{
    mForm = new cSurfaceSetupForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(790, 600), kHolderName));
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
