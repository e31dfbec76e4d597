#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

class cPAFLObject;

// A row of one leg of a PAFL bus: its external input in the input matrix, its output in the
// output matrix.
class cPAFLIORow : public cIORow
{
    Q_OBJECT

public:
    cPAFLIORow(cPAFLObject* pafl, ePatchingMatrixType matrixType, QObject* parent = nullptr);
    ~cPAFLIORow() override;

    QString GetName() const override;
    QString GetShortName() const override;
    QString GetPart() const override;
    bool IsStereo() const override;
    bool IsLeftHandSide() const override;
    QColor GetColour() const override;
    // Only the legs the mixer configuration has.
    bool IsVisible() const override;
    eAudioSourceType SourceType() const override;
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* GetRaw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocketProxy* lookupAssignment() const override;
    QString AssignmentString() const override;

private:
    cPAFLObject* mPAFL;
    ePatchingMatrixType mMatrixType;
};
