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

// The six shared formats forms hand to their value interpreters.
extern const sProjectCCFormat FORMAT_PROJECT_DB_OFFSET;
extern const sProjectCCFormat FORMAT_PROJECT_DELAY_MS;
extern const sProjectCCFormat FORMAT_PROJECT_DELAY_FEET;
extern const sProjectCCFormat FORMAT_PROJECT_DELAY_METRES;
extern const sProjectCCFormat FORMAT_PROJECT_TIME_FROM_GAIN;
extern const sProjectCCFormat FORMAT_PROJECT_TIME_OR_INFINITE;
