#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class cDynamicsUnitClient;
class cListSelectionWidgetParent;
class cSwitchWidget;
class cTextDisplay;

// The key source popup of a Tessa unit: it shows the unit's current side-chain key and lets the
// unit go back to keying itself. Applying a source sends it with the unit's current 16 band
// flags, so the bands' own settings stay as they are.
class cDynamicsSideChainSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cDynamicsSideChainSelectPopup(const QString& name, cListSelectionWidgetParent* parent,
                                  const cControlData& controlData);
    ~cDynamicsSideChainSelectPopup() override;

    void SetDynamicsUnit(cDynamicsUnitClient* unit);
    bool IsDisplaying() const { return mDisplaying; }
    void Close();
    // Sends the source with the unit's current flags; nothing without a unit.
    void ApplySource(const sChannelStripKey& source);

    // "Self Keyed" for no source, else the strip's kind and its 1-based number.
    static QString DescribeSource(const sChannelStripKey& source);

    cSwitchWidget* GetSelfKeyedButton() const { return mSelfKeyed; }
    cSwitchWidget* GetCancelButton() const { return mCancel; }

Q_SIGNALS:
    void SelectedSourceText(QString Description);

public Q_SLOTS:
    void NotifySourceText();
    void Display();

private:
    QString mName;
    cListSelectionWidgetParent* mParent;
    QPointer<cDynamicsUnitClient> mUnit;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mCurrent = nullptr;
    cSwitchWidget* mSelfKeyed = nullptr;
    cSwitchWidget* mCancel = nullptr;
    bool mDisplaying = false;
};
