// Writes the factory "Library.dat" the program ships to the path given, at build time.

#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/Shows/LibraryFile.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Library.dat>\n", argv[0]);
        return 2;
    }
    return LibraryFile::Write(QString::fromLocal8Bit(argv[1]), FactoryLibraryStandIns::Libraries()) ? 0 : 1;
}
