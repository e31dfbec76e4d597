#pragma once

#include <QHostAddress>

#include <string>

// How the opener of a connection reaches a unit known by its unit name rather than a dotted
// address: unit discovery installs a lookup of the units it has found for as long as it runs
// (and removes it, with null, before it goes). The lookup is called on connection threads.
using tUnitAddressLookup = bool (*)(const std::string& unitName, QHostAddress& address);

void SetUnitAddressLookup(tUnitAddressLookup lookup);
// The IPv4 address of the found unit of exactly that name; false when there is no lookup or no
// such unit.
bool LookUpUnitAddress(const std::string& unitName, QHostAddress& address);
