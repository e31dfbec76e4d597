#pragma once

#include <string>

// Where the folder VANTOR_RECORD_THREAD_STARTS is named and the thread start counter is preloaded
// (libThreadStartCounter.so, as scripts/run-tests.sh runs the clang tree's tests), writes after
// every test suite one line appended to "<folder>/<executable>.<suite>" (characters other than
// letters, digits, '_', '.' and '-' made '_'): how many threads the process had started by the
// suite's end, how many of them were waiting threads that had ended by then, and how many Qt
// started for its own work (the X event queue, the QML loader, its thread pool, the OpenGL
// driver's under its contexts), "<started> <waiting> <Qt's>". A suite whose every run recorded no
// thread but Qt's started none of the program's, and one whose runs started only waiting threads
// besides drove none: the thread sanitiser's run leaves both out, having no race of the program's
// to look for, but for executables that drive the waiting threads (vantor_add_test's
// DRIVES_WAITING_THREADS), where it leaves out only the first. Does nothing otherwise. Call after
// testing::InitGoogleTest.
void RecordThreadStartsOfEverySuite(const char* executablePath);

// The names of the waiting threads, those every rack or surface starts and that wait until
// something uses them: the rack's MIDI-over-TCP server and wireless receivers' registry worker,
// and the two scene compression threads of the surface's show store.
extern const char* const kWaitingThreadNames[3];

// The preloaded counter's count of the threads this process has started, or nullptr where
// libThreadStartCounter.so is not preloaded.
using tThreadsStarted = unsigned long (*)();
tThreadsStarted PreloadedThreadStartCounter();

// The preloaded counter's count of the threads Qt started for its own work, or nullptr where
// libThreadStartCounter.so is not preloaded.
tThreadsStarted PreloadedQtThreadStartCounter();

// The preloaded counter's count of the threads that have ended under a name (at most 15
// characters, as Linux keeps it), or nullptr where libThreadStartCounter.so is not preloaded.
using tThreadsEndedAs = unsigned long (*)(const char* name);
tThreadsEndedAs PreloadedThreadEndCounter();

// The name a suite's record file has under the folder: what CMake computes for the same suite.
std::string ThreadStartRecordName(const std::string& executable, const std::string& suite);
