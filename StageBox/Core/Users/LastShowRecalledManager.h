#pragma once

#include "KVNet/Core/NetObject.h"

#include <QString>

// "Last Show Recalled Manager": the name of the show last recalled on the system, kept in a
// one-line file of the rack so that it survives restarts, and given to the objects linked to it.
class cLastShowRecalledManager : public cNetObject
{
public:
    // What a newly linked object on 0x1001 receives: 16 characters and a NUL.
    static constexpr int kLinkedNameLength = 16;
    // Longer names are cut: the name is a show's file name, and a line of the file is read only
    // up to this many characters.
    static constexpr int kMaximumNameLength = 255;

    explicit cLastShowRecalledManager(const QString& filePath);
    ~cLastShowRecalledManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const QString& GetLastShowRecalled() const { return mName; }

    void ReadLastShowRecalled();
    bool WriteLastShowRecalled() const;

private:
    // False, traced, when the name at offset has no NUL inside the payload.
    bool TakeName(const cKVNetMessage& message, int offset);

    QString mFilePath;
    QString mName;
};
