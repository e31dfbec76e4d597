#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "QRVEditor/FactoryLibraryRecords.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The offline rack is built once: every case asks its objects.
class FactoryLibraryRecordsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sRecords = new cFactoryLibraryRecords(); }
    static void TearDownTestSuite()
    {
        delete sRecords;
        sRecords = nullptr;
    }

    // The factory file as the build writes it, read back as the library manager reads it.
    static LibraryFile::tLibraries ShippedLibraries()
    {
        const auto record = [](eLibraryType type, eLibraryObject object) { return sRecords->Record(type, object); };
        const auto model = [](UBYTE number) { return sRecords->ModelRecord(number); };
        const QByteArray text = LibraryFile::Text(FactoryLibraryStandIns::Libraries(record, model));
        QTextStream stream(text);
        EXPECT_EQ(LibraryFile::ReadVersion(stream), LibraryFile::kVersion);
        LibraryFile::tLibraries libraries;
        LibraryFile::ReadLibraries(stream, LIBRARY_LOCATION_FACTORY, false,
                                   [&](std::unique_ptr<cLibraryData> library) { libraries.push_back(std::move(library)); });
        return libraries;
    }

    static const cLibraryData* Find(const LibraryFile::tLibraries& libraries, eLibraryType type)
    {
        return Find(libraries, sLibraryKey(FactoryLibraryStandIns::DefaultLibraryName(type), LIBRARY_LOCATION_FACTORY, type));
    }
    static const cLibraryData* Find(const LibraryFile::tLibraries& libraries, const sLibraryKey& key)
    {
        for (const auto& library : libraries)
            if (library->GetKey() == key)
                return library.get();
        return nullptr;
    }

    static cFactoryLibraryRecords* sRecords;
};

cFactoryLibraryRecords* FactoryLibraryRecordsTest::sRecords = nullptr;

const eLibraryType kDefaultTypes[] = {
    LIBRARY_TYPE_GATE,  LIBRARY_TYPE_COMP, LIBRARY_TYPE_PEQ,          LIBRARY_TYPE_GEQ,
    LIBRARY_TYPE_FX_PEQ, LIBRARY_TYPE_INPUT, LIBRARY_TYPE_MIX, LIBRARY_TYPE_PREAMP_MODEL,
    LIBRARY_TYPE_BALLISTICS, LIBRARY_TYPE_TESSA,
};

} // namespace

TEST_F(FactoryLibraryRecordsTest, EveryObjectOfAFreshChannelGivesItsStore)
{
    EXPECT_TRUE(sRecords->IsComplete());
    EXPECT_EQ(FactoryLibraryStandIns::DefaultLibraryName(LIBRARY_TYPE_GATE), QStringLiteral("Default Gate"));
    // "Default Preamp Model" would reach the popups cut to 18 bytes.
    EXPECT_EQ(FactoryLibraryStandIns::DefaultLibraryName(LIBRARY_TYPE_PREAMP_MODEL), QStringLiteral("Default PreModel"));
}

// Every name reaches the library popups whole, and a recall by it finds its library.
TEST_F(FactoryLibraryRecordsTest, EveryShippedNameFitsALibraryMessage)
{
    for (const auto& library : ShippedLibraries()) {
        const QString& name = library->GetKey().mName;
        EXPECT_LE(name.toUtf8().size(), cLibraryData::kMaximumMessageNameBytes) << name.toStdString();
        EXPECT_EQ(cLibraryData::MessageName(name), name.toUtf8());
    }
}

