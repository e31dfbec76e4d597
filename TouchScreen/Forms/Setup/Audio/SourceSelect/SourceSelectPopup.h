#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class cChannel;
class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cSourceSelectorManager;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// One output of the output list: the channel's name, marked "In use" when a selector drives it,
// filled green for the current selector's output and yellow for another's.
class cSourceOutputSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cSourceOutputSelectListWidgetPainter(cChannel* channel, UBYTE selector, cSourceSelectorManager* manager);

    QString GetDescription() override { return mText; }
    void CustomPaint(QPainter& painter, QRect& rect) override;
    void SetCurrentSourceSelector(UBYTE selector);
    sChannelStripKey GetKey() const;
    // The first selector driving this channel, or -1.
    int UsingSelector() const;

public Q_SLOTS:
    void SetDescription();

private:
    QPointer<cChannel> mChannel;
    UBYTE mSelector;
    QPointer<cSourceSelectorManager> mManager;
    QString mText;
};

// Chooses the output the current selector drives. Outputs another selector drives cannot be
// applied; an aux output that would throw out aux and main sources is asked about first.
class cSourceSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT

public:
    enum eType
    {
        TYPE_UNASSIGNED,
        TYPE_MONO_AUX,
        TYPE_STEREO_AUX,
        TYPE_MONO_MATRIX,
        TYPE_STEREO_MATRIX,
        NUMBER_OF_TYPES
    };

    cSourceSelectPopup(UBYTE selector, cFormBase* parentForm, const cControlData& controlData);
    ~cSourceSelectPopup() override;

    void SetCurrentSourceSelector(UBYTE selector);
    void NotifySourceText();
    sChannelStripKey GetSelectedChannelStripKey() const;
    sChannelStripKey GetTargetChannelStripKey() const { return mTarget; }
    bool IsUnassigned() const;
    bool IsDisplaying() const { return mDisplaying; }
    void Close();
    void ValidatedApply();
    // Where the popup sits on its form, scaled.
    static QRect PopupGeometry();

    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cListboxWidget* GetOutputList() const { return mOutputList; }
    // The hardware controller steps the two lists through these.
    cListboxControlDriverWrapper* GetTypeListDriver() const { return mTypeListDriver; }
    cListboxControlDriverWrapper* GetOutputListDriver() const { return mOutputListDriver; }
    cSwitchWidget* GetApplyButton() const { return mApply; }
    cSwitchWidget* GetCancelButton() const { return mCancel; }
    cTextDisplay* GetNoChannelsText() const { return mNoChannels; }
    cPopupMessage* GetMessage() const { return mMessage; }

Q_SIGNALS:
    void SelectedSourceText(QString Description);

public Q_SLOTS:
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey OutputChannel);
    void OutputDescriptionChanged(UBYTE SourceSelectorNumber, QString OutputDescription);
    void SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Visible);

private:
    void PopulateChannelTypeList();
    void ClearItems();
    // The key names a mix the current configuration lacks.
    static bool IsMissingMix(const sChannelStripKey& key);

    QPointer<cSourceSelectorManager> mManager;
    UBYTE mSelector;
    cFormBase* const mParentForm;
    sChannelStripKey mTarget;
    bool mDisplaying = false;
    bool mUpdating = false;
    QList<cSourceOutputSelectListWidgetPainter*> mItems;
    QPointer<cPopupMessage> mMessage;
    cStyledPanel* mPanel = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cListboxWidget* mOutputList = nullptr;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    cListboxControlDriverWrapper* mOutputListDriver = nullptr;
    cTextDisplay* mNoChannels = nullptr;
    cTextDisplay* mOfThisType = nullptr;
    cSwitchWidget* mApply = nullptr;
    cSwitchWidget* mCancel = nullptr;
};
