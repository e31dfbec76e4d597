#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Forms/LibraryPopupBase.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

class QPainter;
class cFXLibraryForm;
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

// The FX libraries of the unit one library corner serves: recalled into the unit's rack FX
// manager and stored from it. The factory programs are browsed by effect class, a list of the
// class's programs beside the list of classes; the user and USB libraries share one list. The
// popup wraps around its corner, leaving the corner's own panel uncovered, and is wider while it
// shows the factory lists. Without a unit its buttons are disabled. GUI thread.
class cFXLibraryPopup : public cLibraryPopupBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfClasses = FX_NUMBER_OF_LISTED_CLASSES;

    cFXLibraryPopup(const cControlData& controlData, cFXLibraryForm* owner, const QString& name);
    ~cFXLibraryPopup() override;

    bool IsFactoryMode() const { return mFactoryMode; }
    cQRVListboxWidget* GetClassList() const { return mClassList; }
    cQRVListboxWidget* GetFactoryList(int classIndex) const;
    cPolygonPanel* GetPopupPanel() const { return mPopupPanel; }
    cSwitchWidget* GetFactoryButton() const { return mFactoryButton; }
    cSwitchWidget* GetUserUSBButton() const { return mUserUSBButton; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    // The popup's width in design pixels: the factory lists need more room.
    int DesignWidth() const { return mFactoryMode ? 546 : 342; }
    // Cuts the popup to its shape for the mode and puts it over its corner.
    void SetPopupPolygon();

Q_SIGNALS:
    void ModeChanged(bool Factory);
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

public Q_SLOTS:
    void FactoryButtonClicked();
    void UserUSBButtonClicked();
    void SelectedLibraryTypeChanged();
    // The answers of the message popups the library part makes.
    void PopupResult(cPopupMessage* Source, eMessageResult Result) { cLibraryPopupBase::PopupResult(Source, Result); }

protected:
    void EmitLibrarySwitchDisabled(eTouchScreenType touchScreenType, bool disabled, bool shown) override
    {
        Q_EMIT LibrarySwitchDisabled(touchScreenType, disabled, shown);
    }
    bool CanUseLibraries() const override;
    // Only the popup of a corner on show: a corner that was made or taken off while its form was
    // away is never told it hides, and its popup has no layer to open on.
    bool LibraryKeyMayAct() const override;
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const override;
    // Kept on the screen: the corner sits at the screen's left edge.
    void AddToLayer() override;
    // Factory programs have lists of their own.
    bool ListsLocation(eLibraryLocation location) const override;
    sLibraryKey ActionKey() const override;
    // A new entry is a user one: the user and USB list shows it.
    void StoringNew() override;

private:
    void BuildPopupPanel(const QString& name);
    void FillFactoryLists();
    cQRVListboxWidget* MakeList(const QString& objectName);
    cQRVListboxWidget* ShownFactoryList() const;

    cFXLibraryForm* mForm = nullptr;
    bool mFactoryMode = true;
    cPolygonPanel* mPopupPanel = nullptr;
    cSwitchWidget* mFactoryButton = nullptr;
    cSwitchWidget* mUserUSBButton = nullptr;
    cQRVListboxWidget* mClassList = nullptr;
    cListboxControlDriverWrapper* mClassListDriver = nullptr;
    QList<cFXClassTypeListWidgetPainter*> mClassItems;
    std::array<cQRVListboxWidget*, kNumberOfClasses> mFactoryLists{};
    std::array<cListboxControlDriverWrapper*, kNumberOfClasses> mFactoryListDrivers{};
    std::array<QList<cLibraryListWidgetPainter*>, kNumberOfClasses> mFactoryItems;
};

// The library corner of one FX unit's screens: its Library switch and Store New button, and the
// open/closed state of its library popup. The forms that show a unit's panel keep
// it below the panel and tell it which unit is current.
class cFXLibraryForm : public cFormBase
{
    Q_OBJECT

public:
    cFXLibraryForm(const QString& name, int width, int height, const cControlData& controlData, QWidget* parent);
    ~cFXLibraryForm() override;

    // A number outside the sixteen units traces and changes nothing.
    void SetFXUnit(UBYTE number);
    UBYTE GetFXUnit() const { return mFXUnit; }
    // Opening or closing the popup changes the area the form covers; the Library switch follows.
    void SetPopupState(bool open);
    bool GetPopupState() const { return mPopupOpen; }
    // The unit's rack FX manager, where entries are stored from and recalled to; empty until a
    // unit is set.
    QString GetFXManagerPath() const { return mFXManagerPath; }
    // Factory entries (the wide popup) or the user and USB entries.
    bool IsFactoryMode() const;
    void SetFactoryMode(bool factory);
    // Where the popup goes, in the form's coordinates: wider for the factory lists.
    QRect GetPopupRect() const;
    // While set (the form hidden) the surface's library switch is not followed.
    void DisableLibrarySwitchAction(bool disabled);
    bool IsLibrarySwitchActionDisabled() const { return mSwitchActionDisabled; }
    cSwitchWidget* GetLibrarySwitch() const { return mLibrarySwitch; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cFXLibraryPopup* GetPopup() const { return mPopup.data(); }

    void AboutToShowForm() override;
    void AboutToHideForm() override;

Q_SIGNALS:
    void LibraryPopupAreaResized();
    void PopupClosedHasChanged(bool IsClosed);
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

public Q_SLOTS:
    void LibraryButtonClicked(UBYTE NewState);
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void UserChanged();
    void StoreNewButtonClicked();

private:
    void ResetEnabledStatus();

    UBYTE mFXUnit = 0;
    bool mPopupOpen = false;
    bool mSwitchActionDisabled = true;
    QString mFXManagerPath;
    cSwitchWidget* mLibrarySwitch = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cStyledPanel* mPanel = nullptr;
    // The popup deletes itself with this form.
    QPointer<cFXLibraryPopup> mPopup;
};
