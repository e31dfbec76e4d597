#pragma once

// Registers every value type that crosses threads in queued signals or reaches QML, and every
// QML type of the touch screen ("KVDrivers" and "KVQml", version 1.0), before the first QML view
// loads. Runs once per process; a second call only returns the first call's result, the Qt type
// id of its last registration.
int RegisterTouchScreenMetaTypes();

// Hands the registration to the QML engine manager, which runs it before it makes the engine.
void InstallTouchScreenMetaTypes();
