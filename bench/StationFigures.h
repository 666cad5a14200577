#pragma once

// velmora-station's figure: 16 ports at once on paced 115200 baud lines, every line's efficiency, how late the
// station's event loop ran (the window's responsiveness), and its CPU per second of transfer beside velmora-cli's
// for the same 16 ports.
void stationFigures(int runs);
