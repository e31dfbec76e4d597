#include "TouchScreen/Core/MenuHandlers/SouthMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/South/SouthForm.h"

cSouthMenuHandler::cSouthMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cSouthMenuHandler::~cSouthMenuHandler() = default;

void cSouthMenuHandler::CreateForm()
{
    mForm = new cSouthForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(1024, 163), kHolderName));
}

cFormHolder* cSouthMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_SouthMenuHandler.cpp"
