// The mode keys' forms made in idle time once the user interface is built and its window mapped,
// so that a key's first visit only shows its form.

#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLIncubationController.h"
#include "TouchScreen/Core/FormsMadeAhead.h"

#include <QWindow>

const std::vector<eMenuHandlerKind>& cUserInterfaceDialog::MadeAheadOrder()
{
    // Processing is the costliest first visit and the one pressed most; Routing and I/O build
    // their matrices; Home is shown at start and needs no turn.
    static const std::vector<eMenuHandlerKind> order = {
        MENU_PROCESSING, MENU_ROUTING,       MENU_OUTPUTS,       MENU_FX,      MENU_METERING,
        MENU_SCENES,     MENU_UTILITY_SETUP, MENU_SURFACE_SETUP, MENU_GANGING, MENU_KORVO_SETUP,
    };
    return order;
}

void cUserInterfaceDialog::StartMakingFormsAhead()
{
    if (!mFormsMadeAhead) {
        cFormsMadeAhead::sWindow hooks;
        hooks.mayMake = [this] { return MayMakeFormsAhead(); };
        hooks.isMade = [this](eMenuHandlerKind kind) {
            return !mHandlers[kind] || mHandlers[kind]->GetCurrentHolder() != nullptr;
        };
        hooks.make = [this](eMenuHandlerKind kind) { MakeFormAhead(kind); };
        hooks.incubatingCount = [] {
            cQMLIncubationController* controller = cQMLEngineManager::Instance()->GetIncubationController();
            return controller != nullptr ? controller->incubatingObjectCount() : 0;
        };
        mFormsMadeAhead = std::make_unique<cFormsMadeAhead>(std::move(hooks));
    }
    mFormsMadeAhead->SetTopLevel(window());
    mFormsMadeAhead->Start(MadeAheadOrder());
}

bool cUserInterfaceDialog::MayMakeFormsAhead() const
{
    if (!mUserInterfaceBuilt || !mMainWidget || mTransitionsDisabled || mShowRecallInProgress || mBuildingMenu
        || mShuttingDown || mCommunicationsLost)
        return false;
    // Not before the window is on the display.
    const QWindow* shown = window()->windowHandle();
    return shown != nullptr && shown->isExposed();
}

// Built as a key's first visit would build it, then placed hidden in the main widget and polished
// there, where a style sheet of the window's would otherwise polish it again at its first show.
void cUserInterfaceDialog::MakeFormAhead(eMenuHandlerKind kind)
{
    cMenuHandlerBase* handler = mHandlers[kind].get();
    if (handler == nullptr || handler->GetCurrentHolder() != nullptr)
        return;
    mBuildingMenu = true;
    cFormHolder* holder = handler->GetCurrentForm();
    mBuildingMenu = false;
    if (holder != nullptr && holder->parentWidget() == nullptr && mMainWidget) {
        holder->setParent(mMainWidget);
        holder->hide();
    }
    if (holder != nullptr)
        holder->ensurePolished();
    // A key pressed while the form was made (a build that runs events) is shown now.
    ShowPendingState();
}

void cUserInterfaceDialog::TellFormsMadeAhead(const cMenuHandlerBase* handler)
{
    if (!mFormsMadeAhead || handler == nullptr)
        return;
    for (int kind = 0; kind < MENU_HANDLER_COUNT; ++kind)
        if (mHandlers[kind].get() == handler)
            mFormsMadeAhead->MenuShown(eMenuHandlerKind(kind));
}
