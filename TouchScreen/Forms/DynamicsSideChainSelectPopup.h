#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Processing/SideChainSelectListWidgetPainter.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class cChannel;
class cDynamicsUnitClient;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cListboxControlDriverWrapper;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// One channel of the Tessa key source list: the channel's name and type, following its name.
class cDynamicsSideChainSelectListWidgetPainter : public cSideChainSelectListWidgetPainter
{
    Q_OBJECT

public:
    explicit cDynamicsSideChainSelectListWidgetPainter(cChannel* channel);
};

// Where a Tessa unit takes its key from: "Self Keyed" or one channel of a chosen type. The popup
// keeps a copy of the unit's side-chain settings (the target) and offers a selection; Apply and
// Cancel are enabled only while the selection differs from the target. Apply sends the unit's 16
// band flags unchanged with the chosen key, so the editor's own band settings stay as they are;
// the unit's answer becomes the new target. Shown on its editor's local layer; GUI thread.
class cDynamicsSideChainSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kNumberOfTypes = 9;
    static constexpr int kNumberOfFlags = 16;

    cDynamicsSideChainSelectPopup(const QString& name, cListSelectionWidgetParent* parent,
                                  const cControlData& controlData);
    ~cDynamicsSideChainSelectPopup() override;

    void SetDynamicsUnit(cDynamicsUnitClient* unit);
    bool IsDisplaying() const { return mDisplaying; }
    void Close();
    // The self-keyed rule of the source text, for the target key.
    bool TreatAsSelfKeyed() const;
    sChannelStripKey GetSelectedChannelStripKey() const;
    void ResetToTargetChannel();

    sChannelStripKey GetTargetKey() const { return mTargetKey; }
    bool GetTargetFlag(int flag) const { return flag >= 0 && flag < kNumberOfFlags && mTargetFlags[flag]; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cQRVListboxWidget* GetChannelList() const { return mChannelList; }
    cSwitchWidget* GetApplyButton() const { return mApply; }
    cSwitchWidget* GetCancelButton() const { return mCancel; }
    cTextDisplay* GetHint(int line) const { return line == 0 ? mHint1 : mHint2; }
    const QList<cDynamicsSideChainSelectListWidgetPainter*>& GetListItems() const { return mListItems; }

    // The strip type a type list row lists; CST_NONE for "Self Keyed" and, traced, for a row
    // outside the list.
    static eChannelStripType TypeOfRow(int row);

Q_SIGNALS:
    void SelectedSourceText(QString Description);

public Q_SLOTS:
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void NotifySourceText();
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void SetTargetSideChainSettings();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Visible);

private:
    // Suspends the dirty check for the span of one call; only the call that raised it lifts it.
    class cSuspension;

    void BuildWidgets();
    static QRect PopupRect();
    static int RowOfType(ULONG type);
    void UpdateButtons();

    QPointer<cDynamicsUnitClient> mUnit;
    cListSelectionWidgetParent* mParent;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mSourceLabel = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    QList<cDynamicsSideChainSelectListWidgetPainter*> mListItems;
    cQRVListboxWidget* mChannelList = nullptr;
    cListboxControlDriverWrapper* mChannelListDriver = nullptr;
    cTextDisplay* mHint1 = nullptr;
    cTextDisplay* mHint2 = nullptr;
    cSwitchWidget* mApply = nullptr;
    cSwitchWidget* mCancel = nullptr;
    bool mDisplaying = false;
    bool mTargetFlags[kNumberOfFlags] = {};
    sChannelStripKey mTargetKey;
    bool mDirtyCheckSuspended = false;
    QByteArray mName;
    QPointer<cChannel> mSourceNameChannel;
    QMetaObject::Connection mSourceNameConnection;
};
