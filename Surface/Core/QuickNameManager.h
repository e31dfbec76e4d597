#pragma once

#include "KVNet/Core/NetObject.h"

#include <QDir>
#include <QString>

#include <memory>

class QFile;

// "Quick Name Manager": the fifteen quick names the naming keyboards of the touch screens offer
// for channels, kept in "ChannelQuickName.dat" and published one parameter each (0x1000 to
// 0x100E) in their 9-byte message form.
class cQuickNameManager : public cNetObject
{
public:
    enum eQuickNameType : UBYTE { CHANNEL_QUICK_NAME = 0 };
    static constexpr UBYTE kNumberOfNames = 15;
    static constexpr UWORD kSetNameCommand = 0x100;
    static constexpr int kNameMessageLength = 9;
    static constexpr const char* kFileName = "ChannelQuickName.dat";

    // The folder is the "QuickName" folder.
    explicit cQuickNameManager(const QString& folder);
    ~cQuickNameManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Null, traced, for a type that has no file.
    static std::unique_ptr<QFile> GetFile(eQuickNameType type, const QString& folder);
    // A show's copy in its folder: read as the local file is, then the local file is rewritten.
    void LoadFromShowFile(const QDir& showFolder);
    const QString& GetName(UBYTE index) const { return mNames[index < kNumberOfNames ? index : 0]; }

private:
    void ReadFile(eQuickNameType type, QFile* file);
    void WriteFile(eQuickNameType type);
    void SetQuickNameAndInform(UBYTE index, const QString& name);
    void FillNameMessage(UBYTE index);

    QString mFolder;
    QString mNames[kNumberOfNames];
};
