#include "TouchScreen/Core/MenuHandlers/MeteringMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

cMeteringMenuHandler::cMeteringMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cMeteringMenuHandler::~cMeteringMenuHandler() = default;

void cMeteringMenuHandler::CreateMeteringForm()
{
    mForm = new cParentMeteringForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(790, 600), kHolderName));
}

cFormHolder* cMeteringMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateMeteringForm();
    return GetCurrentHolder();
}

#include "moc_MeteringMenuHandler.cpp"
