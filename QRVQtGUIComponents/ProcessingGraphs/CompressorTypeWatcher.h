#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ModelTypeWatcher.h"

// The compressor model of a channel (eCompressType), manual RMS until the first value arrives.
class cCompressorTypeWatcher : public cModelTypeWatcher
{
    Q_OBJECT
    Q_PROPERTY(int compressorType READ compressorType NOTIFY compressorTypeChanged)

public:
    cCompressorTypeWatcher(const char* name, QObject* parent = nullptr);

    int compressorType() const { return Value(); }

Q_SIGNALS:
    void compressorTypeChanged();

protected:
    void ValueChanged() override { Q_EMIT compressorTypeChanged(); }
};
