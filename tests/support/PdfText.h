#pragma once

// A PDF as a reader sees it, through poppler's tools (Debian's poppler-utils, which scripts/setup.sh installs): its
// text laid out as on the page (pdftotext -layout), and its number of pages (pdfinfo). A tool that is missing or
// fails says so in the problem: the checks that read a report never pass without having read it.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace PdfText {

struct Read {
    QString text;
    QString problem; // empty when read
};

inline Read run(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForStarted(30000))
        return {{}, QStringLiteral("%1 cannot be started (poppler-utils installed?): %2").arg(tool, p.errorString())};
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {{},
                QStringLiteral("%1 %2 failed: %3")
                    .arg(tool, arguments.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()))};
    return {QString::fromUtf8(p.readAllStandardOutput()), {}};
}

// Every page's text, pages apart by a form feed.
inline Read text(const QString& pdf) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// The pages; 0 when pdfinfo cannot tell (the problem says why).
inline int pages(const QString& pdf, QString* problem) {
    const Read info = run(QStringLiteral("pdfinfo"), {pdf});
    *problem = info.problem;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption).match(info.text);
    if (info.problem.isEmpty() && !m.hasMatch())
        *problem = QStringLiteral("pdfinfo names no pages: %1").arg(info.text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace PdfText
