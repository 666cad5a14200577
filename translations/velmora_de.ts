<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CliMain</name>
    <message>
        <source>cannot create the log folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line asks who works at it (operator = ask): give --operator NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator (name or badge): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nobody signed on: this line asks who works at it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scan reads each unit&apos;s label on a terminal, and standard input is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--next-device enter waits for Enter on a terminal, and standard input is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the records that wait for the line&apos;s database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every record is on the line&apos;s database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; they go when velmora-cli next runs with this database</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device to upgrade: Com1..Com8 as the window maps them, or the system&apos;s name of the device (/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Give it once per device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line speed (default 115200), for a device whose line runs faster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s answer to the upgrade request is complete when it has printed TEXT (default: when it has printed something and then been quiet for half a second).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds to wait for the answer to the upgrade request (default 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds to wait for the device&apos;s receiver to ask for the file (default 60).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds without progress during the transfer (no block, EOT or end acknowledged, whatever else the device prints) before the tool cancels it (default 30).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel a device that has asked for the same packet again N times in a row (default 10, 1 to 1000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send each packet at least MS milliseconds after the device&apos;s answer that asks for it (default 0), for devices that write flash after they acknowledge a block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send neither &quot;upgrade&quot; nor &quot;1&quot;: the device waits in its receiver already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the transfer, the device has taken the image when it prints TEXT. May be given several times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the transfer, the device has not taken the image when it prints TEXT (the line is the reason). May be given several times. With only --fail-text, a device that prints none of them in time has passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds to wait for --pass-text or --fail-text after the transfer (default 30); no verdict in time fails the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A regular expression whose first capture group, in what the device prints before the transfer, is its identity (serial number): in each result, in the log, and never upgraded twice in a row on a port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one JSON object per line for each device as it ends, instead of the progress lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append each device&apos;s result to FILE as a JSON line as soon as it ends, whatever is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every result in a database that lasts: an SQLite FILE (made on first use), or the line&apos;s PostgreSQL server as libpq names it (postgresql://host/db?sslmode=verify-full, service=NAME), which all stations of a line share. A unit that passed with this image on any station is left alone. The password goes into libpq&apos;s password file (PGPASSFILE, ~/.pgpass), never here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --records naming a server: this computer&apos;s own database, where every record is committed first and waits until the server has it (default: records.db in velmora-cli&apos;s folder of the user&apos;s data).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who works at the line: their name or badge goes into every record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade a unit that passed with this image before all the same (a repaired unit); without it, such a unit is left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write what each device prints to a file per port in DIR, with a time stamp per line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy what the devices print to stderr, each line after its port&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production loop: after each result start again on the same port with the next device (see --next-device). Ends on Ctrl-C or after --count devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --loop, how the next device shows that it is there: replug (default: the port goes and comes back, a USB device unplugged and the next plugged in), output (the line has been quiet for 2 s, then the device prints: the next device powered up on a fixed adapter), or enter (the operator presses Enter).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --loop: end after N devices in all ports together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --loop, each unit&apos;s label is scanned (or typed) on the terminal before it starts: required (the label is its identity) or match (and the identity it prints with --id-pattern must be the label&apos;s, or it is left alone: identity_mismatch); off by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What a label must look like, as a regular expression (e.g. ^SN-\d{6}$).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the serial ports (with --json, one object per line) and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the line a station profile describes (its image, checked against its SHA-256, ports, settings, results file and station name) as a production loop; options given beside it override it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware image to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] --port PORT [--port PORT ...] FILE</source>
        <extracomment>The first line of the help: the option names, PORT and FILE stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list-ports lists the ports and upgrades nothing: give it without --port or a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name at least one device with --port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one firmware image at a time, not &apos;%1&apos; as well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name the firmware image to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count ends a production loop: use it with --loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--next-device tells a production loop when to go on: use it with --loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--results takes a file to append to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--records takes a database file or the line&apos;s server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--records-journal keeps the records that wait for the line&apos;s server: give --records a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--operator takes the name or badge of who works at the line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>no port waits for a label: %1 is not taken</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Loads a firmware image into a device over a serial line with YMODEM.
Pick the port, Connect, Open the .bin file, Send Upgrade Request, then Send Upgrade File.</source>
        <extracomment>The help&apos;s description; the button captions in it are those of the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send each packet at least MS milliseconds after the device&apos;s answer that asks for it (default 0: at once). For devices that write flash after they acknowledge a block and miss a block that comes too soon; 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the window and its messages in this language: %1 (default: the system&apos;s).</source>
        <extracomment>%1 the language codes (&quot;en, de, zh_CN&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.
</source>
        <extracomment>A refused --language: %1 the program, %2 why (&quot;the language &apos;fr&apos; is none of en, de, zh_CN&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--answer-delay takes a whole number of milliseconds from 0 to %1, not &apos;%2&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>%1 messages dropped: the output did not take them in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceLogFile</name>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSequence</name>
    <message>
        <source>the records did not answer within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted before the device&apos;s verdict</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>no answer to the upgrade request within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device did not print &quot;%1&quot; within %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device&apos;s receiver did not ask for the file within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the device acknowledged nothing for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no verdict from the device within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device reported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port stopped taking bytes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port went away (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device %1 is being upgraded on %2 at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit says nothing of who it is, its label %1: is the right unit on %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit says %1, its label %2: is the right unit on %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled by the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled by the device: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRecords</name>
    <message>
        <source>%1 %</source>
        <extracomment>A yield in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already upgraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the line&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this station&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this station&apos;s records only: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no records, from the line&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 record, from the line&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 records, from the line&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no records, from this station&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 record, from this station&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 records, from this station&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no records, from this station&apos;s records only: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 record, from this station&apos;s records only: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 records, from this station&apos;s records only: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>Type or scan a unit&apos;s identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already upgraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, from midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or scan a unit&apos;s identity: its records on every station, newest first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: asking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the records cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
<context>
    <name>LanguageOption</name>
    <message>
        <source>The language of the help, the messages and the lines for people: en, de or zh_CN (default: a profile&apos;s language key, else the system&apos;s language). JSON, records and error codes are English in every language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineOptions</name>
    <message>
        <source>%1 &apos;%2&apos; is no regular expression: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a number of seconds above 0 and up to %2, not &apos;%3&apos;</source>
        <extracomment>%1 is the setting&apos;s name (--answer-timeout on the command line, answer-timeout in a profile)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is the setting&apos;s name (--baud on the command line, baud in a profile)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a text to wait for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; needs a capture group around the identity, as in &apos;Serial: (\S+)&apos;</source>
        <extracomment>The example in quotes is a regular expression, as it is written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is replug, output or enter, not &apos;%2&apos;</source>
        <extracomment>replug, output and enter are the setting&apos;s values, as they are written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is required, match or off, not &apos;%2&apos;</source>
        <extracomment>required, match and off are the setting&apos;s values, as they are written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no setting of the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1ready-text waits for the answer to a request that %1no-request does not send</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1ready-text is the setting&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is both a %2pass-text and a %2fail-text</source>
        <extracomment>%2 is &quot;--&quot; on the command line and nothing in a profile: %2pass-text is the setting&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1scan-pattern checks the labels that %1scan asks for: give %1scan required or match</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile; required and match are values, as written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1scan match compares the label with the identity the unit prints: give %1id-pattern</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile; match is a value, as written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1scan asks for each unit&apos;s label in a production loop: give %1loop</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1scan is the setting&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1verdict-timeout waits for %1pass-text or %1fail-text: give one</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1verdict-timeout is the setting&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineRecords</name>
    <message>
        <source>1 record waits for the line&apos;s database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records wait for the line&apos;s database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record waits for the line&apos;s database: %1</source>
        <extracomment>%1: what the line&apos;s database, or the way to it, said</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records wait for the line&apos;s database: %2</source>
        <extracomment>%2: what the line&apos;s database, or the way to it, said</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the results file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line&apos;s database did not answer within %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineServer</name>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line&apos;s database &apos;%1&apos; is named with a &apos;;&apos;, which Velmora cannot pass on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line&apos;s database is named with a password: keep the password in libpq&apos;s password file (PGPASSFILE, ~/.pgpass, %APPDATA%\postgresql\pgpass.conf) or a service file, never in a profile or on the command line</source>
        <extracomment>The names in brackets are libpq&apos;s names for its password file, as they are written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no connection URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line&apos;s database is of a newer Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt (QPSQL) is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line&apos;s database is of a newer Velmora (its schema is version %1, this Velmora knows up to %2): use that Velmora or a later one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line&apos;s database has no records table of version %1, and this role cannot make it (%2): make it with the SQL in Velmora&apos;s README</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <source>the result of %1&apos;s device %2 could not be stored in %3: %4; no further device is started</source>
        <extracomment>%1: the port, %2: the device&apos;s number on it, %3: where the records go, %4: why</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalDatabase</name>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the records database %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no records database: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no records database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no records yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the records database %1 is of a newer Velmora (its schema is version %2, this Velmora knows up to %3): use that Velmora or a later one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set up the records database %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the records database is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockPassword</name>
    <message>
        <source>a lock is written %1$ITERATIONS$SALT$HASH</source>
        <extracomment>%1$ITERATIONS$SALT$HASH is how a lock is written in a profile: ITERATIONS, SALT and HASH are as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a lock&apos;s iterations are a number from %1 to %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a lock&apos;s salt is at least %1 bytes in base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a lock&apos;s hash is %1 bytes in base64</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoopSummary</name>
    <message>
        <source>passed</source>
        <extracomment>The headings of a production loop&apos;s summary: devices passed, failed, devices per hour, and the time each device took</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time per device (least / median / most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all ports</source>
        <extracomment>The summary&apos;s last line, over every port</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module_TxYmodem</name>
    <message>
        <source>Cancelled: the upgrade file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file is 2 GB or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the file name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file got shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the device&apos;s line went away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: block 0 was resent %1 times in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: block %1 was resent %2 times in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: EOT was sent again %1 times in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the closing block was resent %1 times in a row.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>No such device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the group &apos;%2&apos; (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortLine</name>
    <message>
        <source>idle</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requesting upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking the line&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unplug for the next device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press Enter for the next device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scan the next device&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scan the device&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the next device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port name not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such device: %1 has gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the port: %1; trying again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 waits for no label now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label %1 is none of this line&apos;s (%2)</source>
        <extracomment>%2: the regular expression the line&apos;s labels match</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>PORT</source>
        <extracomment>A heading of --list-ports: the system&apos;s name of the port (/dev/ttyUSB0, COM3)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM</source>
        <extracomment>A heading of --list-ports: the ComN (Com1..Com8) that leads to the port</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>A heading of --list-ports: what the driver says the device is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUFACTURER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>A heading of --list-ports: the device&apos;s serial number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <extracomment>A heading of --list-ports: the device&apos;s USB vendor and product (0403:6001)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortName</name>
    <message>
        <source>port name &apos;%1&apos; not understood: use Com1..Com8 or the device&apos;s name on this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port &apos;%1&apos; is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ports &apos;%1&apos; and &apos;%2&apos; are the same device (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortTile</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the unit&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 already upgraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviousPass</name>
    <message>
        <source>passed on %1 at %2</source>
        <extracomment>%1: the station&apos;s name (or its computer&apos;s), %2: the time it passed, with its date when not today</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1: device %2 started: %3, %4 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: press Enter for the next device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: scan the unit&apos;s label (or type it, then Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3 passed, %4 failed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: device %2: %3 (%4 passed, %5 failed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed at %1 %: %2</source>
        <extracomment>How a device&apos;s upgrade ended. &quot;failed&quot; is the result&apos;s word as the records have it: it stays English</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok: %1; the device reported: %2</source>
        <extracomment>How a device&apos;s upgrade ended. &quot;ok&quot; is the result&apos;s word as the records have it: it stays English</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (only this station&apos;s records were asked: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: same device again: %2; not upgraded again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsCommand</name>
    <message>
        <source>No records match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the line&apos;s database, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the records database %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record&apos;s end (ended_at) is no time, and the records cannot be read past it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records: cannot read the records: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records: cannot read the records: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records: the report is not written: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records: wrote the shift report %2, 1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records: wrote the shift report %2, %3 pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsListing</name>
    <message>
        <source>ENDED</source>
        <extracomment>The headings of the records&apos; table: when the record ended, the station, the port, the unit&apos;s identity, the result, the error code, the seconds it took</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records&apos; database: an SQLite FILE (a station&apos;s own), or the line&apos;s PostgreSQL server as libpq names it (postgresql://host/db?sslmode=verify-full, service=NAME); the password is in libpq&apos;s password file (PGPASSFILE, ~/.pgpass), never here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of the station this profile describes: its records key, or the database beside the profile when it has none. --records, when given too, is the one read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this unit&apos;s records: its identity (device_id), exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this station&apos;s records: its name, exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only records that ended at WHEN or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only records that ended before WHEN (a date: up to its end).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table (the default), csv or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per day and station: passed, failed, already upgraded, yield, units per hour, top error codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift report of the records asked, as a PDF written to FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 (--records FILE|URL | --profile FILE) [options]</source>
        <extracomment>The first line of the help: the option names, FILE and URL stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no option of records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name the records with --records FILE|URL or --profile FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is no date or time: give 2026-12-17, today, yesterday, 2026-12-17T08:00 or 2026-12-17T07:00Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--since %1 is not before --until %2: no record could match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format is table, csv or json, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report and --%1 do not go together</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsQuery</name>
    <message>
        <source>the line&apos;s database: %1</source>
        <extracomment>%1: why the line&apos;s database cannot be reached or used</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such records database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsSummary</name>
    <message>
        <source>DAY</source>
        <extracomment>The headings of the records&apos; summary: the day, the station, the units passed, failed and already upgraded, the yield, units per hour, the most frequent error codes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALREADY UPGRADED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YIELD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNITS/H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP ERROR CODES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>unknown database error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Shift report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the shift report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This station only (it has no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This station only: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every station of the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times are this computer&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The span ends before it starts: From must be before To.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the file the report goes to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2, in this computer&apos;s time (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Printed %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already upgraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nobody signed on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none in this span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record, started %1, ended %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records, the first started %2, the last ended %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations, operators and images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (1 record)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unit in this span.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failures by error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the failures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unit failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slowest units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unit passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora %1, shift report: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>nothing could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written: %3</source>
        <extracomment>%3: the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no descriptor for the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be pushed to the disk: %1</source>
        <extracomment>it: the record&apos;s line, just written to the results file; %1: the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source> s</source>
        <extracomment>After a number of seconds in a field, as in &quot;0.25 s&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Files (*.bin);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One per line: Com1, /dev/serial/by-path/..., COM12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replug: the port goes and comes back</source>
        <extracomment>replug, output and enter are the values the profile&apos;s next-device key takes: they stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output: the unit powers up and prints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter: the operator presses Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: the answer is over when the unit falls quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most resends in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON lines (*.jsonl);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>What the station speaks to its operators</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up, Open profile and the tiles&apos; Stop wait for the engineer&apos;s password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the station profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station profiles (*.vstation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two lock passwords differ: type the same one twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the lock&apos;s password twice, or leave the station without a lock.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationCommandLine</name>
    <message>
        <source>Runs a production line of Velmora upgrades in a window: a tile per port of the station profile, each
port upgrading its units one after the other. Without a profile, Set up makes one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the station at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the line&apos;s operator: a profile with a lock opens locked (as it does without this option too): Set up, Open profile and the tiles&apos; Stop wait for Unlock and the engineer&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language the station speaks: %1. Without it, the profile&apos;s language key chooses, and without that the system&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station profile to open (.vstation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name, FILE as the list of arguments names it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One station profile at a time, not &apos;%1&apos; as well.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <extracomment>A usage error: the program&apos;s name, then why (a language that is none of ours)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationModel</name>
    <message>
        <source>stopped</source>
        <extracomment>A tile&apos;s step: its port is out of the run</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT UNIT</source>
        <extracomment>A tile&apos;s big words: the port waits for its next unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unplug for the next unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scan the next unit&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press Next for the next unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scan the unit&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the next unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASSED</source>
        <extracomment>A tile&apos;s big words: the unit&apos;s result</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALREADY UPGRADED</source>
        <extracomment>A tile&apos;s big words: the unit had this image already and was left alone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (only this station&apos;s records were asked: %2)</source>
        <extracomment>A tile&apos;s detail (%1), and why the line&apos;s records could not be asked (%2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT STORED</source>
        <extracomment>A tile&apos;s big words: the unit&apos;s record could not be stored</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit passed, but its record was not stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit failed (%1), and its record was not stored: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME UNIT</source>
        <extracomment>A tile&apos;s big words: the unit on the port is the one upgraded last there</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was upgraded last here: not again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationProfile</name>
    <message>
        <source>%1 &apos;%2&apos; cannot be saved: a value in a profile is one line</source>
        <extracomment>%1 is a key of the profile, %2 its value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; cannot be saved: in a profile a # after white space starts a comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the image the profile names: its SHA-256 is %2..., the profile&apos;s %3...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no &apos;key = value&apos; line</source>
        <extracomment>&apos;key = value&apos; is the form of a profile&apos;s lines, as it is written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sha256 takes 64 hexadecimal digits, not &apos;%1&apos;</source>
        <extracomment>&quot;sha256&quot; is the profile&apos;s key, as it is written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a station takes at most %1 ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operator is ask (Start asks who works at the station), not &apos;%1&apos;</source>
        <extracomment>&quot;operator&quot; is the profile&apos;s key and &quot;ask&quot; its value, as they are written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is yes or no, not &apos;%2&apos;</source>
        <extracomment>%1 is a key of the profile; yes and no are the values it takes, as they are written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the profile names no image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the profile gives no sha256 of its image</source>
        <extracomment>&quot;sha256&quot; is the profile&apos;s key, as it is written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the profile names no port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationRun</name>
    <message>
        <source>cannot write the results file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the records database %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the log folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Velmora Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Station: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign on...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>In the status bar: a port, and what happened on it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the station does not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A yield in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7   Operator %8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already upgraded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passed; NOT STORED: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed: %1; NOT STORED: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s name or badge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked: Set up, Open profile and the tiles&apos; Stop wait for Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked: the setup can be changed until Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock the station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engineer&apos;s password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password: the station stays locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units are being upgraded. Stop them (their transfers are cancelled on their lines, every record kept) and close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a station profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station profiles (*.vstation);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the shift report to %1: asking the records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift report is not written: the records cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the line&apos;s records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this station&apos;s records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this station&apos;s records only, as the line&apos;s could not be asked: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the latest %1 records are counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift report is not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift report is written to %1 (1 page).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift report is written to %1 (%2 pages).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This station profile cannot be used:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeoutText</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferFigures</name>
    <message>
        <source>%1 in %2, %3/s</source>
        <extracomment>At the end of a transfer: the file&apos;s size, the time it took and the rate (&quot;262 KB in 23.1 s, 11.3 KB/s&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>At the end of a transfer: the file&apos;s size and the time it took (&quot;0 B in 0.2 s&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s, %2</source>
        <extracomment>While a transfer runs: the rate and the time left (&quot;11.3 KB/s, 18 s left&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>While a transfer runs: the rate (&quot;11.3 KB/s&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled by the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer for %1.</source>
        <extracomment>The device has been silent for a while during a transfer (&quot;No answer for 12 s.&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <extracomment>A number of bytes (&quot;999 B&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 KB</source>
        <extracomment>Thousands of bytes with one decimal: %1 the whole, %2 the tenth (&quot;99.9 KB&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>Thousands of bytes (&quot;262 KB&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <extracomment>Millions of bytes with one decimal: %1 the whole, %2 the tenth (&quot;4.1 MB&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <extracomment>Seconds with one decimal: %1 the whole, %2 the tenth (&quot;23.1 s&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>The time a transfer still needs, in seconds (&quot;12 s left&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as minutes and seconds or hours, minutes and seconds (&quot;1:05 left&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeFlow</name>
    <message>
        <source>Unable to connect. Please verify COM port information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Initialization error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Files (*.bin)</source>
        <extracomment>The file dialog&apos;s filter; the pattern in brackets stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeImage</name>
    <message>
        <source>%1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is empty, there is nothing to upgrade with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is 2 GB or more, more than block 0 can announce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file name is too long for block 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeLogic</name>
    <message>
        <source>Cancelled: the device&apos;s line stopped taking bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteProbe</name>
    <message>
        <source>the disk takes no more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frm_FileSend</name>
    <message>
        <source>Please wait. Now checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Upgrade File...</source>
        <extracomment>The status line while the file goes to the device</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete. Please power cycle device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Upgrade File</source>
        <extracomment>The progress window&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the file is downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not interrupt power to the device
until the upgrade process is complete.</source>
        <extracomment>One sentence on two lines of the window: keep its one line break, where the first line is to end</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size (KB)</source>
        <extracomment>KB: thousands of bytes, as the figures beside it count them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes Sent (KB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet</source>
        <extracomment>Beside the number of the YMODEM block being sent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the progress window once the transfer has ended</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frm_main</name>
    <message>
        <source>Velmora V%1</source>
        <extracomment>The main window&apos;s title: the program&apos;s name and its version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Com Port :</source>
        <extracomment>Beside the list of the serial ports Com1 to Com8</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <extracomment>Before the name of the firmware file that Open chose</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The button that chooses the firmware file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Upgrade Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the attached device is ready for upgrade with the message in dialog below.</source>
        <extracomment>&quot;The dialog below&quot; is the device log, where the device answers the upgrade request</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the upgrade ready message does not appear please power cycle the device, 
check cable connections and click &quot;Restart&quot;.</source>
        <extracomment>One sentence on two lines of the window: keep its one line break, where the first line is to end. &quot;Restart&quot; is the button&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>The button that starts again after a transfer or a lost line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that ends the program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmora</source>
        <extracomment>The copyright notice at the foot of the window; the holder&apos;s name stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com%1 closed: it stopped taking bytes (%2). Click Restart, then Connect.</source>
        <extracomment>In the device log: %1 the port&apos;s number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com%1 closed: the device is gone (%2). Click Restart, then Connect.</source>
        <extracomment>In the device log: %1 the port&apos;s number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
