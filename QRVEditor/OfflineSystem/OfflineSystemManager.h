#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVEditor/OfflineSystem/OfflineSystemListItems.h"
#include "Common/Qt/QmlModels/QQmlObjectListModel.h"

#include <QList>
#include <QMap>
#include <QObject>

Q_DECLARE_METATYPE(QQmlObjectListModel<cUnitType>*)
Q_DECLARE_METATYPE(QQmlObjectListModel<cIOPortCardType>*)
Q_DECLARE_METATYPE(QQmlObjectListModel<cLinxaCard>*)

// The offline system for QML and the remote connection: the rack and surface models, the cards
// of I/O ports 1 to 5 and the three expanders on offer, and the current choice, read from the
// settings at construction. A new model or card set-up writes the settings and restarts the
// program, whether or not anything changed; a new expander writes them and has the running side
// reload it. Every instance reads the settings afresh and keeps nothing another relies on.
class cOfflineSystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cUnitType>* korvoTypes READ korvoTypes CONSTANT)
    Q_PROPERTY(int currentKorvoType READ currentKorvoType NOTIFY currentKorvoTypeChanged)
    Q_PROPERTY(QQmlObjectListModel<cUnitType>* surfaceTypes READ surfaceTypes CONSTANT)
    Q_PROPERTY(int currentSurfaceType READ currentSurfaceType NOTIFY currentSurfaceTypeChanged)
    Q_PROPERTY(QQmlObjectListModel<cIOPortCardType>* ioPortCardTypes READ ioPortCardTypes CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cLinxaCard>* linxaCardTypes READ linxaCardTypes CONSTANT)
    Q_PROPERTY(bool showInitialSetup READ showInitialSetup WRITE setShowInitialSetup NOTIFY showInitialSetupChanged)
    // Why the last change was not stored; empty once a change is.
    Q_PROPERTY(QString settingsError READ settingsError NOTIFY settingsErrorChanged)

public:
    // The card ident of "None".
    static constexpr UBYTE kNoCardIdent = 0x3F;
    // The ident of a slot with no card setting, which matches no card.
    static constexpr UBYTE kEmptySlotIdent = 0;
    // The file in the data folder that offers the new high-capacity link card as well.
    static constexpr const char* kAllowNewOptionCardsFileName = "AllowNewOptionCards";

    explicit cOfflineSystemManager(QObject* parent = nullptr);

    QQmlObjectListModel<cUnitType>* korvoTypes() const { return mKorvoTypes; }
    int currentKorvoType() const { return mCurrentKorvoType; }
    QQmlObjectListModel<cUnitType>* surfaceTypes() const { return mSurfaceTypes; }
    int currentSurfaceType() const { return mCurrentSurfaceType; }
    QQmlObjectListModel<cIOPortCardType>* ioPortCardTypes() const { return mIOPortCardTypes; }
    QQmlObjectListModel<cLinxaCard>* linxaCardTypes() const { return mLinxaCardTypes; }
    // Read from the settings on every call.
    bool showInitialSetup() const;
    const QString& settingsError() const { return mSettingsError; }

    // Each change is stored before anything acts on it: one the settings file does not take sets
    // settingsError and goes no further (no restart, no reload, no accepted set-up), and returns
    // false.
    Q_INVOKABLE bool setBasicOfflineSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType, bool ShowDialogOnStartup);
    Q_INVOKABLE bool setOfflineSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType, cIOPortCardType* IOPortCard1,
                                     cIOPortCardType* IOPortCard2, cIOPortCardType* IOPortCard3,
                                     cIOPortCardType* IOPortCard4, cIOPortCardType* IOPortCard5);
    Q_INVOKABLE bool setLinxaSetup(UBYTE Port, bool Connected, cLinxaCard* Card1, cLinxaCard* Card2, cLinxaCard* Card3,
                                   cLinxaCard* Card4);

    // For the remote connection: five idents, I/O ports 1 to 5. Restarts whether or not they
    // differ from the stored ones.
    bool setOfflineSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType, QList<UBYTE> Idents);
    // Five idents, I/O ports 1 to 5; 0 for a port without a valid row.
    QList<UBYTE> GetIOPortCardIdents() const;
    // Whether the page offers these models and five cards, as a set-up from outside must be
    // before it is written.
    bool IsOfferedSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType, const QList<UBYTE>& Idents) const;

    int mKorvoUnitType = 0;
    int mSurfaceUnitType = 0;

public Q_SLOTS:
    // Ports count from 1 (1 to 5); port pairs and slots from 0. Outside those: -1, false, -1.
    int currentOptionCardIndex(int Slot) const;
    bool currentLinxaConnected(int Port) const;
    int currentLinxaCardIndex(int Port, int Slot) const;
    // Not stored, the flag is told as the settings hold it, so the check box shows the truth.
    void setShowInitialSetup(bool showInitialSetup);

Q_SIGNALS:
    void setupSelected();
    void currentKorvoTypeChanged(int currentKorvoType);
    void currentSurfaceTypeChanged(int currentSurfaceType);
    void showInitialSetupChanged(bool showInitialSetup);
    void settingsErrorChanged(const QString& settingsError);

private:
    // Writes the values; sets or clears settingsError by the outcome.
    bool Store(const QList<QPair<QString, QVariant>>& values);

    void LoadUnitTypes();
    void LoadOptionCards();
    void LoadLinxaDetails();

    QQmlObjectListModel<cUnitType>* mKorvoTypes;
    int mCurrentKorvoType = -1;
    QQmlObjectListModel<cUnitType>* mSurfaceTypes;
    int mCurrentSurfaceType = -1;
    QQmlObjectListModel<cIOPortCardType>* mIOPortCardTypes;
    QList<int> mCurrentOptionCardIndexes;
    QQmlObjectListModel<cLinxaCard>* mLinxaCardTypes;
    QList<bool> mLinxaConnected;
    QMap<int, QList<int>> mLinxaCardIndexes;
    QString mSettingsError;
};
