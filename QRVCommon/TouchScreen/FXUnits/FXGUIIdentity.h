#pragma once

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/RepresentedData.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"

#include <QRect>
#include <QSize>
#include <QString>

// What the FX screens know of a program without asking the rack: its UI unit type and name,
// the names of its parameters, the size of a panel and where a control of the 790 x 272 base
// panel lands on it, and the list tables of the dynamics effects. Static only.
//
// The tables are constant and built before main, so the type lookup is also safe on the
// syscall thread; Init and CleanUp run on the GUI thread while no panel holds a list table.
// GetFXSize and GetResizedRect follow the screen scaling factor: they are built into the
// FXPanelGeometry library beside the widgets, the rest into FXGUIIdentity.
class cFXGUIIdentity
{
public:
    cFXGUIIdentity() = delete;

    // A program outside 2 to 39 (the empty rack and bypass among them) is the empty rack.
    static sFXUnitType GetSFXUnitType(eIFXDSPProgType programType);
    // A number outside 1 to 35 is the empty rack.
    static sFXUnitType GetSFXUnitType(eFXUnitType unitType);
    // The program record's name; "" for a type outside the table.
    static QString GetNameAsQString(eIFXDSPProgType programType);

    static QSize GetFXSize();
    static QRect GetResizedRect(int x, int y, int width, int height);

    // Builds the three list tables; a second call keeps the tables it built first.
    static void Init();
    static void CleanUp();
    // Null before Init and after CleanUp.
    static sRepresentedData* GetDynEQ4WidthRepresentedData() { return mDynEQ4WidthRepresentedData; }
    static sRepresentedData* GetDynEQ4ShelfWidthRepresentedData() { return mDynEQ4ShelfWidthRepresentedData; }
    static sRepresentedData* GetMBCRatioRepresentedData() { return mMBCRatioRepresentedData; }
    // Rows 0 to 5; another row gives row 0 with a trace.
    static sMBCType GetMBCType(UBYTE row);
    static QString GetMBCSlopeName(eMBCompSlopeMode mode);

    // The parameter type's name, at most 12 characters.
    static QString GetParameterTypeNameAsQString(eIFXDSPParamType type);
    // The sub-type's own name; "Unhandled SubParam" beyond the table. Never freed.
    static const char* GetParameterSubTypeName(eIFXDSPParamSubType subType);
    // The name the generic panels label a control with, built from the type and sub-type.
    static QString GetParameterNameAsQString(sIFXCCParameter parameter);
    // The hand-made label of the east panel's soft rotaries.
    static QString GetUIParameterNameAsQString(eIFXDSPProgType programType, sIFXCCParameter parameter);
    static bool IsUIParameterValueVisible(sIFXCCParameter parameter);

private:
    static sRepresentedData* mDynEQ4WidthRepresentedData;
    static sRepresentedData* mDynEQ4ShelfWidthRepresentedData;
    static sRepresentedData* mMBCRatioRepresentedData;
};
