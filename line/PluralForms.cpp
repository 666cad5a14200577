#include "line/PluralForms.h"

#include <QCoreApplication>
#include <QTranslator>

void installPluralForms() {
    static QTranslator english;
    // Built in (translations/CMakeLists): a program without it was built wrong.
    if (!english.load(QStringLiteral(":/i18n/velmora_en.qm")))
        qFatal("the English plural forms (:/i18n/velmora_en.qm) are not built into this program");
    QCoreApplication::installTranslator(&english);
}
