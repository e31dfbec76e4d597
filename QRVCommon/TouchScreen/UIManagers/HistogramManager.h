#pragma once

#include <QObject>

// Passes the rack's configuration changes on to the histogram widgets, which follow them.
class cHistogramManager : public QObject
{
    Q_OBJECT

public:
    cHistogramManager() = default;

    void NewMixerConfiguration(bool showRecall) { Q_EMIT MixerConfigurationChanged(showRecall); }
    void NewInputConfiguration() { Q_EMIT InputConfigurationChanged(); }

Q_SIGNALS:
    void MixerConfigurationChanged(bool showRecall);
    void InputConfigurationChanged();
};
