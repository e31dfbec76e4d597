#include "IPController/Common/IPCtlrUtility.h"

#include "KVNet/Core/DebugTrace.h"

std::string cIPCtlrUtility::ChannelStripTypeString(sChannelStripKey key)
{
    switch (key.mChannelStripType) {
    case CST_NONE:
        return std::string();
    case CST_INPUT:
        return "Ip";
    case CST_MONO_GROUP:
        return "Grp";
    case CST_STEREO_GROUP:
        return "stGrp";
    case CST_MONO_AUX:
        return "Aux";
    case CST_STEREO_AUX:
        return "stAux";
    case CST_MONO_FX_SEND:
        return "FX";
    case CST_STEREO_FX_SEND:
        return "stFX";
    case CST_MAIN:
        return "Main";
    case CST_MONO_MATRIX:
        return "Mtx";
    case CST_STEREO_MATRIX:
        return "stMtx";
    case CST_FX_RETURN:
        return "FXRet";
    case CST_DCA:
        return "DCA";
    case CST_MONO_WEDGE:
        return "PAFL";
    case CST_STEREO_IEM:
        return "stPAFL";
    default:
        DebugErrTrace(TRACE_HERE, "Invalid ChannelStripType: %d", int(key.mChannelStripType));
        return std::string();
    }
}

std::string cIPCtlrUtility::ChannelStripTypeAndNumberString(sChannelStripKey key)
{
    return ChannelStripTypeString(key) + " " + std::to_string(int(key.mChannelStripTypeNumber) + 1);
}
