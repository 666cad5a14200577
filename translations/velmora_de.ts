<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CliMain</name>
    <message>
        <source>cannot create the log folder %1</source>
        <translation>der Protokollordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>this line asks who works at it (operator = ask): give --operator NAME</source>
        <translation>diese Linie fragt, wer an ihr arbeitet (operator = ask): geben Sie --operator NAME an</translation>
    </message>
    <message>
        <source>Operator (name or badge): </source>
        <translation>Bediener (Name oder Ausweis): </translation>
    </message>
    <message>
        <source>nobody signed on: this line asks who works at it</source>
        <translation>niemand angemeldet: diese Linie fragt, wer an ihr arbeitet</translation>
    </message>
    <message>
        <source>--scan reads each unit&apos;s label on a terminal, and standard input is none</source>
        <translation>--scan liest das Etikett jedes Geräts an einem Terminal, aber die Standardeingabe ist keines</translation>
    </message>
    <message>
        <source>--next-device enter waits for Enter on a terminal, and standard input is none</source>
        <translation>--next-device enter wartet an einem Terminal auf die Eingabetaste, aber die Standardeingabe ist keines</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the records that wait for the line&apos;s database</source>
        <translation>der Ordner %1 für die Datensätze, die auf die Datenbank der Linie warten, lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>every record is on the line&apos;s database</source>
        <translation>alle Datensätze sind in der Datenbank der Linie</translation>
    </message>
    <message>
        <source>%1; they go when velmora-cli next runs with this database</source>
        <translation>%1; gesendet wird beim nächsten Lauf von velmora-cli mit dieser Datenbank</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Loads a firmware image into one or more devices over serial lines with YMODEM, without the window: the
same sequence and the same bytes on the line as Velmora. Per port: open it at 115200 8N1, send
&quot;upgrade&quot; and a carriage return, wait for the device&apos;s answer, send &quot;1&quot;, wait for its receiver,
send the file. All ports run at once.

Exit codes: 0 every port succeeded; 1 a port failed; 2 nothing was attempted (bad usage, a port name
not understood, a file that cannot be sent); 3 a result could not be stored in the results file; 130
interrupted (Ctrl-C or SIGTERM) and 129 hung up (SIGHUP), after cancelling every running transfer on its
line.

The records the line has kept (a unit&apos;s history, a station&apos;s day, the yield): velmora-cli records --help.</source>
        <translation>Lädt ein Firmware-Image per YMODEM über serielle Leitungen in ein oder mehrere Geräte, ohne Fenster:
dieselbe Abfolge und dieselben Bytes auf der Leitung wie Velmora. Je Port: ihn mit 115200 8N1 öffnen,
&quot;upgrade&quot; und einen Wagenrücklauf senden, auf die Antwort des Geräts warten, &quot;1&quot; senden, auf seinen
Empfänger warten, die Datei senden. Alle Ports laufen gleichzeitig.

Rückgabewerte: 0 alle Ports erfolgreich; 1 ein Port fehlgeschlagen; 2 nichts versucht (falscher Aufruf,
ein Portname nicht verstanden, eine Datei, die sich nicht senden lässt); 3 ein Ergebnis ließ sich nicht in
der Ergebnisdatei speichern; 130 unterbrochen (Strg+C oder SIGTERM) und 129 Verbindung getrennt (SIGHUP),
jeweils nachdem jede laufende Übertragung auf ihrer Leitung abgebrochen wurde.

