#include "TouchScreen/Core/MenuHandlers/ScenesMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

cScenesMenuHandler::cScenesMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cScenesMenuHandler::~cScenesMenuHandler() = default;

void cScenesMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(790, 600), kHolderName);
    mForm = new cScenesTabForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cScenesMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

void cScenesMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    mForm->SetScreenState(state);
}

#include "moc_ScenesMenuHandler.cpp"
