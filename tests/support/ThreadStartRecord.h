#pragma once

#include <string>

// Where the folder VANTOR_RECORD_THREAD_STARTS is named and the thread start counter is preloaded
// (libThreadStartCounter.so, as scripts/run-tests.sh runs the clang tree's tests), writes after
// every test suite how many threads the process had started by its end, one line appended to
// "<folder>/<executable>.<suite>" (characters other than letters, digits, '_', '.' and '-' made
// '_'). A suite whose every run recorded 0 ran on one thread only: the thread sanitiser's run
// leaves it out, having no race to look for. Does nothing otherwise. Call after
// testing::InitGoogleTest.
void RecordThreadStartsOfEverySuite(const char* executablePath);

// The preloaded counter's count of the threads this process has started, or nullptr where
// libThreadStartCounter.so is not preloaded.
using tThreadsStarted = unsigned long (*)();
tThreadsStarted PreloadedThreadStartCounter();

// The name a suite's record file has under the folder: what CMake computes for the same suite.
std::string ThreadStartRecordName(const std::string& executable, const std::string& suite);
