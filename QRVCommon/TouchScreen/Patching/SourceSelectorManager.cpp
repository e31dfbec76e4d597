#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"

#include <cstdio>

cSourceSelectorManager::cSourceSelectorManager(cChannelManager* channels)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    for (UBYTE index = 0; index < kNumberOfSourceSelectors; ++index) {
        char name[48];
        std::snprintf(name, sizeof(name), kClientNameFormat, int(index) + 1);
        mClients[index] = std::make_unique<cSourceSelectorClient>(index, name, channels);
        cSourceSelectorClient* client = mClients[index].get();
        connect(client, &cSourceSelectorClient::SourcesChanged, this, &cSourceSelectorManager::SourcesChanged);
        connect(client, &cSourceSelectorClient::OutputChanged, this, &cSourceSelectorManager::OutputChanged);
        connect(client, &cSourceSelectorClient::OutputDescriptionChanged, this,
                &cSourceSelectorManager::OutputDescriptionChanged);
        connect(client, &cSourceSelectorClient::SourcesOnLevelChanged, this,
                &cSourceSelectorManager::SourcesOnLevelChanged);
        connect(client, &cSourceSelectorClient::SourcesChannelNameChanged, this,
                &cSourceSelectorManager::SourcesChannelNameChanged);
        connect(client, &cSourceSelectorClient::SourcesChannelColourChanged, this,
                &cSourceSelectorManager::SourcesChannelColourChanged);
    }
}

cSourceSelectorManager::~cSourceSelectorManager() = default;

cSourceSelectorClient* cSourceSelectorManager::Client(UBYTE index) const
{
    if (index < kNumberOfSourceSelectors)
        return mClients[index].get();
    DebugErrTrace(TRACE_HERE, "SourceSelector %d >= %d", int(index), int(kNumberOfSourceSelectors));
    return nullptr;
}

cSourceSelectorClient* cSourceSelectorManager::GetSourceSelectorClient(UBYTE index) const
{
    return Client(index);
}

QString cSourceSelectorManager::GetObjectName(UBYTE index) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr ? QString::fromLatin1(client->GetName()) : QString();
}

sChannelStripKey cSourceSelectorManager::GetOutputChannelStripKey(UBYTE index) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr ? client->GetOutputChannelStripKey() : sChannelStripKey();
}

QString cSourceSelectorManager::GetOutputDescription(UBYTE index) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr ? client->GetOutputDescription() : QStringLiteral("Unavailable");
}

bool cSourceSelectorManager::InvalidChannelsPresent(UBYTE index) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr && client->InvalidChannelsPresent();
}

sChannelStripKey cSourceSelectorManager::GetSourceChannelStripKey(UBYTE index, UBYTE slot) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr ? client->GetSourceChannelStripKey(slot) : sChannelStripKey();
}

QString cSourceSelectorManager::GetSourceChannelName(UBYTE index, UBYTE slot) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr ? client->GetSourceChannelName(slot) : QStringLiteral("Unavailable");
}

eLCDBacklightColours cSourceSelectorManager::GetSourceChannelColour(UBYTE index, UBYTE slot) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr ? client->GetSourceChannelColour(slot) : eLCDBacklightColours(0);
}

bool cSourceSelectorManager::CanSetSourceChannelStripKey(UBYTE index, const sChannelStripKey& key) const
{
    const cSourceSelectorClient* client = Client(index);
    return client != nullptr && client->CanSetSourceChannelStripKey(key);
}

void cSourceSelectorManager::SetOutputChannelStripKey(UBYTE index, const sChannelStripKey& key)
{
    if (cSourceSelectorClient* client = Client(index))
        client->UISetOutputChannelStripKey(key);
}

void cSourceSelectorManager::SetSourceChannelStripKey(UBYTE index, UBYTE slot, const sChannelStripKey& key,
                                                      bool takeNameAndColour)
{
    if (cSourceSelectorClient* client = Client(index))
        client->UISetSourceChannelStripKey(slot, key, takeNameAndColour);
}

void cSourceSelectorManager::SwapSourceChannelStripKey(UBYTE index, UBYTE slotA, UBYTE slotB)
{
    if (cSourceSelectorClient* client = Client(index))
        client->UISwapSourceChannelStripKey(slotA, slotB);
}

void cSourceSelectorManager::SetSourceChannelName(UBYTE index, UBYTE slot, const QString& name)
{
    if (cSourceSelectorClient* client = Client(index))
        client->UISetSourceChannelName(slot, name);
}

void cSourceSelectorManager::SetSourceChannelColour(UBYTE index, UBYTE slot, eLCDBacklightColours colour)
{
    if (cSourceSelectorClient* client = Client(index))
        client->UISetSourceChannelColour(slot, colour);
}

void cSourceSelectorManager::NewMixerConfiguration()
{
    for (const auto& client : mClients)
        client->NewMixerConfiguration();
}

#include "moc_SourceSelectorManager.cpp"
