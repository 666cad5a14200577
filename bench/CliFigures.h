#pragma once

// velmora-cli's figures: eight devices at once on paced 115200 baud lines (each line's efficiency, the tool's
// CPU and peak memory), one device unpaced beside lrzsz's sb -k, and 200 devices in a row through the
// production loop (no failure; memory and open files at the first and the last device); and the Windows build
// under Wine beside it (WineFigure.h).
void cliFigures(int runs);
// Only the unpaced one beside sb -k.
void cliUnpacedBesideSb(int runs);
