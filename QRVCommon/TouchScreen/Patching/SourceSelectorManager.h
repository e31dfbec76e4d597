#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class cChannelManager;
class cSourceSelectorClient;

// The twenty source selector clients, reached by selector index with a range check, and their
// signals relayed to the GUI thread.
class cSourceSelectorManager : public QObject
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfSourceSelectors = 20;
    static constexpr const char* kClientNameFormat = "Source Selector Client %d";

    explicit cSourceSelectorManager(cChannelManager* channels = nullptr);
    ~cSourceSelectorManager() override;

    // Each answers its neutral result, traced, for an index above 19.
    cSourceSelectorClient* GetSourceSelectorClient(UBYTE index) const;
    QString GetObjectName(UBYTE index) const;
    sChannelStripKey GetOutputChannelStripKey(UBYTE index) const;
    QString GetOutputDescription(UBYTE index) const;
    bool InvalidChannelsPresent(UBYTE index) const;
    sChannelStripKey GetSourceChannelStripKey(UBYTE index, UBYTE slot) const;
    QString GetSourceChannelName(UBYTE index, UBYTE slot) const;
    eLCDBacklightColours GetSourceChannelColour(UBYTE index, UBYTE slot) const;
    bool CanSetSourceChannelStripKey(UBYTE index, const sChannelStripKey& key) const;

    void SetOutputChannelStripKey(UBYTE index, const sChannelStripKey& key);
    void SetSourceChannelStripKey(UBYTE index, UBYTE slot, const sChannelStripKey& key, bool takeNameAndColour);
    void SwapSourceChannelStripKey(UBYTE index, UBYTE slotA, UBYTE slotB);
    void SetSourceChannelName(UBYTE index, UBYTE slot, const QString& name);
    void SetSourceChannelColour(UBYTE index, UBYTE slot, eLCDBacklightColours colour);

    void NewMixerConfiguration();

Q_SIGNALS:
    void SourcesChanged(UBYTE Index);
    void OutputChanged(UBYTE Index, sChannelStripKey Key);
    void OutputDescriptionChanged(UBYTE Index, QString Description);
    void SourcesOnLevelChanged(UBYTE Index, UBYTE Slot);
    void SourcesChannelNameChanged(UBYTE Index, UBYTE Slot);
    void SourcesChannelColourChanged(UBYTE Index, UBYTE Slot);

private:
    cSourceSelectorClient* Client(UBYTE index) const;

    std::array<std::unique_ptr<cSourceSelectorClient>, kNumberOfSourceSelectors> mClients;
};
