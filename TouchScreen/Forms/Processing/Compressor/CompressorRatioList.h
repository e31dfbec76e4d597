#pragma once

struct sRepresentedData;

// The standard compressor ratio texts the ratio field shows. On its own because the utility that
// holds the list names the compressor models as the graphs do, in a type of its own.
const sRepresentedData* CompressorStandardRatioList();
