#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/QtGUIComponents/support/ListRows.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Setup/Memory/CopyButtonLabels.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

// The library manager in the suite's dialog on the UI's library client, its libraries put into
// the client's cache; a drive watcher of the case's own plays the USB drive. Every case leaves
// the cache empty.
class LibraryManagerFormTest : public cOfflineFormSuiteTest
{
protected:
    LibraryManagerFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        mLibraries = new cLibraryManagerForm(*mForm, mForm);
        mForm->AddChildForm(mLibraries);
        mLibraries->show();
        mLibraries->AboutToShowForm();
    }
    ~LibraryManagerFormTest() override
    {
        delete mLibraries;
        Client()->RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
        Client()->RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        QCoreApplication::processEvents();
    }

    static cLibraryManagerClient* Client() { return Holder().GetLibraryManagerClient(); }
    void Add(const char* name, eLibraryLocation location, eLibraryType type = LIBRARY_TYPE_GATE)
    {
        auto library = std::make_unique<cLibraryData>(QString::fromLatin1(name), location, type);
        ASSERT_TRUE(Client()->AddLibrary(library)) << name;
        mLibraries->LibraryChangedSlot(location);
    }
    void PlugIn()
    {
        mUSB = std::make_unique<cUSBHotPlugFileManager>(mDrive.path() + "/", mDrive.path() + "/");
        mLibraries->SetUSBHotPlugFileManager(mUSB.get());
        QElapsedTimer timer;
        timer.start();
        while (!mUSB->IsUSBPresent() && timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(mUSB->IsUSBPresent());
    }
    const cLibraryManagerForm::sWidgets& W() const { return mLibraries->Widgets(); }
    static QStringList Names(const cQRVListboxWidget* list) { return RowNames(list); }
    static QString SelectedName(const cQRVListboxWidget* list)
    {
        const cAbstractListItem* item = list->ItemAt(list->GetSelectedIndex());
        return item != nullptr ? const_cast<cAbstractListItem*>(item)->GetDescription() : QString();
    }
    static void Select(cQRVListboxWidget* list, const QString& name) { SelectRow(list, name); }
    QString Shown() const
    {
        cPopupMessage* popup = mLibraries->DisplayedPopup();
        return popup != nullptr ? popup->Title() + " / " + popup->Text() : QString();
    }
    void Rename(cSwitchWidget* button, const QString& name)
    {
        Touch(button);
        cKeyboardForm* keyboard = button == W().mSBC.mRenameButton ? mLibraries->GetSBCKeyboard() : mLibraries->GetUSBKeyboard();
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(name);
        Touch(keyboard->ActionButtons().at(0));
        QCoreApplication::processEvents();
    }

    cLibraryManagerForm* mLibraries = nullptr;
    QTemporaryDir mDrive;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
};

