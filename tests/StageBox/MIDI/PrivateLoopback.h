#pragma once

#include <string>

// Moves the calling thread, and every thread it starts from then on, into a network namespace of
// its own with only a loopback interface, up. The rack's MIDI-over-TCP port is fixed, so tests
// that listen on it must not meet a rack another test process built at the same time. Answers
// why not when it cannot (no permission); the test then shares its namespace with the others.
std::string EnterPrivateLoopback();
