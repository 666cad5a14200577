#pragma once

// velmora-cli.exe, the Windows build, under Wine beside the Linux build: one device on a paced 115200 baud line
// to the same devsim, the line efficiency of each and their ratio, and when the Windows build falls behind, how
// much of that is the stand-in's poll for Wine's serial wait (tests/wine).
void windowsCliUnderWine(int runs);
