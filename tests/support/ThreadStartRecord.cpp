#include "tests/support/ThreadStartRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <dlfcn.h>

namespace {

class cThreadStartRecorder : public ::testing::EmptyTestEventListener
{
public:
    cThreadStartRecorder(std::string folder, std::string executable, tThreadsStarted threadsStarted,
                         tThreadsStarted qtThreadsStarted, tThreadsEndedAs threadsEndedAs)
        : mFolder(std::move(folder))
        , mExecutable(std::move(executable))
        , mThreadsStarted(threadsStarted)
        , mQtThreadsStarted(qtThreadsStarted)
        , mThreadsEndedAs(threadsEndedAs)
    {
    }

    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override
    {
        const std::string path = mFolder + "/" + ThreadStartRecordName(mExecutable, suite.name());
        std::ofstream record(path, std::ios::app);
        const unsigned long qt = mQtThreadsStarted();
        unsigned long waiting = 0;
        for (const char* name : kWaitingThreadNames)
            waiting += mThreadsEndedAs(name);
        // Read after the waiting and Qt's: one that ends or starts in between is counted as
        // started only, as a thread that may race.
        record << mThreadsStarted() << ' ' << waiting << ' ' << qt << '\n';
        if (!record)
            std::fprintf(stderr, "Could not record the thread starts of %s in %s\n", suite.name(), path.c_str());
    }

private:
    const std::string mFolder;
    const std::string mExecutable;
    const tThreadsStarted mThreadsStarted;
    const tThreadsStarted mQtThreadsStarted;
    const tThreadsEndedAs mThreadsEndedAs;
};

} // namespace

// As cTCPMidiServerThread, cExternalDeviceController and cSceneArchiverRestorer name them
// (kThreadName); a name that no longer matches only puts those suites back into the thread
// sanitiser's run.
const char* const kWaitingThreadNames[3] = {"MIDI over TCP", "Device registry", "Scene compress"};

tThreadsStarted PreloadedThreadStartCounter()
{
    return reinterpret_cast<tThreadsStarted>(dlsym(RTLD_DEFAULT, "VantorThreadsStarted"));
}

tThreadsStarted PreloadedQtThreadStartCounter()
{
    return reinterpret_cast<tThreadsStarted>(dlsym(RTLD_DEFAULT, "VantorQtThreadsStarted"));
}

tThreadsEndedAs PreloadedThreadEndCounter()
{
    return reinterpret_cast<tThreadsEndedAs>(dlsym(RTLD_DEFAULT, "VantorThreadsEndedAs"));
}

std::string ThreadStartRecordName(const std::string& executable, const std::string& suite)
{
    std::string name = executable + "." + suite;
    for (char& c : name) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '.' || c == '-';
        if (!kept)
            c = '_';
    }
    return name;
}

void RecordThreadStartsOfEverySuite(const char* executablePath)
{
    const char* folder = std::getenv("VANTOR_RECORD_THREAD_STARTS");
    if (folder == nullptr || *folder == '\0')
        return;
    const tThreadsStarted threadsStarted = PreloadedThreadStartCounter();
    const tThreadsStarted qtThreadsStarted = PreloadedQtThreadStartCounter();
    const tThreadsEndedAs threadsEndedAs = PreloadedThreadEndCounter();
    if (threadsStarted == nullptr || qtThreadsStarted == nullptr || threadsEndedAs == nullptr) {
        // Without a record every suite stays in the thread sanitiser's run.
        std::fprintf(stderr, "VANTOR_RECORD_THREAD_STARTS is set, but libThreadStartCounter.so is not preloaded: "
                             "no thread starts are recorded\n");
        return;
    }
    std::string executable = executablePath;
    const std::string::size_type slash = executable.rfind('/');
    if (slash != std::string::npos)
        executable.erase(0, slash + 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new cThreadStartRecorder(folder, executable, threadsStarted, qtThreadsStarted, threadsEndedAs));
}
