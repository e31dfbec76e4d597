#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QObject>

class cAudioSendReceivePointManager;
class cPAFLObject;

// The 64 PAFL legs (32 stereo buses) as patch owners, in index order; they are its Qt children.
class cPAFLManager : public QObject
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfPAFLObjects = 64;

    explicit cPAFLManager(cAudioSendReceivePointManager* manager);
    ~cPAFLManager() override;

    void CreatePAFLObjects(cAudioSendReceivePointManager* manager);
    // Null for an index beyond the list.
    cPAFLObject* GetPAFLObject(UBYTE index) const;
    // The rack's mixer configuration changed: every object follows the PAFL bus count.
    void NewMixerConfiguration();

private:
    QList<cPAFLObject*> mObjects;
};
