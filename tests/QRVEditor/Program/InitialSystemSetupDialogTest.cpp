#include "QRVEditor/InitialSystemSetupDialog.h"

#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "QRVEditor/ProgramEntry.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"

#include <QDialog>
#include <QQuickItem>

#include <memory>

namespace {

class InitialSystemSetupDialogTest : public EditorSettingsFixture
{
protected:
    void SetUp() override
    {
        EditorSettingsFixture::SetUp();
        RegisterMetaTypes();
        InitGraphicsGlobals();
        mDialog = std::make_unique<QDialog>(nullptr, Qt::WindowFlags());
        mContent = new cInitialSystemSetupDialog(mDialog.get());
    }
    void TearDown() override
    {
        mDialog.reset();
        UnInitGraphicsGlobals();
        // The engine stays for the next test: its providers are installed once per process.
        cQMLEngineManager::Instance()->Cleanup();
        cTouchScreenFontManager::Cleanup();
        cFXGUIFontManager::Cleanup();
        EditorSettingsFixture::TearDown();
    }

    QObject* Find(const char* name) const
    {
        return mContent->rootObject() != nullptr ? mContent->rootObject()->findChild<QObject*>(name) : nullptr;
    }

    std::unique_ptr<QDialog> mDialog;
    cInitialSystemSetupDialog* mContent = nullptr;
};

TEST_F(InitialSystemSetupDialogTest, OKStoresTheChoiceAndAcceptsTheDialog)
{
    ASSERT_NE(mContent->rootObject(), nullptr);
    EXPECT_EQ(mContent->sizeHint(), mContent->rootObject()->size().toSize());
    QObject* korvo = Find("korvoCombo");
    QObject* surface = Find("surfaceCombo");
    QObject* showAgain = Find("showAgain");
    QObject* ok = Find("okButton");
    ASSERT_TRUE(korvo && surface && showAgain && ok);
    EXPECT_EQ(korvo->property("currentText").toString(), "RakoC");
    EXPECT_EQ(surface->property("currentText").toString(), "VaroA");
    EXPECT_TRUE(showAgain->property("checked").toBool());

    showAgain->setProperty("checked", false);
    ASSERT_TRUE(QMetaObject::invokeMethod(ok, "clicked"));
    EXPECT_EQ(mDialog->result(), QDialog::Accepted);
    QSettings settings;
    EXPECT_FALSE(settings.value("Setup/ShowInitialSetup").toBool());
    EXPECT_EQ(settings.value("Setup/KorvoID").toInt(), 3);
    EXPECT_EQ(settings.value("Setup/ConsoleID").toInt(), 9);
}

TEST_F(InitialSystemSetupDialogTest, ARackNotOfferedLeavesItsComboWithoutASelection)
{
    QSettings().setValue("Setup/KorvoID", 8);
    mDialog = std::make_unique<QDialog>(nullptr, Qt::WindowFlags());
    mContent = new cInitialSystemSetupDialog(mDialog.get());
    QObject* korvo = Find("korvoCombo");
    ASSERT_NE(korvo, nullptr);
    EXPECT_EQ(korvo->property("currentIndex").toInt(), -1);
    EXPECT_FALSE(Find("okButton")->property("enabled").toBool());
}

} // namespace
