#pragma once

// Registers the automatic mic mixer screens' pictures (:/AMM/), drawn at build time;
// their bundle lives in a library of its own, out of reach of the AMM forms' moc and rcc steps.
void InitAMMPictures();
