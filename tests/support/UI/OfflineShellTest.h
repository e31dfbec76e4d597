#pragma once

#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

// The application's event log as the home form's client finds it: linked to, answering nothing, so
// the client shows an empty log.
class cSilentEventLogServer : public cRecordingNetObject
{
public:
    cSilentEventLogServer()
        : cRecordingNetObject("Event Log Server", 11)
    {
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// The shell fixtures' settling: both sides' messages (the system's settle) and the window's
// queued calls delivered, in three rounds, until quiet.
template <class tSettle>
void SettleShellWith(tSettle settle)
{
    for (int i = 0; i < 3; ++i) {
        settle();
        QCoreApplication::processEvents();
    }
}

// A press and release of the surface's screen-select key for that state on the window (Home's
// own key for Home), the shell settled after each.
void PressScreenKeyOn(cUserInterfaceDialog& window, eTFTSwitchStates state, const std::function<void()>& settleShell);

// The touch-screen window as the program builds it, with every menu, the screen keys and the
// screen state object installed, on the offline system: a form test reaches its form as the
// screen's user does, through the screen keys, and its controls talk to the rack. As in the
// program, the touch screen follows the channel selected on the surface, and a deselection there
// (the processing key pressed on the processing screen) reaches it.
class cOfflineShellTest : public cOfflineSystemTest
{
protected:
    explicit cOfflineShellTest(eTouchScreenType type = TOUCH_SCREEN_UNIFIED);
    ~cOfflineShellTest() override;

    cUserInterfaceDialog& Window() { return *mWindow; }
    // A press and release of the surface's screen-select key for that state, with what follows
    // it delivered and shown.
    void PressScreenKey(eTFTSwitchStates state);
    // The form a position shows, as its own class; null when none is shown or it is another.
    template <class tForm>
    tForm* ShownForm(eFormPosition position = FORM_POSITION_CENTRE) const
    {
        cFormHolder* holder = mWindow->GetShownHolder(position);
        return holder != nullptr && !holder->isHidden() ? qobject_cast<tForm*>(holder->GetForm()) : nullptr;
    }
    // Both sides' messages and the window's queued calls delivered, until quiet.
    void SettleShell();

    // The application's event log, which the home form's client links to: without it the system
    // builder would wait on that link and make none of the form's.
    cSilentEventLogServer mEventLogServer;
    std::unique_ptr<cUserInterfaceDialog> mWindow;
};
