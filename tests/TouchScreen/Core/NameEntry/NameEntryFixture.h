#pragma once

#include "QRVCommon/TouchScreen/SceneClients/QuickNameManagerClient.h"
#include "Surface/Core/QuickNameManager.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"

// The name entry widgets on the editor's offline rack and surface: the UI manager holder has
// made its clients, so the quick name client has found the surface's "Quick Name Manager"; the
// painters and the touch screen's fonts are set up, and a form is shown for popups to sit on.
class cNameEntryFixture : public cShownFormTest, protected cHolderOnOfflineSystem
{
protected:
    void SetUp() override
    {
        cShownFormTest::SetUp();
        Holder().InitialEnquiryComplete();
        Settle();
        ASSERT_NE(Client(), nullptr);
        ASSERT_TRUE(Client()->IsManagerFound());
    }
    cUILooks::sOptions Looks() const override { return TouchScreenLooks(); }

    // The client's echo of the surface reaches the widgets through two queued hops.
    void Settle()
    {
        cHolderOnOfflineSystem::Settle();
        QCoreApplication::processEvents();
    }
    static cQuickNameManagerClient* Client() { return Holder().GetQuickNameManagerClient(); }
    // The name the surface keeps.
    QString Stored(UBYTE index) const { return mSurface->GetQuickNameManager()->GetName(index); }
    // Gives a quick name as if set elsewhere, and lets it settle.
    void Name(UBYTE index, const char* name)
    {
        Client()->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QString::fromLatin1(name), index);
        Settle();
    }
};
