#pragma once

#include "KVNet/Core/KVTypes.h"

// The output sample rate of a digital output pair; the link codes a value r as 3 - r.
enum eDigitalOutputSampleRate : SLONG {
    DIGITAL_OUTPUT_RATE_0 = 0,
    DIGITAL_OUTPUT_RATE_1 = 1,
    DIGITAL_OUTPUT_RATE_2 = 2,
    DIGITAL_OUTPUT_RATE_3 = 3,
};

constexpr SLONG kHighestDigitalOutputSampleRate = DIGITAL_OUTPUT_RATE_3;
