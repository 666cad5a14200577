// The translations that ship with the programs, read as Qt Linguist's .ts files: every text has its translation
// (none unfinished, none left empty), each translation fills the same placeholders as its English text and keeps
// its keyboard accelerator, and every language translates the same texts. Whether the files hold every text of
// the sources is checked by scripts/check-translations.sh, which runs lupdate over them.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
};

struct TsFile {
    QString language;
    QList<Message> messages;
    QString problem;
};

TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.problem = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            ts.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (message.numerus) {
                // The forms, one numerusform each: all of them are needed.
                QStringList forms;
                while (xml.readNextStartElement())
                    forms << xml.readElementText();
                message.translation = forms.contains(QString()) ? QString() : forms.join(u'\n');
            } else {
                message.translation = xml.readElementText();
            }
            ts.messages << message;
        }
    }
    if (xml.hasError())
        ts.problem = xml.errorString();
    return ts;
}

// The placeholders a text fills, sorted: "%1", "%2", "%n".
QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// Whether a text marks a keyboard accelerator: "&Start", not "&&" or "R&D".
bool hasAccelerator(const QString& text) {
    static const QRegularExpression accelerator(QStringLiteral("(^|[^&])&[^&\\s]"));
    return accelerator.match(text).hasMatch();
}

QStringList tsFiles() {
    return QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("velmora_*.ts")}, QDir::Files, QDir::Name);
}

} // namespace

class tst_translations : public QObject {
    Q_OBJECT

private slots:
    void eachLanguageIsWhole_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        const QStringList files = tsFiles();
        QVERIFY2(files.contains(QStringLiteral("velmora_de.ts")) && files.contains(QStringLiteral("velmora_zh_CN.ts")),
                 qPrintable(files.join(u' ')));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file << file.mid(8).chopped(3);
    }
    void eachLanguageIsWhole() {
        QFETCH(QString, file);
        QFETCH(QString, language);
        const TsFile ts = readTs(QDir(QStringLiteral(TRANSLATIONS_DIR)).filePath(file));
        QVERIFY2(ts.problem.isEmpty(), qPrintable(ts.problem));
        QCOMPARE(ts.language, language);
        // The programs have hundreds of texts: a handful means the file was not read as it should be.
        QVERIFY2(ts.messages.size() > 200, qPrintable(QString::number(ts.messages.size())));
        QStringList faults;
        for (const Message& m : ts.messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + u'"';
            if (!m.type.isEmpty())
                faults << QStringLiteral("%1 is %2").arg(where, m.type);
            else if (m.translation.trimmed().isEmpty())
                faults << where + QStringLiteral(" has no translation");
            else if (placeholders(m.translation) != placeholders(m.source))
                faults << QStringLiteral("%1 fills %2, its translation %3")
                              .arg(where, placeholders(m.source).join(u','), placeholders(m.translation).join(u','));
            else if (hasAccelerator(m.source) && !hasAccelerator(m.translation))
                faults << where + QStringLiteral(" has a keyboard accelerator, its translation none");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A text translated into one language and not another would show English to some operators.
    void everyLanguageTranslatesTheSameTexts() {
        QSet<QString> first;
        QString firstFile;
        for (const QString& file : tsFiles()) {
            QSet<QString> texts;
            for (const Message& m : readTs(QDir(QStringLiteral(TRANSLATIONS_DIR)).filePath(file)).messages)
                texts.insert(m.context + u'\n' + m.source);
            if (firstFile.isEmpty()) {
                first = texts;
                firstFile = file;
                continue;
            }
            QStringList differ;
            for (const QString& t : first - texts)
                differ << QStringLiteral("only in %1: %2").arg(firstFile, t);
            for (const QString& t : texts - first)
                differ << QStringLiteral("only in %1: %2").arg(file, t);
            QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u'\n')));
        }
        QVERIFY(!firstFile.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_translations)
#include "tst_translations.moc"
