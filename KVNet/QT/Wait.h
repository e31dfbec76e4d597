#pragma once

// Sleep the calling thread for a number of milliseconds or microseconds.
void Wait(int milliseconds);
void Wait_u(int microseconds);
