#pragma once

#include "QtGUIComponents/QMLItems/QMLUserControl.h"

#include <memory>

class cQtSignalSlotContinuousControllerDriver;

// The back end of a QML rotary, pan or fader: one continuous-controller driver, whose value and
// range QML reads and sets, and the binding to the screen's rotary. Made without a Qt parent and
// deleted by its creator.
class cQMLContinuousControllerBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE setValue NOTIFY ValueChanged)
    Q_PROPERTY(int network_value READ NetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(double zeroValue READ zeroValue NOTIFY zeroValueChanged)
    Q_PROPERTY(UWORD range READ Range NOTIFY rangeChanged)

public:
    cQMLContinuousControllerBackend(const char* driverObjectName, const cControlData& controlData, UWORD minimum,
                                    UWORD maximum, bool LevelType);
    ~cQMLContinuousControllerBackend() override;

    double Value() const;
    int NetworkValue() const;
    double zeroValue() const;
    UWORD Range() const;
    cQtSignalSlotContinuousControllerDriver* Driver() const { return mDriver.get(); }

    // The driver's links, as the driver makes them; nothing after DestroyDriver.
    void Link(const char* sourcePath, UWORD sourceParameter, UBYTE Remove, bool bidirect);
    void ReverseLink(const char* destinationPath, UWORD destinationParameter, UBYTE Remove, bool bidirect);
    void LinkRange(const char* sourcePath, UWORD sourceParameter, UBYTE Remove);
    void ReverseLinkRange(const char* destinationPath, UWORD destinationParameter, UBYTE Remove);
    // Takes the driver's object off the network; from then on the properties read zero.
    void DestroyDriver();

Q_SIGNALS:
    void ValueChanged(float Value);
    void ValuePropertyChanged();
    void rangeChanged();
    void zeroValueChanged(double arg);

public Q_SLOTS:
    void setValue(double arg);
    void SetValue(double arg);
    void SetNetworkValue(int arg);
    void setRange(UWORD Min, UWORD Max, bool LevelType);
    void requestToggleExternalControl();
    void requstDisplayAsConnectedToExternalControl();
    void requstDisplayAsDisconnectedFromExternalControl();

private:
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mDriver;
};
