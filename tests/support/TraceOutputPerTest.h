#pragma once

// Gives each test of the process the trace output's whole allowance when it starts, so that one
// test's flood of traces cannot drop the lines a later test reads. Every test main calls it once,
// after InitGoogleTest.
void ResetTraceOutputBeforeEveryTest();
