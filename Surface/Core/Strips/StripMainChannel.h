#pragma once

#include "Surface/Core/Strips/MixStrip.h"

// The strip of one main mix channel. Its pan rotary is the output balance of a stereo main, or
// the main's pan into a selected stereo matrix; its on and pre keys act only while a matrix, a
// DCA or a monitor is selected.
class cStripMainChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 634;

    cStripMainChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                      const cStageBoxDiscoveryObjectBase* rackDiscovery, const cChannelMapperDiscovery* channelMapper,
                      const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                      const cQSnakeStatusManager* const surfacePortStatus[2],
                      const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cStripMainChannel() override;

    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    bool GetPanValue(UWORD& pan) const override;

protected:
    void ShowKeys(cChannelListener* listener) override;
};

// The strip of one mono or stereo matrix. It knows which mixes, inputs and FX returns feed it, so
// that with the matrix itself selected its on and pre keys switch every send into it at once.
class cStripMatrixChannel : public cMixStrip
{
public:
    enum eParameter : UWORD {
        P_MIX_ON = 0x1037, // + source mix number
        P_MIX_PRE = 0x1077,
        P_INPUT_ON = 0x113A, // + input 0 to 127
        P_INPUT_PRE = 0x11BA,
        P_FX_RETURN_ON = 0x123A, // + FX return leg 0 to 31
        P_FX_RETURN_PRE = 0x125A,
    };
    static constexpr UWORD kNumberOfParameters = 634;

    cStripMatrixChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                        const cStageBoxDiscoveryObjectBase* rackDiscovery,
                        const cChannelMapperDiscovery* channelMapper, const cQSnakeStatusManager* surfaceStatus,
                        const cQSnakeStatusManager* rackStatus, const cQSnakeStatusManager* const surfacePortStatus[2],
                        const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cStripMatrixChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void NoSendsOnFadersChanged() override {}
    void SurfacePanRotary(UWORD value, cChannelListener* source) override;
    void ToggleOn(cChannelListener* source) override;
    void TogglePre() override;
    bool GetPanValue(UWORD& pan) const override;

    // Every send switch into the matrix that differs is set and sent.
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool on);

protected:
    void ShowKeys(cChannelListener* listener) override;

private:
    void CreateAssignments();
    void SetAll(bool on, bool pre);

    // The mixes that can feed a matrix.
    UBYTE mSourceCount = 0;
    bool mMixOn[NUMBER_OF_MIX_NUMBERS] = {};
    bool mMixPre[NUMBER_OF_MIX_NUMBERS] = {};
    bool mInputOn[NUMBER_OF_INPUT_CHANNELS] = {};
    bool mInputPre[NUMBER_OF_INPUT_CHANNELS] = {};
    bool mFXReturnOn[NUMBER_OF_FX_RETURN_LEGS] = {};
    bool mFXReturnPre[NUMBER_OF_FX_RETURN_LEGS] = {};
    bool mNextGlobalAssign = false;
    bool mNextGlobalPre = true;
};
