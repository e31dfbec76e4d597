#include "TouchScreen/Core/MenuHandlers/OutputsMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/IO/IOForm.h"

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cOutputsMenuHandler::~cOutputsMenuHandler() = default;

void cOutputsMenuHandler::CreateOutputsForm()
{
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(1024, 768), kHolderName);
    mForm = new cIOForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
    // Built on the window's first ask, so the window is complete: the set-up, which tells it
    // whether the matrix covers the screen, runs at once.
    mForm->InitFullScreen();
}

cIOForm* cOutputsMenuHandler::GetIOForm() const
{
    return mForm.data();
}

cFormHolder* cOutputsMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateOutputsForm();
    return GetCurrentHolder();
}

void cOutputsMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateOutputsForm();
    mForm->SetScreenState(state);
}

#include "moc_OutputsMenuHandler.cpp"
