#pragma once

#include "QRVCommon/TouchScreen/UIManagers/VelaOptionCard.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class cFormBase;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class QPlainTextEdit;
struct Ui_cVelaOptionCardForm;

// One redundancy mode of a Vela card in the mode list.
class cVelaModeListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cVelaModeListItem(const sVelaModeInfo& info, QObject* parent = nullptr);

    QString GetDescription() override;
    QString GetModeDescription() const;
    eVelaMode GetMode() const { return mInfo.mMode; }

private:
    sVelaModeInfo mInfo;
};

// The redundancy mode of a Vela card, with a description of what each mode does with the two
// links. The list edits the mode of the touch screen's own model of the card, which turns it into
// the card's settings.
class cVelaOptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cVelaOptionCardForm(int portIndex, cFormBase* parentForm, QWidget* parent);
    ~cVelaOptionCardForm() override;

    const Ui_cVelaOptionCardForm& Ui() const { return *mUi; }
    cListboxControlDriverWrapper* ModeDriver() const { return mModeDriver; }

public Q_SLOTS:
    void ModeSelectionChanged();
    void SetFont();

private:
    void LinkMode();

    std::unique_ptr<Ui_cVelaOptionCardForm> mUi;
    QPointer<cFormBase> mParentForm;
    int mPortIndex;
    cListboxControlDriverWrapper* mModeDriver = nullptr;
};

struct Ui_cVelaOptionCardForm : public cControlData
{
    explicit Ui_cVelaOptionCardForm(const cControlData& controlData) : cControlData(controlData) {}

    cLabeledComponent* mModeLabeledComponent = nullptr;
    cListSelectionWidget* mModeListSelection = nullptr;
    QPlainTextEdit* mDescriptionLabel = nullptr;

    void setupUi(QWidget* form);
};
