#include "TouchScreen/Forms/Setup/Utility/LanguageSetupForm.h"

#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/BlockingWidget.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A window that counts the restarts it is asked for.
class cRestartCountingDialog : public cTestDialog
{
public:
    using cTestDialog::cTestDialog;
    void RestartApplication() override { ++mRestarts; }
    int mRestarts = 0;
};

// The page in a holder of that window on the suite's offline system; the language file lives in
// the case's own folder, so every case starts without one.
class LanguageSetupFormTest : public cOfflineSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineSuiteTest::SetUpTestSuite();
        sRecord = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_SETTINGS, nullptr);
        sDialog = std::make_unique<cRestartCountingDialog>(TOUCH_SCREEN_SETTINGS, sRecord);
        sDialog->show();
    }
    static void TearDownTestSuite()
    {
        sDialog.reset();
        cControlData(sRecord).DestroyControlData();
        sRecord = nullptr;
        cOfflineSuiteTest::TearDownTestSuite();
    }

    LanguageSetupFormTest() { cFileLocations::SetRootDirectory(mFolder.path()); }
    ~LanguageSetupFormTest() override
    {
        delete mHolder;
        cFileLocations::SetRootDirectory(QString());
    }

    cLanguageSetupForm* Make()
    {
        auto* form = new cLanguageSetupForm(cControlData(sRecord), nullptr);
        mHolder = new cFormHolder(cControlData(sRecord), form, QSize(790, 510));
        sDialog->ShowForm(mHolder, FORM_POSITION_CENTRE);
        sDialog->mRestarts = 0;
        return form;
    }
    static QString Path() { return cFileLocations::FirmwareLanguageFilePath(); }
    static void WriteFile(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(Path()).absolutePath());
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray FileBytes()
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // The user picks entry 0 again in the drop-down, as a choice to be confirmed.
    static void Choose(cLanguageSetupForm* form) { Q_EMIT form->GetLanguageSelect()->CurrentIndexChanged(0); }

    QTemporaryDir mFolder;
    cFormHolder* mHolder = nullptr;

    static inline cControlData::cControlDataInternal* sRecord = nullptr;
    static inline std::unique_ptr<cRestartCountingDialog> sDialog;
};

TEST_F(LanguageSetupFormTest, AStoredEnglishIsReadUpToItsFirstZeroAndLeftAlone)
{
    for (const QByteArray& bytes : {QByteArray("en_GB"), QByteArray("en_GB\0fr_FR and more", 20)}) {
        WriteFile(bytes);
        EXPECT_EQ(cLanguageSetupForm::ReadFirmwareLanguageFile(), QLocale(QStringLiteral("en_GB")));
        cLanguageSetupForm* form = Make();
        EXPECT_EQ(form->GetCurrentIndex(), 0);
        EXPECT_EQ(form->GetLanguageSelect()->GetSelectedItemText(), QStringLiteral("English"));
        EXPECT_EQ(form->GetLanguageSelect()->GetPopup()->mHelpTag, QStringLiteral("LanguageSelect"));
        EXPECT_EQ(FileBytes(), bytes) << "not rewritten";
        delete mHolder;
        mHolder = nullptr;
    }
    EXPECT_FALSE(cLanguageSetupForm::AlternateUILanguagesAreAvailable());
}

TEST_F(LanguageSetupFormTest, AMissingForeignOrOverlongFileIsRewrittenAsExactlyEnglish)
{
    EXPECT_EQ(cLanguageSetupForm::ReadFirmwareLanguageFile(), QLocale::c()) << "no file";
    Make();
    EXPECT_EQ(FileBytes(), QByteArray("en_GB"));
    delete mHolder;
    mHolder = nullptr;

    // Only the first bytes are read, whatever the file holds.
    for (const QByteArray& bytes : {QByteArray("fr_FR"), QByteArray("not a locale at all\n"),
                                    QByteArray(1 << 20, 'x')}) {
        WriteFile(bytes);
        Make();
        EXPECT_EQ(FileBytes(), QByteArray("en_GB")) << "no line end, nothing left of the longer content";
        delete mHolder;
        mHolder = nullptr;
    }
}

TEST_F(LanguageSetupFormTest, AChoiceAsksFirstNoWritesNothingYesWritesAndRestarts)
{
    WriteFile("en_GB");
    cLanguageSetupForm* form = Make();
    Choose(form);
    EXPECT_EQ(form->GetPendingIndex(), 0);
    cPopupMessage* question = form->GetLanguageChangePopup();
    ASSERT_TRUE(question->IsDisplaying());
    EXPECT_EQ(question->Text(), QStringLiteral("This will restart the desk.\nContinue?"));
    WriteFile(QByteArray("en_GB\0kept", 10));
    question->ReportNegativeAction();
    EXPECT_EQ(form->GetPendingIndex(), -1);
    EXPECT_EQ(FileBytes(), QByteArray("en_GB\0kept", 10)) << "No writes nothing";
    EXPECT_EQ(sDialog->mRestarts, 0);

    Choose(form);
    form->GetLanguageChangePopup()->ReportPositiveAction();
    EXPECT_EQ(FileBytes(), QByteArray("en_GB"));
    EXPECT_EQ(sDialog->mRestarts, 1);
}

// A file that cannot be written would lose the choice in the restart.
TEST_F(LanguageSetupFormTest, AFailedWriteIsShownAndNoRestartIsAskedFor)
{
    WriteFile("en_GB");
    cLanguageSetupForm* form = Make();
    QFile::remove(Path());
    ASSERT_TRUE(QDir().mkpath(Path())) << "a folder where the file should be";
    Choose(form);
    form->GetLanguageChangePopup()->ReportPositiveAction();
    EXPECT_TRUE(form->GetWriteErrorPopup()->IsDisplaying());
    EXPECT_EQ(sDialog->mRestarts, 0);
    EXPECT_EQ(Log().CountErrors("Couldn't open firmware language file"), 1);
}

TEST_F(LanguageSetupFormTest, Pictures)
{
    WriteFile("en_GB");
    cLanguageSetupForm* form = Make();
    SavePicture(sDialog.get(), "language-form");
    Choose(form);
    SavePicture(sDialog.get(), "language-change-question");
    form->GetLanguageChangePopup()->ReportNegativeAction();
}

TEST_F(LanguageSetupFormTest, UsersWithoutTheLanguagePermissionAreBlocked)
{
    WriteFile("en_GB");
    cLanguageSetupForm* form = Make();
    auto permissions = AllPermissions();
    permissions[size_t(cLanguageSetupForm::kLanguagePermission)] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    Settle();
    auto* block = form->findChild<cBlockingWidget*>();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    Settle();
    EXPECT_FALSE(block->IsBlocking());
}

} // namespace
