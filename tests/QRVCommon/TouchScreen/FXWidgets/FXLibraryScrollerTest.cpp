#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr eFXUnitType kEcho = eFXUnitType(34);
// The DSP program types whose libraries hold an Echo and an RVX unit.
constexpr UBYTE kEchoProgram = 36;
constexpr UBYTE kRVXProgram = 3;

// A unit's library scroller on the suite's offline rack and surface: every case starts from a
// client without libraries, and adds its own.
class FXLibraryScrollerTest : public cOfflineFormSuiteTest
{
protected:
    FXLibraryScrollerTest()
    {
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            Client().RemoveLibrariesByLocation(location);
    }
    // The recalls the case's picks queued go out before it ends, not into the next case.
    ~FXLibraryScrollerTest() override { Settle(); }

    static cLibraryManagerClient& Client() { return *Holder().GetLibraryManagerClient(); }
    static cFXUnit* Unit(UBYTE number) { return Holder().GetFXRack()->GetFXUnit(number); }

    static sLibraryKey Add(const char* name, eLibraryLocation location, UBYTE program)
    {
        const sLibraryKey key(QString::fromLatin1(name), location, LIBRARY_TYPE_FX);
        auto library = std::make_unique<cLibraryData>(key);
        library->AddLibraryData({1, 0, program}, LIBRARY_OBJECT_FX_UNIT);
        EXPECT_TRUE(Client().AddLibrary(library)) << name;
        return key;
    }

    std::unique_ptr<cFXLibraryScroller> Make(UBYTE unit = 0)
    {
        auto scroller = std::make_unique<cFXLibraryScroller>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL, mForm,
                                                             Unit(unit), kEcho, cFontManager::Instance()->mWhite10);
        scroller->setGeometry(10, 10, 120, 24);
        scroller->show();
        return scroller;
    }

    static QStringList Names(const cFXLibraryScroller& scroller)
    {
        QStringList names;
        for (const sLibraryKey& key : scroller.GetLibraryKeys())
            names << key.mName;
        return names;
    }

    // Moves the scroller as its driver does, under the messages-poll lock, and counts the recalls
    // the client queued meanwhile: the syscall thread cannot take them while the lock is held.
    static int RecallsFor(cFXLibraryScroller& scroller, std::initializer_list<float> positions)
    {
        cMessagesPollLocker lock;
        const int before = Client().GetNumberOfQueuedCommands();
        for (float position : positions)
            scroller.UpdateToPos(position);
        return Client().GetNumberOfQueuedCommands() - before;
    }
};

TEST_F(FXLibraryScrollerTest, OffersTheLibrariesOfItsUnitTypeSortedByName)
{
    Add("b", LIBRARY_LOCATION_FACTORY, kEchoProgram);
    Add("A", LIBRARY_LOCATION_USER, kEchoProgram);
    Add("Hall", LIBRARY_LOCATION_USER, kRVXProgram);
    Add("c", LIBRARY_LOCATION_USB, kEchoProgram);
    const auto scroller = Make(2);
    EXPECT_EQ(Names(*scroller), (QStringList{"A", "b", "c"}));
    EXPECT_EQ(scroller->GetFXManagerName(), QStringLiteral("FX Manager 03"));
    EXPECT_EQ(scroller->GetTextDisplay()->GetText(), Unit(2)->GetProgramName());
}

TEST_F(FXLibraryScrollerTest, EachNewlyPickedLibraryIsRecalledOnce)
{
    for (const char* name : {"1", "2", "3", "4"})
        Add(name, LIBRARY_LOCATION_USER, kEchoProgram);
    const auto scroller = Make();
    ASSERT_EQ(scroller->GetLibraryKeys().size(), 4);

    struct sCase
    {
        float mPosition;
        int mRecalls;
    };
    // Index trunc(4p - 1), held to 0 .. 3: the first library covers 0 to 0.5, the last only 1.
    const sCase cases[] = {{0.0f, 1}, {0.49f, 0}, {0.5f, 1}, {0.74f, 0}, {0.75f, 1}, {0.99f, 0}, {1.0f, 1},
                           {0.75f, 1}, {0.8f, 0}};
    for (const sCase& c : cases)
        EXPECT_EQ(RecallsFor(*scroller, {c.mPosition}), c.mRecalls) << c.mPosition;
    EXPECT_EQ(RecallsFor(*scroller, {0.5f, 0.6f, 0.5f, 0.55f}), 1);
}

