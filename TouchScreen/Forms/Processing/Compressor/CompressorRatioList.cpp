#include "TouchScreen/Forms/Processing/Compressor/CompressorRatioList.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"

const sRepresentedData* CompressorStandardRatioList()
{
    return cProjectUIUtility::GetCompressorStandardRatioRepresentedData();
}
