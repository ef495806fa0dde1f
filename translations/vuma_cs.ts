<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>DisplayUnits</name>
    <message>
        <source>Altitude [%1]</source>
        <translation>Výška [%1]</translation>
    </message>
    <message>
        <source>Climb / dive rate [%1]</source>
        <translation>Stoupání / klesání [%1]</translation>
    </message>
</context>
<context>
    <name>FileOpen</name>
    <message>
        <source>This is a symbolic link; it is not followed.</source>
        <translation>Toto je symbolický odkaz; program ho nenásleduje.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than any %1 can be (limit %2).</source>
        <translation>Soubor je větší, než může být jakýkoli %1 (limit %2).</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Toto není obyčejný soubor.</translation>
    </message>
    <message>
        <source>No program is reading from this pipe.</source>
        <translation>Z této roury nečte žádný program.</translation>
    </message>
</context>
<context>
    <name>FileSizeLimit</name>
    <message>
        <source>settings file</source>
        <translation>soubor nastavení</translation>
    </message>
    <message>
        <source>file of this program</source>
        <translation>soubor tohoto programu</translation>
    </message>
    <message>
        <source>lock file</source>
        <translation>zámkový soubor</translation>
    </message>
    <message>
        <source>log stream dump</source>
        <translation>výpis přenosu záznamů</translation>
    </message>
    <message>
        <source>CSV log</source>
        <translation>záznam CSV</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>soubor záznamů</translation>
    </message>
    <message>
        <source>firmware package</source>
        <translation>balíček firmwaru</translation>
    </message>
    <message>
        <source>HEX image</source>
        <translation>obraz HEX</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>obrázek</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file was not read, so it is left as it is: %1</source>
        <translation>Soubor nastavení nebyl přečten, a proto zůstává beze změny: %1</translation>
    </message>
</context>
<context>
    <name>MainSettings</name>
    <message>
        <source>The settings file %1 was not read: %2
The program starts with its default settings and leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Altitude meter</source>
        <translation>Výškoměr</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>VumaCli</name>
    <message>
        <source>the transfer ended before its end marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ports                          list the serial ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status --port PORT             restart the device and print its status (exit 3 names the
                                 fields that could not be read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send --port PORT &quot;COMMAND&quot;     send one command line and print the answer (Windows-1250
                                 text only; control characters are shown as \x1B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]
                                 print the device configuration, or change and verify it
                                 (a new name is read back after a restart: exit 5 when it
                                 differs, &quot;NAME (written, not read back)&quot; without a report)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info FILE...                   list the logs of log files (tab-separated); reference_m
                                 is the altitude shown as 0 m when a log has a reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>convert IN OUT [--log N] [--excel]
                                 read .vul .vuc .csv, write .vul .vuc .csv .txt .xml
  convert --stream RAW OUT [--log N] [--excel]
                                 decode a received log stream (dump or archive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash --port PORT FILE [--verify-only]
                                 write and verify a firmware file (.hex, .vuf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logbook list [--year Y] [--csv] | totals [--by year|month] | add FILE... | rebuild
                                 | open ID OUT   every log ever downloaded or added, with
                                 totals; open writes one as .vul .vuc .csv; list and
                                 totals take --units metric|imperial (the CSV stays metric)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download --port PORT OUT [--log N] [--excel]
                                 read all logs from the device, write .vul .vuc .csv .txt .xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear --port PORT --yes        erase all logs in the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)
                                 heights above sea level for log N, kept in .vul/.vuc:
                                 sample SAMPLE (from 1, default 1) lies at E metres, or
                                 the first sample&apos;s altitude under the QNH; --reset goes
                                 back to heights above the lowest point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION
                                 add a drift-corrected copy &quot;c - NAME&quot; of log N: both
                                 samples (from 1) show their elevations (metres); the
                                 correction changes evenly with time between them;
                                 .vul .vuc .xml get every log, .csv .txt the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]
                                 draw a log&apos;s chart as the window does into a picture:
                                 .png .gif .jpg .bmp .wmf .emf .svg .pdf; imperial: ft, ft/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 flight summary of each log: duration, altitudes, climb,
                                 descent, best climb, worst sink (key&lt;TAB&gt;value lines);
                                 imperial keys end in _ft and _fpm (bins of 100 ft/min),
                                 the hysteresis M is in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update-check [--timeout MS]    ask the maker&apos;s site for newer builds (VUMA_SITE replaces
                                 the address); prints version, full, developer, newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doctor [--port PATH]...        check the serial ports: rights, owning group, busy,
                                 services that grab new ports; the fix for each problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: vuma-cli COMMAND [ARGUMENTS]

The VUMA altitude logger from the command line. Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Exit status:
  0  success
  1  doctor: no serial port that this user can open (with --port: not every port named)
  2  a file or usage error (the reason on standard error)
  3  the device, or the maker&apos;s web site, did not answer (status: not every field)
  4  the device answered but holds no log
  5  the device answered but a write or verify did not give back what was written
  6  the transfer ended before its end marker; what was received is written
     (the device fell silent or sent more than any device holds, or a termination
     signal came)

Text from devices, files, web sites and the system is printed with its control
characters shown as \x1B, so it cannot act on the terminal.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vuma-cli: unknown command &quot;%1&quot;; see vuma-cli --help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VumaMain</name>
    <message>
        <source>usage: vuma [--demo] [FILE]
       vuma register

The desktop program of the VUMA altitude logger. FILE (.vul, .vuc or .csv) opens at
start; --demo runs against a built-in simulated device; register ties the .vul and
.vuc file types to this program for the current user. vuma-cli does the same work
without a window (vuma-cli --help).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vuma needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Run it on a desktop, or without one under a virtual display: xvfb-run -a vuma
vuma-cli does the same work without a display: vuma-cli --help
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebGetText</name>
    <message>
        <source>the answer&apos;s chunks are damaged</source>
        <translation>části odpovědi jsou poškozené</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>žádná odpověď do %1 s</translation>
    </message>
    <message>
        <source>started again</source>
        <translation>spuštěno znovu</translation>
    </message>
    <message>
        <source>this system has no TLS library for https</source>
        <translation>tento systém nemá knihovnu TLS pro https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address</source>
        <translation>„%1“ není adresa http ani https</translation>
    </message>
    <message>
        <source>the answer&apos;s header is longer than %1 KiB</source>
        <translation>hlavička odpovědi je delší než %1 KiB</translation>
    </message>
    <message>
        <source>the answer is not HTTP</source>
        <translation>odpověď není HTTP</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not a number</source>
        <translation>délka odpovědi není číslo</translation>
    </message>
    <message>
        <source>more than %1 redirections</source>
        <translation>více než %1 přesměrování</translation>
    </message>
    <message>
        <source>it redirects from https to %1</source>
        <translation>přesměrovává z https na %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>server odpověděl %1 %2</translation>
    </message>
    <message>
        <source>the answer is longer than it said</source>
        <translation>odpověď je delší, než sama uvedla</translation>
    </message>
    <message>
        <source>the connection closed before the answer was complete</source>
        <translation>spojení se uzavřelo dřív, než přišla celá odpověď</translation>
    </message>
    <message>
        <source>the answer is longer than %1 bytes</source>
        <translation>odpověď je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>the exchange failed</source>
        <translation>výměna dat selhala</translation>
    </message>
</context>
</TS>
