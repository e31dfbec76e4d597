#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>

#include <mutex>
#include <QString>
#include <QWidget>

class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

// The channel types a select form offers, in list order: an owner's constant table.
struct sChannelTypes
{
    const eChannelStripType* mTypes = nullptr;
    int mCount = 0;
};

namespace Ui {
class cChannelSelectForm;
}

// The sub-form with which a set-up form chooses one channel strip: a list of the strip types the
// owner offers, a number box of the chosen type's numbers, the strip's name on a panel in its
// colour and a cross while the mixer configuration lacks the choice. The owner reads
// mSelectedChannelStripKey and follows the signals. GUI thread; the name and colour manager may
// tell it of a change on the syscall thread, which it shows on the GUI thread.
class cChannelSelectForm : public QWidget, public cNameChangeListener, public cColourChangeListener, public cControlData
{
    Q_OBJECT

public:
    // Mute groups travel as DCA keys from this number on.
    static constexpr UBYTE kFirstMuteGroup = 24;

    // name: the object name and the stem of the drivers' names, as "SoftkeySetupForm Channel".
    cChannelSelectForm(cFormBase* owner, const QString& name, QWidget* parent);
    ~cChannelSelectForm() override;

    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    virtual void SetSelectedChannelStripKey(sChannelStripKey key);
    virtual void SetChannelTypes(const sChannelTypes& types, const QString& label);

    // One type only; the flag leaves the list disabled.
    void SetChannelType(eChannelStripType type, const QString& label, bool disableTypeList);
    bool HasChannelStripType(eChannelStripType type) const;
    bool IsSelectionValid() const;
    // The first type and its first number, the type list enabled.
    void Reset();
    void DisableChannelNumberBox(bool disable);
    void StopListeningToNameAndColourChanges();
    void ListenToNameAndColourChanges();
    void ConnectSignalSlots();

    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver; }
    cListboxControlDriverWrapper* GetTypeDriver() const { return mTypeDriver; }
    cLabeledComponent* GetNumberComponent() const;
    cTextDisplay* GetTypeLabel() const;
    cTextDisplay* GetNameLabel() const;
    cStyledPanel* GetColourPanel() const;
    cImageWidget* GetValidImage() const;
    bool IsListening() const { return mListening; }

    sChannelStripKey mSelectedChannelStripKey{CST_NONE, 0};

Q_SIGNALS:
    void SelectedChannelStripKeyChanged(sChannelStripKey Key);
    void SelectedTypeChanged(eChannelStripType Type);
    void SelectionValidityChanged(bool Valid);
    void FormControlsChanged();

public Q_SLOTS:
    virtual void ChannelTypeChanged(int index);
    void ChannelNumberChanged();
    void MixerConfigurationChanged();

protected:
    // The list's items for the offered types; false when they are the ones already offered.
    bool FillTypeList(const sChannelTypes& types);
    // The number box takes a table, shows `number` (its first entry when absent) and the form
    // takes that number as its choice.
    void TakeNumbers(eChannelStripType type, const sRepresentedData* numbers, UWORD number);
    // The number box shows `number` and the form takes it as its choice.
    void SelectNumber(UWORD number);
    // The type and the numbers of a list position; null for a position past the types.
    virtual const sRepresentedData* NumbersOfIndex(int index, eChannelStripType& type) const;
    // The type change for a list position, keeping `number` where the position offers it.
    void ChangeType(int index, UWORD number);
    static bool Represents(const sRepresentedData* numbers, UWORD number);
    static UWORD FirstOf(const sRepresentedData* numbers);
    void SetTypeListIndex(int index);

    cFormBase* mOwner;
    Ui::cChannelSelectForm* mUi;
    cListSelectionWidget* mTypeList = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cUserControlDataRepresenter* mNumberDriver = nullptr;
    QList<eChannelStripType> mChannelTypes;
    bool mListening = false;

private Q_SLOTS:
    // The latest name and colour told from another thread, on the GUI thread.
    void ShowPendingChanges();

private:
    void TakeNumber(UWORD number);
    void TraceUnknownKey(sChannelStripKey key) const;

    // What the name and colour client told, kept for the GUI thread under the mutex.
    std::mutex mPendingMutex;
    bool mNamePending = false;
    sChannelStripKey mPendingNameKey;
    QString mPendingName;
    bool mColourPending = false;
    sChannelStripKey mPendingColourKey;
    eLCDBacklightColours mPendingColour = LCD_BACKLIGHT_UNLIT;

    // The key the form is registered for, which the manager knows it by.
    sChannelStripKey mListenedKey{CST_NONE, 0};
};
