#include "fuzz/QRVQtGUIComponents/ConfigurationNamesFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"

#include <QBuffer>
#include <QByteArray>
#include <QTextStream>

#include <algorithm>

namespace {

// The forms of the configuration record corpus this reads.
enum eForm
{
    FORM_MIXER_MESSAGE = 0,
    FORM_MIXER_FILE = 1,
    FORM_INPUT_MESSAGE = 2,
    FORM_INPUT_TEXT = 3,
    FORM_COUNT = 6,
};

cKVNetMessage Message(const UBYTE* data, size_t size)
{
    const UWORD length = UWORD(std::min<size_t>(size, 0xFFFF));
    cKVNetMessage message(length);
    if (length != 0)
        message.SetDataBufferBytes(data, length, 0);
    return message;
}

// A table whose every entry is a number below the limit and has a text.
bool TableHolds(const sRepresentedData* table, UWORD count, UWORD limit)
{
    if (table == nullptr || table->mCount != count)
        return false;
    for (UWORD i = 0; i < count; ++i) {
        if (table->mValues[i] >= limit || table->mTexts[i].isEmpty())
            return false;
    }
    return true;
}

bool KeyHolds(const sChannelStripKey& key)
{
    return key.mChannelStripType < NUMBER_OF_CHANNEL_STRIP_TYPES;
}

} // namespace

bool RunConfigurationNamesFuzzInput(const UBYTE* data, size_t size)
{
    if (size == 0)
        return true;
    sMixerConfigurationSettings mixer{2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 2};
    sInputConfigurationSettings inputs;
    const UBYTE* rest = data + 1;
    const size_t restSize = size - 1;
    const UWORD offset = restSize != 0 ? rest[0] : 0;
    const cKVNetMessage payload = Message(restSize != 0 ? rest + 1 : rest, restSize != 0 ? restSize - 1 : 0);
    switch (data[0] % FORM_COUNT) {
    case FORM_MIXER_MESSAGE:
        mixer.UnpackKVNetMessage(payload, offset);
        break;
    case FORM_MIXER_FILE: {
        QByteArray bytes(reinterpret_cast<const char*>(rest), int(restSize));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        ReadMixerConfigurationSettings(buffer, mixer);
        break;
    }
    case FORM_INPUT_MESSAGE:
        inputs.UnpackKVNetMessage(payload, offset);
        break;
    case FORM_INPUT_TEXT: {
        QByteArray bytes(reinterpret_cast<const char*>(rest), int(restSize));
        QTextStream stream(&bytes, QIODevice::ReadOnly);
        stream >> inputs;
        break;
    }
    default: {
        const cKVNetMessage whole = Message(rest, restSize);
        mixer.UnpackKVNetMessage(whole, 0);
        inputs.UnpackKVNetMessage(whole, 0);
        break;
    }
    }

    cProjectUIUtility::InputConfigurationChanged(inputs);
    cProjectUIUtility::MixerConfigurationChanged(mixer);
    bool holds = TableHolds(cProjectUIUtility::GetRepresentedData(CST_INPUT), 128, 128)
                 && TableHolds(cProjectUIUtility::GetMonoInputRepresentedData(), 128, 128)
                 && TableHolds(cProjectUIUtility::GetRepresentedData(CST_MAIN), 6, 6)
                 && TableHolds(cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData(), 6, 6)
                 && TableHolds(cProjectUIUtility::GetMonoMainRepresentedData(), 6, 6);
    for (UBYTE main = 0; main < 6; ++main) {
        holds = holds && !cProjectUIUtility::GetMainChannelAudioDescription(main).isEmpty()
                && !cProjectUIUtility::GetMainChannelTypeDescription(main).isEmpty();
    }

    // Patch points of every kind, at the edges of their blocks and past the 8-bit numbers.
    const UWORD numbers[] = {0, 1, 2, 5, 15, 16, 31, 63, 127, 128, 255, 256, 0xFFFF};
    for (ULONG type = 0; type < NUMBER_OF_AUDIO_SOURCE_TYPES + 2; ++type) {
        for (UWORD number : numbers) {
            holds = holds && KeyHolds(cProjectUIUtility::GetChannelStripKeyForAudioSource(
                                 sAudioSource{eAudioSourceType(type), number}, mixer));
            holds = holds && KeyHolds(cProjectUIUtility::GetChannelStripKeyForAudioTarget(
                                 sAudioTarget{eAudioTargetType(type), number}, mixer));
        }
    }
    for (ULONG type = 0; type < NUMBER_OF_CHANNEL_STRIP_TYPES + 2; ++type) {
        for (UBYTE number : {UBYTE(0), UBYTE(1), UBYTE(5), UBYTE(64), UBYTE(255)})
            cProjectUIUtility::IsChannelStripKeyInConfig(sChannelStripKey{eChannelStripType(type), number}, mixer);
    }
    return holds;
}
