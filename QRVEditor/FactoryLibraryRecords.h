#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Shows/LibraryKey.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

// The stored records of a fresh channel's processing objects, as a user library stored from that
// channel holds them: the objects are asked with the store protocol, as the library popup asks
// them. The rack side is built offline for the purpose, with its files in a temporary folder,
// and the surface's metering repeater freshly beside it. Made once, on the calling thread, which
// must own the Qt application; nothing else may run the messaging system meanwhile.
class cFactoryLibraryRecords
{
public:
    // The channels the records are asked of: the first input, the first FX return, and the
    // first mix the rack's factory configuration has.
    static constexpr int kSourceChannel = 1;

    cFactoryLibraryRecords();
    ~cFactoryLibraryRecords();

    cFactoryLibraryRecords(const cFactoryLibraryRecords&) = delete;
    cFactoryLibraryRecords& operator=(const cFactoryLibraryRecords&) = delete;

    // The record a library of the type holds for the object; empty when the object did not
    // answer (traced when asked).
    QList<UBYTE> Record(eLibraryType type, eLibraryObject object) const;
    // The preamp model's record with the model set and its controls at the model's defaults, as
    // the rack's preamp model gives them; empty when it did not answer.
    QList<UBYTE> ModelRecord(UBYTE model) const;
    // Whether every object of every type but FX answered, and the preamp model for every model.
    bool IsComplete() const;

    // The net object a library of the type stores the object from, on the channel numbered from
    // 1 (its input, FX return or mix of that number); empty for an object the type does not hold.
    QString ObjectName(eLibraryType type, eLibraryObject object, int channel) const;
    // The object's store now, asked of it by name; empty, traced, when it does not answer.
    QList<UBYTE> AskStore(const QString& objectName);
    // Sets the object's store as a recall does (M_ALL_SET_CURRENT_STORE) and lets it settle.
    void SetStore(const QString& objectName, const QList<UBYTE>& record);

private:
    class cSystem;
    std::unique_ptr<cSystem> mSystem;
    // The first mix of the rack's configuration: its type name and, for a stereo mix, "Left".
    const char* mMixType = "";
    const char* mMixSide = "";
    QMap<QString, QList<UBYTE>> mRecords;
    QMap<UBYTE, QList<UBYTE>> mModelRecords;
};
