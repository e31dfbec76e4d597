#pragma once

#include <QByteArray>
#include <QString>

class cNetObject;

// How every signal/slot driver takes its one name.

// True when the driver is to create its net object under the name: an empty name is ignored, and
// a driver that has an object keeps it (with the trace "Driver already has a net object").
bool DriverTakesNetObjectName(const QString& name, const cNetObject* existing);
// The name as the registry keeps it: 8-bit local encoding, at most 63 bytes.
QByteArray DriverNetObjectNameBytes(const QString& name);
// The object's name, empty without an object.
QString DriverNetObjectName(const cNetObject* object);
// The object's name, null without an object.
const char* DriverObjectName(const cNetObject* object);
