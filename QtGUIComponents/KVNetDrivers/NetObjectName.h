#pragma once

#include <QByteArray>

// The name a driver registers its net object under: the registry holds at most 63 bytes, so a
// longer name is cut there, at a character's start, with a trace (the registry would refuse it).
// Null reads as "".
QByteArray DriverNetObjectName(const char* name);
