#pragma once

#include "IPController/Common/LCDScreenDriverBase.h"

#include <QColor>
#include <QObject>
#include <QMetaType>
#include <QString>

#include <functional>

class cQtSignalSlotLCDScreenDriver;

// One screen element on its way to the driver's thread: what stores it and announces it.
struct sLCDScreenPosting
{
    std::function<void(cQtSignalSlotLCDScreenDriver&)> mApply;
};
Q_DECLARE_METATYPE(sLCDScreenPosting)

// The simulator's strip screen: every element the manager sends becomes a read-only property for
// the QML scene. The setters run on the syscall thread; each hands its value to the driver's own
// (GUI) thread through a queued signal, whose slot stores it and emits the change, so the
// properties are only ever written and read on the GUI thread.
class cQtSignalSlotLCDScreenDriver : public QObject, public cLCDScreenDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QColor borderColour READ borderColour NOTIFY BorderColourChanged)
    Q_PROPERTY(QColor mixSendColour READ mixSendColour NOTIFY MixSendColourChanged)
    Q_PROPERTY(int northWidgetType READ northWidgetType NOTIFY NorthWidgetTypeChanged)
    Q_PROPERTY(QColor northButtonWidgetOffColour READ northButtonWidgetOffColour
                   NOTIFY NorthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor northButtonWidgetOnColour READ northButtonWidgetOnColour
                   NOTIFY NorthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool northButtonWidgetState READ northButtonWidgetState NOTIFY NorthButtonWidgetStateChanged)
    Q_PROPERTY(QString northText READ northText NOTIFY NorthTextChanged)
    Q_PROPERTY(QString midAreaText1 READ midAreaText1 NOTIFY MidAreaText1Changed)
    Q_PROPERTY(QString midAreaText2 READ midAreaText2 NOTIFY MidAreaText2Changed)
    Q_PROPERTY(int eastWidgetType READ eastWidgetType NOTIFY EastWidgetTypeChanged)
    Q_PROPERTY(double eastFaderWidgetValue READ eastFaderWidgetValue NOTIFY EastFaderWidgetValueChanged)
    Q_PROPERTY(double eastMeterWidgetValue READ eastMeterWidgetValue NOTIFY EastMeterWidgetValueChanged)
    Q_PROPERTY(int southWidgetType READ southWidgetType NOTIFY SouthWidgetTypeChanged)
    Q_PROPERTY(QColor southButtonWidgetOffColour READ southButtonWidgetOffColour
                   NOTIFY SouthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor southButtonWidgetOnColour READ southButtonWidgetOnColour
                   NOTIFY SouthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool southButtonWidgetState READ southButtonWidgetState NOTIFY SouthButtonWidgetStateChanged)
    Q_PROPERTY(QString southText READ southText NOTIFY SouthTextChanged)
    Q_PROPERTY(int southTextAlignment READ southTextAlignment NOTIFY SouthTextAlignmentChanged)
    Q_PROPERTY(double southGainWidgetValue READ southGainWidgetValue NOTIFY SouthGainWidgetValueChanged)
    Q_PROPERTY(double southPanWidgetValue READ southPanWidgetValue NOTIFY SouthPanWidgetValueChanged)

