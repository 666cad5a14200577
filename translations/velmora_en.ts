<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The English plural forms of the texts that count (tr("%n page(s)", nullptr, n)): English is the texts' own
     language, and this file only says how each count reads. Made with
     lupdate -pluralonly -no-obsolete -locations none report station cli line -ts translations/velmora_en.ts -->
<TS version="2.1" language="en_US">
<context>
    <name>RecordsCommand</name>
    <message numerus="yes">
        <source>%1 records: wrote the shift report %2, %n page(s)</source>
        <translation>
            <numerusform>%1 records: wrote the shift report %2, %n page</numerusform>
            <numerusform>%1 records: wrote the shift report %2, %n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message numerus="yes">
        <source>%n record(s), the first started %1, the last ended %2</source>
        <translation>
            <numerusform>%n record, started %1, ended %2</numerusform>
            <numerusform>%n records, the first started %1, the last ended %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n record(s))</source>
        <translation>
            <numerusform>%1 (%n record)</numerusform>
            <numerusform>%1 (%n records)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message numerus="yes">
        <source>Only the latest %n records are counted.</source>
        <translation>
            <numerusform>Only the latest record is counted.</numerusform>
            <numerusform>Only the latest %n records are counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shift report is written to %1 (%n page(s)).</source>
        <translation>
            <numerusform>The shift report is written to %1 (%n page).</numerusform>
            <numerusform>The shift report is written to %1 (%n pages).</numerusform>
        </translation>
    </message>
</context>
</TS>
