#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

class cAudioSendPoint;
class cFXUnit;

// A row of one output (0 or 1) of an FX unit of the rack, under the "Rack FX" tab of the output
// matrix. Each unit has its own hue, so the two rows of a unit read as one.
class cFXUnitIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(QString UnitName READ GetUnitName NOTIFY UnitNameChanged)
    Q_PROPERTY(QString OutputName READ GetOutputName CONSTANT)
    Q_PROPERTY(int numberOfFXOuts READ GetNumberOfFXOuts CONSTANT)

public:
    static constexpr int kOutputsPerUnit = 2;

    cFXUnitIORow(cFXUnit* unit, int output, QObject* parent = nullptr);
    ~cFXUnitIORow() override;

    QString GetName() const override;
    QString GetShortName() const override;
    bool IsStereo() const override;
    bool IsLeftHandSide() const override;
    QColor GetColour() const override;
    bool IsVisible() const override;
    eAudioSourceType SourceType() const override;
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* GetRaw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocketProxy* lookupAssignment() const override;
    QString AssignmentString() const override;

    QString GetUnitName() const;
    QString GetOutputName() const;
    int GetNumberOfFXOuts() const { return kOutputsPerUnit; }
    cAudioSendPoint* GetSendPoint() const;

    // The hue of a unit, spread round the colour wheel so that neighbours differ.
    static QColor UnitColour(int unitIndex);

public Q_SLOTS:
    void FXUnitTypeChanged();

Q_SIGNALS:
    void UnitNameChanged(QString arg);

private:
    int UnitIndex() const;

    cFXUnit* mUnit;
    int mOutput;
};
