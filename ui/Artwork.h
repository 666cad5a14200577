#pragma once

#include <QIcon>
#include <QPixmap>

// The tool's icon and logo, each drawn for 1x and 2x screens (ui/resources/*.svg is the drawing), so that
// they stay sharp at 150 % and 200 % scaling instead of being scaled up.
QIcon appIcon();
// Velmora Station's own icon.
QIcon stationIcon();
// The 93 x 47 logo for a picture box, for the screen scale of the widget that shows it.
QPixmap logoPixmap(qreal devicePixelRatio);
