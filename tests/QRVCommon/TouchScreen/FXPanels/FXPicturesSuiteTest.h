#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

// Forms of the suite's own on the offline rack and surface, with the FX panels' fonts and the FX
// pictures as the program makes them, for the suite; both are taken back after it.
class cFXPicturesSuiteTest : public cOfflineFormSuiteTest
{
protected:
    using cOfflineFormSuiteTest::cOfflineFormSuiteTest;

    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        cFXGUIFontManager::Init(1.0f);
        cFXImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        // The table points into the project fonts, which the next suite makes again.
        cFXGUIFontManager::Cleanup();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
};
