#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QByteArray>
#include <QString>

#include <string>

// Which remote unit each IP controller manager of a manager holder serves: the 56 target host
// names (16 each of the three remote controller kinds, 8 GPIO units), asked of the holder one by
// one and kept in "IPController/<side>_IPControllers.dat". Only the holder's own answers count;
// a holder that stops answering leaves the archive incomplete, and the show file manager gives
// the show up once no answer has come for its stall time. A show's names reach the holder only
// when they are host names or dotted addresses the managers can hold.
class cIPCtlrArchiverRestorer final : public cArchiverRestorerSeekObjectBase
{
public:
    enum eIPControllerManagerType : UBYTE { REMTA = 0, REMVO = 1, REMKO = 2, REMGO = 3 };
    static constexpr const char* kDirectory = "IPController";
    static constexpr int kFileVersion = 2;
    static constexpr int kNumberOfTargets = 56;
    static constexpr int kVersion1Targets = 32;
    // What a manager keeps of a target host name.
    static constexpr int kMaximumHostNameLength = 16;
    static constexpr UWORD kSetTargetHostName = 0x100;
    static constexpr UWORD kGetTargetHostName = 0x101;

    cIPCtlrArchiverRestorer(const char* name, const std::string& hostPrefix, const char* holderName,
                            const char* sideWord);
    ~cIPCtlrArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool GetArchiveComplete() const override { return mArchiveComplete; }
    ULONG GetArchiveActivity() const override { return mAnswers; }
    bool IsPartialRecallRestorer() const override;

    const QString& GetFileName() const { return mFileName; }
    // Empty (no target), a host name or a dotted address of at most 16 characters.
    static bool IsTargetHostName(const QByteArray& name);
    // The kind and slot of the n-th target in file order.
    static void TargetOf(int index, UBYTE& kind, UBYTE& slot);

private:
    void PullSettings();
    void ArchiveSettings(const cKVNetMessage& answer);
    void PushSettings(UBYTE kind, UBYTE slot, const QByteArray& name);
    bool IsFromHolder(const cKVNetMessage& message) const;

    QString mFileName;
    QString mPath;
    QByteArray mText;
    bool mArchiveComplete = true;
    bool mCollecting = false;
    UBYTE mAnswers = 0;
};
