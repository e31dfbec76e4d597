#pragma once

#include <QString>

#include <QtGlobal>

class QApplication;

// Milliseconds since the epoch when this instance started; the launcher reports its boot time
// against it.
extern qint64 gApplicationStartTime;

// The one instance's marker: a 1-byte shared memory segment with this key.
constexpr const char* kSingleInstanceKey = "OrvexVantorRunning";
constexpr const char* kProgramVersion = "V1.71";

// The editor's whole run: refuses a second instance, starts the event logger, names the
// settings store, creates the graphics globals, asks for the offline system while the settings
// want it, and hands the process to the launcher. After the last pass the process ends with the
// launcher's result as soon as the launcher has written and synced what is kept, without freeing
// the rest (a sanitised build frees it all in a fixed order and returns). Returns 0 for a refused
// second instance or a rejected setup, otherwise the launcher's result.
int RunProgram(int argc, char** argv);

// "Orvex Vantor" and the version without its "V": the settings store's application name.
QString ProgramApplicationName();
// The program's meta types and QML types, before the first application object exists.
void RegisterMetaTypes();
// The font managers, the image manager, the resources' fonts and the shared QML engine.
void Clearup();
// The action ticks off.
void ApplicationStopping();
// Shows the text over the splash picture until the event loop quits; whether it returned
// non-zero.
bool DisplayErrorSplash(const QString& text, QApplication& application);
