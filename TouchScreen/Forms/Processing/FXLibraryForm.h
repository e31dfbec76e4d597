#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/LibraryPopupBase.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>

class cFXLibraryForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The FX libraries of the unit one library corner serves: recalled into the unit's rack FX
// manager and stored from it. Without a unit its buttons are disabled. GUI thread.
class cFXLibraryPopup : public cLibraryPopupBase
{
    Q_OBJECT

public:
    cFXLibraryPopup(const cControlData& controlData, cFXLibraryForm* owner, const QString& name);

protected:
    bool CanUseLibraries() const override;
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const override;
    // Kept on the screen: the corner sits at the screen's left edge, narrower than the popup.
    void AddToLayer() override;

private:
    cFXLibraryForm* mForm = nullptr;
};

// The library corner of one FX unit's screens: which unit it serves and the program that unit
// runs, with the open/closed state of its library popup. The forms that show a unit's panel keep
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
    bool IsFactoryMode() const { return mFactoryMode; }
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
    void ShowProgramName();
    void ResetEnabledStatus();

    UBYTE mFXUnit = 0;
    bool mPopupOpen = false;
    bool mFactoryMode = true;
    bool mSwitchActionDisabled = true;
    QString mFXManagerPath;
    cSwitchWidget* mLibrarySwitch = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mUnitLabel = nullptr;
    cTextDisplay* mProgramLabel = nullptr;
    QMetaObject::Connection mProgramNameConnection;
    // The popup deletes itself with this form.
    QPointer<cFXLibraryPopup> mPopup;
};
