// libFuzzer target for the graphic EQ, inserts, preamp options, virtual soundcheck and side-chain
// selects: every message and record a surface, scene file or remote unit can send them. They
// stand over a channel mapper of their own, so they run in a process apart from the processing
// target's rack. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since every refused message prints an error trace.
//
// `GraphicEQFuzzer -write_seeds=<folder>` writes the seed inputs into the folder and exits.

#include "fuzz/StageBox/Processing/GraphicEQFuzzCases.h"
#include "fuzz/support/FuzzProcess.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr qint64 kGraphicEQFuzzStorageSize = 1 << 20;

cGraphicEQFuzzCases* gGraphicEQFuzzCases = nullptr;

int WriteSeeds(const char* folderPath)
{
    const QDir folder(QString::fromLocal8Bit(folderPath));
    if (!QDir().mkpath(folder.path()))
        return EXIT_FAILURE;
    int number = 0;
    for (const std::vector<UBYTE>& seed : GraphicEQFuzzSeeds()) {
        QFile file(folder.filePath(QStringLiteral("seed-%1").arg(++number, 2, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(seed.data()), qint64(seed.size())) != qint64(seed.size()))
            return EXIT_FAILURE;
    }
    std::printf("wrote %d seeds to %s\n", number, folderPath);
    return EXIT_SUCCESS;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const char kWriteSeeds[] = "-write_seeds=";
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], kWriteSeeds, sizeof kWriteSeeds - 1) == 0)
            std::exit(WriteSeeds((*argv)[i] + sizeof kWriteSeeds - 1));
    }
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("GraphicEQFuzzer", true);
    // The objects live for the whole run, on a storage file of their own.
    static cRKIdentification identity;
    gRKIdentification = &identity;
    static QTemporaryDir folder;
    static cNonVolatileStorageManager storage(folder.filePath(QStringLiteral("storage.bin")),
                                              kGraphicEQFuzzStorageSize, false, true);
    static cGraphicEQFuzzCases cases(storage);
    gGraphicEQFuzzCases = &cases;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunGraphicEQFuzzCase(*gGraphicEQFuzzCases, data, size);
    return 0;
}
