#include "TouchScreen/Core/MenuHandlers/OutputsMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/IO/IOForm.h"

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    // The form is made at the menu's first need or in the window's idle turns once its first frame
    // is drawn, before a person can reach the menu, so its build no longer holds that frame back.
}

cOutputsMenuHandler::~cOutputsMenuHandler() = default;

void cOutputsMenuHandler::CreateOutputsForm(bool deferred)
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, ScaledMenuSize(1024, 768), kHolderName);
    mForm = new cIOForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
    // The set-up tells the window whether the matrix covers the screen: deferred (a build inside
    // the window's own), it waits until the window has finished building.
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