TEST_F(LibraryManagerFormTest, ListsTheConsolesLibrariesByNameAndTheButtonsFollowTheSelection)
{
    EXPECT_EQ(mLibraries->objectName(), "LibraryManagerForm");
    EXPECT_EQ(mLibraries->mHelpTag, "LibraryManagerClient");
    EXPECT_EQ(W().mSBC.mPanel->objectName(), "SBCLibrariesPanel");
    EXPECT_EQ(W().mUSB.mDeleteIcon->geometry(), QRect(15, 411, 20, 20));
    EXPECT_NE(gRegistryRouter->FindObjectByName("Un Library Manager SBC Library List Box"), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Un Library Manager USB Library List Box"), nullptr);

    Add("bass", LIBRARY_LOCATION_USER);
    Add("Alto", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    Add("choir", LIBRARY_LOCATION_USER);
    EXPECT_EQ(Names(W().mSBC.mList), (QStringList{"Alto", "bass", "choir"}));
    // Nothing is selected until a row is touched.
    EXPECT_FALSE(W().mSBC.mDeleteButton->isEnabled());
    EXPECT_FALSE(W().mSBC.mRenameIcon->isVisibleTo(mLibraries));
    Select(W().mSBC.mList, "bass");
    EXPECT_TRUE(W().mSBC.mDeleteButton->isEnabled());
    EXPECT_TRUE(W().mSBC.mRenameButton->isEnabled());
    EXPECT_TRUE(W().mSBC.mDeleteIcon->isVisibleTo(mLibraries));

    // No drive: the USB side is empty and both copies are off.
    EXPECT_EQ(W().mUSB.mList->Count(), 0);
    EXPECT_FALSE(W().mCopyToUSBButton->isEnabled());
    EXPECT_FALSE(W().mCopyToSBCButton->isEnabled());
    SavePicture(&mDialog, "LibraryManagerForm");

    // "No" to "Delete?" changes nothing; "Yes" deletes the selected row.
    Touch(W().mSBC.mDeleteButton);
    EXPECT_EQ(Shown(), "Delete? / Delete Orvex library.\nContinue?");
    EXPECT_EQ(mLibraries->DisplayedPopup()->objectName(), "DeleteSBCLibrary");
    SavePicture(&mDialog, "LibraryManagerDeleteQuestion");
    mLibraries->DisplayedPopup()->ReportNegativeAction();
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(W().mSBC.mList), (QStringList{"Alto", "bass", "choir"}));
    EXPECT_EQ(SelectedName(W().mSBC.mList), "bass");
    Touch(W().mSBC.mDeleteButton);
    mLibraries->DisplayedPopup()->ReportPositiveAction();
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(W().mSBC.mList), (QStringList{"Alto", "choir"}));

    // The last library gone: nothing to delete or rename.
    for (const char* name : {"Alto", "choir"}) {
        Select(W().mSBC.mList, name);
        Touch(W().mSBC.mDeleteButton);
        mLibraries->DisplayedPopup()->ReportPositiveAction();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(W().mSBC.mList->Count(), 0);
    EXPECT_FALSE(W().mSBC.mDeleteButton->isEnabled());
    EXPECT_FALSE(W().mSBC.mDeleteIcon->isVisibleTo(mLibraries));
    Touch(W().mSBC.mDeleteButton);
    mLibraries->DeleteButtonClicked();
    EXPECT_EQ(mLibraries->DisplayedPopup(), nullptr);
}

TEST_F(LibraryManagerFormTest, CopiesBetweenTheStoresSelectingBothAndRefusesDuplicateNames)
{
    Add("Vox", LIBRARY_LOCATION_USER);
    Add("Kick", LIBRARY_LOCATION_USER);
    PlugIn();
    EXPECT_TRUE(W().mCopyToUSBButton->isEnabled());
    EXPECT_TRUE(W().mCopyToSBCButton->isEnabled());
    ExpectCopyLabelWhole(*W().mCopyToSBCButton);
    ExpectCopyLabelWhole(*W().mCopyToUSBButton);
    SavePicture(W().mManipulationPanel, "LibraryManagerCopyButtons");

    Select(W().mSBC.mList, "Vox");
    Touch(W().mCopyToUSBButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(W().mUSB.mList), QStringList{"Vox"});
    EXPECT_EQ(SelectedName(W().mUSB.mList), "Vox") << "the copy is selected on the right";
    EXPECT_EQ(SelectedName(W().mSBC.mList), "Vox") << "and the source on the left";
    EXPECT_EQ(mLibraries->GetRememberedUSBKey(), sLibraryKey("Vox", LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    SavePicture(&mDialog, "LibraryManagerFormWithDrive");

    // Again: the name is there already.
    Touch(W().mCopyToUSBButton);
    EXPECT_EQ(Shown(), "Error / Library name already exists");
    EXPECT_FALSE(mLibraries->GetRememberedSBCKey().IsValid());
    EXPECT_FALSE(mLibraries->GetRememberedUSBKey().IsValid());
    SavePicture(&mDialog, "LibraryManagerNameExists");
    mLibraries->DisplayedPopup()->ReportPositiveAction();
    QCoreApplication::processEvents();

    // Renamed to its own name or to another library's: refused.
    Select(W().mSBC.mList, "Vox");
    for (const char* name : {"Vox", "Kick"}) {
        Rename(W().mSBC.mRenameButton, QString::fromLatin1(name));
        EXPECT_EQ(Shown(), "Error / Library name already exists") << name;
        mLibraries->DisplayedPopup()->ReportPositiveAction();
        QCoreApplication::processEvents();
    }
    // Renamed on the USB side.
    Select(W().mUSB.mList, "Vox");
    Rename(W().mUSB.mRenameButton, "Choir");
    EXPECT_EQ(mLibraries->DisplayedPopup(), nullptr);
    EXPECT_EQ(Names(W().mUSB.mList), QStringList{"Choir"});
    EXPECT_EQ(Names(W().mSBC.mList), (QStringList{"Kick", "Vox"}));

    // Copied back to the console.
    Select(W().mUSB.mList, "Choir");
    Touch(W().mCopyToSBCButton);
    EXPECT_EQ(Names(W().mSBC.mList), (QStringList{"Choir", "Kick", "Vox"}));
    EXPECT_EQ(SelectedName(W().mSBC.mList), "Choir");

    // Unplugged.
    mUSB->SetUSBFileLocations(QString(), QString());
    EXPECT_EQ(W().mUSB.mList->Count(), 0);
    EXPECT_FALSE(W().mCopyToSBCButton->isEnabled());
    mLibraries->SetUSBHotPlugFileManager(nullptr);
}

TEST_F(LibraryManagerFormTest, RefusesBlankAndUnusableNamesWithTheKeyboardLeftOpen)
{
    Add("Vox", LIBRARY_LOCATION_USER);
    Select(W().mSBC.mList, "Vox");
    const std::pair<const char*, const char*> cases[] = {
        {"", "Empty Name / Please enter a name"},
        {"  ", "Empty Name / Please enter a name"},
        {".", "Invalid Name / A library name cannot be only dots\nor hold a path separator"},
        {"a/b", "Invalid Name / A library name cannot be only dots\nor hold a path separator"},
    };
    for (const auto& test : cases) {
        Touch(W().mSBC.mRenameButton);
        ASSERT_TRUE(mLibraries->GetSBCKeyboard()->IsOpen());
        mLibraries->ReNameLibraryApplyButtonPressed(QString::fromLatin1(test.first));
        EXPECT_EQ(Shown(), test.second) << '"' << test.first << '"';
        EXPECT_TRUE(mLibraries->GetSBCKeyboard()->IsOpen());
        mLibraries->DisplayedPopup()->ReportPositiveAction();
        mLibraries->KeyboardResult(mLibraries->GetSBCKeyboard(), POPUP_RESULT_NO_ACTION);
        EXPECT_FALSE(mLibraries->GetSBCKeyboard()->IsOpen()) << "Cancel closes it";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(W().mSBC.mList), QStringList{"Vox"});
}

TEST_F(LibraryManagerFormTest, IsBlockedWithoutTheLibraryManagerPermission)
{
    tUserPermissions permissions = AllPermissions();
    permissions[3] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mLibraries->GetPermissionBlocker()->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mLibraries->GetPermissionBlocker()->IsBlocking());
}

} // namespace
