#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ModelTypeWatcher.h"

// The model a channel's preamp model runs, as its mode byte carries it; another value shows none.
enum ePreampModelMode : int
{
    PREAMP_MODEL_MODE_NONE = 0,
    PREAMP_MODEL_MODE_DUAL_STAGE = 1,
    PREAMP_MODEL_MODE_SINGLE_STAGE = 2,
};

// The preamp model mode of a channel (ePreampModelMode), none until the first value arrives.
class cPreampModelTypeWatcher : public cModelTypeWatcher
{
    Q_OBJECT
    Q_PROPERTY(int preampModelType READ preampModelType NOTIFY preampModelTypeChanged)

public:
    cPreampModelTypeWatcher(const char* name, QObject* parent = nullptr);

    ePreampModelMode preampModelType() const { return ePreampModelMode(Value()); }

Q_SIGNALS:
    void preampModelTypeChanged();

protected:
    void ValueChanged() override { Q_EMIT preampModelTypeChanged(); }
};
