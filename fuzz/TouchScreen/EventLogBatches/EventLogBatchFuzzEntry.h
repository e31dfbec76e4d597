#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cEventLogForm;

// Reads the bytes as what the units' event log servers may send an event log form through its
// aggregator (single events, recent and historic batches with or without their end, logs
// cleared) mixed with the user's view changes and error look-ups, for any source number, level
// and time. Each step is a byte: its low three bits say what comes, the rest follows from the
// next bytes. Afterwards every pending batch is ended and every log cleared, so each input
// starts from an empty form. True when the view shown never held more than 100 rows of a source
// and the list box showed only rows of the view.
bool RunEventLogBatchFuzzInput(cEventLogForm& form, const UBYTE* data, size_t size);
