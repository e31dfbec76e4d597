#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ModelTypeWatcher.h"

// The gate type of a channel: 0 gate, 1 ducker.
class cGateTypeWatcher : public cModelTypeWatcher
{
    Q_OBJECT
    Q_PROPERTY(int gateType READ gateType NOTIFY gateTypeChanged)

public:
    cGateTypeWatcher(const char* name, QObject* parent = nullptr);

    int gateType() const { return Value(); }

Q_SIGNALS:
    void gateTypeChanged();

protected:
    void ValueChanged() override { Q_EMIT gateTypeChanged(); }
};
