#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/TouchScreen/SceneClients/ServiceAddress.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>

// The kinds of quick-name list; the system has one, the channel names.
enum eQuickNameType : UBYTE {
    QUICK_NAME_CHANNEL = 0,
};
Q_DECLARE_METATYPE(eQuickNameType)

// The touch screen's copy of the surface's "Quick Name Manager" list: the fifteen short channel
// names offered as one-touch buttons. Names arrive over synchronised links and are applied on
// the GUI thread; a change made here is shown at once and sent to the manager, whose answer
// (the name as it kept it, at most 8 bytes) then replaces it.
//
// A change made before the manager is found stays local; a lookup that fails is started again on
// the next tick, so a surface that makes its manager after the client still shares its names.
// Nothing is ever sent to 0xFFFF.
class cQuickNameManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Quick Name Manager Client";
    static constexpr const char* kManagerName = "Quick Name Manager";
    static constexpr int kNamesPerType = 15;
    static constexpr int kMaximumNameBytes = 8;
    static constexpr UWORD kNumberOfParameters = kNamesPerType;
    static constexpr UWORD kRequestSetName = 0x100;
    static constexpr UWORD kRequestLength = 2 + kMaximumNameBytes + 1;

    // Links the manager of the surface with that host name and starts looking it up.
    explicit cQuickNameManagerClient(const QString& surfaceHostName, QObject* parent = nullptr);
    ~cQuickNameManagerClient() override;

    // GUI thread.
    QStringList GetQuickNames(eQuickNameType type) const;
    void SetQuickNameAtIndex(eQuickNameType type, QString name, UBYTE index);
    bool IsManagerFound() const { return mManager.IsFound(); }

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;

public Q_SLOTS:
    void NewQuickNameSet(eQuickNameType type, UBYTE index, QString name);

Q_SIGNALS:
    void QuickNamesChanged(eQuickNameType Type);
    void PrivateQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name);

private:
    void CreateAssignments();
    // The type and index are valid for a list of this client; traced otherwise.
    static bool IsValid(eQuickNameType type, UBYTE index);
    void SendName(eQuickNameType type, UBYTE index, const QString& name);

    std::array<QString, kNamesPerType> mQuickNames;
    // The surface's quick name manager, once found.
    std::atomic<UWORD> mManagerHandle{INVALID_HANDLE};
    std::atomic<UWORD> mManagerConnectionId{INVALID_CONNECTION_ID};
    cServiceAddress mManager;
};
