#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

class cChannel;

// A row of one channel leg: an input in the input and virtual soundcheck matrices, a channel's
// output in the output matrix. The channel's own change signals are the row's.
class cChannelIORow : public cIORow
{
    Q_OBJECT

public:
    cChannelIORow(cChannel* channel, ePatchingMatrixType matrixType, QObject* parent = nullptr);
    ~cChannelIORow() override;

    QString GetName() const override;
    QString GetShortName() const override;
    QString GetPart() const override;
    bool IsStereo() const override;
    bool IsLeftHandSide() const override;
    QColor GetColour() const override;
    // A right leg has no row header of its own: the left leg's stands for the pair.
    bool IsVisible() const override;
    eAudioSourceType SourceType() const override;
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* GetRaw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocketProxy* lookupAssignment() const override;
    QString AssignmentString() const override;
    QString ChannelNumber() const override;
    bool virtualInputActive() const override;

    cChannel* GetChannel() const { return mChannel; }
    ePatchingMatrixType GetMatrixType() const { return mMatrixType; }

public Q_SLOTS:
    void setVirtualInputActive(bool Active) override;

private:
    cChannel* mChannel;
    ePatchingMatrixType mMatrixType;
};
