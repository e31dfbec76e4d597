#pragma once

// What every fuzz target sets up once per process, before its first input.

// Sends every trace of the event logger nowhere: refused inputs are the usual outcome of a fuzz
// input, and their diagnostics would only slow the run.
void InstallQuietEventLogger();

// Makes the application object the net objects and connection tables need; it lives until the
// process exits. The name is the program name Qt reports.
void StartFuzzApplication(const char* programName);

// StartFuzzApplication, then the registry and connection table, which live for the whole run;
// with the system builder when the inputs link objects by name.
void StartFuzzNetObjectSystem(const char* programName, bool withSystemBuilder = false);
