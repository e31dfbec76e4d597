#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormHolder.h"

#include <QList>
#include <QObject>
#include <QPointer>

class cChangeMenuLayerWrapper;

// The owner of a menu handler's forms, the screen's dialog: it shows holders at positions.
class cMenuHandlerParent : public cControlData
{
public:
    using cControlData::cControlData;
    ~cMenuHandlerParent() override;

    virtual void ShowForm(cFormHolder* holder, eFormPosition position) = 0;
};

// The forms of one menu of a screen. The handler owns the holder of the menu's current form and
// changes form only when the form being left (down its chain of active children) agrees: the
// innermost form answers by calling SetCurrentForm, now or later.
class cMenuHandlerBase : public QObject, public cControlData
{
    Q_OBJECT

public:
    explicit cMenuHandlerBase(cMenuHandlerParent* parent);
    ~cMenuHandlerBase() override;

    // The holder of the current form; derived handlers make the form and its holder on the first
    // call and hand the holder to AdoptHolder.
    virtual cFormHolder* GetCurrentForm() = 0;
    virtual void SetCurrentForm(UBYTE form);
    virtual void ResetStateToDefault() = 0;

    // Puts the change to the current form. Before any form was shown there is nothing to ask and
    // the change starts at once.
    void RequestFormChange(int form);
    void HideCurrentFormAndNullParent();
    void ClearChangeMenuLayerWrappers();

    UBYTE GetCurrentFormNumber() const { return mCurrentForm; }
    cMenuHandlerParent* GetParent() const { return mParent; }
    // Null once the holder is deleted, wherever that happened: the handler makes its form again.
    cFormHolder* GetCurrentHolder() const { return mCurrentHolder.data(); }
    void AddChangeMenuLayerWrapper(cChangeMenuLayerWrapper* wrapper);

protected:
    // The handler deletes the holder (and its form) with itself. Holders shown through
    // SetCurrentForm are adopted there.
    void AdoptHolder(cFormHolder* holder);
    // Makes a holder the current one and adopts it: a handler that builds its form calls it once.
    void SetCurrentHolder(cFormHolder* holder)
    {
        mCurrentHolder = holder;
        AdoptHolder(holder);
    }

private:
    UBYTE mCurrentForm = 0;
    QList<QPointer<cChangeMenuLayerWrapper>> mChangeMenuLayerWrappers;
    cMenuHandlerParent* mParent;
    // A handler kept over a rebuild may see its holder go with the screen it was shown on.
    QPointer<cFormHolder> mCurrentHolder;
    // Every holder the handler was given, so that each is deleted once.
    QList<QPointer<cFormHolder>> mOwnedHolders;
};

// Binds signals of a widget to a form change of one menu handler.
class cChangeMenuLayerWrapper : public QObject
{
    Q_OBJECT

public:
    // Becomes a Qt child of the widget and joins the handler's list of wrappers.
    cChangeMenuLayerWrapper(QWidget* widget, const char* signal, UBYTE form, cMenuHandlerBase* handler);
    ~cChangeMenuLayerWrapper() override;

    void Connect(const char* signal);
    void Disconnect();

public Q_SLOTS:
    void ChangeLayerNow();

private:
    QPointer<QWidget> mWidget;
    UBYTE mForm;
    QPointer<cMenuHandlerBase> mHandler;
};
