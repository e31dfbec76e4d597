#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

class QPainter;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cPolygonPanel;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;

// One row of the FX library's list of effect classes: the class name, centred.
class cFXClassTypeListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cFXClassTypeListWidgetPainter(const sFXClassType& type) : mName(type.mName) {}

    QString GetDescription() override { return mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

private:
    QString mName;
};

// The FX library corner of one unit's screens: a small panel with its Library switch and Store New
// button, and the popup the switch opens, which wraps around the panel. The popup browses the
// factory programs by effect class, a list of the class's programs beside the list of classes, or
// the user and USB libraries in one list; it recalls the selected entry into the unit's rack FX
// manager and stores the manager as a new or an overwritten user entry, named on the keyboard.
// The owner tells the form its unit; without one the store and recall buttons are disabled. On
// the processing and unified screens the Library switch follows the surface's library switch
// while the form is shown. GUI thread; the library client's changes arrive queued.
class cFXLibraryForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfClasses = FX_NUMBER_OF_LISTED_CLASSES;

    cFXLibraryForm(const char* ownerName, int width, int height, const cControlData& controlData, QWidget* parent);
    ~cFXLibraryForm() override;

    // A number outside the sixteen units traces and changes nothing.
    void SetFXUnit(UBYTE unit);
    UBYTE GetFXUnit() const { return mFXUnit; }
    // Sets the Library switch, which opens or closes the popup.
    void SetPopupState(bool open);
    bool GetPopupState() const { return mPopupOpen; }
    // The unit's rack FX manager, where entries are stored from and recalled to; empty until a
    // unit is set.
    QString GetFXManagerPath() const { return mFXManagerPath; }
    // Factory lists shown, or the user and USB list.
    bool IsFactoryMode() const { return mFactoryMode; }
    void SetFactoryMode(bool factory);
    // Where the popup goes on the layer: wider for the factory lists.
    QRect GetPopupRect() const { return mPopupRect; }
    // While set (the form hidden) the surface's library switch is not followed.
    void DisableLibrarySwitchAction(bool disabled);
    bool IsLibrarySwitchActionDisabled() const { return mSwitchActionDisabled; }
    // Rebuilds the user and USB list from the library client, keeping its selection.
    void RefreshLibraryLists();

    cSwitchWidget* GetLibrarySwitch() const { return mLibraryButton; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget* GetFactoryButton() const { return mFactoryButton; }
    cSwitchWidget* GetUserUSBButton() const { return mUserUSBButton; }
    cPolygonPanel* GetPopupPanel() const { return mPopupPanel; }
    cQRVListboxWidget* GetClassList() const { return mClassList; }
    // Null outside the classes.
    cQRVListboxWidget* GetFactoryList(int classIndex) const;
    cQRVListboxWidget* GetUserUSBList() const { return mUserUSBList; }
    // Null before the first Store New.
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    // The message popup showing now, null when none.
    cPopupMessage* DisplayedPopup() const;

    void AboutToHideForm() override;
    void AboutToShowForm() override;

Q_SIGNALS:
    void LibraryPopupAreaResized();
    void PopupClosedHasChanged(bool IsClosed);
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

public Q_SLOTS:
    void LibraryButtonClicked(UBYTE NewState);
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void FactoryButtonClicked();
    void UserUSBButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void SelectedLibraryTypeChanged();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void Init(const QString& ownerName, int width);
    void CreateMessagePopups();
    void CreateConfirmOverwriteMessage(const sLibraryKey& key);
    void ConnectSignals();
    void ResetEnabledStatus();
    void SetPopupPolygon();
    cQRVListboxWidget* MakeList(const char* objectName, int x);
    // The factory list of the selected class.
    cQRVListboxWidget* SelectedFactoryList() const;
    // The factory list of the selected class in factory mode, else the user and USB list.
    cQRVListboxWidget* ShownList() const;
    void PerformRecall();
    void PerformAdd(const QString& name);
    void ActionAdd(const QString& name);
    void PerformOverwrite();
    void SendProgramName(const QString& name) const;
    void ShowPopup(cPopupMessage* popup);

    const eLibraryType mLibraryType = LIBRARY_TYPE_FX;
    UBYTE mFXUnit = 0;
    QString mFXManagerPath;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cFXClassTypeListWidgetPainter*> mClassItems;
    cQRVListboxWidget* mClassList = nullptr;
    cListboxControlDriverWrapper* mClassListDriver = nullptr;
    std::array<QList<cLibraryListWidgetPainter*>, kNumberOfClasses> mFactoryItems;
    std::array<cQRVListboxWidget*, kNumberOfClasses> mFactoryLists{};
    std::array<cListboxControlDriverWrapper*, kNumberOfClasses> mFactoryListDrivers{};
    std::array<QList<sLibraryKey>, kNumberOfClasses> mFactoryKeys;
    QList<sLibraryKey> mUserUSBKeys;
    QList<cLibraryListWidgetPainter*> mUserUSBItems;
    cQRVListboxWidget* mUserUSBList = nullptr;
    cListboxControlDriverWrapper* mUserUSBListDriver = nullptr;
    bool mFactoryMode = true;
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mFactoryButton = nullptr;
    cSwitchWidget* mUserUSBButton = nullptr;
    cPolygonPanel* mPopupPanel = nullptr;
    bool mPopupOpen = false;
    bool mSwitchActionDisabled = true;
    QRect mPopupRect;
    cPopupMessage* mRecallError = nullptr;
    cPopupMessage* mOverwriteError = nullptr;
    cPopupMessage* mEmptyName = nullptr;
    cPopupMessage* mMemoryError = nullptr;
    // Replaced on each question; guarded, as its layer may outlive it.
    QPointer<cPopupMessage> mConfirmOverwrite;
    QPointer<cPopupMessage> mDisplayedPopup;
};
