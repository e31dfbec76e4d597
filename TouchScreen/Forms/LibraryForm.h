#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "TouchScreen/Core/Common/PopupMenuBase.h"

class cFormBase;
class cStyledPanel;

// The processing library popup of a block form (PEQ, GEQ, FX PEQ, preamp model): it slides in
// over its owner form from the right and out again. The library lists themselves come with the
// library screens; the owner only opens and closes it.
class cLibraryForm : public cPopupMenuBase
{
    Q_OBJECT

public:
    cLibraryForm(cFormBase* owner, eLibraryType type);
    ~cLibraryForm() override;

    eLibraryType GetLibraryType() const { return mType; }
    cStyledPanel* GetPanel() const { return mPanel; }

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private:
    cFormBase* mOwner;
    eLibraryType mType;
    cStyledPanel* mPanel;
};
