#pragma once

#include <functional>

class QString;
class cUserInterfaceDialog;

// Points the settings and the files of a pass in this process at the folder, without the initial
// setup dialog, and makes the graphics it draws with (UnInitGraphicsGlobals lets them go).
void PrepareOfflinePass(const QString& folder);

// Runs the editor's launcher in this process, offline, on settings and files of its own: once the
// touch screen has connected and its window is up, the step runs in the event loop, and the pass
// ends after it. False when the pass never connected.
bool RunConnectedPass(const std::function<void(cUserInterfaceDialog&)>& step);

// Runs the event loop for a while, as a person looking at a screen lets it.
void Look(int milliseconds);

// The main of a benchmark program that runs the editor in its process: a virtual display of its
// own (the window needs OpenGL), the application's names, settings format and meta types. The
// run calls benchmark::RunSpecifiedBenchmarks and prints its figures; returns the exit status.
int RunEditorBenchmarks(int argc, char** argv, const std::function<void()>& run);
