#pragma once

#include <string>

// Moves the calling thread, and every thread it starts from then on, into a network namespace of
// its own with only a loopback interface, up. Tests that listen on one of the system's fixed
// ports (KVNet's, MIDI over TCP, SNTP's) must not meet another test process listening on it at
// the same time. Answers why not when it cannot (no permission); the test then shares its
// namespace with the others.
std::string EnterPrivateLoopback();
