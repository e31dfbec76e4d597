#pragma once

#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

// The steps by which the window's user reaches a processing tab, for the window suites.
namespace ProcessingWindowSteps {

// Selected on the surface, as its select key does: the touch screen follows the surface's
// selection, and a unified screen on the processing key's state shows the channel's processing
// screen at once. (The processing key pressed now would deselect the channel.)
inline void SelectOnSurface(cSurface& surface, eChannelStripType type, UBYTE number)
{
    cMessagesPollLocker lock;
    cBankSwitcherManager* manager = surface.GetBankSwitcherManager();
    manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
}

// A touch on one of the screen's tabs, as the user makes it; the form of the slot once what
// follows has settled.
template <class tForm>
tForm* TouchTab(cProcessingForm* form, cProcessingForm::eTabKind kind, cProcessingForm::eFormSlot slot,
                const std::function<void()>& settle)
{
    cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(kind));
    EXPECT_NE(tab, nullptr);
    if (tab == nullptr)
        return nullptr;
    QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
    settle();
    return dynamic_cast<tForm*>(form->GetBlockForm(slot));
}

} // namespace ProcessingWindowSteps

// The same steps for a window suite of either kind (tSuite: cOfflineShellSuiteTest or one derived
// from it).
template <class tSuite>
class cProcessingWindowSteps : public tSuite
{
protected:
    // The channel selected on the surface: the processing screen the window shows for it.
    static cProcessingForm* OpenOn(eChannelStripType type, UBYTE number)
    {
        ProcessingWindowSteps::SelectOnSurface(tSuite::System().Surface(), type, number);
        tSuite::SettleShell();
        EXPECT_EQ(tSuite::Holder().GetCurrentlySelectedChannel(), tSuite::Channel(type, number));
        return tSuite::template ShownForm<cProcessingForm>();
    }
    template <class tForm>
    static tForm* TouchTab(cProcessingForm* form, cProcessingForm::eTabKind kind, cProcessingForm::eFormSlot slot)
    {
        return ProcessingWindowSteps::TouchTab<tForm>(form, kind, slot, [] { tSuite::SettleShell(); });
    }
};
