// Writes the factory "Library.dat" the program ships to the path given, at build time: the FX
// programs' libraries, the default library of every other type and the preamp models' libraries,
// asked of an offline rack.

#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "QRVEditor/FactoryLibraryRecords.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

// The sanitised build trees run the writer too. The rack's threads are joined before the end, but
// Qt frees a joined thread's data only in that thread's own exit handlers, which a busy machine
// may run after the leak checker has looked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QThread::QThread\n";
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Library.dat>\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    cFactoryLibraryRecords records;
    // A library missing a record would recall half a channel: better no file than that.
    if (!records.IsComplete()) {
        std::fprintf(stderr, "%s: a processing object gave no store\n", argv[0]);
        return 1;
    }
    const auto record = [&records](eLibraryType type, eLibraryObject object) { return records.Record(type, object); };
    const auto model = [&records](UBYTE number) { return records.ModelRecord(number); };
    return LibraryFile::Write(path, FactoryLibraryStandIns::Libraries(record, model)) ? 0 : 1;
}
