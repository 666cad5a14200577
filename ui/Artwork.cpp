#include "ui/Artwork.h"

// The images live in the core library, which is static: its resources must be registered by hand.
static void loadImageResources() {
    Q_INIT_RESOURCE(velmora);
}

QIcon appIcon() {
    loadImageResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/velmora/icon.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/velmora/icon@2x.png"), QSize(64, 64));
    icon.addFile(QStringLiteral(":/velmora/icon-256.png"), QSize(256, 256));
    return icon;
}

QIcon stationIcon() {
    loadImageResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/velmora/station.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/velmora/station@2x.png"), QSize(64, 64));
    return icon;
}

QPixmap logoPixmap(qreal devicePixelRatio) {
    loadImageResources();
    // QIcon picks logo@2x.png for a scale above 1 and sets the pixmap's device pixel ratio.
    return QIcon(QStringLiteral(":/velmora/logo.png")).pixmap(QSize(93, 47), devicePixelRatio);
}
