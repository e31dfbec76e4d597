#include "TouchScreen/Core/MenuHandlers/SurfaceSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    // The form is made at the menu's first need or in the window's idle turns once its first frame
    // is drawn, before a person can reach the menu, so its build no longer holds that frame back.
}

cSurfaceSetupMenuHandler::~cSurfaceSetupMenuHandler() = default;

void cSurfaceSetupMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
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
