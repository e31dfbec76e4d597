#pragma once

#include <cstddef>
#include <cstdint>

// Feeds of the surface-side UI objects of the IP controller set-up and the meters. Each takes
// one fuzz input as a run of messages to its objects, made on first use and kept for the run (so
// state built by one input meets the next). The messaging run time (with the system builder)
// must be up. Input: messages of three bytes and a payload: byte 0 picks the object, byte 1 the
// method (0x1000 + byte below 0xF0, else the library method byte - 0xF0), byte 2 the payload's
// length, cut to what is left.
//
// The rack and surface IP controller mirrors (byte 0 bit 0; bit 1 selects another model and
// slot first), the slot status manager and the network settings and unit name clients.
void FeedIPControllerUI(const uint8_t* data, size_t size);
// The custom metering client: views reported by the surface.
void FeedCustomMeteringUI(const uint8_t* data, size_t size);
// The gain-reduction histories' meter and bypass objects (byte 0 picks one of the 320), then the
// histories are rebuilt when byte 0 is 0xFF.
void FeedHistogramUI(const uint8_t* data, size_t size);
