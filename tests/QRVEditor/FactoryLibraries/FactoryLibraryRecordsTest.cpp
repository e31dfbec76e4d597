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
        const QByteArray text = LibraryFile::Text(FactoryLibraryStandIns::Libraries(record));
        QTextStream stream(text);
        EXPECT_EQ(LibraryFile::ReadVersion(stream), LibraryFile::kVersion);
        LibraryFile::tLibraries libraries;
        LibraryFile::ReadLibraries(stream, LIBRARY_LOCATION_FACTORY, false,
                                   [&](std::unique_ptr<cLibraryData> library) { libraries.push_back(std::move(library)); });
        return libraries;
    }

    static const cLibraryData* Find(const LibraryFile::tLibraries& libraries, eLibraryType type)
    {
        const sLibraryKey key(FactoryLibraryStandIns::DefaultLibraryName(type), LIBRARY_LOCATION_FACTORY, type);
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
    EXPECT_EQ(FactoryLibraryStandIns::DefaultLibraryName(LIBRARY_TYPE_PREAMP_MODEL),
              QStringLiteral("Default Preamp Model"));
}

// The file holds, for every type but FX, one default library whose every block is the fresh
// object's store; a mix has no preamp, so its library leaves that block empty as a store does.
TEST_F(FactoryLibraryRecordsTest, TheFactoryFileHoldsOneDefaultLibraryOfEveryOtherType)
{
    const LibraryFile::tLibraries libraries = ShippedLibraries();
    EXPECT_EQ(libraries.size(), size_t(IFX_NUMBER_OF_PROG_TYPES) + std::size(kDefaultTypes));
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
