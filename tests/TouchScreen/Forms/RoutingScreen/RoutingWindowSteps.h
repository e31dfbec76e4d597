#pragma once

#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Routing/RoutingForm.h"

#include <QTest>

class cChannel;

// The steps by which the window's user reaches the routing screen, for a window suite of either
// kind (tSuite: cOfflineShellSuiteTest or one derived from it).
template <class tSuite>
class cRoutingWindowSteps : public tSuite
{
protected:
    // The shell settled, with a breath between rounds for the QML view.
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            tSuite::SettleShell();
            QTest::qWait(5);
        }
    }
    // The channel selected and the routing key pressed: the routing screen it shows.
    static cRoutingForm* OpenRouting(cChannel* channel)
    {
        tSuite::Select(channel);
        SettleAll();
        tSuite::PressScreenKey(TFT_STATE_ROUTING);
        SettleAll();
        return tSuite::template ShownForm<cRoutingForm>();
    }
};
