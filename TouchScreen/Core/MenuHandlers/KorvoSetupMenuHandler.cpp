#include "TouchScreen/Core/MenuHandlers/KorvoSetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"

cKorvoSetupMenuHandler::cKorvoSetupMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    CreateForm();
}

cKorvoSetupMenuHandler::~cKorvoSetupMenuHandler() = default;

void cKorvoSetupMenuHandler::CreateForm()
{
    mForm = new cKorvoSetupForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(790, 600), kHolderName));
}

cFormHolder* cKorvoSetupMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

void cKorvoSetupMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    mForm->SetScreenState(state);
}

#include "moc_KorvoSetupMenuHandler.cpp"