// Each model's library holds that model with the controls the rack gives it when the model is
// loaded: recalled onto a fresh channel it runs that model, and the channel's other preamp model
// settings are the model's defaults (the single-stage drive is raised for its own model only).
TEST_F(FactoryLibraryRecordsTest, EachPreampModelsLibraryLoadsThatModelWithItsDefaults)
{
    const LibraryFile::tLibraries libraries = ShippedLibraries();
    const QString object = sRecords->ObjectName(LIBRARY_TYPE_PREAMP_MODEL, LIBRARY_OBJECT_PREAMP_MODEL, 2);
    const QList<UBYTE> fresh = sRecords->AskStore(object);
    ASSERT_EQ(fresh.size(), 18);
    EXPECT_EQ(fresh[1], 0) << "a fresh channel runs no model";
    struct
    {
        UBYTE mModel;
        const char* mName;
        UWORD mHarmonicGain;
        UWORD mSingleStageDrive;
    } const cases[] = {{1, "Dual Stage Valve", 0x7AE8, 0}, {2, "Single Stage Valve", 0x7AE8, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const cLibraryData* library =
            Find(libraries, sLibraryKey(c.mName, LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_PREAMP_MODEL));
        ASSERT_NE(library, nullptr);
        const QList<QList<UBYTE>> slots = library->GetAllLibraryData();
        ASSERT_EQ(slots.size(), 1);
        const QList<UBYTE>& record = slots[0];
        ASSERT_EQ(record.size(), 18);
        EXPECT_EQ(record[0], 2) << "record version";
        EXPECT_EQ(record[1], c.mModel);
        // Version, mode, in, stage 1 valve, then the harmonic gain's two bytes.
        EXPECT_EQ(UWORD((record[4] << 8) | record[5]), c.mHarmonicGain);
        EXPECT_EQ(UWORD((record[16] << 8) | record[17]), c.mSingleStageDrive);
        sRecords->SetStore(object, record);
        EXPECT_EQ(sRecords->AskStore(object), record);
        sRecords->SetStore(object, fresh);
    }
}

// The file holds, for every type but FX, one default library whose every block is the fresh
// object's store; a mix has no preamp, so its library leaves that block empty as a store does.
TEST_F(FactoryLibraryRecordsTest, TheFactoryFileHoldsOneDefaultLibraryOfEveryOtherType)
{
    const LibraryFile::tLibraries libraries = ShippedLibraries();
    EXPECT_EQ(libraries.size(), size_t(IFX_NUMBER_OF_PROG_TYPES) + std::size(kDefaultTypes) +
                                    std::size(FactoryLibraryStandIns::kPreampModels));
    for (eLibraryType type : kDefaultTypes) {
        SCOPED_TRACE(sLibraryKey::GetTypeAlias(type, false).toStdString());
        const cLibraryData* library = Find(libraries, type);
        ASSERT_NE(library, nullptr);
        const QList<QList<UBYTE>> slots = library->GetAllLibraryData();
        const QList<eLibraryObject> objects = sLibraryKey::GetLibraryObjects(type);
        ASSERT_EQ(slots.size(), objects.size());
        for (int n = 0; n < objects.size(); ++n) {
            const QString object = sRecords->ObjectName(type, objects[n], cFactoryLibraryRecords::kSourceChannel);
            SCOPED_TRACE(object.toStdString());
            EXPECT_EQ(slots[n].isEmpty(), object.isEmpty());
            if (!object.isEmpty())
                EXPECT_EQ(slots[n], sRecords->AskStore(object));
        }
    }
}

// A recall sets every block onto the channel's objects: a channel changed away from its defaults
// comes back to the store it had fresh, whichever channel it is.
TEST_F(FactoryLibraryRecordsTest, RecallingADefaultLibraryPutsAChangedChannelBackToItsFreshStore)
{
    constexpr int kChannel = 2;
    const LibraryFile::tLibraries libraries = ShippedLibraries();
    for (eLibraryType type : kDefaultTypes) {
        SCOPED_TRACE(sLibraryKey::GetTypeAlias(type, false).toStdString());
        const cLibraryData* library = Find(libraries, type);
        ASSERT_NE(library, nullptr);
        const QList<eLibraryObject> objects = sLibraryKey::GetLibraryObjects(type);
        const QList<QList<UBYTE>> slots = library->GetAllLibraryData();
        for (int n = 0; n < objects.size(); ++n) {
            const QString object = sRecords->ObjectName(type, objects[n], kChannel);
            if (object.isEmpty())
                continue;
            SCOPED_TRACE(object.toStdString());
            const QList<UBYTE> fresh = sRecords->AskStore(object);
            ASSERT_FALSE(fresh.isEmpty());
            // One stored value moved, the last the object takes (an in switch, a band's type).
            for (int at = fresh.size() - 1; at > 0 && sRecords->AskStore(object) == fresh; --at) {
                QList<UBYTE> changed = fresh;
                changed[at] = UBYTE(changed[at] ^ 1);
                sRecords->SetStore(object, changed);
            }
            ASSERT_NE(sRecords->AskStore(object), fresh) << "the object took no changed store";
            sRecords->SetStore(object, slots[n]);
            EXPECT_EQ(sRecords->AskStore(object), fresh);
        }
    }
}
