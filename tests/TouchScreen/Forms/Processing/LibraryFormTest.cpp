#include "TouchScreen/Forms/LibraryForm.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "tests/support/UI/OfflineFormTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using LibraryFormTest = cOfflineFormTest;

// The library popup an EQ form opens: it slides in over its owner and out again, on the owner's
// layer only while it is open.
TEST_F(LibraryFormTest, OpensOverItsOwnerAndClosesAgain)
{
    auto* library = new cLibraryForm(mForm, LIBRARY_TYPE_PEQ);
    EXPECT_EQ(library->GetLibraryType(), LIBRARY_TYPE_PEQ);
    EXPECT_TRUE(library->IsClosed());
    EXPECT_FALSE(library->isVisible());

    library->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsOpen(); }, 3000));
    EXPECT_TRUE(library->isVisible());
    EXPECT_TRUE(mForm->LocalLayerWidgets().contains(library));
    SavePicture(&mDialog, "library-open");

    library->Close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsClosed(); }, 3000));
    EXPECT_FALSE(library->IsOpen());
    EXPECT_FALSE(mForm->LocalLayerWidgets().contains(library));
}

} // namespace
