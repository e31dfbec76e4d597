#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ModelTypeWatcher.h"

// The preamp model mode of a channel, as the preamp model carries it.
class cPreampModelTypeWatcher : public cModelTypeWatcher
{
    Q_OBJECT
    Q_PROPERTY(int preampModelType READ preampModelType NOTIFY preampModelTypeChanged)

public:
    cPreampModelTypeWatcher(const char* name, QObject* parent = nullptr);

    int preampModelType() const { return Value(); }

Q_SIGNALS:
    void preampModelTypeChanged();

protected:
    void ValueChanged() override { Q_EMIT preampModelTypeChanged(); }
};
