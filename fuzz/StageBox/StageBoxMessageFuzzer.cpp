// libFuzzer target for the messages a remote unit sends to the rack's mix engine objects and its
// channel mapper: status and scene records (set, got, absolute and relative updates, change
// tracking), parameter messages of every family, patch tables and action ticks. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since every refused message prints an error trace on
// standard output.

#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "fuzz/StageBox/StageBoxMessageFuzzEntry.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Qt keeps the references: they must outlive the application object, which lives until exit.
int gStageBoxFuzzArgc = 1;
char gStageBoxFuzzProgramName[] = "StageBoxMessageFuzzer";
char* gStageBoxFuzzArgv[] = {gStageBoxFuzzProgramName, nullptr};

// Inputs link objects to each other and to the remote object, and every link stays: a rack that
// took every input of a long run would spend its time reporting along them. It is built again
// after this many inputs.
constexpr unsigned kStageBoxFuzzInputsPerRack = 4096;

std::unique_ptr<cStageBoxFuzzRack> gStageBoxFuzzRack;
unsigned gStageBoxFuzzInputsTaken = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never deleted: the last rack is torn down at exit, and its connection table must go on the
    // application's main thread.
    static QCoreApplication* application = new QCoreApplication(gStageBoxFuzzArgc, gStageBoxFuzzArgv);
    static_cast<void>(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Building the rack takes far longer than an input, so inputs meet it as the inputs before
    // them left it.
    if (gStageBoxFuzzInputsTaken++ % kStageBoxFuzzInputsPerRack == 0) {
        gStageBoxFuzzRack.reset();
        gStageBoxFuzzRack = std::make_unique<cStageBoxFuzzRack>();
    }
    // A scene update that changed the live record, a route that is not what the patch stores,
    // or a channel selection of no existing channel is a fault: libFuzzer keeps the input.
    const sStageBoxFuzzOutcome outcome = RunStageBoxMessageFuzzInput(*gStageBoxFuzzRack, data, size);
    if (!outcome.mUpdatesLeftRecordsAlone || !outcome.mRoutesMatchPatch || !outcome.mSelectionValid)
        std::abort();
    return 0;
}
