#pragma once

#include <QString>

// A unit's hardware report, typed by the test: "REPORT <parameter> <value> <object name>" hands
// the unit's own object of that name a one-byte value on that parameter ("REPORT 0x1000 0 PLL
// Locked Source": the clock lost its lock), as its driver would, so the object stores it and
// tells its links. Prints "REPORTED <parameter> <value> <object name>", or "NO OBJECT <name>"
// when the unit has none of that name. False for any other line.
bool HandleUnitStatusReport(const QString& line);
