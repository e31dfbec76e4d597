#include "TouchScreen/Core/MenuHandlers/EastMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/East/EastComponentForm.h"

cEastMenuHandler::cEastMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cEastMenuHandler::~cEastMenuHandler() = default;

void cEastMenuHandler::CreateForm()
{
    mForm = new cEastComponentForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(112, 541), kHolderName));
}

cFormHolder* cEastMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_EastMenuHandler.cpp"