Die Datensätze der Linie (Verlauf eines Geräts, Tag einer Station, Ausbeute): velmora-cli records --help.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>A device to upgrade: Com1..Com8 as the window maps them, or the system&apos;s name of the device (/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Give it once per device.</source>
        <translation>Ein zu aktualisierendes Gerät: Com1..Com8 wie im Fenster zugeordnet oder der Gerätename des Systems (/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Einmal je Gerät angeben.</translation>
    </message>
    <message>
        <source>Line speed (default 115200), for a device whose line runs faster.</source>
        <translation>Baudrate (Standard 115200), für ein Gerät, dessen Leitung schneller läuft.</translation>
    </message>
    <message>
        <source>The device&apos;s answer to the upgrade request is complete when it has printed TEXT (default: when it has printed something and then been quiet for half a second).</source>
        <translation>Die Antwort des Geräts auf die Update-Anfrage ist vollständig, wenn es TEXT ausgegeben hat (Standard: wenn es etwas ausgegeben hat und danach eine halbe Sekunde still war).</translation>
    </message>
    <message>
        <source>Seconds to wait for the answer to the upgrade request (default 10).</source>
        <translation>Wartezeit in Sekunden auf die Antwort auf die Update-Anfrage (Standard 10).</translation>
    </message>
    <message>
        <source>Seconds to wait for the device&apos;s receiver to ask for the file (default 60).</source>
        <translation>Wartezeit in Sekunden, bis der Empfänger des Geräts die Datei anfordert (Standard 60).</translation>
    </message>
    <message>
        <source>Seconds without progress during the transfer (no block, EOT or end acknowledged, whatever else the device prints) before the tool cancels it (default 30).</source>
        <translation>Sekunden ohne Fortschritt während der Übertragung (kein Block, kein EOT und kein Ende bestätigt, was das Gerät sonst auch ausgibt), bevor das Programm sie abbricht (Standard 30).</translation>
    </message>
    <message>
        <source>Cancel a device that has asked for the same packet again N times in a row (default 10, 1 to 1000).</source>
        <translation>Die Übertragung zu einem Gerät abbrechen, das N-mal hintereinander dasselbe Paket erneut angefordert hat (Standard 10, 1 bis 1000).</translation>
    </message>
    <message>
        <source>Send each packet at least MS milliseconds after the device&apos;s answer that asks for it (default 0), for devices that write flash after they acknowledge a block.</source>
        <translation>Jedes Paket frühestens MS Millisekunden nach der Antwort des Geräts senden, die es anfordert (Standard 0), für Geräte, die nach der Bestätigung eines Blocks den Flash-Speicher beschreiben.</translation>
    </message>
    <message>
        <source>Send neither &quot;upgrade&quot; nor &quot;1&quot;: the device waits in its receiver already.</source>
        <translation>Weder &quot;upgrade&quot; noch &quot;1&quot; senden: Das Gerät wartet bereits in seinem Empfänger.</translation>
    </message>
    <message>
        <source>After the transfer, the device has taken the image when it prints TEXT. May be given several times.</source>
        <translation>Nach der Übertragung hat das Gerät das Image angenommen, wenn es TEXT ausgibt. Kann mehrfach angegeben werden.</translation>
    </message>
    <message>
        <source>After the transfer, the device has not taken the image when it prints TEXT (the line is the reason). May be given several times. With only --fail-text, a device that prints none of them in time has passed.</source>
        <translation>Nach der Übertragung hat das Gerät das Image nicht angenommen, wenn es TEXT ausgibt (die Zeile ist der Grund). Kann mehrfach angegeben werden. Ist nur --fail-text angegeben, hat ein Gerät bestanden, das rechtzeitig keinen dieser Texte ausgibt.</translation>
    </message>
    <message>
        <source>Seconds to wait for --pass-text or --fail-text after the transfer (default 30); no verdict in time fails the device.</source>
        <translation>Wartezeit in Sekunden auf --pass-text oder --fail-text nach der Übertragung (Standard 30); kommt kein Urteil rechtzeitig, ist das Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>A regular expression whose first capture group, in what the device prints before the transfer, is its identity (serial number): in each result, in the log, and never upgraded twice in a row on a port.</source>
        <translation>Ein regulärer Ausdruck, dessen erste Erfassungsgruppe in der Ausgabe des Geräts vor der Übertragung seine Kennung (Seriennummer) ist: Sie steht in jedem Ergebnis und im Protokoll, und ein Gerät wird auf einem Port nie zweimal hintereinander aktualisiert.</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each device as it ends, instead of the progress lines.</source>
        <translation>Statt der Fortschrittszeilen für jedes Gerät, sobald es fertig ist, ein JSON-Objekt je Zeile ausgeben.</translation>
    </message>
    <message>
        <source>Append each device&apos;s result to FILE as a JSON line as soon as it ends, whatever is printed.</source>
        <translation>Das Ergebnis jedes Geräts als JSON-Zeile an FILE anhängen, sobald es fertig ist, unabhängig von der Ausgabe.</translation>
    </message>
    <message>
        <source>Keep every result in a database that lasts: an SQLite FILE (made on first use), or the line&apos;s PostgreSQL server as libpq names it (postgresql://host/db?sslmode=verify-full, service=NAME), which all stations of a line share. A unit that passed with this image on any station is left alone. The password goes into libpq&apos;s password file (PGPASSFILE, ~/.pgpass), never here.</source>
        <translation>Jedes Ergebnis dauerhaft in einer Datenbank speichern: eine SQLite-Datei FILE (bei der ersten Verwendung angelegt) oder der PostgreSQL-Server der Linie in der Schreibweise von libpq (postgresql://host/db?sslmode=verify-full, service=NAME), den alle Stationen einer Linie teilen. Ein Gerät, das mit diesem Image an irgendeiner Station bestanden hat, wird nicht erneut aktualisiert. Das Passwort gehört in die Passwortdatei von libpq (PGPASSFILE, ~/.pgpass), nie hierher.</translation>
    </message>
    <message>
        <source>With --records naming a server: this computer&apos;s own database, where every record is committed first and waits until the server has it (default: records.db in velmora-cli&apos;s folder of the user&apos;s data).</source>
        <translation>Wenn --records einen Server nennt: die eigene Datenbank dieses Computers, in die jeder Datensatz zuerst geschrieben wird und in der er wartet, bis der Server ihn hat (Standard: records.db im Datenordner des Benutzers für velmora-cli).</translation>
    </message>
    <message>
        <source>Who works at the line: their name or badge goes into every record.</source>
        <translation>Wer an der Linie arbeitet: Name oder Ausweis kommt in jeden Datensatz.</translation>
    </message>
    <message>
        <source>Upgrade a unit that passed with this image before all the same (a repaired unit); without it, such a unit is left alone.</source>
        <translation>Ein Gerät, das mit diesem Image schon bestanden hat, trotzdem aktualisieren (ein repariertes Gerät); ohne diese Option wird ein solches Gerät nicht erneut aktualisiert.</translation>
    </message>
    <message>
        <source>Write what each device prints to a file per port in DIR, with a time stamp per line.</source>
        <translation>Die Ausgabe jedes Geräts in eine Datei je Port in DIR schreiben, mit einem Zeitstempel je Zeile.</translation>
    </message>
    <message>
        <source>Copy what the devices print to stderr, each line after its port&apos;s name.</source>
        <translation>Die Ausgabe der Geräte nach stderr kopieren, jede Zeile hinter dem Namen ihres Ports.</translation>
    </message>
    <message>
        <source>Production loop: after each result start again on the same port with the next device (see --next-device). Ends on Ctrl-C or after --count devices.</source>
        <translation>Produktionsschleife: nach jedem Ergebnis auf demselben Port mit dem nächsten Gerät neu beginnen (siehe --next-device). Endet mit Strg+C oder nach --count Geräten.</translation>
    </message>
    <message>
        <source>With --loop, how the next device shows that it is there: replug (default: the port goes and comes back, a USB device unplugged and the next plugged in), output (the line has been quiet for 2 s, then the device prints: the next device powered up on a fixed adapter), or enter (the operator presses Enter).</source>
        <translation>Mit --loop: woran sich zeigt, dass das nächste Gerät da ist: replug (Standard: der Port verschwindet und kommt wieder, ein USB-Gerät abgesteckt und das nächste angesteckt), output (die Leitung war 2 s still, dann gibt das Gerät etwas aus: das nächste Gerät an einem festen Adapter eingeschaltet) oder enter (der Bediener drückt die Eingabetaste).</translation>
    </message>
    <message>
        <source>With --loop: end after N devices in all ports together.</source>
        <translation>Mit --loop: nach N Geräten an allen Ports zusammen beenden.</translation>
    </message>
    <message>
        <source>With --loop, each unit&apos;s label is scanned (or typed) on the terminal before it starts: required (the label is its identity) or match (and the identity it prints with --id-pattern must be the label&apos;s, or it is left alone: identity_mismatch); off by default.</source>
        <translation>Mit --loop wird das Etikett jedes Geräts vor seinem Start am Terminal gescannt (oder eingetippt): required (das Etikett ist seine Kennung) oder match (und die Kennung, die es mit --id-pattern ausgibt, muss die des Etiketts sein, sonst wird es nicht aktualisiert: identity_mismatch); standardmäßig off.</translation>
    </message>
    <message>
        <source>What a label must look like, as a regular expression (e.g. ^SN-\d{6}$).</source>
        <translation>Wie ein Etikett aussehen muss, als regulärer Ausdruck (z. B. ^SN-\d{6}$).</translation>
    </message>
    <message>
        <source>List the serial ports (with --json, one object per line) and exit.</source>
        <translation>Die seriellen Ports auflisten (mit --json ein Objekt je Zeile) und beenden.</translation>
    </message>
    <message>
        <source>Run the line a station profile describes (its image, checked against its SHA-256, ports, settings, results file and station name) as a production loop; options given beside it override it.</source>
        <translation>Die Linie, die ein Stationsprofil beschreibt (sein Image, gegen seinen SHA-256-Wert geprüft, Ports, Einstellungen, Ergebnisdatei und Stationsname), als Produktionsschleife betreiben; daneben angegebene Optionen haben Vorrang.</translation>
    </message>
    <message>
        <source>The firmware image to send.</source>
        <translation>Das zu sendende Firmware-Image.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] --port PORT [--port PORT ...] FILE</source>
        <extracomment>The first line of the help: the option names, PORT and FILE stay as they are</extracomment>
        <translation>Aufruf: %1 [Optionen] --port PORT [--port PORT ...] FILE</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more.
</source>
        <translation>%1: %2
Weitere Informationen mit &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--list-ports lists the ports and upgrades nothing: give it without --port or a file</source>
        <translation>--list-ports listet die Ports auf und aktualisiert nichts: geben Sie es ohne --port und ohne Datei an</translation>
    </message>
    <message>
        <source>name at least one device with --port</source>
        <translation>geben Sie mit --port mindestens ein Gerät an</translation>
    </message>
    <message>
        <source>one firmware image at a time, not &apos;%1&apos; as well</source>
        <translation>nur ein Firmware-Image auf einmal, nicht zusätzlich &apos;%1&apos;</translation>
    </message>
    <message>
        <source>name the firmware image to send</source>
        <translation>geben Sie das zu sendende Firmware-Image an</translation>
    </message>
    <message>
        <source>--count ends a production loop: use it with --loop</source>
        <translation>--count beendet eine Produktionsschleife: verwenden Sie es mit --loop</translation>
    </message>
    <message>
        <source>--next-device tells a production loop when to go on: use it with --loop</source>
        <translation>--next-device sagt einer Produktionsschleife, wann es weitergeht: verwenden Sie es mit --loop</translation>
    </message>
    <message>
        <source>--results takes a file to append to</source>
        <translation>--results erwartet eine Datei, an die angehängt wird</translation>
    </message>
    <message>
        <source>--records takes a database file or the line&apos;s server</source>
        <translation>--records erwartet eine Datenbankdatei oder den Server der Linie</translation>
    </message>
    <message>
        <source>--records-journal keeps the records that wait for the line&apos;s server: give --records a server</source>
        <translation>--records-journal hält die Datensätze, die auf den Server der Linie warten: geben Sie bei --records einen Server an</translation>
    </message>
    <message>
        <source>--operator takes the name or badge of who works at the line</source>
        <translation>--operator erwartet den Namen oder Ausweis der Person, die an der Linie arbeitet</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>no port waits for a label: %1 is not taken</source>
        <translation>kein Port wartet auf ein Etikett: %1 wird nicht übernommen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Loads a firmware image into a device over a serial line with YMODEM.
Pick the port, Connect, Open the .bin file, Send Upgrade Request, then Send Upgrade File.</source>
        <extracomment>The help&apos;s description; the button captions in it are those of the window</extracomment>
        <translation>Lädt ein Firmware-Image per YMODEM über eine serielle Leitung in ein Gerät.
Port wählen, „Verbinden“, .bin-Datei mit „Öffnen“ wählen, „Update-Anfrage senden“, „Update-Datei senden“.</translation>
    </message>
    <message>
        <source>Send each packet at least MS milliseconds after the device&apos;s answer that asks for it (default 0: at once). For devices that write flash after they acknowledge a block and miss a block that comes too soon; 0 to %1.</source>
        <translation>Jedes Paket frühestens MS Millisekunden nach der Antwort des Geräts senden, die es anfordert (Standard 0: sofort). Für Geräte, die nach der Bestätigung eines Blocks den Flash-Speicher beschreiben und einen zu früh kommenden Block verpassen; 0 bis %1.</translation>
    </message>
    <message>
        <source>Show the window and its messages in this language: %1 (default: the system&apos;s).</source>
        <extracomment>%1 the language codes (&quot;en, de, zh_CN&quot;)</extracomment>
        <translation>Fenster und Meldungen in dieser Sprache anzeigen: %1 (Standard: die des Systems).</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>%1: %2.
</source>
        <extracomment>A refused --language: %1 the program, %2 why (&quot;the language &apos;fr&apos; is none of en, de, zh_CN&quot;)</extracomment>
        <translation>%1: %2.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>--answer-delay takes a whole number of milliseconds from 0 to %1, not &apos;%2&apos;.
</source>
        <translation>--answer-delay erwartet eine ganze Zahl von Millisekunden von 0 bis %1, nicht &apos;%2&apos;.
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>%1 messages dropped: the output did not take them in time</source>
        <translation>%1 Meldungen verworfen: die Ausgabe hat sie nicht rechtzeitig angenommen</translation>
    </message>
</context>
<context>
    <name>DeviceLogFile</name>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>das Protokoll %1 lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>DeviceSequence</name>
    <message>
        <source>the records did not answer within %1</source>
        <translation>die Datensätze haben nicht innerhalb von %1 geantwortet</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>Cancelled: interrupted.</source>
        <translation>Abgebrochen: unterbrochen.</translation>
    </message>
    <message>
        <source>interrupted before the device&apos;s verdict</source>
        <translation>unterbrochen vor dem Urteil des Geräts</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>no answer to the upgrade request within %1</source>
        <translation>keine Antwort auf die Update-Anfrage innerhalb von %1</translation>
    </message>
    <message>
        <source>the device did not print &quot;%1&quot; within %2</source>
        <translation>das Gerät hat &quot;%1&quot; nicht innerhalb von %2 ausgegeben</translation>
    </message>
    <message>
        <source>the device&apos;s receiver did not ask for the file within %1</source>
        <translation>der Empfänger des Geräts hat die Datei nicht innerhalb von %1 angefordert</translation>
    </message>
    <message>
        <source>Cancelled: the device acknowledged nothing for %1.</source>
        <translation>Abgebrochen: Das Gerät hat %1 lang nichts bestätigt.</translation>
    </message>
    <message>
        <source>no verdict from the device within %1</source>
        <translation>kein Urteil des Geräts innerhalb von %1</translation>
    </message>
    <message>
        <source>the device reported: %1</source>
        <translation>das Gerät meldete: %1</translation>
    </message>
    <message>
        <source>the port stopped taking bytes (%1)</source>
        <translation>der Port nimmt keine Bytes mehr an (%1)</translation>
    </message>
    <message>
        <source>the port went away (%1)</source>
        <translation>der Port ist verschwunden (%1)</translation>
    </message>
    <message>
        <source>device %1 is being upgraded on %2 at the same time</source>
        <translation>Gerät %1 wird gleichzeitig an %2 aktualisiert</translation>
    </message>
    <message>
        <source>the unit says nothing of who it is, its label %1: is the right unit on %2?</source>
        <translation>das Gerät nennt keine Kennung, sein Etikett %1: ist das richtige Gerät an %2?</translation>
    </message>
    <message>
        <source>the unit says %1, its label %2: is the right unit on %3?</source>
        <translation>das Gerät meldet %1, sein Etikett %2: ist das richtige Gerät an %3?</translation>
    </message>
    <message>
        <source>Cancelled by the device.</source>
        <translation>Vom Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>Cancelled by the device: %1</source>
        <translation>Vom Gerät abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>HistoryRecords</name>
    <message>
        <source>%1 %</source>
        <extracomment>A yield in percent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>already upgraded</source>
        <translation>bereits aktualisiert</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>From the line&apos;s records</source>
        <translation>Aus den Datensätzen der Linie</translation>
    </message>
    <message>
        <source>From this station&apos;s records</source>
        <translation>Aus den Datensätzen dieser Station</translation>
    </message>
    <message>
        <source>From this station&apos;s records only: %1</source>
        <translation>Nur aus den Datensätzen dieser Station: %1</translation>
    </message>
    <message>
        <source>%1: no records, from the line&apos;s records</source>
        <translation>%1: keine Datensätze, aus den Datensätzen der Linie</translation>
    </message>
    <message>
        <source>%1: 1 record, from the line&apos;s records</source>
        <translation>%1: 1 Datensatz, aus den Datensätzen der Linie</translation>
    </message>
    <message>
        <source>%1: %2 records, from the line&apos;s records</source>
        <translation>%1: %2 Datensätze, aus den Datensätzen der Linie</translation>
    </message>
    <message>
        <source>%1: no records, from this station&apos;s records</source>
        <translation>%1: keine Datensätze, aus den Datensätzen dieser Station</translation>
    </message>
    <message>
        <source>%1: 1 record, from this station&apos;s records</source>
        <translation>%1: 1 Datensatz, aus den Datensätzen dieser Station</translation>
    </message>
    <message>
        <source>%1: %2 records, from this station&apos;s records</source>
        <translation>%1: %2 Datensätze, aus den Datensätzen dieser Station</translation>
    </message>
    <message>
        <source>%1: no records, from this station&apos;s records only: %2</source>
        <translation>%1: keine Datensätze, nur aus den Datensätzen dieser Station: %2</translation>
    </message>
    <message>
        <source>%1: 1 record, from this station&apos;s records only: %2</source>
        <translation>%1: 1 Datensatz, nur aus den Datensätzen dieser Station: %2</translation>
    </message>
    <message>
        <source>%1: %2 records, from this station&apos;s records only: %3</source>
        <translation>%1: %2 Datensätze, nur aus den Datensätzen dieser Station: %3</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>Type or scan a unit&apos;s identity</source>
        <translation>Kennung eines Geräts eingeben oder scannen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Already upgraded</source>
        <translation>Bereits aktualisiert</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Ausbeute</translation>
    </message>
    <message>
        <source>Today, from midnight</source>
        <translation>Heute, ab Mitternacht</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>History: %1</source>
        <translation>Verlauf: %1</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>Die Linie</translation>
    </message>
    <message>
        <source>This station</source>
        <translation>Diese Station</translation>
    </message>
    <message>
        <source>Type or scan a unit&apos;s identity: its records on every station, newest first.</source>
        <translation>Kennung eines Geräts eingeben oder scannen: seine Datensätze von allen Stationen, neueste zuerst.</translation>
    </message>
    <message>
        <source>%1: asking...</source>
        <translation>%1: wird abgefragt...</translation>
    </message>
    <message>
        <source>asking...</source>
        <translation>wird abgefragt...</translation>
    </message>
    <message>
        <source>%1: the records cannot be read: %2</source>
        <translation>%1: die Datensätze lassen sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Die Datensätze lassen sich nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>the language &apos;%1&apos; is none of %2</source>
        <translation>die Sprache &apos;%1&apos; ist keine von %2</translation>
    </message>
    <message>
        <source>the translation into &apos;%1&apos; cannot be loaded</source>
        <translation>die Übersetzung in &apos;%1&apos; lässt sich nicht laden</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>The language of the help, the messages and the lines for people: en, de or zh_CN (default: a profile&apos;s language key, else the system&apos;s language). JSON, records and error codes are English in every language.</source>
        <translation>Die Sprache der Hilfe, der Meldungen und der Zeilen für Menschen: en, de oder zh_CN (Standard: der Schlüssel language eines Profils, sonst die Sprache des Systems). JSON, Datensätze und Fehlercodes sind in jeder Sprache Englisch.</translation>
    </message>
</context>
<context>
    <name>LineOptions</name>
    <message>
        <source>%1 &apos;%2&apos; is no regular expression: %3</source>
        <translation>%1 &apos;%2&apos; ist kein regulärer Ausdruck: %3</translation>
    </message>
    <message>
        <source>%1 takes a number of seconds above 0 and up to %2, not &apos;%3&apos;</source>
        <extracomment>%1 is the setting&apos;s name (--answer-timeout on the command line, answer-timeout in a profile)</extracomment>
        <translation>%1 erwartet eine Anzahl Sekunden über 0 bis höchstens %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is the setting&apos;s name (--baud on the command line, baud in a profile)</extracomment>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 takes a text to wait for</source>
        <translation>%1 erwartet einen Text, auf den gewartet wird</translation>
    </message>
    <message>
        <source>%1 takes a text to look for</source>
        <translation>%1 erwartet einen Text, nach dem gesucht wird</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; needs a capture group around the identity, as in &apos;Serial: (\S+)&apos;</source>
        <extracomment>The example in quotes is a regular expression, as it is written</extracomment>
        <translation>%1 &apos;%2&apos; braucht eine Erfassungsgruppe um die Kennung, wie in &apos;Serial: (\S+)&apos;</translation>
    </message>
    <message>
        <source>%1 is replug, output or enter, not &apos;%2&apos;</source>
        <extracomment>replug, output and enter are the setting&apos;s values, as they are written</extracomment>
        <translation>%1 ist replug, output oder enter, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is required, match or off, not &apos;%2&apos;</source>
        <extracomment>required, match and off are the setting&apos;s values, as they are written</extracomment>
        <translation>%1 ist required, match oder off, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is no setting of the line</source>
        <translation>%1 ist keine Einstellung der Linie</translation>
    </message>
    <message>
        <source>%1ready-text waits for the answer to a request that %1no-request does not send</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1ready-text is the setting&apos;s name</extracomment>
        <translation>%1ready-text wartet auf die Antwort auf eine Anfrage, die %1no-request nicht sendet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is both a %2pass-text and a %2fail-text</source>
        <extracomment>%2 is &quot;--&quot; on the command line and nothing in a profile: %2pass-text is the setting&apos;s name</extracomment>
        <translation>&apos;%1&apos; ist zugleich %2pass-text und %2fail-text</translation>
    </message>
    <message>
        <source>%1scan-pattern checks the labels that %1scan asks for: give %1scan required or match</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile; required and match are values, as written</extracomment>
        <translation>%1scan-pattern prüft die Etiketten, die %1scan abfragt: geben Sie %1scan required oder match an</translation>
    </message>
    <message>
        <source>%1scan match compares the label with the identity the unit prints: give %1id-pattern</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile; match is a value, as written</extracomment>
        <translation>%1scan match vergleicht das Etikett mit der Kennung, die das Gerät ausgibt: geben Sie %1id-pattern an</translation>
    </message>
    <message>
        <source>%1scan asks for each unit&apos;s label in a production loop: give %1loop</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1scan is the setting&apos;s name</extracomment>
        <translation>%1scan fragt in einer Produktionsschleife das Etikett jedes Geräts ab: geben Sie %1loop an</translation>
    </message>
    <message>
        <source>%1verdict-timeout waits for %1pass-text or %1fail-text: give one</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1verdict-timeout is the setting&apos;s name</extracomment>
        <translation>%1verdict-timeout wartet auf %1pass-text oder %1fail-text: geben Sie eines davon an</translation>
    </message>
</context>
<context>
    <name>LineRecords</name>
    <message>
        <source>1 record waits for the line&apos;s database</source>
        <translation>1 Datensatz wartet auf die Datenbank der Linie</translation>
    </message>
    <message>
        <source>%1 records wait for the line&apos;s database</source>
        <translation>%1 Datensätze warten auf die Datenbank der Linie</translation>
    </message>
    <message>
        <source>1 record waits for the line&apos;s database: %1</source>
        <extracomment>%1: what the line&apos;s database, or the way to it, said</extracomment>
        <translation>1 Datensatz wartet auf die Datenbank der Linie: %1</translation>
    </message>
    <message>
        <source>%1 records wait for the line&apos;s database: %2</source>
        <extracomment>%2: what the line&apos;s database, or the way to it, said</extracomment>
        <translation>%1 Datensätze warten auf die Datenbank der Linie: %2</translation>
    </message>
    <message>
        <source>cannot write the results file %1: %2</source>
        <translation>die Ergebnisdatei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the line&apos;s database did not answer within %1</source>
        <translation>die Datenbank der Linie hat nicht innerhalb von %1 geantwortet</translation>
    </message>
</context>
<context>
    <name>LineServer</name>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>the line&apos;s database &apos;%1&apos; is named with a &apos;;&apos;, which Velmora cannot pass on</source>
        <translation>der Name der Datenbank der Linie &apos;%1&apos; enthält ein &apos;;&apos;, das Velmora nicht weitergeben kann</translation>
    </message>
    <message>
        <source>the line&apos;s database is named with a password: keep the password in libpq&apos;s password file (PGPASSFILE, ~/.pgpass, %APPDATA%\postgresql\pgpass.conf) or a service file, never in a profile or on the command line</source>
        <extracomment>The names in brackets are libpq&apos;s names for its password file, as they are written</extracomment>
        <translation>die Datenbank der Linie ist mit einem Passwort angegeben: bewahren Sie das Passwort in der Passwortdatei von libpq (PGPASSFILE, ~/.pgpass, %APPDATA%\postgresql\pgpass.conf) oder in einer Service-Datei auf, nie in einem Profil oder auf der Befehlszeile</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no connection URI</source>
        <translation>&apos;%1&apos; ist keine Verbindungs-URI</translation>
    </message>
    <message>
        <source>the line&apos;s database is of a newer Velmora</source>
        <translation>die Datenbank der Linie stammt von einer neueren Velmora-Version</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt (QPSQL) is not installed</source>
        <translation>der PostgreSQL-Treiber von Qt (QPSQL) ist nicht installiert</translation>
    </message>
    <message>
        <source>the line&apos;s database is of a newer Velmora (its schema is version %1, this Velmora knows up to %2): use that Velmora or a later one</source>
        <translation>die Datenbank der Linie stammt von einer neueren Velmora-Version (ihr Schema hat Version %1, dieses Velmora kennt bis %2): verwenden Sie diese Velmora-Version oder eine neuere</translation>
    </message>
    <message>
        <source>the line&apos;s database has no records table of version %1, and this role cannot make it (%2): make it with the SQL in Velmora&apos;s README</source>
        <translation>die Datenbank der Linie hat keine Tabelle der Datensätze in Version %1, und diese Rolle kann sie nicht anlegen (%2): legen Sie sie mit dem SQL aus der README von Velmora an</translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <source>the result of %1&apos;s device %2 could not be stored in %3: %4; no further device is started</source>
        <extracomment>%1: the port, %2: the device&apos;s number on it, %3: where the records go, %4: why</extracomment>
        <translation>das Ergebnis von Gerät %2 an %1 ließ sich nicht in %3 speichern: %4; es wird kein weiteres Gerät gestartet</translation>
    </message>
</context>
<context>
    <name>LocalDatabase</name>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation>der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert</translation>
    </message>
    <message>
        <source>cannot open the records database %1: %2</source>
        <translation>die Datensatz-Datenbank %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 is no records database: %2</source>
        <translation>%1 ist keine Datensatz-Datenbank: %2</translation>
    </message>
    <message>
        <source>%1 is no records database</source>
        <translation>%1 ist keine Datensatz-Datenbank</translation>
    </message>
    <message>
        <source>%1 holds no records yet</source>
        <translation>%1 enthält noch keine Datensätze</translation>
    </message>
    <message>
        <source>the records database %1 is of a newer Velmora (its schema is version %2, this Velmora knows up to %3): use that Velmora or a later one</source>
        <translation>die Datensatz-Datenbank %1 stammt von einer neueren Velmora-Version (ihr Schema hat Version %2, dieses Velmora kennt bis %3): verwenden Sie diese Velmora-Version oder eine neuere</translation>
    </message>
    <message>
        <source>cannot set up the records database %1: %2</source>
        <translation>die Datensatz-Datenbank %1 lässt sich nicht einrichten: %2</translation>
    </message>
    <message>
        <source>the records database is not open</source>
        <translation>die Datensatz-Datenbank ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>LockPassword</name>
    <message>
        <source>a lock is written %1$ITERATIONS$SALT$HASH</source>
        <extracomment>%1$ITERATIONS$SALT$HASH is how a lock is written in a profile: ITERATIONS, SALT and HASH are as they are</extracomment>
        <translation>eine Sperre wird als %1$ITERATIONS$SALT$HASH geschrieben</translation>
    </message>
    <message>
        <source>a lock&apos;s iterations are a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>die Iterationen einer Sperre sind eine Zahl von %1 bis %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>a lock&apos;s salt is at least %1 bytes in base64</source>
        <translation>das Salt einer Sperre umfasst mindestens %1 Bytes in base64</translation>
    </message>
    <message>
        <source>a lock&apos;s hash is %1 bytes in base64</source>
        <translation>der Hash einer Sperre umfasst %1 Bytes in base64</translation>
    </message>
</context>
<context>
    <name>LoopSummary</name>
    <message>
        <source>passed</source>
        <extracomment>The headings of a production loop&apos;s summary: devices passed, failed, devices per hour, and the time each device took</extracomment>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>pro Stunde</translation>
    </message>
    <message>
        <source>time per device (least / median / most)</source>
        <translation>Zeit pro Gerät (kürzeste / Median / längste)</translation>
    </message>
    <message>
        <source>all ports</source>
        <extracomment>The summary&apos;s last line, over every port</extracomment>
        <translation>alle Ports</translation>
    </message>
</context>
<context>
    <name>Module_TxYmodem</name>
    <message>
        <source>Cancelled: the upgrade file was not found.</source>
        <translation>Abgebrochen: Die Update-Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file is 2 GB or more.</source>
        <translation>Abgebrochen: Die Update-Datei ist 2 GB groß oder größer.</translation>
    </message>
    <message>
        <source>Cancelled: the file name is too long.</source>
        <translation>Abgebrochen: Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file cannot be read.</source>
        <translation>Abgebrochen: Die Update-Datei lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file got shorter.</source>
        <translation>Abgebrochen: Die Update-Datei ist kürzer geworden.</translation>
    </message>
    <message>
        <source>Cancelled: the device&apos;s line went away.</source>
        <translation>Abgebrochen: Die Leitung zum Gerät wurde getrennt.</translation>
    </message>
    <message>
        <source>Cancelled: block 0 was resent %1 times in a row.</source>
        <translation>Abgebrochen: block 0 wurde %1-mal hintereinander erneut gesendet.</translation>
    </message>
    <message>
        <source>Cancelled: block %1 was resent %2 times in a row.</source>
        <translation>Abgebrochen: Block %1 wurde %2-mal hintereinander erneut gesendet.</translation>
    </message>
    <message>
        <source>Cancelled: EOT was sent again %1 times in a row.</source>
        <translation>Abgebrochen: EOT wurde %1-mal hintereinander erneut gesendet.</translation>
    </message>
    <message>
        <source>Cancelled: the closing block was resent %1 times in a row.</source>
        <translation>Abgebrochen: Der abschließende Block wurde %1-mal hintereinander erneut gesendet.</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>No such device: %1.</source>
        <translation>Gerät nicht vorhanden: %1.</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the group &apos;%2&apos; (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Zugriff auf %1 verweigert: Fügen Sie Ihren Benutzer der Gruppe &apos;%2&apos; hinzu (sudo usermod -aG %2 $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 ist belegt: Ein anderes Programm verwendet ihn.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 ließ sich nicht öffnen: %2.</translation>
    </message>
</context>
<context>
    <name>PortLine</name>
    <message>
        <source>idle</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>requesting upgrade</source>
        <translation>Update wird angefordert</translation>
    </message>
    <message>
        <source>asking the line&apos;s records</source>
        <translation>Datensätze der Linie werden abgefragt</translation>
    </message>
    <message>
        <source>waiting for the receiver</source>
        <translation>Warten auf den Empfänger</translation>
    </message>
    <message>
        <source>sending</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>wird gesendet</translation>
    </message>
    <message>
        <source>waiting for the verdict</source>
        <translation>Warten auf das Urteil</translation>
    </message>
    <message>
        <source>ending</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>wird beendet</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>unplug for the next device</source>
        <translation>Gerät abstecken, dann das nächste anstecken</translation>
    </message>
    <message>
        <source>waiting for the port</source>
        <translation>Warten auf den Port</translation>
    </message>
    <message>
        <source>press Enter for the next device</source>
        <translation>für das nächste Gerät die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>scan the next device&apos;s label</source>
        <translation>Etikett des nächsten Geräts scannen</translation>
    </message>
    <message>
        <source>scan the device&apos;s label</source>
        <translation>Etikett des Geräts scannen</translation>
    </message>
    <message>
        <source>waiting for the next device</source>
        <translation>Warten auf das nächste Gerät</translation>
    </message>
    <message>
        <source>port name not understood</source>
        <translation>Portname nicht verstanden</translation>
    </message>
    <message>
        <source>No such device: %1 has gone.</source>
        <translation>Gerät nicht vorhanden: %1 ist verschwunden.</translation>
    </message>
    <message>
        <source>cannot open the port: %1; trying again</source>
        <translation>der Port lässt sich nicht öffnen: %1; neuer Versuch</translation>
    </message>
    <message>
        <source>cannot open the port: %1</source>
        <translation>der Port lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 waits for no label now</source>
        <translation>%1 wartet jetzt auf kein Etikett</translation>
    </message>
    <message>
        <source>the label is empty</source>
        <translation>das Etikett ist leer</translation>
    </message>
    <message>
        <source>the label %1 is none of this line&apos;s (%2)</source>
        <extracomment>%2: the regular expression the line&apos;s labels match</extracomment>
        <translation>das Etikett %1 gehört nicht zu dieser Linie (%2)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>PORT</source>
        <extracomment>A heading of --list-ports: the system&apos;s name of the port (/dev/ttyUSB0, COM3)</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>COM</source>
        <extracomment>A heading of --list-ports: the ComN (Com1..Com8) that leads to the port</extracomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>A heading of --list-ports: what the driver says the device is</extracomment>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>MANUFACTURER</source>
        <translation>HERSTELLER</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>A heading of --list-ports: the device&apos;s serial number</extracomment>
        <translation>SERIENNUMMER</translation>
    </message>
    <message>
        <source>USB</source>
        <extracomment>A heading of --list-ports: the device&apos;s USB vendor and product (0403:6001)</extracomment>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>PortName</name>
    <message>
        <source>port name &apos;%1&apos; not understood: use Com1..Com8 or the device&apos;s name on this system</source>
        <translation>Portname &apos;%1&apos; nicht verstanden: Verwenden Sie Com1..Com8 oder den Namen des Geräts auf diesem System</translation>
    </message>
    <message>
        <source>port &apos;%1&apos; is given twice</source>
        <translation>Port &apos;%1&apos; ist zweimal angegeben</translation>
    </message>
    <message>
        <source>ports &apos;%1&apos; and &apos;%2&apos; are the same device (%3)</source>
        <translation>die Ports &apos;%1&apos; und &apos;%2&apos; sind dasselbe Gerät (%3)</translation>
    </message>
</context>
<context>
    <name>PortTile</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Scan the unit&apos;s label</source>
        <translation>Etikett des Geräts scannen</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 already upgraded</source>
        <translation>%1 bestanden, %2 fehlgeschlagen, %3 bereits aktualisiert</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 bestanden, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PreviousPass</name>
    <message>
        <source>passed on %1 at %2</source>
        <extracomment>%1: the station&apos;s name (or its computer&apos;s), %2: the time it passed, with its date when not today</extracomment>
        <translation>bestanden an %1 um %2</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1: device %2 started: %3, %4 bytes</source>
        <translation>%1: Gerät %2 gestartet: %3, %4 Bytes</translation>
    </message>
    <message>
        <source>%1: press Enter for the next device</source>
        <translation>%1: Drücken Sie für das nächste Gerät die Eingabetaste</translation>
    </message>
    <message>
        <source>%1: scan the unit&apos;s label (or type it, then Enter)</source>
        <translation>%1: Scannen Sie das Etikett des Geräts (oder tippen Sie es ein, dann die Eingabetaste)</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>%1 bestanden, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: %2 (%3 passed, %4 failed)</source>
        <translation>%1: %2 (%3 bestanden, %4 fehlgeschlagen)</translation>
    </message>
    <message>
        <source>%1: device %2: %3 (%4 passed, %5 failed)</source>
        <translation>%1: Gerät %2: %3 (%4 bestanden, %5 fehlgeschlagen)</translation>
    </message>
    <message>
        <source>failed at %1 %: %2</source>
        <extracomment>How a device&apos;s upgrade ended. &quot;failed&quot; is the result&apos;s word as the records have it: it stays English</extracomment>
        <translation>failed bei %1 %: %2</translation>
    </message>
    <message>
        <source>ok: %1; the device reported: %2</source>
        <extracomment>How a device&apos;s upgrade ended. &quot;ok&quot; is the result&apos;s word as the records have it: it stays English</extracomment>
        <translation>ok: %1; das Gerät meldete: %2</translation>
    </message>
    <message>
        <source>%1 (only this station&apos;s records were asked: %2)</source>
        <translation>%1 (nur die Datensätze dieser Station wurden abgefragt: %2)</translation>
    </message>
    <message>
        <source>%1: same device again: %2; not upgraded again</source>
        <translation>%1: wieder dasselbe Gerät: %2; nicht erneut aktualisiert</translation>
    </message>
</context>
<context>
    <name>RecordsCommand</name>
    <message>
        <source>No records match.</source>
        <translation>Keine passenden Datensätze.</translation>
    </message>
    <message>
        <source>From the line&apos;s database, %1.</source>
        <translation>Aus der Datenbank der Linie, %1.</translation>
    </message>
    <message>
        <source>From the records database %1.</source>
        <translation>Aus der Datensatz-Datenbank %1.</translation>
    </message>
    <message>
        <source>a record&apos;s end (ended_at) is no time, and the records cannot be read past it</source>
        <translation>das Ende eines Datensatzes (ended_at) ist keine Zeitangabe, darüber hinaus lassen sich die Datensätze nicht lesen</translation>
    </message>
    <message>
        <source>%1 records: cannot read the records: %2</source>
        <translation>%1 records: die Datensätze lassen sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 records: cannot read the records: %2: %3</source>
        <translation>%1 records: die Datensätze lassen sich nicht lesen: %2: %3</translation>
    </message>
    <message>
        <source>%1 records: the report is not written: %2
</source>
        <translation>%1 records: der Bericht wurde nicht geschrieben: %2
</translation>
    </message>
    <message>
        <source>%1 records: wrote the shift report %2, 1 page</source>
        <translation>%1 records: Schichtbericht %2 geschrieben, 1 Seite</translation>
    </message>
    <message>
        <source>%1 records: wrote the shift report %2, %3 pages</source>
        <translation>%1 records: Schichtbericht %2 geschrieben, %3 Seiten</translation>
    </message>
</context>
<context>
    <name>RecordsListing</name>
    <message>
        <source>ENDED</source>
        <extracomment>The headings of the records&apos; table: when the record ended, the station, the port, the unit&apos;s identity, the result, the error code, the seconds it took</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>ERROR CODE</source>
        <translation>FEHLERCODE</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
</context>
<context>
    <name>RecordsOptions</name>
    <message>
        <source>Lists the records a line has kept of its units, newest first: what happened to a unit, what a station did,
the yield of a day. The records are read from --records (an SQLite file, or the line&apos;s PostgreSQL server),
or from a station profile&apos;s (--profile); one of them is needed.

WHEN, for --since and --until: a date (2026-12-17, today, yesterday), a whole day of this computer&apos;s time;
or a date and time (2026-12-17T08:00, &quot;2026-12-17 08:00:30&quot;), this computer&apos;s time unless a zone follows
(2026-12-17T07:00Z, 2026-12-17T08:00+01:00). A record counts by the time it ended. --since takes records
from that time (a date: from its midnight) on; --until takes records before that time, and a date includes
its day: --since yesterday --until yesterday is all of yesterday, --until today is everything up to now.

Formats: table (the default): ended (this computer&apos;s time), station, port, unit, result, error code and
seconds in aligned columns, narrowed to fit a terminal. csv: every key of the record in columns (times in
UTC, as the record has them), a header row, RFC 4180 with CR LF line ends, UTF-8 with a byte order mark,
as Excel and other spreadsheets open it. json: one record per line, exactly as the results file has it.

--summary: per day (of this computer&apos;s time) and station: units passed, failed and already upgraded, the
yield (passed / (passed + failed)), units per hour (the day&apos;s records at that station over the hours from
the first one&apos;s start to the last one&apos;s end, breaks included) and the three most frequent error codes with
their counts; oldest day first.

--report FILE.pdf: the shift report of the span (--since, --until) as a PDF of a page or a few, of one
station (--station) or of every station in the records: stations, operators, images and their SHA-256,
passed, failed, yield and already upgraded (as --summary counts them), the units per clock hour as a bar
chart, the failures by error code, each port&apos;s counters and the slowest and fastest units. It takes the
name only once it is written whole. Not with --format, --summary or --unit.

Exit codes: 0 listed (also when no record matches) or the report written; 1 the records cannot be read, or
the report cannot be written; 2 bad usage.</source>
        <translation>Listet die Datensätze, die eine Linie über ihre Geräte gespeichert hat, die neuesten zuerst: was mit einem
Gerät geschah, was eine Station getan hat, die Ausbeute eines Tages. Die Datensätze werden aus --records
gelesen (eine SQLite-Datei oder der PostgreSQL-Server der Linie) oder aus denen eines Stationsprofils
(--profile); eines von beiden ist nötig.

WHEN, für --since und --until: ein Datum (2026-12-17, today, yesterday), ein ganzer Tag in der Ortszeit dieses
Computers; oder Datum und Uhrzeit (2026-12-17T08:00, &quot;2026-12-17 08:00:30&quot;), in der Ortszeit dieses Computers,
sofern keine Zone folgt (2026-12-17T07:00Z, 2026-12-17T08:00+01:00). Ein Datensatz zählt nach dem Zeitpunkt,
zu dem er endete. --since nimmt Datensätze ab diesem Zeitpunkt (bei einem Datum: ab dessen Mitternacht);
--until nimmt Datensätze vor diesem Zeitpunkt, und ein Datum schließt seinen Tag ein:
--since yesterday --until yesterday ist der ganze gestrige Tag, --until today ist alles bis jetzt.

Formate: table (Standard): Ende (Ortszeit dieses Computers), Station, Port, Gerät, Ergebnis, Fehlercode und
Sekunden in ausgerichteten Spalten, auf die Breite des Terminals gekürzt. csv: jeder Schlüssel des Datensatzes
in Spalten (Zeiten in UTC, wie im Datensatz), eine Kopfzeile, RFC 4180 mit CR LF als Zeilenende, UTF-8 mit
Byte Order Mark, so wie Excel und andere Tabellenkalkulationen es öffnen. json: ein Datensatz pro Zeile, genau
wie in der Ergebnisdatei.

--summary: pro Tag (in der Ortszeit dieses Computers) und Station: Geräte bestanden, fehlgeschlagen und
bereits aktualisiert, die Ausbeute (bestanden / (bestanden + fehlgeschlagen)), Geräte pro Stunde (die
Datensätze des Tages an dieser Station über die Stunden vom Beginn des ersten bis zum Ende des letzten, Pausen
eingeschlossen) und die drei häufigsten Fehlercodes mit ihrer Anzahl; ältester Tag zuerst.

--report FILE.pdf: der Schichtbericht des Zeitraums (--since, --until) als PDF mit einer oder wenigen Seiten,
für eine Station (--station) oder für alle Stationen in den Datensätzen: Stationen, Bediener, Images und ihr
SHA-256, bestanden, fehlgeschlagen, Ausbeute und bereits aktualisiert (gezählt wie bei --summary), die Geräte
pro Uhrstunde als Balkendiagramm, die Fehlschläge nach Fehlercode, die Zähler jedes Ports sowie die
langsamsten und schnellsten Geräte. Die Datei erhält ihren Namen erst, wenn sie vollständig geschrieben ist.
Nicht mit --format, --summary oder --unit.

Rückgabewerte: 0 aufgelistet (auch wenn kein Datensatz passt) oder Bericht geschrieben; 1 die Datensätze
können nicht gelesen oder der Bericht kann nicht geschrieben werden; 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>--%1 takes a value</source>
        <translation>--%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>The records&apos; database: an SQLite FILE (a station&apos;s own), or the line&apos;s PostgreSQL server as libpq names it (postgresql://host/db?sslmode=verify-full, service=NAME); the password is in libpq&apos;s password file (PGPASSFILE, ~/.pgpass), never here.</source>
        <translation>Die Datensatz-Datenbank: eine SQLite-Datei FILE (die eigene einer Station) oder der PostgreSQL-Server der Linie, wie libpq ihn benennt (postgresql://host/db?sslmode=verify-full, service=NAME); das Passwort steht in der Passwortdatei von libpq (PGPASSFILE, ~/.pgpass), niemals hier.</translation>
    </message>
    <message>
        <source>The records of the station this profile describes: its records key, or the database beside the profile when it has none. --records, when given too, is the one read.</source>
        <translation>Die Datensätze der Station, die dieses Profil beschreibt: sein Schlüssel records oder, wenn es keinen hat, die Datenbank neben dem Profil. Ist --records ebenfalls angegeben, wird dieses gelesen.</translation>
    </message>
    <message>
        <source>Only this unit&apos;s records: its identity (device_id), exactly.</source>
        <translation>Nur die Datensätze dieses Geräts: seine Kennung (device_id), exakt.</translation>
    </message>
    <message>
        <source>Only this station&apos;s records: its name, exactly.</source>
        <translation>Nur die Datensätze dieser Station: ihr Name, exakt.</translation>
    </message>
    <message>
        <source>Only records that ended at WHEN or later.</source>
        <translation>Nur Datensätze, die zu WHEN oder später endeten.</translation>
    </message>
    <message>
        <source>Only records that ended before WHEN (a date: up to its end).</source>
        <translation>Nur Datensätze, die vor WHEN endeten (ein Datum: bis zu dessen Ende).</translation>
    </message>
    <message>
        <source>table (the default), csv or json.</source>
        <translation>table (Standard), csv oder json.</translation>
    </message>
    <message>
        <source>Per day and station: passed, failed, already upgraded, yield, units per hour, top error codes.</source>
        <translation>Pro Tag und Station: bestanden, fehlgeschlagen, bereits aktualisiert, Ausbeute, Geräte pro Stunde, häufigste Fehlercodes.</translation>
    </message>
    <message>
        <source>The shift report of the records asked, as a PDF written to FILE.</source>
        <translation>Der Schichtbericht der abgefragten Datensätze, als PDF in FILE geschrieben.</translation>
    </message>
    <message>
        <source>Usage: %1 (--records FILE|URL | --profile FILE) [options]</source>
        <extracomment>The first line of the help: the option names, FILE and URL stay as they are</extracomment>
        <translation>Aufruf: %1 (--records FILE|URL | --profile FILE) [Optionen]</translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation>%1: %2 (siehe &apos;%1 --help&apos;)
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no option of records</source>
        <translation>&apos;%1&apos; ist keine Option von records</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>name the records with --records FILE|URL or --profile FILE</source>
        <translation>geben Sie die Datensätze mit --records FILE|URL oder --profile FILE an</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is no date or time: give 2026-12-17, today, yesterday, 2026-12-17T08:00 or 2026-12-17T07:00Z</source>
        <translation>--%1 &apos;%2&apos; ist kein Datum und keine Uhrzeit: Geben Sie 2026-12-17, today, yesterday, 2026-12-17T08:00 oder 2026-12-17T07:00Z an</translation>
    </message>
    <message>
        <source>--since %1 is not before --until %2: no record could match</source>
        <translation>--since %1 liegt nicht vor --until %2: kein Datensatz kann passen</translation>
    </message>
    <message>
        <source>--format is table, csv or json, not &apos;%1&apos;</source>
        <translation>--format ist table, csv oder json, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--report and --%1 do not go together</source>
        <translation>--report und --%1 lassen sich nicht kombinieren</translation>
    </message>
</context>
<context>
    <name>RecordsQuery</name>
    <message>
        <source>the line&apos;s database: %1</source>
        <extracomment>%1: why the line&apos;s database cannot be reached or used</extracomment>
        <translation>die Datenbank der Linie: %1</translation>
    </message>
    <message>
        <source>%1: no such records database</source>
        <translation>%1: diese Datensatz-Datenbank gibt es nicht</translation>
    </message>
</context>
<context>
    <name>RecordsSummary</name>
    <message>
        <source>DAY</source>
        <extracomment>The headings of the records&apos; summary: the day, the station, the units passed, failed and already upgraded, the yield, units per hour, the most frequent error codes</extracomment>
        <translation>TAG</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>ALREADY UPGRADED</source>
        <translation>BEREITS AKTUALISIERT</translation>
    </message>
    <message>
        <source>YIELD</source>
        <translation>AUSBEUTE</translation>
    </message>
    <message>
        <source>UNITS/H</source>
        <translation>GERÄTE/H</translation>
    </message>
    <message>
        <source>TOP ERROR CODES</source>
        <translation>HÄUFIGSTE FEHLERCODES</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>unknown database error</source>
        <translation>unbekannter Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Shift report</source>
        <translation>Schichtbericht</translation>
    </message>
    <message>
        <source>Save the shift report</source>
        <translation>Schichtbericht speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>This station only (it has no name)</source>
        <translation>Nur diese Station (sie hat keinen Namen)</translation>
    </message>
    <message>
        <source>This station only: %1</source>
        <translation>Nur diese Station: %1</translation>
    </message>
    <message>
        <source>Every station of the line</source>
        <translation>Alle Stationen der Linie</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Write the report</source>
        <translation>Bericht schreiben</translation>
    </message>
    <message>
        <source>Times are this computer&apos;s.</source>
        <translation>Zeitangaben in Ortszeit dieses Computers.</translation>
    </message>
    <message>
        <source>The span ends before it starts: From must be before To.</source>
        <translation>Der Zeitraum endet, bevor er beginnt: „Von“ muss vor „Bis“ liegen.</translation>
    </message>
    <message>
        <source>Name the file the report goes to.</source>
        <translation>Geben Sie die Datei an, in die der Bericht geschrieben wird.</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The whole line</source>
        <translation>Die ganze Linie</translation>
    </message>
    <message>
        <source>the first record</source>
        <translation>Beginn der Datensätze</translation>
    </message>
    <message>
        <source>the last record</source>
        <translation>Ende der Datensätze</translation>
    </message>
    <message>
        <source>From %1 to %2, in this computer&apos;s time (%3)</source>
        <translation>Von %1 bis %2, in der Ortszeit dieses Computers (%3)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Shift report</source>
        <translation>Schichtbericht</translation>
    </message>
    <message>
        <source>%1 Printed %2.</source>
        <translation>%1 Gedruckt am %2.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Ausbeute</translation>
    </message>
    <message>
        <source>Already upgraded</source>
        <translation>Bereits aktualisiert</translation>
    </message>
    <message>
        <source>Units per hour</source>
        <translation>Geräte pro Stunde</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>keine benannt</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>nobody signed on</source>
        <translation>niemand angemeldet</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>none in this span</source>
        <translation>keine in diesem Zeitraum</translation>
    </message>
    <message>
        <source>1 record, started %1, ended %2</source>
        <translation>1 Datensatz, Beginn %1, Ende %2</translation>
    </message>
    <message>
        <source>%1 records, the first started %2, the last ended %3</source>
        <translation>%1 Datensätze, Beginn des ersten %2, Ende des letzten %3</translation>
    </message>
    <message>
        <source>Stations, operators and images</source>
        <translation>Stationen, Bediener und Images</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1 (1 record)</source>
        <translation>%1 (1 Datensatz)</translation>
    </message>
    <message>
        <source>%1 (%2 records)</source>
        <translation>%1 (%2 Datensätze)</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>No unit in this span.</source>
        <translation>Kein Gerät in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Failures by error code</source>
        <translation>Fehlschläge nach Fehlercode</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Share of the failures</source>
        <translation>Anteil an den Fehlschlägen</translation>
    </message>
    <message>
        <source>No unit failed.</source>
        <translation>Kein Gerät ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Units/h</source>
        <translation>Geräte/h</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Per port</source>
        <translation>Pro Port</translation>
    </message>
    <message>
        <source>No records.</source>
        <translation>Keine Datensätze.</translation>
    </message>
    <message>
        <source>Slowest units</source>
        <translation>Langsamste Geräte</translation>
    </message>
    <message>
        <source>Fastest units</source>
        <translation>Schnellste Geräte</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>No unit passed.</source>
        <translation>Kein Gerät hat bestanden.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Velmora %1, shift report: %2</source>
        <translation>Velmora %1, Schichtbericht: %2</translation>
    </message>
    <message>
        <source>Shift report: %1</source>
        <translation>Schichtbericht: %1</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be started</source>
        <translation>%1 lässt sich nicht schreiben: das PDF konnte nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>nothing could be written</source>
        <translation>nichts konnte geschrieben werden</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written: %3</source>
        <extracomment>%3: the system&apos;s reason</extracomment>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden: %3</translation>
    </message>
    <message>
        <source>no descriptor for the file</source>
        <translation>kein Deskriptor für die Datei</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>it could not be pushed to the disk: %1</source>
        <extracomment>it: the record&apos;s line, just written to the results file; %1: the system&apos;s reason</extracomment>
        <translation>der Datensatz konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source> s</source>
        <extracomment>After a number of seconds in a field, as in &quot;0.25 s&quot;</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Set up the station</source>
        <translation>Station einrichten</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Stationsname</translation>
    </message>
    <message>
        <source>Binary Files (*.bin);;All files (*)</source>
        <translation>Binärdateien (*.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>One per line: Com1, /dev/serial/by-path/..., COM12</source>
        <translation>Einer pro Zeile: Com1, /dev/serial/by-path/..., COM12</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>replug: the port goes and comes back</source>
        <extracomment>replug, output and enter are the values the profile&apos;s next-device key takes: they stay as they are</extracomment>
        <translation>replug: der Port verschwindet und kommt wieder</translation>
    </message>
    <message>
        <source>output: the unit powers up and prints</source>
        <translation>output: das Gerät startet und gibt Text aus</translation>
    </message>
    <message>
        <source>enter: the operator presses Next</source>
        <translation>enter: der Bediener drückt Weiter</translation>
    </message>
    <message>
        <source>Next unit</source>
        <translation>Nächstes Gerät</translation>
    </message>
    <message>
        <source>empty: the answer is over when the unit falls quiet</source>
        <translation>leer: die Antwort ist zu Ende, wenn das Gerät verstummt</translation>
    </message>
    <message>
        <source>Ready text</source>
        <translation>Bereitschaftstext</translation>
    </message>
    <message>
        <source>Pass texts</source>
        <translation>Texte für bestanden</translation>
    </message>
    <message>
        <source>Fail texts</source>
        <translation>Texte für fehlgeschlagen</translation>
    </message>
    <message>
        <source>Identity pattern</source>
        <translation>Muster der Kennung</translation>
    </message>
    <message>
        <source>Answer time-out</source>
        <translation>Zeitlimit für die Antwort</translation>
    </message>
    <message>
        <source>Start time-out</source>
        <translation>Zeitlimit für den Start</translation>
    </message>
    <message>
        <source>Silence time-out</source>
        <translation>Zeitlimit bei Stille</translation>
    </message>
    <message>
        <source>Verdict time-out</source>
        <translation>Zeitlimit für das Urteil</translation>
    </message>
    <message>
        <source>Most resends in a row</source>
        <translation>Höchstens so oft in Folge erneut senden</translation>
    </message>
    <message>
        <source>JSON lines (*.jsonl);;All files (*)</source>
        <translation>JSON-Zeilen (*.jsonl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Results file</source>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Protokollordner</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>What the station speaks to its operators</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Set up, Open profile and the tiles&apos; Stop wait for the engineer&apos;s password</source>
        <translation>Einrichten, Profil öffnen und Stopp auf den Kacheln erfordern das Passwort des Ingenieurs</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Sperrpasswort</translation>
    </message>
    <message>
        <source>Lock password again</source>
        <translation>Sperrpasswort wiederholen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Save the station profile</source>
        <translation>Stationsprofil speichern</translation>
    </message>
    <message>
        <source>Station profiles (*.vstation)</source>
        <translation>Stationsprofile (*.vstation)</translation>
    </message>
    <message>
        <source>The two lock passwords differ: type the same one twice.</source>
        <translation>Die beiden Sperrpasswörter sind verschieden: Geben Sie zweimal dasselbe ein.</translation>
    </message>
    <message>
        <source>Type the lock&apos;s password twice, or leave the station without a lock.</source>
        <translation>Geben Sie das Sperrpasswort zweimal ein, oder lassen Sie die Station ohne Sperre.</translation>
    </message>
</context>
<context>
    <name>StationCommandLine</name>
    <message>
        <source>Runs a production line of Velmora upgrades in a window: a tile per port of the station profile, each
port upgrading its units one after the other. Without a profile, Set up makes one.</source>
        <translation>Führt eine Produktionslinie mit Velmora-Updates in einem Fenster aus: eine Kachel pro Port des
Stationsprofils, jeder Port aktualisiert seine Geräte nacheinander. Ohne Profil legt Einrichten eines an.</translation>
    </message>
    <message>
        <source>Start the station at once.</source>
        <translation>Station sofort starten.</translation>
    </message>
    <message>
        <source>For the line&apos;s operator: a profile with a lock opens locked (as it does without this option too): Set up, Open profile and the tiles&apos; Stop wait for Unlock and the engineer&apos;s password.</source>
        <translation>Für den Bediener der Linie: Ein Profil mit Sperre wird gesperrt geöffnet (wie auch ohne diese Option): Einrichten, Profil öffnen und Stopp auf den Kacheln erfordern Entsperren und das Passwort des Ingenieurs.</translation>
    </message>
    <message>
        <source>The language the station speaks: %1. Without it, the profile&apos;s language key chooses, and without that the system&apos;s language.</source>
        <translation>Die Sprache der Station: %1. Ohne diese Option entscheidet der Schlüssel language des Profils, ohne diesen die Sprache des Systems.</translation>
    </message>
    <message>
        <source>The station profile to open (.vstation).</source>
        <translation>Das zu öffnende Stationsprofil (.vstation).</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name, FILE as the list of arguments names it</extracomment>
        <translation>Aufruf: %1 [Optionen] [FILE]</translation>
    </message>
    <message>
        <source>One station profile at a time, not &apos;%1&apos; as well.
</source>
        <translation>Nur ein Stationsprofil auf einmal, nicht zusätzlich &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <extracomment>A usage error: the program&apos;s name, then why (a language that is none of ours)</extracomment>
        <translation>%1: %2
</translation>
    </message>
</context>
<context>
    <name>StationModel</name>
    <message>
        <source>stopped</source>
        <extracomment>A tile&apos;s step: its port is out of the run</extracomment>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>NEXT UNIT</source>
        <extracomment>A tile&apos;s big words: the port waits for its next unit</extracomment>
        <translation>NÄCHSTES GERÄT</translation>
    </message>
    <message>
        <source>unplug for the next unit</source>
        <translation>Gerät abstecken, dann das nächste anstecken</translation>
    </message>
    <message>
        <source>waiting for the port</source>
        <translation>Warten auf den Port</translation>
    </message>
    <message>
        <source>scan the next unit&apos;s label</source>
        <translation>Etikett des nächsten Geräts scannen</translation>
    </message>
    <message>
        <source>press Next for the next unit</source>
        <translation>für das nächste Gerät Weiter drücken</translation>
    </message>
    <message>
        <source>scan the unit&apos;s label</source>
        <translation>Etikett des Geräts scannen</translation>
    </message>
    <message>
        <source>waiting for the next unit</source>
        <translation>Warten auf das nächste Gerät</translation>
    </message>
    <message>
        <source>PASSED</source>
        <extracomment>A tile&apos;s big words: the unit&apos;s result</extracomment>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>ALREADY UPGRADED</source>
        <extracomment>A tile&apos;s big words: the unit had this image already and was left alone</extracomment>
        <translation>BEREITS AKTUALISIERT</translation>
    </message>
    <message>
        <source>%1 (only this station&apos;s records were asked: %2)</source>
        <extracomment>A tile&apos;s detail (%1), and why the line&apos;s records could not be asked (%2)</extracomment>
        <translation>%1 (nur die Datensätze dieser Station wurden abgefragt: %2)</translation>
    </message>
    <message>
        <source>NOT STORED</source>
        <extracomment>A tile&apos;s big words: the unit&apos;s record could not be stored</extracomment>
        <translation>NICHT GESPEICHERT</translation>
    </message>
    <message>
        <source>The unit passed, but its record was not stored: %1</source>
        <translation>Das Gerät hat bestanden, aber sein Datensatz wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The unit failed (%1), and its record was not stored: %2</source>
        <translation>Das Update des Geräts ist fehlgeschlagen (%1), und sein Datensatz wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>SAME UNIT</source>
        <extracomment>A tile&apos;s big words: the unit on the port is the one upgraded last there</extracomment>
        <translation>GLEICHES GERÄT</translation>
    </message>
    <message>
        <source>%1 was upgraded last here: not again</source>
        <translation>%1 wurde zuletzt hier aktualisiert: nicht erneut</translation>
    </message>
</context>
<context>
    <name>StationProfile</name>
    <message>
        <source>%1 &apos;%2&apos; cannot be saved: a value in a profile is one line</source>
        <extracomment>%1 is a key of the profile, %2 its value</extracomment>
        <translation>%1 &apos;%2&apos; lässt sich nicht speichern: ein Wert in einem Profil ist eine einzige Zeile</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; cannot be saved: in a profile a # after white space starts a comment</source>
        <translation>%1 &apos;%2&apos; lässt sich nicht speichern: in einem Profil beginnt ein # nach Leerraum einen Kommentar</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>%1 is not the image the profile names: its SHA-256 is %2..., the profile&apos;s %3...</source>
        <translation>%1 ist nicht das Image, das das Profil nennt: sein SHA-256 ist %2..., das des Profils %3...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no &apos;key = value&apos; line</source>
        <extracomment>&apos;key = value&apos; is the form of a profile&apos;s lines, as it is written</extracomment>
        <translation>&apos;%1&apos; ist keine Zeile der Form &apos;key = value&apos;</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>unbekannter Schlüssel &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>sha256 takes 64 hexadecimal digits, not &apos;%1&apos;</source>
        <extracomment>&quot;sha256&quot; is the profile&apos;s key, as it is written</extracomment>
        <translation>sha256 braucht 64 Hexadezimalziffern, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a station takes at most %1 ports</source>
        <translation>eine Station hat höchstens %1 Ports</translation>
    </message>
    <message>
        <source>operator is ask (Start asks who works at the station), not &apos;%1&apos;</source>
        <extracomment>&quot;operator&quot; is the profile&apos;s key and &quot;ask&quot; its value, as they are written</extracomment>
        <translation>operator ist ask (Start fragt, wer an der Station arbeitet), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is yes or no, not &apos;%2&apos;</source>
        <extracomment>%1 is a key of the profile; yes and no are the values it takes, as they are written</extracomment>
        <translation>%1 ist yes oder no, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the profile names no image</source>
        <translation>das Profil nennt kein Image</translation>
    </message>
    <message>
        <source>the profile gives no sha256 of its image</source>
        <extracomment>&quot;sha256&quot; is the profile&apos;s key, as it is written</extracomment>
        <translation>das Profil gibt keinen sha256 seines Images an</translation>
    </message>
    <message>
        <source>the profile names no port</source>
        <translation>das Profil nennt keinen Port</translation>
    </message>
</context>
<context>
    <name>StationRun</name>
    <message>
        <source>cannot write the results file %1: %2</source>
        <translation>die Ergebnisdatei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write the records database %1: %2</source>
        <translation>die Datensatz-Datenbank %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot create the log folder %1</source>
        <translation>der Protokollordner %1 lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Velmora Station</source>
        <translation>Velmora Station</translation>
    </message>
    <message>
        <source>Velmora Station: %1</source>
        <translation>Velmora Station: %1</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open profile...</source>
        <translation>Profil öffnen...</translation>
    </message>
    <message>
        <source>Set up...</source>
        <translation>Einrichten...</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>Bericht...</translation>
    </message>
    <message>
        <source>Sign on...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Entsperren...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>In the status bar: a port, and what happened on it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the station does not run</source>
        <translation>die Station läuft nicht</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A yield in percent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7</source>
        <translation>Bestanden %1   Fehlgeschlagen %2   Ausbeute %3   Bereits aktualisiert %4   %5 Geräte/h   %6   SHA-256 %7</translation>
    </message>
    <message>
        <source>Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7   Operator %8</source>
        <translation>Bestanden %1   Fehlgeschlagen %2   Ausbeute %3   Bereits aktualisiert %4   %5 Geräte/h   %6   SHA-256 %7   Bediener %8</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>already upgraded: %1</source>
        <translation>bereits aktualisiert: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>passed; NOT STORED: %1</source>
        <translation>bestanden; NICHT GESPEICHERT: %1</translation>
    </message>
    <message>
        <source>failed: %1; NOT STORED: %2</source>
        <translation>fehlgeschlagen: %1; NICHT GESPEICHERT: %2</translation>
    </message>
    <message>
        <source>Not started: %1</source>
        <translation>Nicht gestartet: %1</translation>
    </message>
    <message>
        <source>Sign on</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Operator&apos;s name or badge:</source>
        <translation>Name oder Ausweis des Bedieners:</translation>
    </message>
    <message>
        <source>Locked: Set up, Open profile and the tiles&apos; Stop wait for Unlock</source>
        <translation>Gesperrt: Einrichten, Profil öffnen und Stopp auf den Kacheln erst nach Entsperren</translation>
    </message>
    <message>
        <source>Unlocked: the setup can be changed until Lock</source>
        <translation>Entsperrt: Die Einrichtung kann bis Sperren geändert werden</translation>
    </message>
    <message>
        <source>Unlock the station</source>
        <translation>Station entsperren</translation>
    </message>
    <message>
        <source>The engineer&apos;s password:</source>
        <translation>Passwort des Ingenieurs:</translation>
    </message>
    <message>
        <source>Wrong password: the station stays locked.</source>
        <translation>Falsches Passwort: Die Station bleibt gesperrt.</translation>
    </message>
    <message>
        <source>Units are being upgraded. Stop them (their transfers are cancelled on their lines, every record kept) and close?</source>
        <translation>Geräte werden gerade aktualisiert. Anhalten (ihre Übertragungen werden auf ihren Leitungen abgebrochen, alle Datensätze bleiben erhalten) und schließen?</translation>
    </message>
    <message>
        <source>Open a station profile</source>
        <translation>Stationsprofil öffnen</translation>
    </message>
    <message>
        <source>Station profiles (*.vstation);;All files (*)</source>
        <translation>Stationsprofile (*.vstation);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Writing the shift report to %1: asking the records...</source>
        <translation>Schichtbericht wird in %1 geschrieben: Datensätze werden abgefragt...</translation>
    </message>
    <message>
        <source>The shift report is not written: the records cannot be read: %1</source>
        <translation>Der Schichtbericht wurde nicht geschrieben: Die Datensätze lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>From the line&apos;s records.</source>
        <translation>Aus den Datensätzen der Linie.</translation>
    </message>
    <message>
        <source>From this station&apos;s records.</source>
        <translation>Aus den Datensätzen dieser Station.</translation>
    </message>
    <message>
        <source>From this station&apos;s records only, as the line&apos;s could not be asked: %1.</source>
        <translation>Nur aus den Datensätzen dieser Station, da die der Linie nicht abgefragt werden konnten: %1.</translation>
    </message>
    <message>
        <source>Only the latest %1 records are counted.</source>
        <translation>Nur die letzten %1 Datensätze werden gezählt.</translation>
    </message>
    <message>
        <source>The shift report is not written: %1</source>
        <translation>Der Schichtbericht wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The shift report is written to %1 (1 page).</source>
        <translation>Der Schichtbericht wurde in %1 geschrieben (1 Seite).</translation>
    </message>
    <message>
        <source>The shift report is written to %1 (%2 pages).</source>
        <translation>Der Schichtbericht wurde in %1 geschrieben (%2 Seiten).</translation>
    </message>
    <message>
        <source>This station profile cannot be used:
%1</source>
        <translation>Dieses Stationsprofil kann nicht verwendet werden:
%1</translation>
    </message>
</context>
<context>
    <name>TimeoutText</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>TransferFigures</name>
    <message>
        <source>%1 in %2, %3/s</source>
        <extracomment>At the end of a transfer: the file&apos;s size, the time it took and the rate (&quot;262 KB in 23.1 s, 11.3 KB/s&quot;)</extracomment>
        <translation>%1 in %2, %3/s</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>At the end of a transfer: the file&apos;s size and the time it took (&quot;0 B in 0.2 s&quot;)</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1/s, %2</source>
        <extracomment>While a transfer runs: the rate and the time left (&quot;11.3 KB/s, 18 s left&quot;)</extracomment>
        <translation>%1/s, %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>While a transfer runs: the rate (&quot;11.3 KB/s&quot;)</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Cancelled by the device.</source>
        <translation>Vom Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>No answer for %1.</source>
        <extracomment>The device has been silent for a while during a transfer (&quot;No answer for 12 s.&quot;)</extracomment>
        <translation>Seit %1 keine Antwort.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <extracomment>A number of bytes (&quot;999 B&quot;)</extracomment>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1.%2 KB</source>
        <extracomment>Thousands of bytes with one decimal: %1 the whole, %2 the tenth (&quot;99.9 KB&quot;)</extracomment>
        <translation>%1,%2 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>Thousands of bytes (&quot;262 KB&quot;)</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <extracomment>Millions of bytes with one decimal: %1 the whole, %2 the tenth (&quot;4.1 MB&quot;)</extracomment>
        <translation>%1,%2 MB</translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <extracomment>Seconds with one decimal: %1 the whole, %2 the tenth (&quot;23.1 s&quot;)</extracomment>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>The time a transfer still needs, in seconds (&quot;12 s left&quot;)</extracomment>
        <translation>noch %1 s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as minutes and seconds or hours, minutes and seconds (&quot;1:05 left&quot;)</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>UpgradeFlow</name>
    <message>
        <source>Unable to connect. Please verify COM port information.</source>
        <translation>Verbindung nicht möglich. Bitte prüfen Sie die Angaben zum COM-Port.</translation>
    </message>
    <message>
        <source>Communication Initialization error!</source>
        <translation>Fehler beim Initialisieren der Kommunikation!</translation>
    </message>
    <message>
        <source>Binary Files (*.bin)</source>
        <extracomment>The file dialog&apos;s filter; the pattern in brackets stays as it is</extracomment>
        <translation>Binärdateien (*.bin)</translation>
    </message>
</context>
<context>
    <name>UpgradeImage</name>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <translation>%1: keine Datei</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: lässt sich nicht lesen (%2)</translation>
    </message>
    <message>
        <source>%1: the file is empty, there is nothing to upgrade with</source>
        <translation>%1: die Datei ist leer, es gibt nichts zum Aktualisieren</translation>
    </message>
    <message>
        <source>%1: the file is 2 GB or more, more than block 0 can announce</source>
        <translation>%1: die Datei ist 2 GB groß oder größer, mehr als block 0 angeben kann</translation>
    </message>
    <message>
        <source>%1: the file name is too long for block 0</source>
        <translation>%1: der Dateiname ist zu lang für block 0</translation>
    </message>
</context>
<context>
    <name>UpgradeLogic</name>
    <message>
        <source>Cancelled: the device&apos;s line stopped taking bytes.</source>
        <translation>Abgebrochen: Die Leitung des Geräts nimmt keine Bytes mehr an.</translation>
    </message>
</context>
<context>
    <name>WriteProbe</name>
    <message>
        <source>the disk takes no more</source>
        <translation>der Datenträger nimmt nichts mehr auf</translation>
    </message>
</context>
<context>
    <name>frm_FileSend</name>
    <message>
        <source>Please wait. Now checking...</source>
        <translation>Bitte warten. Prüfung läuft...</translation>
    </message>
    <message>
        <source>Sending Upgrade File...</source>
        <extracomment>The status line while the file goes to the device</extracomment>
        <translation>Update-Datei wird gesendet...</translation>
    </message>
    <message>
        <source>Download complete. Please power cycle device.</source>
        <translation>Übertragung fertig. Gerät aus- und einschalten.</translation>
    </message>
    <message>
        <source>Sending Upgrade File</source>
        <extracomment>The progress window&apos;s title</extracomment>
        <translation>Update-Datei wird gesendet</translation>
    </message>
    <message>
        <source>Please wait while the file is downloaded.</source>
        <translation>Bitte warten, die Datei wird übertragen.</translation>
    </message>
    <message>
        <source>Do not interrupt power to the device
until the upgrade process is complete.</source>
        <extracomment>One sentence on two lines of the window: keep its one line break, where the first line is to end</extracomment>
        <translation>Schalten Sie das Gerät nicht aus,
bis das Update abgeschlossen ist.</translation>
    </message>
    <message>
        <source>File Size (KB)</source>
        <extracomment>KB: thousands of bytes, as the figures beside it count them</extracomment>
        <translation>Größe (KB)</translation>
    </message>
    <message>
        <source>Bytes Sent (KB)</source>
        <translation>Gesendet (KB)</translation>
    </message>
    <message>
        <source>Packet</source>
        <extracomment>Beside the number of the YMODEM block being sent</extracomment>
        <translation>Paket</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the progress window once the transfer has ended</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frm_main</name>
    <message>
        <source>Velmora V%1</source>
        <extracomment>The main window&apos;s title: the program&apos;s name and its version</extracomment>
        <translation>Velmora V%1</translation>
    </message>
    <message>
        <source>Select Com Port :</source>
        <extracomment>Beside the list of the serial ports Com1 to Com8</extracomment>
        <translation>COM-Port wählen:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>File Name</source>
        <extracomment>Before the name of the firmware file that Open chose</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The button that chooses the firmware file</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Send Upgrade Request</source>
        <translation>Update-Anfrage senden</translation>
    </message>
    <message>
        <source>Confirm the attached device is ready for upgrade with the message in dialog below.</source>
        <extracomment>&quot;The dialog below&quot; is the device log, where the device answers the upgrade request</extracomment>
        <translation>Prüfen Sie anhand der Meldung im Feld unten, ob das Gerät für das Update bereit ist.</translation>
    </message>
    <message>
        <source>If the upgrade ready message does not appear please power cycle the device, 
check cable connections and click &quot;Restart&quot;.</source>
        <extracomment>One sentence on two lines of the window: keep its one line break, where the first line is to end. &quot;Restart&quot; is the button&apos;s caption.</extracomment>
        <translation>Erscheint die Bereitschaftsmeldung nicht, schalten Sie das Gerät aus und wieder ein,
prüfen Sie die Kabelverbindungen und klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>Send Upgrade File</source>
        <translation>Update-Datei senden</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>The button that starts again after a transfer or a lost line</extracomment>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that ends the program</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmora</source>
        <extracomment>The copyright notice at the foot of the window; the holder&apos;s name stays as it is</extracomment>
        <translation>Copyright © 2026 Velmora</translation>
    </message>
    <message>
        <source>Com%1 closed: it stopped taking bytes (%2). Click Restart, then Connect.</source>
        <extracomment>In the device log: %1 the port&apos;s number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons</extracomment>
        <translation>Com%1 geschlossen: Der Port nimmt keine Bytes mehr an (%2). Klicken Sie auf Neustart, dann auf Verbinden.</translation>
    </message>
    <message>
        <source>Com%1 closed: the device is gone (%2). Click Restart, then Connect.</source>
        <extracomment>In the device log: %1 the port&apos;s number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons</extracomment>
        <translation>Com%1 geschlossen: Das Gerät ist nicht mehr da (%2). Klicken Sie auf Neustart, dann auf Verbinden.</translation>
    </message>
</context>
</TS>
