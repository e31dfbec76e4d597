#pragma once

#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"

// The touch screen's own value formats: a dB offset, a delay in milliseconds, the same delay as a
// distance in feet or metres (the exponent is the speed of sound in m/s), a time from a gain and a
// time with an "Inf" setting. The base type is the derived one, which the base leaves alone.
struct sProjectCCFormat : public cKVCCFormat
{
    enum eProjectType : int
    {
        DB_OFFSET = 0,
        DELAY_TIME_MS = 1,
        DELAY_DISTANCE_FEET = 2,
        DELAY_DISTANCE_METRES = 3,
        TIME_FROM_GAIN_MS = 4,
        TIME_MS_OR_INFINITE = 5,
    };

    sProjectCCFormat(int projectType, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits = false)
        : cKVCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits), mProjectType(projectType)
    {
    }

    cValueUnitStrings InterpretValue(UWORD value, double exponent) const override;

    int ProjectType() const { return mProjectType; }

private:
    int mProjectType;
};

// The six shared formats forms hand to their value interpreters. Each file that includes this
// header holds its own copies, made with its own static data, so a file's static tables may
// point at them whatever order the files are initialised in.
static const sProjectCCFormat FORMAT_PROJECT_DB_OFFSET(sProjectCCFormat::DB_OFFSET, cKVCCFormat::ONE_DECIMAL_PLACE);
static const sProjectCCFormat FORMAT_PROJECT_DELAY_MS(sProjectCCFormat::DELAY_TIME_MS,
                                                      cKVCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_PROJECT_DELAY_FEET(sProjectCCFormat::DELAY_DISTANCE_FEET,
                                                        cKVCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_PROJECT_DELAY_METRES(sProjectCCFormat::DELAY_DISTANCE_METRES,
                                                          cKVCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_PROJECT_TIME_FROM_GAIN(sProjectCCFormat::TIME_FROM_GAIN_MS,
                                                            cKVCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_PROJECT_TIME_OR_INFINITE(sProjectCCFormat::TIME_MS_OR_INFINITE,
                                                              cKVCCFormat::NO_DECIMAL_PLACES);
