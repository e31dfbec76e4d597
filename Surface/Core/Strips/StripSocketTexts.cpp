#include "Surface/Core/Strips/StripSocketTexts.h"

#include "QRVCommon/ChannelMapperBase.h"

#include <cstdio>
#include <cstring>

namespace {

void Write(char* text, size_t size, const char* form, int number, bool slash)
{
    std::snprintf(text, size, form, number);
    if (slash) {
        const size_t length = std::strlen(text);
        if (length + 1 < size) {
            text[length] = '/';
            text[length + 1] = '\0';
        }
    }
}

bool MainSocketText(UWORD k, bool stereo, char* text, size_t size)
{
    static const char* const kMono[] = {"L", "R", "M/C", "LFE", "sL", "sR"};
    static const char* const kStereo[] = {"LR", "LR", "M/C", "LFE", "sLR", "sLR"};
    if (k >= 6)
        return false;
    std::snprintf(text, size, "%s", stereo ? kStereo[k] : kMono[k]);
    return true;
}

} // namespace

bool InputSocketText(const sAudioSource& source, bool stereo, char* text, size_t size)
{
    const int k = source.mSourceNumber;
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUT:
        if (k > 63)
            return false;
        Write(text, size, "R-%d", k + 1, stereo);
        return true;
    case SOURCE_VLX_INPUT:
        if (k <= 11)
            Write(text, size, "S-%d", k + 1, stereo);
        else if (k <= 43)
            Write(text, size, "Linx5-%d", k - 11, false);
        else if (k <= 171)
            Write(text, size, "P4-%d", k - 43, false);
        else if (k <= 299)
            Write(text, size, "P5-%d", k - 171, false);
        else if (k == 300)
            std::snprintf(text, size, "%s", stereo ? "USB LR" : "USB L");
        else if (k == 301)
            std::snprintf(text, size, "USB R");
        else
            return false;
        return true;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
        std::snprintf(text, size, "P%d-%d", int(source.mSourceType - SOURCE_IO_PORT_1_INPUT) + 1, k + 1);
        return true;
    case SOURCE_QSNAKE_1_INPUT:
        Write(text, size, "Linx1-%d", k + 1, false);
        return true;
    case SOURCE_QSNAKE_2_INPUT:
        Write(text, size, "Linx3-%d", k + 1, false);
        return true;
    case SOURCE_MONO_GROUP:
        Write(text, size, "Grp%d", k + 1, false);
        return true;
    case SOURCE_STEREO_GROUP:
        Write(text, size, "sGrp%d", k / 2 + 1, false);
        return true;
    case SOURCE_MONO_AUX:
        Write(text, size, "Aux%d", k + 1, false);
        return true;
    case SOURCE_STEREO_AUX:
        Write(text, size, "sAux%d", k / 2 + 1, false);
        return true;
    case SOURCE_MAIN:
        return MainSocketText(UWORD(k), stereo, text, size);
    case SOURCE_MONO_MATRIX:
        Write(text, size, "Mtx%d", k + 1, false);
        return true;
    case SOURCE_STEREO_MATRIX:
        Write(text, size, "sMtx%d", k / 2 + 1, false);
        return true;
    case SOURCE_PAFL:
        Write(text, size, "PFL%d", k / 2 + 1, false);
        return true;
    case SOURCE_FX_RETURN:
        Write(text, size, "FX-%d", k / 2 + 1, stereo);
        return true;
    case SOURCE_MONITOR_DSP:
        std::snprintf(text, size, "%s", k == 9 ? "SigGen" : STRIP_NO_SOCKET_TEXT);
        return true;
    default:
        std::snprintf(text, size, "%s", STRIP_NO_SOCKET_TEXT);
        return true;
    }
}

void OutputSocketText(const cChannelMapperBase* mapper, const sAudioSource& source, bool stereo,
                      eStripSlashOutputs slash, char* text, size_t size)
{
    std::snprintf(text, size, "%s", STRIP_NO_SOCKET_TEXT);
    if (mapper == nullptr)
        return;
    struct sOutputs
    {
        const sAudioSource* mTable;
        UWORD mFirst;
        UWORD mCount;
        const char* mForm;
        int mOffset;
        bool mSlash;
    };
    const bool every = slash == SLASH_EVERY_OUTPUT;
    const sOutputs searched[] = {
        {mapper->GetLocalOutputPatch(), 0, NUMBER_OF_PATCH_LOCAL_OUTPUTS, "R-%d", 1, true},
        {mapper->GetQSnakeOutputPatch(0), 0, NUMBER_OF_PATCH_QSNAKE_OUTPUTS, "Linx1-%d", 1, every},
        {mapper->GetQSnakeOutputPatch(1), 0, NUMBER_OF_PATCH_QSNAKE_OUTPUTS, "Linx3-%d", 1, every},
        {mapper->GetVLXOutputPatch(), 0, 14, "S-%d", 1, true},
        {mapper->GetVLXOutputPatch(), 16, 32, "Linx5-%d", -15, every},
        {mapper->GetAuvoOutputPatch(), 0, NUMBER_OF_PATCH_AUVO_OUTPUTS, "Auvo-%d", 1, every},
    };
    for (const sOutputs& outputs : searched) {
        if (outputs.mTable == nullptr)
            continue;
        for (UWORD p = outputs.mFirst; p < outputs.mFirst + outputs.mCount; ++p) {
            if (outputs.mTable[p] == source) {
                Write(text, size, outputs.mForm, p + outputs.mOffset, stereo && outputs.mSlash);
                return;
            }
        }
    }
}
