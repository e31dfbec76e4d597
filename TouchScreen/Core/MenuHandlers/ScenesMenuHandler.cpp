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
    mForm = new cScenesTabForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(790, 600), kHolderName));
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
