#pragma once

class cFXControlUnitTable;

// The one panel table of the process, filled from every family's list.
class cFXControlUnitFactory
{
public:
    // Filled on first use, on the GUI thread that makes the panels.
    static const cFXControlUnitTable& Table();
};
