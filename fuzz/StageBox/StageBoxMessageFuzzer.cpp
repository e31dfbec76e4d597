// libFuzzer target for the messages a remote unit sends to the rack's mix engine objects and its
// channel mapper: status and scene records (set, got, absolute and relative updates, change
// tracking), parameter messages of every family, patch tables and action ticks. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since every refused message prints an error trace on
// standard output.

#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "fuzz/StageBox/StageBoxMessageFuzzEntry.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
// What the current rack has taken, so a fault that needs the state earlier inputs left can be
// replayed: see WriteStageBoxFuzzHistory.
std::vector<std::vector<uint8_t>> gStageBoxFuzzHistory;

bool StageBoxFuzzOutcomeSound(const sStageBoxFuzzOutcome& outcome)
{
    return outcome.mUpdatesLeftRecordsAlone && outcome.mRoutesMatchPatch && outcome.mSelectionValid
           && outcome.mFXValuesInRange && outcome.mExpanderIOPairsMatchLink
           && outcome.mIdentityStateValid && outcome.mExternalDeviceStatusReadable
           && outcome.mMeteringStoreRecordWhole && outcome.mGPIOStatusRecordWhole;
}

// With VANTOR_FUZZ_HISTORY naming a folder, a fault writes every input the rack took, in order, as
// files 00000, 00001, ... there. Replaying that folder with VANTOR_FUZZ_REPLAY on one rack shows
// the fault again without libFuzzer.
void WriteStageBoxFuzzHistory()
{
    const char* folder = std::getenv("VANTOR_FUZZ_HISTORY");
    if (folder == nullptr)
        return;
    for (size_t n = 0; n < gStageBoxFuzzHistory.size(); ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/%05zu", n);
        std::FILE* file = std::fopen((std::string(folder) + name).c_str(), "wb");
        if (file == nullptr)
            return;
        std::fwrite(gStageBoxFuzzHistory[n].data(), 1, gStageBoxFuzzHistory[n].size(), file);
        std::fclose(file);
    }
    std::fprintf(stderr, "StageBoxMessageFuzzer: %zu inputs written to %s\n", gStageBoxFuzzHistory.size(), folder);
}

// Runs the numbered files of the folder in order on one rack; exits 1 at the first fault.
[[noreturn]] void ReplayStageBoxFuzzHistory(const char* folder)
{
    cStageBoxFuzzRack rack;
    for (unsigned n = 0;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/%05u", n);
        std::FILE* file = std::fopen((std::string(folder) + name).c_str(), "rb");
        if (file == nullptr)
            break;
        std::vector<uint8_t> input;
        for (int byte = std::fgetc(file); byte != EOF; byte = std::fgetc(file))
            input.push_back(uint8_t(byte));
        std::fclose(file);
        if (!StageBoxFuzzOutcomeSound(RunStageBoxMessageFuzzInput(rack, input.data(), input.size()))) {
            std::fprintf(stderr, "StageBoxMessageFuzzer: replay fails at input %u\n", n);
            std::exit(1);
        }
    }
    std::fprintf(stderr, "StageBoxMessageFuzzer: replay sound\n");
    std::exit(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never deleted: the last rack is torn down at exit, and its connection table must go on the
    // application's main thread.
    static QCoreApplication* application = new QCoreApplication(gStageBoxFuzzArgc, gStageBoxFuzzArgv);
    static_cast<void>(application);
    if (const char* folder = std::getenv("VANTOR_FUZZ_REPLAY"))
        ReplayStageBoxFuzzHistory(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Building the rack takes far longer than an input, so inputs meet it as the inputs before
    // them left it.
    if (gStageBoxFuzzInputsTaken++ % kStageBoxFuzzInputsPerRack == 0) {
        gStageBoxFuzzRack.reset();
        gStageBoxFuzzRack = std::make_unique<cStageBoxFuzzRack>();
        gStageBoxFuzzHistory.clear();
    }
    gStageBoxFuzzHistory.emplace_back(data, data + size);
    // A scene update that changed the live record, a route that is not what the patch stores,
    // or a channel selection of no existing channel is a fault: libFuzzer keeps the input.
    const sStageBoxFuzzOutcome outcome = RunStageBoxMessageFuzzInput(*gStageBoxFuzzRack, data, size);
    if (!StageBoxFuzzOutcomeSound(outcome)) {
        // Standard output is closed while fuzzing; say on standard error which rule broke.
        std::fprintf(stderr, "StageBoxMessageFuzzer: records left alone %d, routes match patch %d, selection valid %d\n",
                     outcome.mUpdatesLeftRecordsAlone, outcome.mRoutesMatchPatch, outcome.mSelectionValid);
        std::fprintf(stderr, "StageBoxMessageFuzzer: FX values in range %d\n", outcome.mFXValuesInRange);
        std::fprintf(stderr, "StageBoxMessageFuzzer: expander pairs match link %d\n", outcome.mExpanderIOPairsMatchLink);
        std::fprintf(stderr, "StageBoxMessageFuzzer: identity state valid %d\n", outcome.mIdentityStateValid);
        WriteStageBoxFuzzHistory();
        std::abort();
    }
    return 0;
}
