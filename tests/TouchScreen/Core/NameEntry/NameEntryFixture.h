#pragma once

#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "Surface/Core/QuickNameManager.h"
#include "Surface/Core/Surface.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QString>

#include <memory>
#include <vector>

// The name entry widgets on the editor's offline rack and surface: the UI manager holder has
// made its clients, so the quick name client has found the surface's "Quick Name Manager"; the
// painters and the touch screen's fonts are set up, and a form is shown for popups to sit on.
// The system is the suite's, built once (the shown form test is a test of its own, so the suite
// fixture of the offline system cannot be its base; the looks stay the shown form test's, made
// for every case); every case gets back the surface's quick names as it found them.
class cNameEntryFixture : public cShownFormTest
{
protected:
    static void SetUpTestSuite() { sSystem = std::make_unique<cOfflineSystem>(SELECTION_BY_TEST, LOOKS_OF_THE_CASES); }
    static void TearDownTestSuite() { sSystem.reset(); }

    void SetUp() override
    {
        cShownFormTest::SetUp();
        Settle();
        ASSERT_NE(Client(), nullptr);
        ASSERT_TRUE(Client()->IsManagerFound());
        for (UBYTE index = 0; index < cQuickNameManager::kNumberOfNames; ++index)
            mNamesBefore.push_back(Stored(index));
    }
    void TearDown() override
    {
        Settle();
        for (UBYTE index = 0; index < mNamesBefore.size(); ++index)
            if (Stored(index) != mNamesBefore[index])
                Client()->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, mNamesBefore[index], index);
        Settle();
        cShownFormTest::TearDown();
    }
    cUILooks::sOptions Looks() const override { return TouchScreenLooks(); }

    // The client's echo of the surface reaches the widgets through two queued hops.
    static void Settle()
    {
        sSystem->Settle();
        QCoreApplication::processEvents();
    }
    static cUIManagerHolder& Holder() { return sSystem->Holder(); }
    static cQuickNameManagerClient* Client() { return Holder().GetQuickNameManagerClient(); }
    // The name the surface keeps.
    static QString Stored(UBYTE index) { return sSystem->Surface().GetQuickNameManager()->GetName(index); }
    // Gives a quick name as if set elsewhere, and lets it settle.
    static void Name(UBYTE index, const char* name)
    {
        Client()->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QString::fromLatin1(name), index);
        Settle();
    }

private:
    static inline std::unique_ptr<cOfflineSystem> sSystem;
    std::vector<QString> mNamesBefore;
};