TEST_F(FXLibraryScrollerTest, AChangedLibraryListIsRebuiltAndRecallsAgain)
{
    const sLibraryKey gone = Add("Gone", LIBRARY_LOCATION_USER, kEchoProgram);
    Add("Kept", LIBRARY_LOCATION_USER, kEchoProgram);
    const auto scroller = Make();
    EXPECT_EQ(RecallsFor(*scroller, {1.0f}), 1);
    EXPECT_EQ(RecallsFor(*scroller, {1.0f}), 0);

    Client().DeleteLibrary(gone);
    QApplication::processEvents();
    EXPECT_EQ(Names(*scroller), (QStringList{"Kept"}));
    EXPECT_FLOAT_EQ(scroller->CurrentPosition(), 0.0f);
    // The one library left stands at index 0, which counts as new after the rebuild.
    EXPECT_EQ(RecallsFor(*scroller, {1.0f}), 1);

    Client().DeleteLibrary(sLibraryKey(QStringLiteral("Kept"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX));
    QApplication::processEvents();
    EXPECT_TRUE(scroller->GetLibraryKeys().isEmpty());
    EXPECT_EQ(RecallsFor(*scroller, {0.0f, 0.5f, 1.0f}), 0);
}

TEST_F(FXLibraryScrollerTest, ALeftTouchTogglesTheExternalControlAndLibrariesNeedTheirPermission)
{
    const auto scroller = Make();
    QSignalSpy toggled(scroller.get(), &cUserControl::ToggleConnection);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
        QApplication::sendEvent(scroller.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(scroller.get(), &release);
    }
    EXPECT_EQ(toggled.count(), 1);

    auto* blocking = scroller->findChild<cPermissionBlockingWidget*>();
    ASSERT_NE(blocking, nullptr);
    EXPECT_EQ(blocking->GetPermission(), eUserPermissions(32));
    EXPECT_FALSE(blocking->IsBlocking());
    tUserPermissions permissions = AllPermissions();
    permissions[32] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QApplication::processEvents();
    EXPECT_TRUE(blocking->IsBlocking());
}

// The external control turns the scroller from the syscall thread while the GUI thread rebuilds
// its list: each pick takes an entry of the list as it stands, and none once it is empty.
TEST_F(FXLibraryScrollerTest, PicksWhileTheListIsRebuiltTakeACurrentEntryOrNone)
{
    const auto scroller = Make();
    std::atomic<bool> done{false};
    std::thread driver([&] {
        for (int turn = 0; !done.load(); ++turn) {
            cMessagesPollLocker lock;
            scroller->UpdateToPos(float(turn % 11) / 10.0f);
        }
    });
    for (int round = 0; round < 200; ++round) {
        Client().RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
        for (int n = 0; n < round % 5; ++n)
            Add(QByteArray::number(n).constData(), LIBRARY_LOCATION_USER, kEchoProgram);
        scroller->UpdateLibraryData();
    }
    done = true;
    driver.join();
    QApplication::processEvents();

    Client().RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
    scroller->UpdateLibraryData();
    EXPECT_EQ(RecallsFor(*scroller, {0.0f, 1.0f}), 0);
    Add("Last", LIBRARY_LOCATION_USER, kEchoProgram);
    scroller->UpdateLibraryData();
    EXPECT_EQ(RecallsFor(*scroller, {1.0f}), 1);
}

} // namespace
