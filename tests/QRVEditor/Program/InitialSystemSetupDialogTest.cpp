#include "QRVEditor/InitialSystemSetupDialog.h"

#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "QRVEditor/ProgramEntry.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"

#include <QDialog>
#include <QDir>
#include <QTest>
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

// A choice the settings file does not take is not started: the dialog stays open over the choice,
// says why, and the next start still asks.
TEST_F(InitialSystemSetupDialogTest, AChoiceThatCannotBeStoredKeepsTheDialogAndSaysWhy)
{
    mDialog->show();
    ASSERT_TRUE(QDir().mkpath(QSettings().fileName()));
    QObject* ok = Find("okButton");
    QObject* notSaved = Find("settingsErrorDialog");
    QObject* text = Find("settingsErrorText");
    ASSERT_TRUE(ok && notSaved && text);
    EXPECT_FALSE(notSaved->property("visible").toBool());

    ASSERT_TRUE(QMetaObject::invokeMethod(ok, "clicked"));
    QTRY_VERIFY(notSaved->property("opened").toBool());
    EXPECT_EQ(mDialog->result(), QDialog::Rejected) << "not accepted";
    EXPECT_TRUE(mDialog->isVisible());
    EXPECT_EQ(text->property("text").toString(),
              "The change was not saved: the settings file " + QSettings().fileName() + " cannot be written.");
    // Inside the dialog's window, which keeps the size it opened with.
    const QRectF shown = qobject_cast<QQuickItem*>(text)->mapRectToScene(
        QRectF(0, 0, text->property("width").toReal(), text->property("height").toReal()));
    EXPECT_TRUE(QRectF(QPointF(0, 0), mContent->size()).contains(shown));
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mContent->grabFramebuffer().save(QStringLiteral(PICTURES_DIR "/InitialSystemSetupNotSaved.png")));

    // Asked again for the next try.
    ASSERT_TRUE(QMetaObject::invokeMethod(ok, "clicked"));
    QTRY_VERIFY(notSaved->property("opened").toBool());
    EXPECT_EQ(mDialog->result(), QDialog::Rejected);
}

} // namespace
