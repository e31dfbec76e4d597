#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QList>

#include <memory>

class cTabGroup;
class cTabWidget;
class cTextDisplay;
struct Ui_cOptionCardForm;
struct Ui_cOptionCardParentForm;

// The I/O Port page of a set-up page: one tab per option card port the unit's model has, each
// showing the card fitted and its settings.
class cOptionCardParentForm : public cFormBase
{
    Q_OBJECT

public:
    cOptionCardParentForm(bool surfacePorts, const cControlData& controlData, QWidget* parent);
    ~cOptionCardParentForm() override;

    // True for the surface's option card ports, false for the Korvo's.
    bool ShowsSurfacePorts() const { return mSurfacePorts; }

    // The first port index and one past the last port index of a side's unit type; nothing, with
    // the trace "Unhandled unit type", for a type the side does not have.
    struct sPortRange
    {
        int mFirst = 0;
        int mEnd = 0;
    };
    static sPortRange PortRange(bool surface, int unitType);

    cTabWidget* TabWidget() const;
    cTabGroup* TabGroup() const { return mGroup; }

private:
    const bool mSurfacePorts;
    std::unique_ptr<Ui_cOptionCardParentForm> mUi;
    cTabGroup* mGroup = nullptr;
};

// One I/O port: the name of the card fitted and, below it, the card's settings.
class cOptionCardForm : public cFormBase
{
    Q_OBJECT

public:
    cOptionCardForm(int portIndex, cFormBase* parentForm);
    ~cOptionCardForm() override;

    int PortIndex() const { return mPortIndex; }
    cTextDisplay* TypeLabel() const;
    QWidget* CardPanel() const;
    // The card's settings widget; null for a card without settings or none known.
    QWidget* CardWidget() const { return mCardWidget; }

private:
    std::unique_ptr<Ui_cOptionCardForm> mUi;
    const int mPortIndex;
    QWidget* mCardWidget = nullptr;
};
