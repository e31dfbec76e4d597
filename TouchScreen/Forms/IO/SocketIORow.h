#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

// A row of one input socket, the rows of the tie-line matrix.
class cSocketIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)

public:
    explicit cSocketIORow(cSocketProxy* socket, QObject* parent = nullptr);
    ~cSocketIORow() override;

    QString GetName() const override;
    QString GetShortName() const override;
    bool IsStereo() const override;
    bool IsLeftHandSide() const override;
    QColor GetColour() const override;
    bool IsVisible() const override;
    eAudioSourceType SourceType() const override;
    UBYTE SourceNumber() const override;
    // Whether the socket feeds an output socket directly.
    bool Assigned() const override;
    QObject* GetRaw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocketProxy* lookupAssignment() const override;
    QString AssignmentString() const override;

    int GetSocketIndex() const;

private:
    cSocketProxy* mSocket;
};
