#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cRotaryAssignWidget;
class cUserControlDataRepresenter;

namespace Ui {
class cCustomRotaryPopup;
}

// The popup in which the user gives a custom rotary the channel strip it works on: a channel type
// from a list (the send destinations by default) and a channel number, with the strip's name and
// colour as the rotary shows them, and a cross for a strip the mixer configuration lacks. Apply
// and Cancel are enabled only while the choice differs from the rotary's stored definition. The
// popup stores nothing: Apply emits ApplyPressed and its owner stores the chosen key.
class cCustomRotaryPopup : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT

public:
    // The name becomes the popup's object name and the stem of its two drivers' names.
    cCustomRotaryPopup(eCustomRotaryId rotary, cFormBase* form, const QString& name, QWidget* parent);
    ~cCustomRotaryPopup() override;

    void Display();
    void Close();
    void SetChannelTypes(QList<eChannelStripType> types);
    void SetSelectedChannelStripKey(sChannelStripKey key);
    sCustomRotaryDefinition GetCustomRotaryUISetting() const;
    bool IsSelectionValid() const;
    bool IsFormDirty() const;
    void UpdateIsDirtyState();
    void UpdateIsValidState();
    void UpdateApplyCancelEnabled();

    sChannelStripKey GetSelectedChannelStripKey() const { return mSelectedKey; }
    const QList<eChannelStripType>& GetChannelTypes() const { return mChannelTypes; }
    bool IsShown() const { return mShown; }
    QRect GetPopupRect() const { return mPopupRect; }
    const Ui::cCustomRotaryPopup& Layout() const { return *mUi; }
    cListSelectionWidget* ChannelTypeSelector() const { return mChannelTypeSelector; }
    cUserControlDataRepresenter* ChannelNumberDriver() const { return mChannelNumberDriver; }
    const cRotaryAssignWidget* RotaryAssignWidget() const { return mRotaryAssignWidget; }

Q_SIGNALS:
    void ApplyPressed();

public Q_SLOTS:
    void ApplyChanges();
    void ResetChanges();
    void ChannelTypeChanged(int Index);
    void ChannelNumberChanged();
    void ExternalCloseRequest(QPoint Point);
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void CreateDrivers(const QString& name);
    void ConnectSignalSlots();
    bool DiffersFromStored() const;

    std::unique_ptr<Ui::cCustomRotaryPopup> mUi;
    cListSelectionWidget* mChannelTypeSelector = nullptr;
    eCustomRotaryId mRotary;
    QPointer<cFormBase> mForm;
    QRect mPopupRect;
    bool mShown = false;
    bool mDirty = true;
    QList<eChannelStripType> mChannelTypes;
    sChannelStripKey mSelectedKey{CST_MONO_AUX, 0};
    cRotaryAssignWidget* mRotaryAssignWidget = nullptr;
    cListboxControlDriverWrapper* mChannelSelectDriver = nullptr;
    cUserControlDataRepresenter* mChannelNumberDriver = nullptr;
};