public:
    explicit cQtSignalSlotLCDScreenDriver(const char* name, QObject* parent = nullptr);
    // As QML makes it: a screen under no name of its own, which no manager addresses.
    explicit cQtSignalSlotLCDScreenDriver(QObject* parent = nullptr);
    ~cQtSignalSlotLCDScreenDriver() override;

    static QColor DefaultColour();
    static QColor LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours colour);
    static QColor ButtonImageTypeToQColor(eLCDButtonImages image);

    Q_INVOKABLE QColor getLCDDefaultColour() const { return DefaultColour(); }

    QColor borderColour() const { return mBorderColour; }
    QColor mixSendColour() const { return mMixSendColour; }
    int northWidgetType() const { return mNorthWidgetType; }
    QColor northButtonWidgetOffColour() const { return mNorthButtonOffColour; }
    QColor northButtonWidgetOnColour() const { return mNorthButtonOnColour; }
    bool northButtonWidgetState() const { return mNorthButtonState; }
    QString northText() const { return mNorthText; }
    QString midAreaText1() const { return mMidAreaText1; }
    QString midAreaText2() const { return mMidAreaText2; }
    int eastWidgetType() const { return mEastWidgetType; }
    double eastFaderWidgetValue() const { return mEastFaderValue; }
    double eastMeterWidgetValue() const { return mEastMeterValue; }
    int southWidgetType() const { return mSouthWidgetType; }
    QColor southButtonWidgetOffColour() const { return mSouthButtonOffColour; }
    QColor southButtonWidgetOnColour() const { return mSouthButtonOnColour; }
    bool southButtonWidgetState() const { return mSouthButtonState; }
    QString southText() const { return mSouthText; }
    int southTextAlignment() const { return mSouthTextAlignment; }
    double southGainWidgetValue() const { return mSouthGainValue; }
    double southPanWidgetValue() const { return mSouthPanValue; }

    void SetBorderColour(eIPCtlrLCDBacklightColours colour) override;
    void SetMixSendColour(eIPCtlrLCDBacklightColours colour) override;
    void SetNorthWidgetType(eLCDNorthWidgetType type) override;
    void SetNorthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) override;
    void SetNorthButtonText(const char* text) override;
    void SetNorthButtonWidgetState(bool on) override;
    void SetNorthTextWidgetText(const char* text) override;
    void SetMidAreaText1(const char* text) override;
    void SetMidAreaText2(const char* text) override;
    void SetEastWidgetType(eLCDEastWidgetType type) override;
    void SetEastFaderWidgetValue(UBYTE value) override;
    void SetEastMeterWidgetValue(UBYTE value) override;
    void SetSouthWidgetType(eLCDSouthWidgetType type) override;
    void SetSouthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) override;
    void SetSouthButtonText(const char* text) override;
    void SetSouthButtonWidgetState(bool on) override;
    void SetSouthGainWidgetValue(UBYTE value) override;
    void SetSouthPanWidgetValue(SBYTE value) override;
    void SetSouthTextWidgetTextAlign(eTextHAlign align) override;
    void SetSouthTextWidgetText(const char* text) override;

Q_SIGNALS:
    void BorderColourChanged();
    void MixSendColourChanged();
    void NorthWidgetTypeChanged();
    void NorthButtonWidgetOffColourChanged();
    void NorthButtonWidgetOnColourChanged();
    void NorthButtonWidgetStateChanged();
    void NorthTextChanged();
    void MidAreaText1Changed();
    void MidAreaText2Changed();
    void EastWidgetTypeChanged();
    void EastFaderWidgetValueChanged();
    void EastMeterWidgetValueChanged();
    void SouthWidgetTypeChanged();
    void SouthButtonWidgetOffColourChanged();
    void SouthButtonWidgetOnColourChanged();
    void SouthButtonWidgetStateChanged();
    void SouthTextChanged();
    void SouthTextAlignmentChanged();
    void SouthGainWidgetValueChanged();
    void SouthPanWidgetValueChanged();
    void ElementPosted(sLCDScreenPosting posting);

private Q_SLOTS:
    void TakePosting(const sLCDScreenPosting& posting);

private:
    // Stores value in field on the driver's thread and emits changed there.
    template <typename tValue>
    void Post(tValue cQtSignalSlotLCDScreenDriver::*field, tValue value,
              void (cQtSignalSlotLCDScreenDriver::*changed)());

    QColor mBorderColour;
    QColor mMixSendColour;
    int mNorthWidgetType = 0;
    QColor mNorthButtonOffColour;
    QColor mNorthButtonOnColour;
    bool mNorthButtonState = false;
    QString mNorthText;
    QString mMidAreaText1;
    QString mMidAreaText2;
    int mEastWidgetType = 0;
    double mEastFaderValue = 0.0;
    double mEastMeterValue = 0.0;
    int mSouthWidgetType = 0;
    QColor mSouthButtonOffColour;
    QColor mSouthButtonOnColour;
    bool mSouthButtonState = false;
    QString mSouthText;
    int mSouthTextAlignment = 0;
    double mSouthGainValue = 0.0;
    double mSouthPanValue = 0.0;
};
