#pragma once

#include "QtGUIComponents/QMLItems/PEQQmlBandBase.h"

// A parametric EQ band: bell, first-order shelves, or second-order low and high pass.
class cPEQQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT
    Q_PROPERTY(eType type READ type WRITE setTypeProperty)

public:
    enum eType
    {
        BELL = 0,
        LFSHELF = 1,
        HFSHELF = 2,
        LPASS = 3,
        HPASS = 4,
    };
    Q_ENUM(eType)

    explicit cPEQQmlBand(QObject* parent = nullptr);

    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return UBYTE(mType); }
    eType type() const { return eType(mType); }
    // Stored as it is, without marking the band dirty.
    void setTypeProperty(eType type) { mType = type; }
    // Frequency, and for bell and shelves the gain, held to the band's ranges.
    void setDragPos(int XPos, int YPos) override;
    // Spreading the fingers by 50 mm moves the width over its whole range to the wide end.
    void setPinchDelta(double delta) override;

private:
    int mType = BELL;
};
