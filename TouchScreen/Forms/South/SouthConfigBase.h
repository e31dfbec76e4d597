#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QObject>

#include <memory>

class cKVNetMessage;
class cGraphsConfigData;
class cSeparateGraphsConfigData;
class cUnifiedGraphsConfigData;

// One chosen view of the south panel as the setup screen edits it and the south form builds it:
// a QObject around the view's record, which it owns. Every edit of the record ends in
// ConfigChanged (true); Dirty stays true until the south form has built or re-configured a view
// from the record. Made by view type, from a message, or around a record; the factories below
// always pair a class with a record of its own type.
class cSouthConfigBase : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(eSouthViewTypeLocal Type READ Type CONSTANT)
    Q_PROPERTY(bool Dirty READ Dirty WRITE SetDirty NOTIFY ConfigChanged)

public:
    // The record's view types as QML reads them.
    enum eSouthViewTypeLocal {
        SouthSeparateGraphs = cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS,
        SouthUnifiedGraph = cSouthConfigDataBase::SOUTH_VIEW_UNIFIED_GRAPH,
        SouthValuesOnly = cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY,
        SouthMeters = cSouthConfigDataBase::SOUTH_VIEW_METERS,
    };
    Q_ENUM(eSouthViewTypeLocal)

    ~cSouthConfigBase() override;

    // Reads the view type byte at the position, advances past it and makes the configuration of
    // that type from the view's bytes after it. An unknown type traces "Unhandled south view
    // type" and gives null with the position one byte further; a view whose bytes do not lie in
    // the message gives null too.
    static cSouthConfigBase* GetBaseConfigFromMessage(const cKVNetMessage& message, UWORD& position,
                                                      const cControlData& controlData, QObject* parent);
    // The configuration of the record's type around the record, which it takes; an unknown type
    // traces "Unhandled south view type", deletes the record and gives null.
    static cSouthConfigBase* CloneConfig(cSouthConfigDataBase* record, const cControlData& controlData,
                                         QObject* parent);
    // A fresh configuration of the type with its record's defaults; null, untraced, for another.
    static cSouthConfigBase* CreateConfig(int viewType, const cControlData& controlData, QObject* parent);

    eSouthViewTypeLocal Type() const { return eSouthViewTypeLocal(mConfig->GetViewType()); }
    cSouthConfigDataBase::eSouthViewType type() const { return mConfig->GetViewType(); }
    bool Dirty() const { return mDirty; }
    // The record; never null. Copies leave only through its Clone.
    const cSouthConfigDataBase& GetConfigData() const { return *mConfig; }

Q_SIGNALS:
    void ConfigChanged(bool Dirty);

public Q_SLOTS:
    // Marks the configuration and reports it, also when it was marked already.
    void ConfigChangedSlot();
    void SetDirty(bool dirty);
    void DestroyedSlot();

protected:
    cSouthConfigBase(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent);

    cSouthConfigDataBase* ConfigData() const { return mConfig.get(); }

private:
    std::unique_ptr<cSouthConfigDataBase> mConfig;
    bool mDirty = true;
};

// The show-values-on-channel-select flag of a graph view's record, shared by the two graph
// configurations; null for a record of another view type.
class cGraphsConfigFlag
{
public:
    explicit cGraphsConfigFlag(cGraphsConfigData* record) : mRecord(record) {}
    bool IsSet() const;
    // Stores the value; false when it was the record's already (or there is no record).
    bool Set(bool show);

private:
    cGraphsConfigData* mRecord;
};

// One PEQ graph per band.
class cSeparateGraphsConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(bool ShowValuesOnChannelSelect READ ShowValuesOnChannelSelect WRITE setShowValuesOnChannelSelect
                   NOTIFY ShowValuesOnChannelSelectChanged)

public:
    cSeparateGraphsConfig(const cControlData& controlData, QObject* parent);
    cSeparateGraphsConfig(const cKVNetMessage& message, UWORD& position, const cControlData& controlData,
                          QObject* parent);
    cSeparateGraphsConfig(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent);

    bool ShowValuesOnChannelSelect() const { return mFlag.IsSet(); }

Q_SIGNALS:
    void ShowValuesOnChannelSelectChanged(bool show);

public Q_SLOTS:
    void setShowValuesOnChannelSelect(bool show);

private:
    void Init();

    // Null when the record is of another view type (traced).
    cSeparateGraphsConfigData* mSeparateGraphsConfig;
    cGraphsConfigFlag mFlag;
};

// One multiband PEQ graph.
class cUnifiedGraphsConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(bool ShowValuesOnChannelSelect READ ShowValuesOnChannelSelect WRITE setShowValuesOnChannelSelect
                   NOTIFY ShowValuesOnChannelSelectChanged)

public:
    cUnifiedGraphsConfig(const cControlData& controlData, QObject* parent);
    cUnifiedGraphsConfig(const cKVNetMessage& message, UWORD& position, const cControlData& controlData,
                         QObject* parent);
    cUnifiedGraphsConfig(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent);

    bool ShowValuesOnChannelSelect() const { return mFlag.IsSet(); }

Q_SIGNALS:
    void ShowValuesOnChannelSelectChanged(bool show);

public Q_SLOTS:
    void setShowValuesOnChannelSelect(bool show);

private:
    void Init();

    // Null when the record is of another view type (traced).
    cUnifiedGraphsConfigData* mUnifiedGraphsConfig;
    cGraphsConfigFlag mFlag;
};

// The PEQ values alone; nothing to set.
class cValuesOnlyConfig : public cSouthConfigBase
{
    Q_OBJECT

public:
    cValuesOnlyConfig(const cControlData& controlData, QObject* parent);
    cValuesOnlyConfig(const cKVNetMessage& message, UWORD& position, const cControlData& controlData,
                      QObject* parent);
    cValuesOnlyConfig(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent);
};
