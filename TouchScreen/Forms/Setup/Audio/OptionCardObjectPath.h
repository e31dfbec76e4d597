#pragma once

#include <QByteArray>

// The I/O ports: 0 to 2 are the Korvo's I/O Ports 1 to 3, 3 and 4 the surface's I/O Ports 4 and 5.
constexpr int kLastKorvoPortIndex = 2;
constexpr int kLastPortIndex = 4;

// The longest source or destination path a link request carries, its terminator included.
constexpr int kLinkPathSize = 128;

// The path of the card object that the unit holding a port publishes: that unit's prefix (its host
// name and "/", nothing before it is known) followed by the object name, formatted with the port
// number (port index plus one). A port index past the last traces "Unexpected port number" and a
// path that would not fit a link request is traced too; both give an empty path, which links to
// nothing.
QByteArray OptionCardObjectPath(int portIndex, const char* nameFormat);

// The prefix of the unit holding a port: the Korvo's for 0 to 2, the surface's for 3 and 4.
QByteArray OptionCardUnitPrefix(int portIndex);
