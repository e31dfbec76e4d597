#pragma once

#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// A utility form that no page hosts, shown in a holder of the running window on the offline
// system; the window is built anew after the case, so that no case sees another's holder.
class cUtilityFormInWindowTest : public cOfflineShellSuiteTest
{
protected:
    ~cUtilityFormInWindowTest() override
    {
        if (mHolder != nullptr) {
            delete mHolder;
            RebuildWindow();
        }
    }

    template <class tForm>
    tForm* Show(tForm* form, QSize size, const char* holderName)
    {
        mHolder = new cFormHolder(Window(), form, size);
        mHolder->setObjectName(QString::fromLatin1(holderName));
        Window().ShowForm(mHolder, FORM_POSITION_CENTRE);
        SettleShell();
        return form;
    }

    // Settles until the condition holds, for at most a second of events.
    static bool SettleUntil(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 1000)
                return false;
            Settle();
            QCoreApplication::processEvents();
        }
        return true;
    }

    cFormHolder* mHolder = nullptr;
};
