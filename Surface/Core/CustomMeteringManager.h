#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QDir>
#include <QList>
#include <QString>

#include <memory>

class QFile;
class QTextStream;

// "Custom Metering Manager Name": the four custom meter views of the touch screens, each a list
// of rows of channel strips, kept one file each ("Custom1.dat" to "Custom4.dat") and published
// one parameter each (0x1000 to 0x1003) in their message form.
class cCustomMeteringManager : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfSetups = 4;
    static constexpr UWORD kSetSetupCommand = 0x100;
    // What the message form can hold.
    static constexpr int kMaximumRows = 255;
    static constexpr int kMaximumStripsInRow = 255;
    static constexpr int kMaximumMessageLength = 0xFFFF;

    using tRow = QList<sChannelStripKey>;
    using tSetup = QList<tRow>;

    // The folder is the "CustomMetering" folder.
    explicit cCustomMeteringManager(const QString& folder);
    ~cCustomMeteringManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    static std::unique_ptr<QFile> GetFile(UBYTE setup, const QString& folder);
    // A show's copies in its folder: each read as the local file is, then rewritten locally.
    void LoadFromShowFile(const QDir& showFolder);
    const tSetup& GetSetup(UBYTE setup) const { return mSetups[setup < kNumberOfSetups ? setup : 0]; }

    // The row a file line holds; an invalid strip is traced and left out.
    static tRow ReadRowIn(const QByteArray& line);
    static QByteArray WriteRowOut(const tRow& row);
    // False, traced, for a setup the message form cannot hold.
    static bool FitsMessage(const tSetup& setup);
    // False, traced, when the message's lengths claim more than it carries or it carries more.
    static bool ReadSetupFromMessage(const cKVNetMessage& message, tSetup& setup);

private:
    void ReadFile(UBYTE setup, QFile* file);
    void WriteFile(UBYTE setup);
    void AddCustomeMetersToMessage(cKVNetMessage& message, UBYTE setup) const;
    // The setup a message carries replaces that setup, and its file is written; false, with
    // nothing changed, for a message its rows do not describe.
    bool GetCustomeMetersFromMessage(const cKVNetMessage& message, UBYTE setup);
    void InformSetup(UBYTE setup);

    QString mFolder;
    tSetup mSetups[kNumberOfSetups];
};
