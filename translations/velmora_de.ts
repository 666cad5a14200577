<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LanguageChoice</name>
    <message>
        <source>the language &apos;%1&apos; is none of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the translation into &apos;%1&apos; cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
