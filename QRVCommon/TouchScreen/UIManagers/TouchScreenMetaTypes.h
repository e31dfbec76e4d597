#pragma once

#include <functional>

// Registers every value type that crosses threads in queued signals or reaches QML, and every
// QML type of the touch screen ("KVDrivers", "KVQml" and "KVItems", version 1.0), after the QML
// singleton "UISettings", before the first QML view loads. Runs once per process; a second call
// only returns the first call's result, the Qt type id of its last registration.
int RegisterTouchScreenMetaTypes();

// Hands the registration to the QML engine manager, which runs it before it makes the engine.
void InstallTouchScreenMetaTypes();

// The registration of a type that a screen above this library owns; returns its Qt type id.
using tScreenTypeRegistration = std::function<int()>;
// Gives the registration of the type the order names (a meta type name, or a QML type name); it
// runs in that place of the order. Set before the first RegisterTouchScreenMetaTypes; a type
// given none is left out.
void SetScreenTypeRegistration(const char* name, tScreenTypeRegistration registration);
