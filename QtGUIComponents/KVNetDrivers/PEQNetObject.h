#pragma once

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/PEQDriverInterface.h"

#include <vector>

// One net object holding every band of an equaliser or filter section for the EQ graph. Its
// parameters, for N bands and band b: 0x1000 the section's bypass, then eight groups of N,
// 0x1001 + g·N + b, in this order: gain, frequency, width, type, constant Q, frequency range
// (two words), width ranges, bypass. Values from the network are stored and signalled (on the
// syscall thread); values set by the graph are stored and sent at once to every linked object.
// The object never looks at its values on a tick.
class cPEQNetObject : public cPEQDriverInterface, public cNetObject
{
    Q_OBJECT

public:
    // The band count travels as one byte.
    static constexpr int kMaximumBands = 255;
    static constexpr UWORD kFullyBypassedParameter = 0x1000;

    // A band count outside 0 … 255 is refused with a trace: the object then holds no band.
    cPEQNetObject(QObject* parent, const char* name, int numberOfBands);
    ~cPEQNetObject() override;

    int NumberOfBands() const { return mNumberOfBands; }

    GAIN GetGain(uint BandIndex) override;
    UWORD GetFreq(uint BandIndex) override;
    UWORD GetWidth(uint BandIndex) override;
    UWORD GetFreqMin(uint BandIndex) override;
    UWORD GetFreqMax(uint BandIndex) override;
    UBYTE GetType(uint BandIndex) override;
    bool IsBypassed(uint BandIndex) override;
    bool IsFullyBypassed() override { return mFullyBypassed; }

    void SetBandGain(uint BandIndex, GAIN Gain) override;
    void SetBandFreq(uint BandIndex, UWORD Freq) override;
    void SetBandWidth(uint BandIndex, UWORD Width) override;
    void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax) override;
    void SetBandType(uint BandIndex, UBYTE Type) override;
    void SetBandBypassed(uint BandIndex, bool Bypass) override;
    void SetFullyBypassed(bool Bypass) override;

    // The band values, each a group of parameters, one per band.
    enum eGroup
    {
        GROUP_GAIN = 0,
        GROUP_FREQ,
        GROUP_WIDTH,
        GROUP_TYPE,
        GROUP_CONSTANT_Q,
        GROUP_FREQ_RANGE,
        GROUP_WIDTH_RANGES,
        GROUP_BYPASS,
        NUMBER_OF_GROUPS
    };
    // The parameter holding a band's value, for a caller that keeps its own links to the object.
    UWORD GroupParameter(eGroup group, int band) const;

    // Links one band's six parameters of a source object, or removes the links (Remove non-zero).
    // A source parameter of 0 means the source has none: the band takes the default instead.
    void LinkBand(int band, const char* sourcePath, UWORD bypassParameter, UWORD freqRangeParameter,
                  UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter, UBYTE Remove,
                  bool defaultBypass, UWORD defaultRangeMin, UWORD defaultRangeMax, UWORD defaultFreq,
                  UWORD defaultWidth, UWORD defaultGain, UBYTE defaultType);
    void LinkBypass(const char* sourcePath, UWORD sourceParameter, UBYTE Remove);
    // Sends every band's gain, frequency, width and frequency range again.
    void ReSend();

    void SendGainMessage(UBYTE band);
    void SendFreqMessage(UBYTE band);
    void SendQMessage(UBYTE band);
    void SendFreqRangeMessage(UBYTE band);
    void SendEQTypeMessage(UBYTE band);
    void SendBypassMessage(UBYTE band);
    void SendFullyBypassedMessage();

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void numberOfBandsChanged();

protected:
    // Hands one link request to the system builder: the one way the object's links leave.
    virtual void QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional);

private:
    bool IsBand(uint band) const;
    // Readies mMessage as a change of one of the object's parameters, sent under the
    // messages-poll lock to every linked object.
    void SendWord(UWORD parameter, UWORD value);
    void SendByte(UWORD parameter, UBYTE value);
    void SendRange(int band);
    void ReceiveBandValue(eGroup group, int band, const cKVNetMessage& message);

    UBYTE mNumberOfBands;
    UWORD mFirstParameter[NUMBER_OF_GROUPS];
    std::vector<GAIN> mGain;
    std::vector<UWORD> mFreq;
    std::vector<UWORD> mWidth;
    std::vector<UBYTE> mType;
    std::vector<UWORD> mRangeMin;
    std::vector<UWORD> mRangeMax;
    std::vector<UBYTE> mBypass;
    bool mFullyBypassed = false;
};

using cPEQNetObjectPtr = cPEQNetObject*;
Q_DECLARE_METATYPE(cPEQNetObjectPtr)
