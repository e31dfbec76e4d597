#include "QRVCommon/AudioSource.h"

#include "KVNet/Core/KVNetMessage.h"

sAudioSource ReadAudioSource(const cKVNetMessage& message, UWORD offset)
{
    sAudioSource source;
    source.mSourceType = eAudioSourceType(message.GetDataBufferUBYTE(offset));
    source.mSourceNumber = message.GetDataBufferUWORD(offset + 1);
    return source;
}

void WriteAudioSource(cKVNetMessage& message, const sAudioSource& source, UWORD offset)
{
    message.SetDataBufferUBYTE(UBYTE(source.mSourceType), offset);
    message.SetDataBufferUWORD(source.mSourceNumber, offset + 1);
}

bool IsInsertSendSource(eAudioSourceType type)
{
    return type == SOURCE_INSERT_A_SEND || type == SOURCE_INSERT_B_SEND
        || (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}

bool IsMonoBusSource(eAudioSourceType type)
{
    return type == SOURCE_MONO_GROUP || type == SOURCE_MONO_AUX || type == SOURCE_MONO_MATRIX;
}
