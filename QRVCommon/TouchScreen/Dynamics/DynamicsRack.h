#pragma once

#include <QByteArray>
#include <QObject>

class cAudioSendReceivePointManager;

// The touch screen's client of the rack's dynamics units, made by the UI manager holder after
// its net object clients. Its units are not part of this system yet: it keeps the rack it is
// pointed at and follows configuration changes without effect.
class cDynamicsRack : public QObject
{
    Q_OBJECT

public:
    explicit cDynamicsRack(cAudioSendReceivePointManager* pointManager);
    ~cDynamicsRack() override;

    void SetTargetHostName(const char* rackHostName);
    const QByteArray& GetTargetHostName() const { return mTargetHostName; }
    void MixerConfigurationChanged(bool showRestore);
    void InputConfigurationChanged();

private:
    cAudioSendReceivePointManager* mPointManager;
    QByteArray mTargetHostName;
};
