#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cPreampModelDriver;

// The valve preamp emulation at the head of an input channel: a dual-stage model whose stages,
// drive, bias and tone are set one by one, or a single-stage model with six types and one drive.
// Each stage is a fourth-order polynomial waveshaper; every change recomputes and writes all
// sixteen coefficients.
class cPreampModel : public cSingleRecordObject
{
public:
    enum eParameter : UWORD {
        PM_MODE = 0,
        PM_IN = 1,
        PM_STAGE1_VALVE_TYPE = 2,
        PM_HARMONIC_GAIN = 3,
        PM_STAGE2_VALVE_TYPE = 4,
        PM_HI_DRIVE = 5,
        PM_STAGE2_BIAS = 6,
        PM_HF = 7,
        PM_OUT_TRIM = 8,
        PM_TUBE_STAGE_TYPE = 9,
        PM_TUBE_STAGE_DRIVE = 10,
        PM_NUMBER_OF_PARAMETERS = 11,
    };
    // The single-stage model's types, carried by its type parameter as 0x8000 + 16 x type.
    enum ePreampModelTubeStageType : UBYTE {
        PMTS_TYPE_0 = 0,
        PMTS_TYPE_1 = 1,
        PMTS_TYPE_2 = 2,
        PMTS_TYPE_3 = 3,
        PMTS_TYPE_4 = 4,
        PMTS_TYPE_5 = 5,
    };
    static constexpr UBYTE kStatusRecordVersion = 2;
    static constexpr UWORD kStatusRecordLength = 18;
    static constexpr UWORD kVersion1RecordLength = 14;
    // The clip tables have entries 0 to 22.
    static constexpr UWORD kHighestStage2Bias = 22;

    cPreampModel(const char* name, cPreampModelDriver& driver, cNonVolatileStorageManager& storage);
    ~cPreampModel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    // The defaults of the current mode, which is kept.
    void LoadDefaultsByCurrentType();
    void UpdatePreampModel();
    void InformObjectsOfNewSettings();

    // Each takes its parameter from a message: sets the changed flag, stores the payload and
    // updates the model, without informing. False, traced, for a short payload or a stage 2
    // bias beyond the clip tables.
    bool NewMode(const cKVNetMessage& message) { return NewParameter(PM_MODE, message); }
    bool NewIn(const cKVNetMessage& message) { return NewParameter(PM_IN, message); }
    bool NewStage1ValveType(const cKVNetMessage& message) { return NewParameter(PM_STAGE1_VALVE_TYPE, message); }
    bool NewHarmonicGain(const cKVNetMessage& message) { return NewParameter(PM_HARMONIC_GAIN, message); }
    bool NewStage2ValveType(const cKVNetMessage& message) { return NewParameter(PM_STAGE2_VALVE_TYPE, message); }
    bool NewHiDrive(const cKVNetMessage& message) { return NewParameter(PM_HI_DRIVE, message); }
    bool NewStage2Bias(const cKVNetMessage& message) { return NewParameter(PM_STAGE2_BIAS, message); }
    bool NewHF(const cKVNetMessage& message) { return NewParameter(PM_HF, message); }
    bool NewOutTrim(const cKVNetMessage& message) { return NewParameter(PM_OUT_TRIM, message); }
    bool NewTubeStageType(const cKVNetMessage& message) { return NewParameter(PM_TUBE_STAGE_TYPE, message); }
    bool NewTubeStageDrive(const cKVNetMessage& message) { return NewParameter(PM_TUBE_STAGE_DRIVE, message); }

    UWORD GetParameter(UWORD parameter) const;
    // Width of the parameter on the wire and in storage: 1 or 2 bytes.
    static UBYTE ParameterWidth(UWORD parameter);

    // x is the drive from 0 to 1: low at or below 0, high at or above 1, else
    // low + trunc((high - low + 1) x) within low to high.
    static UWORD MapHarmonicGainToDrive(double x, UWORD low, UWORD high);
    static UBYTE MapBiasToDrive(double x, UBYTE low, UBYTE high);
    // The type of a type parameter: 0 below 0x8010, 5 from 0x8050 up.
    static ePreampModelTubeStageType TubeStageTypeOf(UWORD parameter);
    // The four coefficients of a stage with harmonic weights a to d and linear gain e.
    static void CalculatePolyCoeffs(SLONG coefficients[4], double a, double b, double c, double d, double e);

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaultsByCurrentType(); }

private:
    // One row per parameter: the setter its message goes to, its width on the wire and in
    // storage (1 or 2 bytes) and its default.
    struct sParameterRow
    {
        bool (cPreampModel::*mSetter)(const cKVNetMessage&);
        UBYTE mWidth;
        UWORD mDefault;
    };
    static const sParameterRow kParameterRows[PM_NUMBER_OF_PARAMETERS];

    bool NewParameter(UWORD parameter, const cKVNetMessage& message);
    void SetParameter(UWORD parameter, UWORD value);
    void SetDefaults(UBYTE mode);
    bool IsBiasAllowed(UWORD bias) const;

    cPreampModelDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<UBYTE> mBytes[PM_NUMBER_OF_PARAMETERS];
    tStoredValue<UWORD> mWords[PM_NUMBER_OF_PARAMETERS];
};
