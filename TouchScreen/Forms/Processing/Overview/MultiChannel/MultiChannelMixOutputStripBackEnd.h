#pragma once

#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelProcessingStripBackEnd.h"

#include <vector>

// The live picture behind one mix strip of the bank overview (groups, auxes, the mains and the
// matrices; FX sends have strips of their own): it names the drivers the strip's QML hands it
// after the strip's index and links them one way from the mix's objects, and tells the strip how
// to draw its pan for the mix the surface is sending to.
class cMultiChannelMixOutputStripBackEnd : public cMultiChannelProcessingStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel* mixOutputChannel READ mixOutputChannel WRITE setMixOutputChannel NOTIFY
                   mixOutputChannelChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)

public:
    enum ePanType : int {
        NoPan = 0,
        MainPan = 1,
        AuxPan = 2,
        StereoMatrixPan = 3,
        InputPan = 4,
        FXReturnPan = 5,
        GroupPan = 6,
        FXPan = 7
    };
    Q_ENUM(ePanType)
    // The link groups in the order they are made.
    enum eGroup : int {
        GROUP_PREAMP,
        GROUP_POLARITY,
        GROUP_SRC_BYPASS,
        GROUP_PREAMP_METER_LEFT,
        GROUP_PREAMP_METER_RIGHT,
        GROUP_EQ,
        GROUP_COMP_GRAPH,
        GROUP_COMP_GR_METER,
        GROUP_CHANNEL_METER_LEFT,
        GROUP_CHANNEL_METER_RIGHT,
        GROUP_PAN,
        GROUP_COUNT
    };

    explicit cMultiChannelMixOutputStripBackEnd(QObject* parent = nullptr);
    // The strip's drivers go with it and take the links made to them down; what still waits for
    // them in the builder's queue is forgotten.
    ~cMultiChannelMixOutputStripBackEnd() override;

    void setStripIndex(int index) override;
    cChannel* mixOutputChannel() const { return mChannel; }
    void setMixOutputChannel(cChannel* channel);
    ePanType panType() const { return mPanType; }

    // The pan a strip of this type shows while the surface sends to a mix of that type.
    static ePanType PanTypeFor(eChannelStripType strip, bool stereo, eChannelStripType currentMix);
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return Links(group); }

public Q_SLOTS:
    void UpdatePanVisibility();
    void MixerConfigurationChanged();

Q_SIGNALS:
    void mixOutputChannelChanged();
    void panTypeChanged();

private:
    // Set, a mix, no FX send, with a strip type, and the left leg of a pair or mono.
    bool HasValidChannel() const;
    bool CanLink() const override { return HasValidChannel(); }
    void MakeGroupLinks(int group) override;
    void RemoveGroup(int group) override;

    ePanType mPanType = NoPan;
};
