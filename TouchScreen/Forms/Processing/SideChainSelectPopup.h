#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class cChannel;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cListboxControlDriverWrapper;
class cQRVListboxWidget;
class cSideChainSelectListWidgetPainter;
class cSideChainSelectQObject;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// Where the compressor or the gate of a channel takes its key from: a type list, the channels of
// that type, Apply and Cancel. The source lives in the surface's channel selector, reached through
// the side-chain select object; the popup shows it, offers another and sends the choice, and the
// source text follows the network. Shown on its form's local layer; GUI thread.
class cSideChainSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT

public:
    // The type list's entries: index 0 keys the channel from itself.
    static constexpr int kNumberOfTypes = 9;

    cSideChainSelectPopup(cListSelectionWidgetParent* parent, bool compressor, const cControlData& controlData);
    ~cSideChainSelectPopup() override;

    void SetChannel(cChannel* channel);
    bool IsDisplaying() const { return mDisplaying; }
    void Close();
    bool IsSelfKeyed() const;
    sChannelStripKey GetSelectedChannelStripKey() const;
    sChannelStripKey GetSourceKey() const { return mSourceKey; }

    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cQRVListboxWidget* GetChannelList() const { return mChannelList; }
    cSwitchWidget* GetApplyButton() const { return mApply; }
    cSwitchWidget* GetCancelButton() const { return mCancel; }
    cTextDisplay* GetEmptyText(int line) const { return line == 0 ? mEmptyText1 : mEmptyText2; }
    cSideChainSelectQObject* GetSelectObject() const { return mSelect; }
    const QList<cSideChainSelectListWidgetPainter*>& GetPainters() const { return mPainters; }

    // The strip type a type list index lists; CST_NONE for "Self Keyed" and for an index outside
    // the list (traced).
    static eChannelStripType TypeOfIndex(int index);

Q_SIGNALS:
    void SelectedSourceText(QString Description);

public Q_SLOTS:
    void NotifySourceText();
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void ChannelTypeListClosed(bool Visible);
    void SetTargetChannelStripKey(sChannelStripKey Key);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();

protected:
    // Presses and touches stop here, not at the widgets under the popup.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A busy flag taken for the span of one call: only the outermost call clears it.
    class cBusy;

    void BuildWidgets();
    QRect PopupRect() const;
    sChannelStripKey OwnKey() const;
    // A mix source the rack's mixer configuration no longer has.
    bool IsMissingMix(const sChannelStripKey& key) const;
    static int IndexOfType(eChannelStripType type);
    void SelectType(int index);

    cListSelectionWidgetParent* mParent;
    const bool mCompressor;
    QPointer<cChannel> mChannel;
    sChannelStripKey mSourceKey;
    bool mDisplaying = false;
    bool mBusy = false;
    QList<cSideChainSelectListWidgetPainter*> mPainters;
    QPointer<cChannel> mSourceNameChannel;
    QMetaObject::Connection mSourceNameConnection;

    cSideChainSelectQObject* mSelect = nullptr;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mHeading = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cQRVListboxWidget* mChannelList = nullptr;
    cTextDisplay* mEmptyText1 = nullptr;
    cTextDisplay* mEmptyText2 = nullptr;
    cSwitchWidget* mApply = nullptr;
    cSwitchWidget* mCancel = nullptr;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    cListboxControlDriverWrapper* mChannelListDriver = nullptr;
};
