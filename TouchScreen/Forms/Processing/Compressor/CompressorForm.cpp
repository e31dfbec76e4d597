#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"

cCompressorForm::cCompressorForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Compressor"), controlData, parent)
{
}
