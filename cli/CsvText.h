#pragma once

#include <QString>
#include <QStringList>

// CSV as spreadsheets read it (RFC 4180): fields apart by commas, a field with a comma, a quote or a line break
// in quotes (its quotes doubled), every line ended by CR LF. Text is UTF-8, and the output starts with a byte
// order mark: without it Excel reads the file in the computer's code page, and "Prüfplatz" comes out garbled.
namespace CsvText {

inline const QString kByteOrderMark = QStringLiteral("\uFEFF");

QString field(const QString& text);
// One line of fields, with its CR LF.
QString line(const QStringList& fields);

} // namespace CsvText
