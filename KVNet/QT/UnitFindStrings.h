#pragma once

#include <QtGlobal>

// Units find each other by UDP broadcast to this port: a responder bound to it answers the find
// string of its kind of unit with its unit name.
constexpr quint16 kUnitDiscoveryPort = 51320;

// The find string of each kind of unit.
constexpr const char kTornelStageboxFindString[] = "Tornel Stagebox Find"; // stage box of the older console line
constexpr const char kPNXFindString[] = "PNX Find"; // console of the other product line
constexpr const char kQRVFindString[] = "QRV Find"; // rack unit
constexpr const char kPellixFindString[] = "Pellix Find"; // personal-computer application
constexpr const char kQRVSurfaceFindString[] = "QRV Surface Find"; // control surface
constexpr const char kRemtaFindString[] = "Remta Find"; // IP controller, model 6
constexpr const char kRemvoFindString[] = "Remvo Find"; // IP controller, model 8
constexpr const char kRemkoFindString[] = "Remko Find"; // IP controller, model 1
constexpr const char kRemgoFindString[] = "Remgo Find"; // GPIO unit

// In the order in which the application starts its finders.
constexpr const char* const kUnitFindStrings[] = {
    kTornelStageboxFindString,
    kPNXFindString,
    kQRVFindString,
    kPellixFindString,
    kQRVSurfaceFindString,
    kRemtaFindString,
    kRemvoFindString,
    kRemkoFindString,
    kRemgoFindString,
};
constexpr int kNumberOfUnitFindStrings = sizeof(kUnitFindStrings) / sizeof(kUnitFindStrings[0]);
