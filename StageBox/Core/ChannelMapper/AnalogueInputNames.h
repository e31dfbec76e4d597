#pragma once

#include "QRVCommon/AudioSource.h"

#include <string>

// The name of the mic preamp object that carries an analogue input source of the given kind and
// number (0-based), as the rack's and the expanders' preamp drivers register it; empty when the
// kind has no analogue inputs or the number lies beyond them.
std::string AnalogueInputObjectName(eAudioSourceType type, UWORD number);
