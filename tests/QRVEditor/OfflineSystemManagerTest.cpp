#include "QRVEditor/OfflineSystem/OfflineSystemManager.h"

#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

namespace {

class OfflineSystemManagerTest : public EditorSettingsFixture
{
protected:
    static QList<int> OptionCardRows(const cOfflineSystemManager& manager)
    {
        QList<int> rows;
        for (int port = 1; port <= 5; ++port)
            rows << manager.currentOptionCardIndex(port);
        return rows;
    }
};

TEST_F(OfflineSystemManagerTest, WithoutSettingsTheDefaultSystemHasNoCardsAndNoExpanders)
{
    cOfflineSystemManager manager;
    EXPECT_EQ(manager.mKorvoUnitType, 3);
    EXPECT_EQ(manager.mSurfaceUnitType, 9);
    EXPECT_EQ(manager.currentKorvoType(), 3);
    EXPECT_EQ(manager.korvoTypes()->at(3)->name(), "RakoC");
    EXPECT_EQ(manager.currentSurfaceType(), 0);
    EXPECT_EQ(manager.surfaceTypes()->at(0)->name(), "VaroA");
    EXPECT_EQ(OptionCardRows(manager), QList<int>({-1, -1, -1, -1, -1}));
    EXPECT_EQ(manager.GetIOPortCardIdents(), QList<UBYTE>({0, 0, 0, 0, 0}));
    for (int pair = 0; pair < 3; ++pair) {
        EXPECT_FALSE(manager.currentLinxaConnected(pair));
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(manager.currentLinxaCardIndex(pair, slot), 0) << "Empty";
    }
    EXPECT_TRUE(manager.showInitialSetup());
    EXPECT_EQ(manager.ioPortCardTypes()->count(), 17);
    EXPECT_EQ(manager.currentOptionCardIndex(0), -1);
    EXPECT_EQ(manager.currentLinxaCardIndex(3, 0), -1);
}

TEST_F(OfflineSystemManagerTest, StoredChoicesFindTheirRowsAndUnknownOnesNone)
{
    QSettings().setValue("Setup/KorvoID", 8);
    QSettings().setValue("Setup/ConsoleID", 13);
    QSettings().setValue("Setup/KorvoOptionCards", QStringList{"1b", "3f", "b"});
    QSettings().setValue("Setup/SurfaceOptionCards", QStringList{"11", "7"});
    cOfflineSystemManager manager;
    EXPECT_EQ(manager.currentKorvoType(), -1) << "the unknown rack is not offered";
    EXPECT_EQ(manager.currentSurfaceType(), 4);
    EXPECT_EQ(OptionCardRows(manager), QList<int>({16, 0, 5, 8, -1}));
    EXPECT_EQ(manager.GetIOPortCardIdents(), QList<UBYTE>({0x1B, 0x3F, 0x0B, 0x11, 0}));

    // The new card's twin row is offered only with the marker file, and wins over the old one.
    ASSERT_TRUE(QDir().mkpath(cFileLocations::DataDirectory()));
    QFile marker(cFileLocations::DataDirectory() + "AllowNewOptionCards");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    cOfflineSystemManager withNewCards;
    EXPECT_EQ(withNewCards.ioPortCardTypes()->count(), 18);
    EXPECT_EQ(withNewCards.currentOptionCardIndex(1), 17);
    EXPECT_EQ(withNewCards.ioPortCardTypes()->at(17)->name(), "LinxLink");
}

TEST_F(OfflineSystemManagerTest, MalformedSettingsReadAsTheirDefaultsWithATrace)
{
    WriteIni("[Setup]\nKorvoID=abc\nConsoleID=10\nShowInitialSetup=perhaps\n"
             "KorvoOptionCards=3, zz, 123\nSurfaceOptionCards=4\n");
    cRecordingEventLogger logger;
    cOfflineSystemManager manager;
    EXPECT_EQ(manager.mKorvoUnitType, 0) << "a text is no model";
    EXPECT_EQ(manager.currentKorvoType(), -1);
    EXPECT_EQ(manager.mSurfaceUnitType, 10);
    EXPECT_EQ(OptionCardRows(manager), QList<int>({1, -1, -1, 2, -1}));
    EXPECT_TRUE(manager.showInitialSetup());
    EXPECT_FALSE(logger.HasError("Setup/KorvoID")) << "the page selects no row, and says nothing";
    EXPECT_TRUE(logger.HasError("option card 'zz' of port 2"));
    EXPECT_TRUE(logger.HasError("option card '123' of port 3"));
    EXPECT_TRUE(logger.HasError("Setup/SurfaceOptionCards holds 1 option cards, not 2"));
    EXPECT_TRUE(logger.HasError("Setup/ShowInitialSetup holds 'perhaps'"));
}

// A stored model that no row offers selects no row, whichever side of the offered ones it lies.
TEST_F(OfflineSystemManagerTest, AModelNoRowOffersSelectsNoRow)
{
    const struct
    {
        const char* mIni;
        bool mKorvoRowSelected;
        bool mSurfaceRowSelected;
    } cases[] = {
        {"[Setup]\nKorvoID=0\nConsoleID=20\n", false, false},
        {"[Setup]\nKorvoID=9\nConsoleID=8\n", false, false},
        {"[Setup]\nKorvoID=3\nConsoleID=9\n", true, true},
    };
    for (const auto& c : cases) {
        WriteIni(c.mIni);
        cOfflineSystemManager manager;
        EXPECT_EQ(manager.currentKorvoType() >= 0, c.mKorvoRowSelected) << c.mIni;
        EXPECT_EQ(manager.currentSurfaceType() >= 0, c.mSurfaceRowSelected) << c.mIni;
    }
}

TEST_F(OfflineSystemManagerTest, ASetupIsStoredAndRestartsEveryTime)
{
    cOfflineSystemManager manager;
    QSignalSpy korvo(&manager, &cOfflineSystemManager::currentKorvoTypeChanged);
    const int restarts = cApplicationLauncher::GetRestartRequestCount();
    manager.setOfflineSetup(UNIT_TYPE_TELO_B, UNIT_TYPE_NIMO_B, QList<UBYTE>{3, 4, 11, 2, 8});
    // The compact models have no ports 2, 3 and 5.
    EXPECT_EQ(QSettings().value("Setup/KorvoOptionCards").toStringList(), QStringList({"3", "3f", "3f"}));
    EXPECT_EQ(QSettings().value("Setup/SurfaceOptionCards").toStringList(), QStringList({"2", "3f"}));
    EXPECT_EQ(QSettings().value("Setup/KorvoID").toInt(), 5);
    EXPECT_EQ(QSettings().value("Setup/ConsoleID").toInt(), 13);
    EXPECT_EQ(manager.currentKorvoType(), 5);
    EXPECT_EQ(korvo.count(), 1);
    EXPECT_EQ(cApplicationLauncher::GetRestartRequestCount(), restarts + 1);

    // The same choice again (the lacking ports' cards do not count) still starts a new pass.
    cOfflineSystemManager again;
    EXPECT_EQ(again.GetIOPortCardIdents(), QList<UBYTE>({3, 0x3F, 0x3F, 2, 0x3F}));
    again.setOfflineSetup(UNIT_TYPE_TELO_B, UNIT_TYPE_NIMO_B, QList<UBYTE>{3, 17, 17, 2, 17});
    EXPECT_EQ(cApplicationLauncher::GetRestartRequestCount(), restarts + 2);

    cRecordingEventLogger logger;
    again.setOfflineSetup(UNIT_TYPE_RAKO_A, UNIT_TYPE_VARO_A, QList<UBYTE>{3, 4});
    EXPECT_TRUE(logger.HasError("needs 5 option cards, not 2"));
    EXPECT_EQ(QSettings().value("Setup/KorvoID").toInt(), 5);
    EXPECT_EQ(cApplicationLauncher::GetRestartRequestCount(), restarts + 2);
}

// A live set-up is written only when the page would offer it: known models, five known cards or
// empty slots (ident 0, as a live unit reports one and an absent setting reads).
TEST_F(OfflineSystemManagerTest, OnlyASetupThePageOffersIsAccepted)
{
    const cOfflineSystemManager manager;
    struct sCase
    {
        eUnitType mRack;
        eUnitType mSurface;
        QList<UBYTE> mCards;
        bool mOffered;
    };
    const sCase cases[] = {
        {UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {0x3F, 0x04, 0x0B, 0x3F, 0x11}, true},
        {UNIT_TYPE_VARO_A, UNIT_TYPE_VARO_A, {0x3F, 0x3F, 0x3F, 0x3F, 0x3F}, false},
        {UNIT_TYPE_RAKO_C, UNIT_TYPE_RAKO_C, {0x3F, 0x3F, 0x3F, 0x3F, 0x3F}, false},
        {UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {0x3F, 0x3F, 0x3F, 0x3F, 0x00}, true},
        {UNIT_TYPE_RAKO_A, UNIT_TYPE_VARO_B, {0x00, 0x00, 0x00, 0x00, 0x00}, true},
        {UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {0x3F, 0x05, 0x3F, 0x3F, 0x3F}, false},
        {UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {0x00, 0x3F, 0x40, 0x00, 0x3F}, false},
        {UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {0xFF, 0x00, 0x00, 0x00, 0x00}, false},
        {UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {0x3F, 0x3F, 0x3F, 0x3F}, false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(manager.IsOfferedSetup(c.mRack, c.mSurface, c.mCards), c.mOffered)
            << int(c.mRack) << " " << int(c.mSurface) << " with " << c.mCards.size() << " cards";
}

TEST_F(OfflineSystemManagerTest, TheInitialChoiceIsStoredWithoutARestart)
{
    cOfflineSystemManager manager;
    QStringList order;
    QObject::connect(&manager, &cOfflineSystemManager::currentKorvoTypeChanged, [&] { order << "korvo"; });
    QObject::connect(&manager, &cOfflineSystemManager::currentSurfaceTypeChanged, [&] { order << "surface"; });
    QObject::connect(&manager, &cOfflineSystemManager::setupSelected, [&] { order << "selected"; });
    manager.setBasicOfflineSetup(UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, false);
    EXPECT_EQ(order, QStringList({"korvo", "surface", "selected"}));
    EXPECT_EQ(QSettings().value("Setup/KorvoID").toInt(), 3);
    EXPECT_EQ(QSettings().value("Setup/ConsoleID").toInt(), 9);
    EXPECT_FALSE(QSettings().value("Setup/ShowInitialSetup").toBool());
    EXPECT_FALSE(QSettings().contains("Setup/KorvoOptionCards"));
    EXPECT_FALSE(manager.showInitialSetup());
}

TEST_F(OfflineSystemManagerTest, AnExpanderIsStoredAsItsCardIdents)
{
    cOfflineSystemManager manager;
    manager.setLinxaSetup(2, true, manager.linxaCardTypes()->at(1), nullptr, manager.linxaCardTypes()->at(4),
                          manager.linxaCardTypes()->at(0));
    EXPECT_TRUE(QSettings().value("Linxa 2 Connected").toBool());
    const QVariant card = QSettings().value("Linxa 2/Slot 0 CardId");
    EXPECT_EQ(card.userType(), int(QMetaType::UChar));
    EXPECT_EQ(card.toUInt(), 3u);
    EXPECT_TRUE(manager.currentLinxaConnected(2));
    EXPECT_EQ(manager.currentLinxaCardIndex(2, 0), 1);
    EXPECT_EQ(manager.currentLinxaCardIndex(2, 1), 0) << "no card counts as ident 0, Empty";
    EXPECT_EQ(manager.currentLinxaCardIndex(2, 2), 4);
    EXPECT_FALSE(manager.currentLinxaConnected(0));

    cRecordingEventLogger logger;
    manager.setLinxaSetup(3, true, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(logger.HasError("no expander port pair 3"));
    EXPECT_FALSE(QSettings().contains("Linxa 3 Connected"));
}

TEST_F(OfflineSystemManagerTest, ASettingsWriteThatFailsIsReported)
{
    // A folder where the INI file belongs: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(QSettings().fileName()));
    cRecordingEventLogger logger;
    EXPECT_FALSE(EditorSettings::Write("Setup/ShowInitialSetup", false));
    // The folder's refusal is no fault of the program: an event, not an internal error.
    EXPECT_EQ(logger.CountEntries(cRecordingEventLogger::eLevel::Event, "The settings could not be written"), 1);
    EXPECT_FALSE(logger.HasError("The settings could not be written"));
}

// A change the settings file does not take is told to the page and acted on nowhere: no restart
// into a system that was not saved, no set-up accepted, no expander reloaded; a check box is told
// the flag the file still holds.
TEST_F(OfflineSystemManagerTest, AChangeThatCannotBeStoredIsToldAndNotActedOn)
{
    cOfflineSystemManager manager;
    ASSERT_TRUE(QDir().mkpath(QSettings().fileName()));
    QSignalSpy errors(&manager, &cOfflineSystemManager::settingsErrorChanged);
    QSignalSpy selected(&manager, &cOfflineSystemManager::setupSelected);
    QSignalSpy korvo(&manager, &cOfflineSystemManager::currentKorvoTypeChanged);
    QSignalSpy flag(&manager, &cOfflineSystemManager::showInitialSetupChanged);
    const int restarts = cApplicationLauncher::GetRestartRequestCount();
    cLinxaCard* digitalIn = manager.linxaCardTypes()->at(1);
    const struct
    {
        const char* mChange;
        std::function<bool()> mApply;
    } changes[] = {
        {"models and cards",
         [&] { return manager.setOfflineSetup(UNIT_TYPE_TELO_B, UNIT_TYPE_NIMO_B, {3, 4, 11, 2, 8}); }},
        {"initial choice", [&] { return manager.setBasicOfflineSetup(UNIT_TYPE_RAKO_A, UNIT_TYPE_VARO_B, false); }},
        {"expander", [&] { return manager.setLinxaSetup(0, true, digitalIn, digitalIn, nullptr, nullptr); }},
    };
    cRecordingEventLogger logger;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.mChange);
        const size_t before = logger.EntryCount();
        EXPECT_FALSE(change.mApply());
        EXPECT_EQ(manager.settingsError(),
                  "The change was not saved: the settings file " + QSettings().fileName() + " cannot be written.");
        // Each change refused is the History's row, in the words on the page.
        const std::vector<cRecordingEventLogger::sEntry> entries = logger.Entries();
        ASSERT_EQ(std::count_if(entries.begin() + long(before), entries.end(),
                                [&](const cRecordingEventLogger::sEntry& entry) {
                                    return entry.mLevel == cRecordingEventLogger::eLevel::History &&
                                           entry.mText == manager.settingsError().toStdString();
                                }),
                  1);
    }
    EXPECT_EQ(logger.ErrorCount(), 0);
    EXPECT_EQ(errors.count(), 1) << "told once while it stays the same";
    EXPECT_EQ(cApplicationLauncher::GetRestartRequestCount(), restarts);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(korvo.count(), 0);
    EXPECT_EQ(manager.mKorvoUnitType, 3);
    EXPECT_FALSE(manager.currentLinxaConnected(0));

    manager.setShowInitialSetup(false);
    ASSERT_EQ(flag.count(), 1);
    EXPECT_TRUE(flag.last().first().toBool()) << "the default the file still gives";

    // Once the file can be written again the next change is stored and the message goes.
    ASSERT_TRUE(QDir(QSettings().fileName()).removeRecursively());
    EXPECT_TRUE(manager.setOfflineSetup(UNIT_TYPE_TELO_B, UNIT_TYPE_NIMO_B, {3, 4, 11, 2, 8}));
    EXPECT_EQ(cApplicationLauncher::GetRestartRequestCount(), restarts + 1);
    EXPECT_TRUE(manager.settingsError().isEmpty());
    EXPECT_EQ(errors.count(), 2);
}

} // namespace
