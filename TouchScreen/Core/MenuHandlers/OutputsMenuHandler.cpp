#include "TouchScreen/Core/MenuHandlers/OutputsMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/IO/IOForm.h"

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    CreateOutputsForm(true);
}

cOutputsMenuHandler::~cOutputsMenuHandler() = default;

void cOutputsMenuHandler::CreateOutputsForm(bool deferred)
{
    mForm = new cIOForm(*this, nullptr);
    SetCurrentHolder(MakeMenuFormHolder(*this, mForm, ScaledMenuSize(1024, 768), kHolderName));
    // The set-up tells the window whether the matrix covers the screen: built with the handler,
    // it waits until the window has finished building.
    if (!deferred) {
        mForm->InitFullScreen();
        return;
    }
    cIOForm* form = mForm.data();
    QMetaObject::invokeMethod(form, [form] { form->InitFullScreen(); }, Qt::QueuedConnection);
}

cIOForm* cOutputsMenuHandler::GetIOForm() const
{
    return mForm.data();
}

cFormHolder* cOutputsMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateOutputsForm(false);
    return GetCurrentHolder();
}

void cOutputsMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        CreateOutputsForm(false);
    mForm->SetScreenState(state);
}

#include "moc_OutputsMenuHandler.cpp"
