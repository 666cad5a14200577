#include "ui/AppTitle.h"
#include "ui/frm_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora/icon.png")));
    frm_main window;
    window.show();
    return app.exec();
}
