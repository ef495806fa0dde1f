<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AltitudeDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AltitudeReference</name>
    <message>
        <source>The elevation is not a number.</source>
        <translation>Die Meereshöhe ist keine Zahl.</translation>
    </message>
    <message>
        <source>An elevation lies between %1 and %2 m.</source>
        <translation>Die Meereshöhe muss zwischen %1 und %2 m liegen.</translation>
    </message>
    <message>
        <source>The elevation gives no altitude reference.</source>
        <translation>Aus dieser Meereshöhe ergibt sich kein Höhenbezug.</translation>
    </message>
    <message>
        <source>The elevation is too low: it would put the log&apos;s highest point below sea level (%1 m), and a log keeps no reference above its highest point.</source>
        <translation>Die Meereshöhe ist zu niedrig: Der höchste Punkt der Aufzeichnung läge unter dem Meeresspiegel (%1 m), und eine Aufzeichnung kann keinen Höhenbezug über ihrem höchsten Punkt haben.</translation>
    </message>
    <message>
        <source>The log has no sample %1.</source>
        <translation>Die Aufzeichnung hat keinen Messpunkt %1.</translation>
    </message>
    <message>
        <source>The log has no samples.</source>
        <translation>Die Aufzeichnung enthält keine Messpunkte.</translation>
    </message>
    <message>
        <source>A QNH lies between 800 and 1100 hPa.</source>
        <translation>Der QNH muss zwischen 800 und 1100 hPa liegen.</translation>
    </message>
    <message>
        <source>The first sample&apos;s altitude gives no pressure.</source>
        <translation>Aus der Höhe des ersten Messpunkts lässt sich kein Luftdruck bestimmen.</translation>
    </message>
    <message>
        <source>The two points must be different samples.</source>
        <translation>Die beiden Punkte müssen verschiedene Messpunkte sein.</translation>
    </message>
</context>
<context>
    <name>BackgroundPicture</name>
    <message>
        <source>The picture is too large (more than 256 MB decoded).</source>
        <translation>Das Bild ist zu groß (dekodiert mehr als 256 MB).</translation>
    </message>
    <message>
        <source>Unknon file format.</source>
        <translation>Unbekanntes Dateiformat.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1</source>
        <translation>Das Bild kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>Bootloader</name>
    <message>
        <source>Lost connection with VUMA device.</source>
        <translation>Die Verbindung zum VUMA-Gerät ist abgebrochen.</translation>
    </message>
    <message>
        <source>Revision could not be read.</source>
        <translation>Die Revision konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Signature could not be read.</source>
        <translation>Die Signatur konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Buffer size could not be read.</source>
        <translation>Die Puffergröße konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Flash Size available could not be read.</source>
        <translation>Die verfügbare Flash-Größe konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Verify is not available.</source>
        <translation>Prüfen ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Bootloader V%1.%2</source>
        <translation>Bootloader V%1.%2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Signature: 0x%1 - %2</source>
        <translation><byte value="xd"/>
Signatur: 0x%1 - %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Buffer size: %1</source>
        <translation><byte value="xd"/>
Puffergröße: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Size available: %1<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Verfügbare Größe: %1<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>no echo for byte %1</source>
        <translation>kein Echo für Byte %1</translation>
    </message>
    <message>
        <source>no acknowledgement after byte %1</source>
        <translation>keine Bestätigung nach Byte %1</translation>
    </message>
    <message>
        <source>%1 echoes did not match</source>
        <translation>%1 Echos stimmten nicht überein</translation>
    </message>
    <message>
        <source>no final answer</source>
        <translation>keine abschließende Antwort</translation>
    </message>
    <message>
        <source>final answer 0x%1</source>
        <translation>abschließende Antwort 0x%1</translation>
    </message>
</context>
<context>
    <name>Cabinet</name>
    <message>
        <source>The compressed data is damaged or incomplete.</source>
        <translation>Die komprimierten Daten sind beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The data is too large for a compressed file (%1 MB; at most %2 MB).</source>
        <translation>Die Daten sind zu groß für eine komprimierte Datei (%1 MB; höchstens %2 MB).</translation>
    </message>
    <message>
        <source>Could not make the compressed file: %1</source>
        <translation>Die komprimierte Datei konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>ChartController</name>
    <message>
        <source>Time [h:m:s]</source>
        <translation>Zeit [h:m:s]</translation>
    </message>
</context>
<context>
    <name>ChartHelpWindow</name>
    <message>
        <source>Move the mouse over the chart</source>
        <translation>Maus über das Diagramm bewegen</translation>
    </message>
    <message>
        <source>Time and altitude (or climb rate) under the mouse in the status bar</source>
        <translation>Zeit und Höhe (oder Steigrate) unter dem Mauszeiger in der Statusleiste</translation>
    </message>
    <message>
        <source>Left drag down and to the right</source>
        <translation>Mit linker Maustaste nach rechts unten ziehen</translation>
    </message>
    <message>
        <source>Zoom into the rectangle</source>
        <translation>In das Rechteck hineinzoomen</translation>
    </message>
    <message>
        <source>Left drag up and to the left</source>
        <translation>Mit linker Maustaste nach links oben ziehen</translation>
    </message>
    <message>
        <source>Undo the zoom</source>
        <translation>Zoom rückgängig machen</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Mit rechter Maustaste ziehen</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Ansicht verschieben</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Show fewer or more minutes of the log</source>
        <translation>Weniger oder mehr Minuten der Aufzeichnung zeigen</translation>
    </message>
    <message>
        <source>Hold Shift</source>
        <translation>Shift gedrückt halten</translation>
    </message>
    <message>
        <source>Cross-hair</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Shift + left drag</source>
        <translation>Shift + Ziehen mit linker Maustaste</translation>
    </message>
    <message>
        <source>Measure time, height and climb rate between two points</source>
        <translation>Zeit, Höhenunterschied und Steigrate zwischen zwei Punkten messen</translation>
    </message>
    <message>
        <source>Alt + left drag, or Ctrl + Shift + left drag</source>
        <translation>Alt + Ziehen mit linker Maustaste oder Strg + Shift + Ziehen mit linker Maustaste</translation>
    </message>
    <message>
        <source>Measure between two points of the curve</source>
        <translation>Zwischen zwei Punkten der Kurve messen</translation>
    </message>
    <message>
        <source>Ctrl + left drag</source>
        <translation>Strg + Ziehen mit linker Maustaste</translation>
    </message>
    <message>
        <source>Measure to where the curve comes back to the same altitude</source>
        <translation>Bis zu der Stelle messen, an der die Kurve wieder dieselbe Höhe erreicht</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Klick mit mittlerer Maustaste</translation>
    </message>
    <message>
        <source>Place a split line (Log menu, Split log cuts there)</source>
        <translation>Trennlinie setzen (dort teilt „Aufzeichnung teilen“ im Menü Aufzeichnung)</translation>
    </message>
    <message>
        <source>Left or middle drag on a split line</source>
        <translation>Trennlinie mit linker oder mittlerer Maustaste ziehen</translation>
    </message>
    <message>
        <source>Move the split line</source>
        <translation>Trennlinie verschieben</translation>
    </message>
    <message>
        <source>Double click, or Alt + click, on a split line</source>
        <translation>Doppelklick oder Alt + Klick auf eine Trennlinie</translation>
    </message>
    <message>
        <source>Remove the split line</source>
        <translation>Trennlinie entfernen</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>Links / Rechts</translation>
    </message>
    <message>
        <source>Read-out cursor one sample back or on</source>
        <translation>Ablesecursor einen Messpunkt zurück oder vor</translation>
    </message>
    <message>
        <source>Shift + Left / Right</source>
        <translation>Shift + Links / Rechts</translation>
    </message>
    <message>
        <source>Read-out cursor ten samples back or on</source>
        <translation>Ablesecursor zehn Messpunkte zurück oder vor</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Auf / Ab</translation>
    </message>
    <message>
        <source>Previous or next log of the list</source>
        <translation>Vorherige oder nächste Aufzeichnung der Liste</translation>
    </message>
    <message>
        <source>Chart help</source>
        <translation>Diagrammhilfe</translation>
    </message>
    <message>
        <source>Gesture or key</source>
        <translation>Geste oder Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Funktion</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Climb/dive rate: %1%2</source>
        <translation>Steig-/Sinkrate: %1 %2</translation>
    </message>
    <message>
        <source>Altitude: %1%2</source>
        <translation>Höhe: %1 %2</translation>
    </message>
</context>
<context>
    <name>ChartText</name>
    <message>
        <source>Relative altitude</source>
        <translation>Relative Höhe</translation>
    </message>
    <message>
        <source>Climb / dive rate</source>
        <translation>Steig- / Sinkrate</translation>
    </message>
    <message>
        <source>Altitude / cd rate</source>
        <translation>Höhe / Vario</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Meereshöhe</translation>
    </message>
    <message>
        <source>Final auto stop</source>
        <translation>Letzter Auto-Stopp</translation>
    </message>
    <message>
        <source>Auto stop %1 s</source>
        <translation>Auto-Stopp %1 s</translation>
    </message>
    <message>
        <source>Time: %1 - Altitude: %2 %3  - Climb/dive rate: %4 %5</source>
        <translation>Zeit: %1 - Höhe: %2 %3  - Steig-/Sinkrate: %4 %5</translation>
    </message>
</context>
<context>
    <name>ConfigCycle</name>
    <message>
        <source>Configuration could not be read.<byte value="xd"/>
Try to read the configuration again.</source>
        <translation>Die Konfiguration konnte nicht gelesen werden.<byte value="xd"/>
Bitte lesen Sie die Konfiguration erneut.</translation>
    </message>
    <message>
        <source>Configuration couldn not be verified.<byte value="xd"/>
Try to change the configuration again.</source>
        <translation>Die Konfiguration konnte nicht überprüft werden.<byte value="xd"/>
Bitte ändern Sie die Konfiguration erneut.</translation>
    </message>
    <message>
        <source>Configuration couldn not be saved.<byte value="xd"/>
Try to save the configuration again.</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden.<byte value="xd"/>
Bitte speichern Sie die Konfiguration erneut.</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>fast sampling with no postprocessing</source>
        <translation>schnelle Abtastung ohne Nachbearbeitung</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Reaktionsschnell</translation>
    </message>
    <message>
        <source>fast sampling with basic postroprocessing</source>
        <translation>schnelle Abtastung mit einfacher Nachbearbeitung</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>fast sampling with standard postprocessing</source>
        <translation>schnelle Abtastung mit normaler Nachbearbeitung</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>medium sampling with higher postprocessing</source>
        <translation>mittlere Abtastung mit stärkerer Nachbearbeitung</translation>
    </message>
    <message>
        <source>Even </source>
        <translation>Gleichmäßig </translation>
    </message>
    <message>
        <source>slower sampling with higher postprocessing</source>
        <translation>langsamere Abtastung mit stärkerer Nachbearbeitung</translation>
    </message>
    <message>
        <source>One second</source>
        <translation>Eine Sekunde</translation>
    </message>
    <message>
        <source>one sample per second with postprocessing</source>
        <translation>ein Messpunkt pro Sekunde mit Nachbearbeitung</translation>
    </message>
    <message>
        <source>Biking</source>
        <translation>Radfahren</translation>
    </message>
    <message>
        <source>long term logging</source>
        <translation>Langzeitaufzeichnung</translation>
    </message>
    <message>
        <source>Trekking</source>
        <translation>Wandern</translation>
    </message>
    <message>
        <source>super long term logging</source>
        <translation>sehr lange Aufzeichnung</translation>
    </message>
    <message>
        <source>Custom ...</source>
        <translation>Benutzerdefiniert ...</translation>
    </message>
    <message>
        <source>custom values</source>
        <translation>eigene Werte</translation>
    </message>
    <message>
        <source>The name cannot hold control characters.</source>
        <translation>Der Name darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The name cannot hold &quot;&gt;&quot;: the device ends its answers with it.</source>
        <translation>Der Name darf kein „&gt;“ enthalten: Das Gerät beendet damit seine Antworten.</translation>
    </message>
    <message>
        <source>The device cannot show the character &quot;%1&quot; in its name.</source>
        <translation>Das Gerät kann das Zeichen „%1“ im Namen nicht anzeigen.</translation>
    </message>
    <message>
        <source>The name can hold at most %1 characters.</source>
        <translation>Der Name darf höchstens %1 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Die Datei hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>Line %1 of the file is longer than %2, longer than any line of a log.</source>
        <translation>Zeile %1 der Datei ist länger als %2 und damit länger als jede Zeile einer Aufzeichnung.</translation>
    </message>
    <message>
        <source>The file has more than %1 lines, more samples than any log can have.</source>
        <translation>Die Datei hat mehr als %1 Zeilen, also mehr Messpunkte, als eine Aufzeichnung haben kann.</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Com port couldn&apos;t be open.</source>
        <translation>Die serielle Schnittstelle konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Die Verbindung zu %1 ist abgebrochen.</translation>
    </message>
    <message>
        <source>Free device memory %1kB</source>
        <translation>Freier Gerätespeicher %1 kB</translation>
    </message>
    <message>
        <source>0 min</source>
        <translation>0 min</translation>
    </message>
</context>
<context>
    <name>DisplayUnits</name>
    <message>
        <source>Altitude [%1]</source>
        <translation>Höhe [%1]</translation>
    </message>
    <message>
        <source>Climb / dive rate [%1]</source>
        <translation>Steig- / Sinkrate [%1]</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Wrong file format.</source>
        <translation>Falsches Dateiformat.</translation>
    </message>
    <message>
        <source>This version of log file is not implemented.</source>
        <translation>Diese Version der Aufzeichnungsdatei wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <translation>Die Datei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The file holds no samples.</source>
        <translation>Die Datei enthält keine Messpunkte.</translation>
    </message>
    <message>
        <source>The file holds a log of more than %1 samples, more than any log can have.</source>
        <translation>Die Datei enthält eine Aufzeichnung mit mehr als %1 Messpunkten, also mehr, als eine Aufzeichnung haben kann.</translation>
    </message>
    <message>
        <source>The file holds more than %1 logs, more than any log list can have.</source>
        <translation>Die Datei enthält mehr als %1 Aufzeichnungen, also mehr, als eine Aufzeichnungsliste haben kann.</translation>
    </message>
    <message>
        <source>A log has to be selected.</source>
        <translation>Bitte wählen Sie eine Aufzeichnung aus.</translation>
    </message>
    <message>
        <source>The file you are about to save contains<byte value="xd"/>
an external reference to the background image file.<byte value="xd"/>
This link may become invalid either in the future<byte value="xd"/>
or on another computer.</source>
        <translation>Die Datei, die Sie speichern möchten, enthält<byte value="xd"/>
einen Verweis auf eine externe Hintergrundbilddatei.<byte value="xd"/>
Dieser Verweis kann künftig oder auf einem<byte value="xd"/>
anderen Computer ungültig werden.</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Altitude log (*.vul,*.vuc)|*.vul;*.vuc|CSV files|*.csv|Text files|*.txt|All files|*.*</source>
        <translation>Höhenaufzeichnung (*.vul,*.vuc)|*.vul;*.vuc|CSV-Dateien|*.csv|Textdateien|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Altitude log (*.vul)|*.vul|Altitude log compressed (*.vuc)|*.vuc|CSV files|*.csv|CSV files (MS Excel style)|*.csv|Text files|*.txt|XML file|*.xml|All files|*.*</source>
        <translation>Höhenaufzeichnung (*.vul)|*.vul|Höhenaufzeichnung, komprimiert (*.vuc)|*.vuc|CSV-Dateien|*.csv|CSV-Dateien (MS-Excel-Format)|*.csv|Textdateien|*.txt|XML-Datei|*.xml|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>FileOpen</name>
    <message>
        <source>This is a symbolic link; it is not followed.</source>
        <translation>Dies ist ein symbolischer Link; ihm wird nicht gefolgt.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than any %1 can be (limit %2).</source>
        <translation>Die Datei ist größer als erlaubt (%1: höchstens %2).</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Dies ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>No program is reading from this pipe.</source>
        <translation>Kein Programm liest aus dieser Pipe.</translation>
    </message>
</context>
<context>
    <name>FileSizeLimit</name>
    <message>
        <source>settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>file of this program</source>
        <translation>Datei dieses Programms</translation>
    </message>
    <message>
        <source>lock file</source>
        <translation>Sperrdatei</translation>
    </message>
    <message>
        <source>log stream dump</source>
        <translation>Mitschnitt der Aufzeichnungsübertragung</translation>
    </message>
    <message>
        <source>CSV log</source>
        <translation>CSV-Aufzeichnung</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>firmware package</source>
        <translation>Firmware-Paket</translation>
    </message>
    <message>
        <source>HEX image</source>
        <translation>HEX-Abbild</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>download archive file</source>
        <translation>Download-Archivdatei</translation>
    </message>
</context>
<context>
    <name>FileTypeRegistration</name>
    <message>
        <source>creating the folder %1</source>
        <translation>Anlegen des Ordners %1</translation>
    </message>
    <message>
        <source>writing %1: %2</source>
        <translation>Schreiben von %1: %2</translation>
    </message>
    <message>
        <source>finding the data folder ($XDG_DATA_HOME or ~/.local/share)</source>
        <translation>Suche nach dem Datenordner ($XDG_DATA_HOME oder ~/.local/share)</translation>
    </message>
    <message>
        <source>%1 is not installed (package shared-mime-info), so the desktop cannot learn the file types</source>
        <translation>%1 ist nicht installiert (Paket shared-mime-info), daher kann die Arbeitsumgebung die Dateitypen nicht kennenlernen</translation>
    </message>
    <message>
        <source>%1 is not installed; its step was left out</source>
        <translation>%1 ist nicht installiert; dieser Schritt wurde ausgelassen</translation>
    </message>
    <message>
        <source>checking the desktop&apos;s file types: %1 is missing</source>
        <translation>Prüfen der Dateitypen der Arbeitsumgebung: %1 fehlt</translation>
    </message>
    <message>
        <source>did not finish within %1 s</source>
        <translation>wurde nicht innerhalb von %1 s fertig</translation>
    </message>
    <message>
        <source>could not be started: %1</source>
        <translation>konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>ended abnormally</source>
        <translation>wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>running %1: %2</source>
        <translation>Ausführen von %1: %2</translation>
    </message>
    <message>
        <source>File extensions *.vul, *.vuc successfully registered into the system.</source>
        <translation>Die Dateiendungen *.vul, *.vuc wurden erfolgreich im System registriert.</translation>
    </message>
</context>
<context>
    <name>FirmwarePackage</name>
    <message>
        <source>The firmware package holds no file.</source>
        <translation>Das Firmware-Paket enthält keine Datei.</translation>
    </message>
    <message>
        <source>The firmware package holds more than %1 files.</source>
        <translation>Das Firmware-Paket enthält mehr als %1 Dateien.</translation>
    </message>
    <message>
        <source>The firmware package holds a file with an unusable name: &quot;%1&quot;.</source>
        <translation>Das Firmware-Paket enthält eine Datei mit unbrauchbarem Namen: „%1“.</translation>
    </message>
    <message>
        <source>The firmware package holds the file &quot;%1&quot; twice.</source>
        <translation>Das Firmware-Paket enthält die Datei „%1“ zweimal.</translation>
    </message>
    <message>
        <source>The firmware package file &quot;%1&quot; is larger than %2.</source>
        <translation>Die Datei „%1“ des Firmware-Pakets ist größer als %2.</translation>
    </message>
    <message>
        <source>The compressed data is damaged or incomplete.</source>
        <translation>Die komprimierten Daten sind beschädigt oder unvollständig.</translation>
    </message>
</context>
<context>
    <name>FlashProcedure</name>
    <message>
        <source>Flashing file %1</source>
        <translation>Datei %1 wird geflasht</translation>
    </message>
    <message>
        <source>Bootloader wasn&apos;t connected.</source>
        <translation>Der Bootloader hat sich nicht gemeldet.</translation>
    </message>
    <message>
        <source>Bootloader was connected</source>
        <translation>Bootloader ist verbunden</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Geflasht</translation>
    </message>
    <message>
        <source>Flash failed</source>
        <translation>Flashen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 of %2 images verified</source>
        <translation>%1 von %2 Abbildern geprüft</translation>
    </message>
    <message>
        <source>%1 of %2 images flashed and verified</source>
        <translation>%1 von %2 Abbildern geflasht und geprüft</translation>
    </message>
</context>
<context>
    <name>HexFile</name>
    <message>
        <source>Wrong HEX file.</source>
        <translation>Ungültige HEX-Datei.</translation>
    </message>
    <message>
        <source>There is not enought space.</source>
        <translation>Nicht genügend Speicherplatz.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file was not read, so it is left as it is: %1</source>
        <translation>Die Einstellungsdatei wurde nicht gelesen und bleibt daher unverändert: %1</translation>
    </message>
</context>
<context>
    <name>LogDeletion</name>
    <message>
        <source>Delete logs</source>
        <translation>Aufzeichnungen löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete all the logs from the VUMA device?</source>
        <translation>Möchten Sie wirklich alle Aufzeichnungen im VUMA-Gerät löschen?</translation>
    </message>
    <message>
        <source>Lost connection with VUMA device. Please rerun<byte value="xd"/>
the delete command, otherwise the next<byte value="xd"/>
session might not be logged properly.</source>
        <translation>Die Verbindung zum VUMA-Gerät ist abgebrochen. Bitte führen Sie<byte value="xd"/>
den Löschbefehl erneut aus, sonst wird die nächste<byte value="xd"/>
Sitzung möglicherweise nicht richtig aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>LogDownload</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>There is no log.</source>
        <translation>Das Gerät enthält keine Aufzeichnung.</translation>
    </message>
    <message>
        <source>the device fell silent</source>
        <translation>das Gerät antwortet nicht mehr</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>die Verbindung ist abgebrochen</translation>
    </message>
    <message>
        <source>the device sent more than any device holds (%1 bytes) and was stopped</source>
        <translation>das Gerät hat mehr gesendet, als ein Gerät speichern kann (%1 Byte), und wurde gestoppt</translation>
    </message>
    <message>
        <source>the program was asked to end</source>
        <translation>das Programm wurde zum Beenden aufgefordert</translation>
    </message>
    <message>
        <source>The transfer ended before its end marker: the logs shown may be incomplete.</source>
        <translation>Die Übertragung endete vor ihrer Endmarke: Die angezeigten Aufzeichnungen sind möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>
Why: %1.</source>
        <translation>
Grund: %1.</translation>
    </message>
    <message>
        <source>
Everything received is kept in %1</source>
        <translation>
Alles Empfangene ist gespeichert in %1</translation>
    </message>
    <message>
        <source>Reading log (%1 / %2s)</source>
        <translation>Aufzeichnungen werden gelesen (%1 / %2 s)</translation>
    </message>
    <message>
        <source>Cannot create the folder.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>The compressed file holds no log data.</source>
        <translation>Die komprimierte Datei enthält keine Aufzeichnungsdaten.</translation>
    </message>
    <message>
        <source>The compressed file unpacks to more than any log file can be (limit %1).</source>
        <translation>Die komprimierte Datei wird beim Entpacken größer, als eine Aufzeichnungsdatei sein kann (Grenze %1).</translation>
    </message>
    <message>
        <source>The list has more than %1 logs, more than one file can hold.</source>
        <translation>Die Liste hat mehr als %1 Aufzeichnungen, mehr als eine Datei aufnehmen kann.</translation>
    </message>
    <message>
        <source>A log has more than %1 samples, more than a file can hold.</source>
        <translation>Eine Aufzeichnung hat mehr als %1 Messpunkte, mehr als eine Datei aufnehmen kann.</translation>
    </message>
    <message>
        <source>The logs are too large to be saved in one file (limit %1).</source>
        <translation>Die Aufzeichnungen sind zu groß, um in einer Datei gespeichert zu werden (Grenze %1).</translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>A log file cannot store the characters &quot;%1&quot; (it keeps names in the Windows-1250 code page). The log keeps its name.</source>
        <translation>Eine Aufzeichnungsdatei kann die Zeichen „%1“ nicht speichern (sie speichert Namen in der Codepage Windows-1250). Die Aufzeichnung behält ihren Namen.</translation>
    </message>
    <message>
        <source>the log name &quot;%1&quot;: &quot;%2&quot;</source>
        <translation>der Aufzeichnungsname „%1“: „%2“</translation>
    </message>
    <message>
        <source>the notes: &quot;%1&quot;</source>
        <translation>die Notizen: „%1“</translation>
    </message>
    <message>
        <source>A log file cannot store these characters (it keeps texts in the Windows-1250 code page):
%1

Replace each of them with &quot;?&quot; and save, or cancel and change them?</source>
        <translation>Eine Aufzeichnungsdatei kann diese Zeichen nicht speichern (sie speichert Texte in der Codepage Windows-1250):
%1

Jedes davon durch „?“ ersetzen und speichern, oder abbrechen und sie ändern?</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <source>Logbook %1: %2: %3</source>
        <translation>Flugbuch %1: %2: %3</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing (package libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt fehlt (Paket libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>is damaged and cannot be moved aside</source>
        <translation>ist beschädigt und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>no write-ahead journal</source>
        <translation>kein Write-Ahead-Journal</translation>
    </message>
    <message>
        <source>cannot be used</source>
        <translation>kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (schema %1)</source>
        <translation>es wurde von einer neueren Programmversion geschrieben (Schema %1)</translation>
    </message>
    <message>
        <source>cannot be rebuilt</source>
        <translation>kann nicht neu aufgebaut werden</translation>
    </message>
    <message>
        <source>entry not changed</source>
        <translation>Eintrag nicht geändert</translation>
    </message>
    <message>
        <source>the date is not valid</source>
        <translation>das Datum ist ungültig</translation>
    </message>
    <message>
        <source>a site holds at most %1 characters, notes at most %2</source>
        <translation>ein Ort darf höchstens %1 Zeichen lang sein, Notizen höchstens %2</translation>
    </message>
    <message>
        <source>there is no entry %1</source>
        <translation>es gibt keinen Eintrag %1</translation>
    </message>
    <message>
        <source>entry not removed</source>
        <translation>Eintrag nicht entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n log added</source>
        <translation>
            <numerusform>%n Aufzeichnung hinzugefügt</numerusform>
            <numerusform>%n Aufzeichnungen hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n logs added</source>
        <translation>
            <numerusform>%n Aufzeichnung hinzugefügt</numerusform>
            <numerusform>%n Aufzeichnungen hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in the logbook</source>
        <translation>
            <numerusform>, %n bereits im Flugbuch</numerusform>
            <numerusform>, %n bereits im Flugbuch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (removed before)</source>
        <translation>
            <numerusform>, %n ausgelassen (zuvor entfernt)</numerusform>
            <numerusform>, %n ausgelassen (zuvor entfernt)</numerusform>
        </translation>
    </message>
    <message>
        <source>The logbook %1 was damaged or not a logbook. It was moved to %2 and built again from the download archive: %3 logs.</source>
        <translation>Das Flugbuch %1 war beschädigt oder kein Flugbuch. Es wurde nach %2 verschoben und aus dem Download-Archiv neu aufgebaut: %3 Aufzeichnungen.</translation>
    </message>
    <message>
        <source>The logs were not added to the logbook: the download could not be archived.</source>
        <translation>Die Aufzeichnungen wurden nicht ins Flugbuch übernommen: Der Download konnte nicht archiviert werden.</translation>
    </message>
    <message>
        <source>logbook: %1</source>
        <translation>Flugbuch: %1</translation>
    </message>
    <message>
        <source>%1: the archive file is gone</source>
        <translation>%1: die Archivdatei ist verschwunden</translation>
    </message>
    <message>
        <source>%1: holds no log stream</source>
        <translation>%1: enthält keine Aufzeichnungsübertragung</translation>
    </message>
    <message>
        <source>%1 no longer holds the log &quot;%2&quot;.</source>
        <translation>%1 enthält die Aufzeichnung „%2“ nicht mehr.</translation>
    </message>
</context>
<context>
    <name>LogbookModel</name>
    <message>
        <source>The transfer ended before its end: this log may be cut short.</source>
        <translation>Die Übertragung endete vorzeitig: Diese Aufzeichnung ist möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <translation>%1 (unvollständig)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Max. Höhe</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Steigen</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Bestes Steigen</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>MainSettings</name>
    <message>
        <source>The settings file %1 was not read: %2
The program starts with its default settings and leaves the file as it is.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gelesen: %2
Das Programm startet mit den Standardeinstellungen und lässt die Datei unverändert.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The picture is too large for a metafile.</source>
        <translation>Das Bild ist zu groß für eine Metadatei.</translation>
    </message>
    <message>
        <source>The picture is too large for a GIF file.</source>
        <translation>Das Bild ist zu groß für eine GIF-Datei.</translation>
    </message>
    <message>
        <source>No memory for the picture.</source>
        <translation>Nicht genügend Speicher für das Bild.</translation>
    </message>
    <message>
        <source>The GIF picture could not be made: %1</source>
        <translation>Das GIF-Bild konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)|*.png</source>
        <translation>Portable Network Graphics (*.png)|*.png</translation>
    </message>
    <message>
        <source>Graphics Interchange Format (*.gif)|*.gif</source>
        <translation>Graphics Interchange Format (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>JPEG (*.jpg)|*.jpg</source>
        <translation>JPEG (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>Bitmap Image File (*.bmp)|*.bmp</source>
        <translation>BMP-Bild (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)|*.wmf</source>
        <translation>Windows-Metadatei (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>Enhanced Metafile (*.emf)|*.emf</source>
        <translation>Erweiterte Metadatei (*.emf)|*.emf</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)|*.svg</source>
        <translation>Skalierbare Vektorgrafik (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)|*.pdf</source>
        <translation>PDF-Dokument (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The picture was not saved: choose a name ending in .png, .gif, .jpg, .bmp, .wmf, .emf, .svg or .pdf.</source>
        <translation>Das Bild wurde nicht gespeichert: Wählen Sie einen Namen mit der Endung .png, .gif, .jpg, .bmp, .wmf, .emf, .svg oder .pdf.</translation>
    </message>
    <message>
        <source>No memory for a picture of this size.</source>
        <translation>Nicht genügend Speicher für ein Bild dieser Größe.</translation>
    </message>
    <message>
        <source>The SVG picture could not be started.</source>
        <translation>Das SVG-Bild konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF picture could not be started.</source>
        <translation>Das PDF-Bild konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Das Bild wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>kill %1   (or close %2)</source>
        <translation>kill %1   (oder %2 schließen)</translation>
    </message>
    <message>
        <source>this user</source>
        <translation>dieser Benutzer</translation>
    </message>
    <message>
        <source>%1 does not exist: the device is not plugged in, or its port has another name</source>
        <translation>%1 existiert nicht: Das Gerät ist nicht angeschlossen, oder seine Schnittstelle heißt anders</translation>
    </message>
    <message>
        <source>vuma-cli ports   (lists the serial ports there are)</source>
        <translation>vuma-cli ports   (listet die vorhandenen seriellen Schnittstellen auf)</translation>
    </message>
    <message>
        <source>%1 is not a device</source>
        <translation>%1 ist keine Gerätedatei</translation>
    </message>
    <message>
        <source>vuma-cli ports   (choose one of these)</source>
        <translation>vuma-cli ports   (eine davon auswählen)</translation>
    </message>
    <message>
        <source>%1 was added to the group &quot;%2&quot; after this session started</source>
        <translation>%1 wurde erst nach Beginn dieser Sitzung zur Gruppe „%2“ hinzugefügt</translation>
    </message>
    <message>
        <source>newgrp %1   (or log out and in again)</source>
        <translation>newgrp %1   (oder ab- und wieder anmelden)</translation>
    </message>
    <message>
        <source>%1 belongs to the group &quot;%2&quot;, and %3 is not in it</source>
        <translation>%1 gehört der Gruppe „%2“, und %3 ist nicht Mitglied</translation>
    </message>
    <message>
        <source>sudo usermod -aG %1 $USER   (then log in again)</source>
        <translation>sudo usermod -aG %1 $USER   (danach neu anmelden)</translation>
    </message>
    <message>
        <source>only %1 may open %2 (%3)</source>
        <translation>nur %1 darf %2 öffnen (%3)</translation>
    </message>
    <message>
        <source>sudo chmod a+rw %1   (until it is plugged in again)</source>
        <translation>sudo chmod a+rw %1   (gilt bis zum nächsten Einstecken)</translation>
    </message>
    <message>
        <source>%1 is held by %2 (pid %3)</source>
        <translation>%1 wird von %2 belegt (PID %3)</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 ist belegt: Ein anderes Programm hat den Port geöffnet</translation>
    </message>
    <message>
        <source>sudo fuser -v %1   (shows which one; close it)</source>
        <translation>sudo fuser -v %1   (zeigt, welches Programm; dieses schließen)</translation>
    </message>
    <message>
        <source>the system refuses to open %1: %2</source>
        <translation>das System verweigert das Öffnen von %1: %2</translation>
    </message>
    <message>
        <source>sudo dmesg | tail   (shows why)</source>
        <translation>sudo dmesg | tail   (zeigt den Grund)</translation>
    </message>
    <message>
        <source>%1 has no device behind it: %2</source>
        <translation>hinter %1 steckt kein Gerät: %2</translation>
    </message>
    <message>
        <source>plug the device in again</source>
        <translation>das Gerät erneut einstecken</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a serial port (not a terminal device)</source>
        <translation>%1 ist keine serielle Schnittstelle (kein Terminalgerät)</translation>
    </message>
    <message>
        <source>ModemManager is running: it probes every new serial port and can hold it for several seconds after it appears</source>
        <translation>ModemManager läuft: Er untersucht jede neue serielle Schnittstelle und kann sie nach dem Erscheinen mehrere Sekunden lang belegen</translation>
    </message>
    <message>
        <source>brltty is running: it claims USB serial adapters that look like braille displays</source>
        <translation>brltty läuft: Es beansprucht USB-Seriell-Adapter, die wie Braillezeilen aussehen</translation>
    </message>
    <message>
        <source>  problem: %1
  fix: %2
</source>
        <translation>  Problem: %1
  Abhilfe: %2
</translation>
    </message>
    <message>
        <source>Serial ports as the user %1 sees them (groups: %2)
</source>
        <translation>Serielle Schnittstellen aus Sicht des Benutzers %1 (Gruppen: %2)
</translation>
    </message>
    <message>
        <source>
No serial port found. Is the device plugged in?
</source>
        <translation>
Keine serielle Schnittstelle gefunden. Ist das Gerät angeschlossen?
</translation>
    </message>
    <message>
        <source>  this user may open it: yes
</source>
        <translation>  dieser Benutzer darf sie öffnen: ja
</translation>
    </message>
    <message>
        <source>  this user may open it: no
</source>
        <translation>  dieser Benutzer darf sie öffnen: nein
</translation>
    </message>
    <message>
        <source>  owner %1:%2, %3
</source>
        <translation>  Eigentümer %1:%2, %3
</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes, %1</source>
        <translation>ja, %1</translation>
    </message>
    <message>
        <source>%1 (open in this program)</source>
        <translation>%1 (in diesem Programm geöffnet)</translation>
    </message>
    <message>
        <source>  busy: %1
</source>
        <translation>  belegt: %1
</translation>
    </message>
    <message>
        <source>
Services that probe new serial ports: %1
</source>
        <translation>
Dienste, die neue serielle Schnittstellen untersuchen: %1
</translation>
    </message>
    <message>
        <source>none running</source>
        <translation>keiner läuft</translation>
    </message>
    <message>
        <source>
%1 of %2 ports can be opened by this user.
</source>
        <translation>
Dieser Benutzer kann %1 von %2 Schnittstellen öffnen.
</translation>
    </message>
    <message>
        <source>%1.
Fix: %2</source>
        <translation>%1.
Abhilfe: %2</translation>
    </message>
</context>
<context>
    <name>PortScanner</name>
    <message>
        <source>Connecting to port %1</source>
        <translation>Verbindung mit Port %1 wird hergestellt</translation>
    </message>
    <message>
        <source>Connecting to last known port %1</source>
        <translation>Verbindung mit dem zuletzt verwendeten Port %1 wird hergestellt</translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>Your changes are lost if you discard them.</source>
        <translation>Wenn Sie die Änderungen verwerfen, gehen sie verloren.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RateHistogramView</name>
    <message>
        <source>Time at each climb rate [%1]</source>
        <translation>Zeit je Steigrate [%1]</translation>
    </message>
    <message>
        <source>Too short for a climb rate</source>
        <translation>Zu kurz für eine Steigrate</translation>
    </message>
</context>
<context>
    <name>RegisterCommand</name>
    <message>
        <source>wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>%1 ausgeführt</translation>
    </message>
    <message>
        <source>vuma register: warning: %1</source>
        <translation>vuma register: Warnung: %1</translation>
    </message>
    <message>
        <source>vuma register: failed: %1</source>
        <translation>vuma register: fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>The device hung up.</source>
        <translation>Das Gerät hat die Verbindung beendet.</translation>
    </message>
    <message>
        <source>No such port.</source>
        <translation>Diesen Port gibt es nicht.</translation>
    </message>
    <message>
        <source>The port is in use.</source>
        <translation>Der Port wird bereits verwendet.</translation>
    </message>
</context>
<context>
    <name>StatusScanner</name>
    <message numerus="yes">
        <source>%nday</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ndays</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>TStartPanel</name>
    <message>
        <source>Read log</source>
        <translation>Aufzeichnungen auslesen</translation>
    </message>
    <message>
        <source>Read all logs from device</source>
        <translation>Alle Aufzeichnungen aus dem Gerät auslesen</translation>
    </message>
    <message>
        <source>Open file ...</source>
        <translation>Datei öffnen ...</translation>
    </message>
    <message>
        <source>Open a recently stored file</source>
        <translation>Eine zuletzt gespeicherte Datei öffnen</translation>
    </message>
    <message>
        <source>VUMA config</source>
        <translation>VUMA-Konfiguration</translation>
    </message>
    <message>
        <source>Configure your VUMA</source>
        <translation>Ihr VUMA-Gerät konfigurieren</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Aufzeichnungen löschen</translation>
    </message>
    <message>
        <source>Clear all logs from VUMA</source>
        <translation>Alle Aufzeichnungen im VUMA-Gerät löschen</translation>
    </message>
    <message>
        <source>Welcome to VUMA PC program</source>
        <translation>Willkommen beim VUMA-PC-Programm</translation>
    </message>
    <message>
        <source>Choose your action:</source>
        <translation>Wählen Sie eine Aktion:</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>The device cannot take the character &quot;%1&quot;: it understands only Windows-1250 text. Nothing was sent.</source>
        <translation>Das Gerät kann das Zeichen „%1“ nicht annehmen: Es versteht nur Text in Windows-1250. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>PC Program - version %1 (%2)</source>
        <translation>PC-Programm - Version %1 (%2)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>VUMA - %1</source>
        <translation>VUMA - %1</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by %1</source>
        <translation>Hergestellt von %1</translation>
    </message>
    <message>
        <source>Variometer and altitude logger</source>
        <translation>Variometer und Höhenlogger</translation>
    </message>
</context>
<context>
    <name>TfrmCheckForUpdate</name>
    <message>
        <source>Visit page ...</source>
        <translation>Seite besuchen ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your VUMA software version:</source>
        <translation>Ihre VUMA-Softwareversion:</translation>
    </message>
    <message>
        <source>Current Full release:</source>
        <translation>Aktuelle Vollversion:</translation>
    </message>
    <message>
        <source>Current Developer build:</source>
        <translation>Aktueller Entwickler-Build:</translation>
    </message>
    <message>
        <source>Asking %1 ...</source>
        <translation>Frage %1 ab ...</translation>
    </message>
    <message>
        <source>the answer was empty</source>
        <translation>die Antwort war leer</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
</context>
<context>
    <name>TfrmConfig</name>
    <message>
        <source>Device config</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Device customization</source>
        <translation>Geräteanpassung</translation>
    </message>
    <message>
        <source>VUMA name</source>
        <translation>VUMA-Name</translation>
    </message>
    <message>
        <source>Log configuration</source>
        <translation>Aufzeichnungseinstellungen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Sample delay [ms]:</source>
        <translation>Abtastintervall [ms]:</translation>
    </message>
    <message>
        <source>Log Ratio:</source>
        <translation>Aufzeichnungsverhältnis:</translation>
    </message>
    <message>
        <source>Log Ratio</source>
        <translation>Aufzeichnungsverhältnis</translation>
    </message>
    <message>
        <source>Moving Average Filter Length:</source>
        <translation>Länge des gleitenden Mittelwertfilters:</translation>
    </message>
    <message>
        <source>sample rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>maximal log time:</source>
        <translation>maximale Aufzeichnungsdauer:</translation>
    </message>
    <message>
        <source>Log auto stop start</source>
        <translation>Automatisches Stoppen und Starten der Aufzeichnung</translation>
    </message>
    <message>
        <source>LASS enabled</source>
        <translation>LASS eingeschaltet</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmConnectionCheck</name>
    <message>
        <source>Connection check</source>
        <translation>Verbindungsprüfung</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmDriftCorrection</name>
    <message>
        <source>Correct drift</source>
        <translation>Drift korrigieren</translation>
    </message>
    <message>
        <source>Two points of known elevation, such as the start and the end of a round trip. The copy&apos;s altitudes are corrected by an amount that changes evenly with time between them.</source>
        <translation>Zwei Punkte mit bekannter Meereshöhe, etwa Start und Ende einer Rundtour. Die Höhen der Kopie werden um einen Betrag korrigiert, der sich zwischen ihnen gleichmäßig mit der Zeit ändert.</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Meereshöhe</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Erster Punkt</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Zweiter Punkt</translation>
    </message>
</context>
<context>
    <name>TfrmFirmwareUpdate</name>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Update starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmFlightSummary</name>
    <message>
        <source>Flight summary</source>
        <translation>Flugübersicht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Altitudes as the chart shows them. Climb and descent count turns of %1 or more; times climbing and sinking count rates beyond ±%2.</source>
        <translation>Höhen wie im Diagramm angezeigt. Gesamtsteigen und -sinken zählen nur Richtungswechsel ab %1; Steig- und Sinkzeit zählen nur Raten über ±%2.</translation>
    </message>
    <message>
        <source>Flight summary - %1</source>
        <translation>Flugübersicht - %1</translation>
    </message>
    <message>
        <source>No log selected</source>
        <translation>Keine Aufzeichnung ausgewählt</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>Sample period</source>
        <translation>Abtastintervall</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Tiefster Punkt</translation>
    </message>
    <message>
        <source>Highest point</source>
        <translation>Höchster Punkt</translation>
    </message>
    <message>
        <source>Gain (highest - lowest)</source>
        <translation>Höhenunterschied (höchster - tiefster)</translation>
    </message>
    <message>
        <source>Start altitude</source>
        <translation>Starthöhe</translation>
    </message>
    <message>
        <source>End altitude</source>
        <translation>Endhöhe</translation>
    </message>
    <message>
        <source>Total climb</source>
        <translation>Gesamtsteigen</translation>
    </message>
    <message>
        <source>Total descent</source>
        <translation>Gesamtsinken</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Bestes Steigen</translation>
    </message>
    <message>
        <source>Worst sink</source>
        <translation>Stärkstes Sinken</translation>
    </message>
    <message>
        <source>Time climbing</source>
        <translation>Steigzeit</translation>
    </message>
    <message>
        <source>Time sinking</source>
        <translation>Sinkzeit</translation>
    </message>
    <message>
        <source>Auto stops</source>
        <translation>Auto-Stopps</translation>
    </message>
</context>
<context>
    <name>TfrmLogbook</name>
    <message>
        <source>Logbook</source>
        <translation>Flugbuch</translation>
    </message>
    <message>
        <source>Filter: any text, or a year such as 2024</source>
        <translation>Filter: beliebiger Text oder eine Jahreszahl wie 2024</translation>
    </message>
    <message>
        <source>Year / month</source>
        <translation>Jahr / Monat</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Steigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Remove from logbook</source>
        <translation>Aus dem Flugbuch entfernen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Neu aufbauen</translation>
    </message>
    <message>
        <source>Read the download archive and the added files again</source>
        <translation>Download-Archiv und hinzugefügte Dateien neu einlesen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n log, total time %1, total climb %2</source>
        <translation>
            <numerusform>%n Aufzeichnung, Gesamtzeit %1, Gesamtsteigen %2</numerusform>
            <numerusform>%n Aufzeichnungen, Gesamtzeit %1, Gesamtsteigen %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n logs, total time %1, total climb %2</source>
        <translation>
            <numerusform>%n Aufzeichnung, Gesamtzeit %1, Gesamtsteigen %2</numerusform>
            <numerusform>%n Aufzeichnungen, Gesamtzeit %1, Gesamtsteigen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose the logs to open in the table.</source>
        <translation>Wählen Sie in der Tabelle die Aufzeichnungen aus, die geöffnet werden sollen.</translation>
    </message>
    <message>
        <source>Remove this log from the logbook?<byte value="xd"/>
The download archive and your files keep them; a download or a rebuild does not add them again.</source>
        <translation>Diese Aufzeichnung aus dem Flugbuch entfernen?<byte value="xd"/>
Das Download-Archiv und Ihre Dateien behalten sie; ein Download oder ein Neuaufbau fügt sie nicht wieder hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>Remove these %n logs from the logbook?<byte value="xd"/>
The download archive and your files keep them; a download or a rebuild does not add them again.</source>
        <translation>
            <numerusform>Diese %n Aufzeichnung aus dem Flugbuch entfernen?<byte value="xd"/>
Das Download-Archiv und Ihre Dateien behalten sie; ein Download oder ein Neuaufbau fügt sie nicht wieder hinzu.</numerusform>
            <numerusform>Diese %n Aufzeichnungen aus dem Flugbuch entfernen?<byte value="xd"/>
Das Download-Archiv und Ihre Dateien behalten sie; ein Download oder ein Neuaufbau fügt sie nicht wieder hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export logbook</source>
        <translation>Flugbuch exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The logbook holds %1 logs from %2 downloads and %3 files.</source>
        <translation>Das Flugbuch enthält %1 Aufzeichnungen aus %2 Downloads und %3 Dateien.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Not read again (their entries stay as they were):<byte value="xd"/>
%1</source>
        <translation><byte value="xd"/>
Nicht neu eingelesen (ihre Einträge bleiben unverändert):<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Device is not connected.</source>
        <translation>Das Gerät ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Serial port has to be open. Please select<byte value="xd"/>
the serial port which has VUMA device connected<byte value="xd"/>
and open it (Terminal tab).</source>
        <translation>Die serielle Schnittstelle muss geöffnet sein. Bitte wählen Sie<byte value="xd"/>
die Schnittstelle, an der das VUMA-Gerät angeschlossen ist,<byte value="xd"/>
und öffnen Sie sie (Registerkarte Terminal).</translation>
    </message>
    <message>
        <source>Altitude Logger</source>
        <translation>Höhenlogger</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Build: %1</translation>
    </message>
    <message>
        <source>Altitude Logger - %1 [%2]</source>
        <translation>Höhenlogger - %1 [%2]</translation>
    </message>
    <message>
        <source>The firmware is being written; the window cannot be closed now.</source>
        <translation>Die Firmware wird gerade geschrieben; das Fenster kann jetzt nicht geschlossen werden.</translation>
    </message>
    <message>
        <source>Type a command for the device and press Enter</source>
        <translation>Befehl für das Gerät eingeben und Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Do you really want to set the device&apos;s total up time to zero?</source>
        <translation>Möchten Sie die Gesamtbetriebszeit des Geräts wirklich auf null setzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Reset total up time</source>
        <translation>Gesamtbetriebszeit zurücksetzen</translation>
    </message>
    <message>
        <source>Total up time reset; the device restarts.</source>
        <translation>Gesamtbetriebszeit zurückgesetzt; das Gerät startet neu.</translation>
    </message>
    <message>
        <source>Device restarted.</source>
        <translation>Gerät neu gestartet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The log will show heights above sea level, from %1 at its lowest point to %2 at its highest.</source>
        <translation>Die Aufzeichnung zeigt dann Höhen über dem Meeresspiegel, von %1 am tiefsten bis %2 am höchsten Punkt.</translation>
    </message>
    <message>
        <source>Set &amp;altitude here ...</source>
        <translation>&amp;Höhe hier festlegen ...</translation>
    </message>
    <message>
        <source>The elevation of the point at the read-out cursor: the log shows heights above sea level</source>
        <translation>Meereshöhe des Punkts am Ablesecursor: Die Aufzeichnung zeigt dann Höhen über dem Meeresspiegel</translation>
    </message>
    <message>
        <source>Set &amp;QNH ...</source>
        <translation>&amp;QNH festlegen ...</translation>
    </message>
    <message>
        <source>Correct d&amp;rift ...</source>
        <translation>Drift &amp;korrigieren ...</translation>
    </message>
    <message>
        <source>Reset al&amp;titude reference</source>
        <translation>Höhenbezug zurück&amp;setzen</translation>
    </message>
    <message>
        <source>Elevation of the point at %1 (sample %2):</source>
        <translation>Meereshöhe des Punkts bei %1 (Messpunkt %2):</translation>
    </message>
    <message>
        <source>Set altitude here</source>
        <translation>Höhe hier festlegen</translation>
    </message>
    <message>
        <source>Set QNH</source>
        <translation>QNH festlegen</translation>
    </message>
    <message>
        <source>QNH (the sea-level pressure of a weather report or an airfield) at the log&apos;s start:</source>
        <translation>QNH (Luftdruck auf Meereshöhe laut Wetterbericht oder Flugplatz) zu Beginn der Aufzeichnung:</translation>
    </message>
    <message>
        <source>The first sample lies at %1 under this QNH. The offset is exact there and within %2 of this QNH&apos;s altitudes elsewhere in the log.</source>
        <translation>Bei diesem QNH liegt der erste Messpunkt auf %1. Dort ist die Verschiebung exakt, an anderen Stellen der Aufzeichnung weicht sie höchstens %2 von den Höhen nach diesem QNH ab.</translation>
    </message>
    <message>
        <source>The barometer drifted %1 in the %2 between the points. The corrected copy &quot;%3&quot; joins the list; this log stays as it is.</source>
        <translation>Das Barometer ist in %2 zwischen den Punkten um %1 gedriftet. Die korrigierte Kopie „%3“ kommt in die Liste; diese Aufzeichnung bleibt unverändert.</translation>
    </message>
    <message>
        <source>All files |*.png;*.jpg;*.bmp;*.gif|Portable Network Graphics (*.png)|*.png|Graphics Interchange Format (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Bitmap Image File (*.bmp)|*.bmp</source>
        <translation>Alle Bilder |*.png;*.jpg;*.bmp;*.gif|Portable Network Graphics (*.png)|*.png|Graphics Interchange Format (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|BMP-Bild (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Brightness of the background image</source>
        <translation>Helligkeit des Hintergrundbilds</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>Hell&amp;igkeit</translation>
    </message>
    <message>
        <source>Background image not shown: %1</source>
        <translation>Hintergrundbild wird nicht angezeigt: %1</translation>
    </message>
    <message>
        <source>Chart color</source>
        <translation>Diagrammfarbe</translation>
    </message>
    <message>
        <source>Backgroud color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>The path of this image is longer than %1 characters. Move the image to a folder with a shorter path and choose it again.</source>
        <translation>Der Pfad dieses Bildes ist länger als %1 Zeichen. Verschieben Sie das Bild in einen Ordner mit kürzerem Pfad und wählen Sie es erneut.</translation>
    </message>
    <message>
        <source>The path of this image holds characters a log file cannot store. Rename the image or its folder and choose it again.</source>
        <translation>Der Pfad dieses Bildes enthält Zeichen, die eine Aufzeichnungsdatei nicht speichern kann. Benennen Sie das Bild oder seinen Ordner um und wählen Sie es erneut.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Picture saved to %1.</source>
        <translation>Bild gespeichert in %1.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen in %1 speichern?</translation>
    </message>
    <message>
        <source>Save changes to the logs?</source>
        <translation>Änderungen an den Aufzeichnungen speichern?</translation>
    </message>
    <message>
        <source>Altitude Logger - %1</source>
        <translation>Höhenlogger - %1</translation>
    </message>
    <message>
        <source>Configuration written and verified.</source>
        <translation>Konfiguration geschrieben und überprüft.</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>%1 could not be opened:<byte value="xd"/>
%2</source>
        <translation>%1 konnte nicht geöffnet werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Gespeichert in %1.</translation>
    </message>
    <message>
        <source>Replace and save</source>
        <translation>Ersetzen und speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>VUMA Firmware files (*.vuf)|*.vuf|HEX files (*.hex)|*.hex|All files (*.*)|*.*</source>
        <translation>VUMA-Firmwaredateien (*.vuf)|*.vuf|HEX-Dateien (*.hex)|*.hex|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The program closes when the firmware update has ended.</source>
        <translation>Das Programm wird geschlossen, sobald das Firmware-Update abgeschlossen ist.</translation>
    </message>
    <message>
        <source>&amp;Delete log</source>
        <translation>Aufzeichnung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Split log</source>
        <translation>Aufzeichnung &amp;teilen</translation>
    </message>
    <message>
        <source>Clear split &amp;lines</source>
        <translation>Trennlinien &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Chart color ...</source>
        <translation>&amp;Diagrammfarbe ...</translation>
    </message>
    <message>
        <source>&amp;Background color ...</source>
        <translation>Hinter&amp;grundfarbe ...</translation>
    </message>
    <message>
        <source>Background &amp;image ...</source>
        <translation>Hintergrund&amp;bild ...</translation>
    </message>
    <message>
        <source>Cl&amp;ear image</source>
        <translation>Bild entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Lock &amp;zoom</source>
        <translation>&amp;Zoom sperren</translation>
    </message>
    <message>
        <source>Chart type li&amp;ne</source>
        <translation>Diagrammtyp Li&amp;nie</translation>
    </message>
    <message>
        <source>Chart type &amp;point</source>
        <translation>Diagrammtyp &amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Öffnen ...</translation>
    </message>
    <message>
        <source>A&amp;ppend ...</source>
        <translation>&amp;Anhängen ...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>Save p&amp;icture ...</source>
        <translation>&amp;Bild speichern ...</translation>
    </message>
    <message>
        <source>Se&amp;ttings ...</source>
        <translation>&amp;Einstellungen ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Read logs</source>
        <translation>Aufzeichnungen &amp;auslesen</translation>
    </message>
    <message>
        <source>&amp;Clear logs</source>
        <translation>Aufzeichnungen &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>VUMA &amp;configuration</source>
        <translation>VUMA-&amp;Konfiguration</translation>
    </message>
    <message>
        <source>Reset total &amp;up time</source>
        <translation>Gesamtbetriebszeit &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Update &amp;firmware</source>
        <translation>&amp;Firmware aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>Firmware &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Restart device</source>
        <translation>Gerät &amp;neu starten</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>Auf&amp;zeichnung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Chart help</source>
        <translation>Hilfe zum &amp;Diagramm</translation>
    </message>
    <message>
        <source>Check for &amp;updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Flight summary ...</source>
        <translation>&amp;Flugübersicht ...</translation>
    </message>
    <message>
        <source>Read Logs</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Read all logs from VUMA device</source>
        <translation>Alle Aufzeichnungen aus dem VUMA-Gerät auslesen</translation>
    </message>
    <message>
        <source>Clear Logs</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete all logs on VUMA device</source>
        <translation>Alle Aufzeichnungen im VUMA-Gerät löschen</translation>
    </message>
    <message>
        <source>Open file ...</source>
        <translation>Datei öffnen ...</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Save current graph to picture file</source>
        <translation>Aktuelles Diagramm als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Customize PC application</source>
        <translation>PC-Programm anpassen</translation>
    </message>
    <message>
        <source>VUMA config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Update VUMA device configuration</source>
        <translation>Konfiguration des VUMA-Geräts ändern</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Firmware flashen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Restart device</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Reconnect VUMA device</source>
        <translation>VUMA-Gerät neu verbinden</translation>
    </message>
    <message>
        <source>&amp;Open file ...</source>
        <translation>Datei &amp;öffnen ...</translation>
    </message>
    <message>
        <source>&amp;Append file ...</source>
        <translation>Datei &amp;anhängen ...</translation>
    </message>
    <message>
        <source>Visit the VUMA web site</source>
        <translation>VUMA-Website besuchen</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuelle Messwerte</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Presure:</source>
        <translation>Luftdruck:</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Total up time:</source>
        <translation>Gesamtbetriebszeit:</translation>
    </message>
    <message>
        <source>Show auto stops</source>
        <translation>Auto-Stopps anzeigen</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>ttyUSB0 or /dev/...</source>
        <translation>ttyUSB0 oder /dev/...</translation>
    </message>
    <message>
        <source>Choose a port or type a device path</source>
        <translation>Port wählen oder Gerätepfad eingeben</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stoppbit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Typing to the device is off: Ctrl+Alt+T turns it on</source>
        <translation>Eingabe an das Gerät ist ausgeschaltet: Strg+Alt+T schaltet sie ein</translation>
    </message>
    <message>
        <source>Clear terminal</source>
        <translation>Terminal leeren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Enable terminal</source>
        <translation>Terminal aktivieren</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Add to lo&amp;gbook</source>
        <translation>Zum Flugbuch &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Logbook ...</source>
        <translation>&amp;Flugbuch ...</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Flugbuch</translation>
    </message>
    <message>
        <source>Every log ever downloaded, with totals (Ctrl+L)</source>
        <translation>Alle jemals ausgelesenen Aufzeichnungen, mit Summen (Strg+L)</translation>
    </message>
    <message>
        <source>These downloads could not be read into the logbook (they stay in the archive):<byte value="xd"/>
%1</source>
        <translation>Diese Downloads konnten nicht ins Flugbuch eingelesen werden (sie bleiben im Archiv):<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The logbook is off for this run; everything else works.<byte value="xd"/>
%1</source>
        <translation>Das Flugbuch ist für diesen Programmlauf deaktiviert; alles andere funktioniert.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Already in the logbook.</source>
        <translation>Bereits im Flugbuch.</translation>
    </message>
    <message>
        <source>There is no log to add: logs of fewer than 6 samples are not kept in the logbook.</source>
        <translation>Keine Aufzeichnung zum Hinzufügen: Aufzeichnungen mit weniger als 6 Messpunkten werden nicht ins Flugbuch übernommen.</translation>
    </message>
    <message>
        <source>Save the logs to a file first: the logbook keeps the file each log is in.</source>
        <translation>Speichern Sie die Aufzeichnungen zuerst in einer Datei: Das Flugbuch merkt sich die Datei jeder Aufzeichnung.</translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
%n of the logs is not in %1 as it is saved: save the file, then add again.</source>
        <translation>
            <numerusform><byte value="xd"/>
%n Aufzeichnung entspricht nicht dem gespeicherten Stand von %1: Speichern Sie die Datei und fügen Sie sie dann erneut hinzu.</numerusform>
            <numerusform><byte value="xd"/>
%n Aufzeichnungen entsprechen nicht dem gespeicherten Stand von %1: Speichern Sie die Datei und fügen Sie sie dann erneut hinzu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
%n of the logs are not in %1 as it is saved: save the file, then add again.</source>
        <translation>
            <numerusform><byte value="xd"/>
%n Aufzeichnung entspricht nicht dem gespeicherten Stand von %1: Speichern Sie die Datei und fügen Sie sie dann erneut hinzu.</numerusform>
            <numerusform><byte value="xd"/>
%n Aufzeichnungen entsprechen nicht dem gespeicherten Stand von %1: Speichern Sie die Datei und fügen Sie sie dann erneut hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logbook has no entry %1 any more.</source>
        <translation>Das Flugbuch hat keinen Eintrag %1 mehr.</translation>
    </message>
    <message>
        <source>Save changes to the logs from the logbook?</source>
        <translation>Änderungen an den Aufzeichnungen aus dem Flugbuch speichern?</translation>
    </message>
    <message>
        <source>%1 of %2 logs could not be opened:<byte value="xd"/>
%3</source>
        <translation>%1 von %2 Aufzeichnungen konnten nicht geöffnet werden:<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Save changes to the downloaded logs?</source>
        <translation>Änderungen an den ausgelesenen Aufzeichnungen speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Device memory cleared.</source>
        <translation>Gerätespeicher gelöscht.</translation>
    </message>
</context>
<context>
    <name>TfrmMessage</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do not show this message in future</source>
        <translation>Diese Meldung künftig nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete in progress.</source>
        <translation>Löschen läuft.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Register &quot;.vul, .vuc&quot; extension into the system</source>
        <translation>Dateiendungen „.vul, .vuc“ im System registrieren</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Integration in system</source>
        <translation>Systemintegration</translation>
    </message>
    <message>
        <source>Open ini file location ...</source>
        <translation>Ordner der INI-Datei öffnen ...</translation>
    </message>
    <message>
        <source>Connection check</source>
        <translation>Verbindungsprüfung</translation>
    </message>
    <message>
        <source>Check whether this user can open the serial ports</source>
        <translation>Prüfen, ob dieser Benutzer die seriellen Schnittstellen öffnen kann</translation>
    </message>
    <message>
        <source>Port scan settings</source>
        <translation>Portsuche</translation>
    </message>
    <message>
        <source>Scan serial ports on program start</source>
        <translation>Serielle Schnittstellen beim Programmstart durchsuchen</translation>
    </message>
    <message>
        <source>Try to auto open last known serial port</source>
        <translation>Zuletzt verwendete serielle Schnittstelle automatisch öffnen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Metric (m, m/s)</source>
        <translation>Metrisch (m, m/s)</translation>
    </message>
    <message>
        <source>Imperial (ft, ft/min)</source>
        <translation>Imperial (ft, ft/min)</translation>
    </message>
    <message>
        <source>Altitudes and climb rates on the screen; files stay in metres</source>
        <translation>Höhen und Steigraten auf dem Bildschirm; Dateien bleiben in Metern</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Automatic (the system&apos;s language)</source>
        <translation>Automatisch (Systemsprache)</translation>
    </message>
    <message>
        <source>A new language shows at the next start of the program.</source>
        <translation>Eine neue Sprache wird beim nächsten Programmstart wirksam.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Registering ...</source>
        <translation>Wird registriert ...</translation>
    </message>
    <message>
        <source>

Left out: %1.</source>
        <translation>

Ausgelassen: %1.</translation>
    </message>
    <message>
        <source>File extensions *.vul, *.vuc could not be registered.
Failed step: %1</source>
        <translation>Die Dateiendungen *.vul, *.vuc konnten nicht registriert werden.
Fehlgeschlagener Schritt: %1</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Die Einstellungen werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.
%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.
%2</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Altitude meter</source>
        <translation>Höhenmesser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VumaCli</name>
    <message>
        <source>the transfer ended before its end marker</source>
        <translation>die Übertragung endete vor ihrer Endmarke</translation>
    </message>
    <message>
        <source>ports                          list the serial ports</source>
        <translation>ports                          listet die seriellen Schnittstellen auf</translation>
    </message>
    <message>
        <source>status --port PORT             restart the device and print its status (exit 3 names the
                                 fields that could not be read)</source>
        <translation>status --port PORT             startet das Gerät neu und gibt seinen Status aus
                                 (Exit-Status 3 nennt die Felder, die nicht gelesen werden
                                 konnten)</translation>
    </message>
    <message>
        <source>send --port PORT &quot;COMMAND&quot;     send one command line and print the answer (Windows-1250
                                 text only; control characters are shown as \x1B)</source>
        <translation>send --port PORT &quot;BEFEHL&quot;      sendet eine Befehlszeile und gibt die Antwort aus (nur Text
                                 in Windows-1250; Steuerzeichen erscheinen als \x1B)</translation>
    </message>
    <message>
        <source>config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]
                                 print the device configuration, or change and verify it
                                 (a new name is read back after a restart: exit 5 when it
                                 differs, &quot;NAME (written, not read back)&quot; without a report)</source>
        <translation>config --port PORT [--preset PROFIL] [--set SCHLÜSSEL=WERT]... [--name NAME]
                                 gibt die Gerätekonfiguration aus oder ändert und prüft sie
                                 (ein neuer Name wird nach einem Neustart zurückgelesen:
                                 Exit-Status 5, wenn er abweicht; ohne Statusmeldung
                                 &quot;NAME (written, not read back)&quot;)</translation>
    </message>
    <message>
        <source>info FILE...                   list the logs of log files (tab-separated); reference_m
                                 is the altitude shown as 0 m when a log has a reference</source>
        <translation>info DATEI...                  listet die Aufzeichnungen von Aufzeichnungsdateien auf
                                 (tabulatorgetrennt); reference_m ist die Höhe, die als 0 m
                                 angezeigt wird, wenn eine Aufzeichnung einen Höhenbezug hat</translation>
    </message>
    <message>
        <source>convert IN OUT [--log N] [--excel]
                                 read .vul .vuc .csv, write .vul .vuc .csv .txt .xml
  convert --stream RAW OUT [--log N] [--excel]
                                 decode a received log stream (dump or archive)</source>
        <translation>convert EINGABE AUSGABE [--log N] [--excel]
                                 liest .vul .vuc .csv, schreibt .vul .vuc .csv .txt .xml
  convert --stream ROHDATEN AUSGABE [--log N] [--excel]
                                 dekodiert eine empfangene Aufzeichnungsübertragung
                                 (Mitschnitt oder Archiv)</translation>
    </message>
    <message>
        <source>flash --port PORT FILE [--verify-only]
                                 write and verify a firmware file (.hex, .vuf)</source>
        <translation>flash --port PORT DATEI [--verify-only]
                                 schreibt und prüft eine Firmware-Datei (.hex, .vuf)</translation>
    </message>
    <message>
        <source>logbook list [--year Y] [--csv] | totals [--by year|month] | add FILE... | rebuild
                                 | open ID OUT   every log ever downloaded or added, with
                                 totals; open writes one as .vul .vuc .csv; list and
                                 totals take --units metric|imperial (the CSV stays metric)</source>
        <translation>logbook list [--year JAHR] [--csv] | totals [--by year|month] | add DATEI... | rebuild
                                 | open ID AUSGABE   Flugbuch: alle jemals ausgelesenen oder
                                 hinzugefügten Aufzeichnungen mit Summen; open schreibt eine
                                 davon als .vul .vuc .csv; list und totals nehmen
                                 --units metric|imperial (die CSV bleibt metrisch)</translation>
    </message>
    <message>
        <source>download --port PORT OUT [--log N] [--excel]
                                 read all logs from the device, write .vul .vuc .csv .txt .xml</source>
        <translation>download --port PORT AUSGABE [--log N] [--excel]
                                 liest alle Aufzeichnungen aus dem Gerät, schreibt .vul .vuc
                                 .csv .txt .xml</translation>
    </message>
    <message>
        <source>clear --port PORT --yes        erase all logs in the device</source>
        <translation>clear --port PORT --yes        löscht alle Aufzeichnungen im Gerät</translation>
    </message>
    <message>
        <source>reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)
                                 heights above sea level for log N, kept in .vul/.vuc:
                                 sample SAMPLE (from 1, default 1) lies at E metres, or
                                 the first sample&apos;s altitude under the QNH; --reset goes
                                 back to heights above the lowest point</source>
        <translation>reference EINGABE AUSGABE --log N (--elevation E [--at MESSPUNKT] | --qnh HPA | --reset)
                                 Höhen über dem Meeresspiegel für Aufzeichnung N, in
                                 .vul/.vuc gespeichert: Messpunkt MESSPUNKT (ab 1,
                                 Standard 1) liegt auf E Metern, oder die Höhe des ersten
                                 Messpunkts ergibt sich aus dem QNH; --reset kehrt zu Höhen
                                 über dem tiefsten Punkt zurück</translation>
    </message>
    <message>
        <source>correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION
                                 add a drift-corrected copy &quot;c - NAME&quot; of log N: both
                                 samples (from 1) show their elevations (metres); the
                                 correction changes evenly with time between them;
                                 .vul .vuc .xml get every log, .csv .txt the copy</source>
        <translation>correct EINGABE AUSGABE --log N --from MESSPUNKT:HÖHE --to MESSPUNKT:HÖHE
                                 fügt eine driftkorrigierte Kopie &quot;c - NAME&quot; von
                                 Aufzeichnung N hinzu: beide Messpunkte (ab 1) zeigen ihre
                                 Meereshöhe (in Metern); die Korrektur ändert sich zwischen
                                 ihnen gleichmäßig mit der Zeit; .vul .vuc .xml erhalten alle
                                 Aufzeichnungen, .csv .txt die Kopie</translation>
    </message>
    <message>
        <source>render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]
                                 draw a log&apos;s chart as the window does into a picture:
                                 .png .gif .jpg .bmp .wmf .emf .svg .pdf; imperial: ft, ft/min</source>
        <translation>render DATEI AUSGABE [--log N] [--tab altitude|rate|both] [--size BxH] [--units metric|imperial]
                                 zeichnet das Diagramm einer Aufzeichnung wie das Fenster in
                                 ein Bild: .png .gif .jpg .bmp .wmf .emf .svg .pdf;
                                 imperial: ft, ft/min</translation>
    </message>
    <message>
        <source>stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 flight summary of each log: duration, altitudes, climb,
                                 descent, best climb, worst sink, then the flight phases:
                                 kind, flights, take-off, landing, airtime, climbs,
                                 ascent and descent per hour (key&lt;TAB&gt;value lines);
                                 imperial keys end in _ft and _fpm (bins of 100 ft/min),
                                 the hysteresis M is in metres</source>
        <translation>stats DATEI [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 Flugübersicht jeder Aufzeichnung: Dauer, Höhen, Steigen,
                                 Sinken, bestes Steigen, stärkstes Sinken, dann die
                                 Flugphasen: Art, Flüge, Start, Landung, Flugzeit,
                                 Steigphasen, Auf- und Abstieg pro Stunde (Zeilen
                                 Schlüssel&lt;TAB&gt;Wert); Schlüssel bei imperial enden auf _ft
                                 und _fpm (Klassen zu 100 ft/min), die Hysterese M ist in
                                 Metern</translation>
    </message>
    <message>
        <source>phases FILE [--log N] [--units metric|imperial]
                                 flight phases of each log from its altitude curve, one
                                 a line after a header: kind, start_s, end_s, gain_m,
                                 mean_rate_ms (_ft, _fpm in imperial); kinds: ground,
                                 flight and pause cover the log, each followed by the
                                 climbs of a flight or the ascents and descents (turns
                                 under 3 m ignored) of the ground; seconds from the
                                 log&apos;s start, auto stops not counted</source>
        <translation>phases DATEI [--log N] [--units metric|imperial]
                                 Flugphasen jeder Aufzeichnung aus ihrer Höhenkurve, eine
                                 pro Zeile nach einer Kopfzeile: kind, start_s, end_s,
                                 gain_m, mean_rate_ms (_ft, _fpm bei imperial); Arten:
                                 ground, flight und pause decken die Aufzeichnung ab, jeder
                                 folgen die Steigphasen eines Flugs (climb) oder die Auf-
                                 und Abstiege am Boden (ascent, descent; Wenden unter 3 m
                                 zählen nicht); Sekunden ab Beginn der Aufzeichnung, ohne
                                 die automatischen Pausen</translation>
    </message>
    <message>
        <source>update-check [--timeout MS]    ask the maker&apos;s site for newer builds (VUMA_SITE replaces
                                 the address); prints version, full, developer, newer</source>
        <translation>update-check [--timeout MS]    fragt die Website des Herstellers nach neueren Builds
                                 (VUMA_SITE ersetzt die Adresse); gibt version, full,
                                 developer, newer aus</translation>
    </message>
    <message>
        <source>doctor [--port PATH]...        check the serial ports: rights, owning group, busy,
                                 services that grab new ports; the fix for each problem</source>
        <translation>doctor [--port PFAD]...        prüft die seriellen Schnittstellen: Rechte,
                                 Eigentümergruppe, Belegung, Dienste, die neue Ports an sich
                                 reißen; dazu die Abhilfe für jedes Problem</translation>
    </message>
    <message>
        <source>usage: vuma-cli COMMAND [ARGUMENTS]

The VUMA altitude logger from the command line. Commands:
</source>
        <translation>Aufruf: vuma-cli BEFEHL [ARGUMENTE]

Der VUMA-Höhenlogger auf der Kommandozeile. Befehle:
</translation>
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
        <translation>
Exit-Status:
  0  Erfolg
  1  doctor: keine serielle Schnittstelle, die dieser Benutzer öffnen kann (mit --port:
     nicht jeder genannte Port)
  2  Datei- oder Aufruffehler (der Grund steht in der Standardfehlerausgabe)
  3  das Gerät oder die Website des Herstellers hat nicht geantwortet (status: nicht
     jedes Feld)
  4  das Gerät hat geantwortet, enthält aber keine Aufzeichnung
  5  das Gerät hat geantwortet, aber Schreiben oder Prüfen ergab nicht das Geschriebene
  6  die Übertragung endete vor ihrer Endmarke; das Empfangene ist geschrieben
     (das Gerät antwortete nicht mehr oder sendete mehr, als ein Gerät speichern kann,
     oder ein Beendigungssignal kam)

Text von Geräten, Dateien, Websites und dem System wird mit seinen Steuerzeichen
als \x1B ausgegeben, damit er nicht auf das Terminal wirken kann.
</translation>
    </message>
    <message>
        <source>vuma-cli: unknown command &quot;%1&quot;; see vuma-cli --help</source>
        <translation>vuma-cli: unbekannter Befehl „%1“; siehe vuma-cli --help</translation>
    </message>
    <message>
        <source>usage: vuma-cli ports
</source>
        <translation>Aufruf: vuma-cli ports
</translation>
    </message>
    <message>
        <source>usage: vuma-cli status --port PORT
</source>
        <translation>Aufruf: vuma-cli status --port PORT
</translation>
    </message>
    <message>
        <source>the device on %1 did not answer</source>
        <translation>das Gerät an %1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the device on %1 answered, but these could not be read: %2</source>
        <translation>das Gerät an %1 hat geantwortet, aber diese Felder konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>usage: vuma-cli send --port PORT &quot;COMMAND&quot;
</source>
        <translation>Aufruf: vuma-cli send --port PORT &quot;BEFEHL&quot;
</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot; within %2 ms</source>
        <translation>keine Antwort auf „%1“ innerhalb von %2 ms</translation>
    </message>
    <message>
        <source>usage: vuma-cli config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]
  KEY is sd (100 to 1000, a multiple of 100), lr (1 to 60), mafl (0 to 20) or lass (0 to
  900, a multiple of 30); --set applies after --preset. PRESET is one of Raw, Responsive,
  Fast, Medium, Even, &quot;One second&quot;, Biking, Trekking. After --name the device is restarted
  to read its name back: a different name exits with 5; without a status report the name
  is printed as &quot;NAME (written, not read back)&quot;.
</source>
        <translation>Aufruf: vuma-cli config --port PORT [--preset PROFIL] [--set SCHLÜSSEL=WERT]... [--name NAME]
  SCHLÜSSEL ist sd (100 bis 1000, ein Vielfaches von 100), lr (1 bis 60), mafl (0 bis 20)
  oder lass (0 bis 900, ein Vielfaches von 30); --set gilt nach --preset. PROFIL ist
  eines von Raw, Responsive, Fast, Medium, Even, &quot;One second&quot;, Biking, Trekking. Nach
  --name wird das Gerät neu gestartet, um seinen Namen zurückzulesen: Ein abweichender
  Name endet mit Exit-Status 5; ohne Statusmeldung wird der Name als
  &quot;NAME (written, not read back)&quot; ausgegeben.
</translation>
    </message>
    <message>
        <source>unknown preset &quot;%1&quot;</source>
        <translation>unbekanntes Profil „%1“</translation>
    </message>
    <message>
        <source>ce cannot be set: the program always switches compression on</source>
        <translation>ce kann nicht gesetzt werden: Das Programm schaltet die Kompression immer ein</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>unbekannte Einstellung „%1“</translation>
    </message>
    <message>
        <source>%1 must be a multiple of %2 from %3 to %4</source>
        <translation>%1 muss ein Vielfaches von %2 von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>bad argument &quot;%1&quot;</source>
        <translation>ungültiges Argument „%1“</translation>
    </message>
    <message>
        <source>--port is missing</source>
        <translation>--port fehlt</translation>
    </message>
    <message>
        <source>the device on %1 did not answer &quot;cfg&quot;</source>
        <translation>das Gerät an %1 hat nicht auf „cfg“ geantwortet</translation>
    </message>
    <message>
        <source>%1 %2 (written %3)</source>
        <extracomment>%1 a setting&apos;s key (sd, lr, mafl, lass), %2 the value the device kept, %3 the value written</extracomment>
        <translation>%1 %2 (geschrieben %3)</translation>
    </message>
    <message>
        <source>the device on %1 did not answer the read after the write</source>
        <translation>das Gerät an %1 hat auf das Lesen nach dem Schreiben nicht geantwortet</translation>
    </message>
    <message>
        <source>the device sent no status report after the rename: its name could not be read back</source>
        <translation>das Gerät hat nach dem Umbenennen keine Statusmeldung gesendet: Sein Name konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; (written &quot;%2&quot;)</source>
        <translation>Name „%1“ (geschrieben „%2“)</translation>
    </message>
    <message>
        <source>the device did not keep what was written: %1</source>
        <translation>das Gerät hat das Geschriebene nicht übernommen: %1</translation>
    </message>
    <message>
        <source>usage: vuma-cli info FILE...
</source>
        <translation>Aufruf: vuma-cli info DATEI...
</translation>
    </message>
    <message>
        <source>usage: vuma-cli convert IN OUT [--log N] [--excel]
</source>
        <translation>Aufruf: vuma-cli convert EINGABE AUSGABE [--log N] [--excel]
</translation>
    </message>
    <message>
        <source>There is no log %1 in the file.</source>
        <translation>Die Datei enthält keine Aufzeichnung %1.</translation>
    </message>
    <message>
        <source>verifying %1 of %2 bytes (%3%)</source>
        <translation>prüfe %1 von %2 Byte (%3 %)</translation>
    </message>
    <message>
        <source>writing %1 of %2 bytes (%3%)</source>
        <translation>schreibe %1 von %2 Byte (%3 %)</translation>
    </message>
    <message>
        <source>usage: vuma-cli flash --port PORT FILE [--verify-only]
</source>
        <translation>Aufruf: vuma-cli flash --port PORT DATEI [--verify-only]
</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a firmware file (.hex or .vuf)</source>
        <translation>keine Firmware-Datei (.hex oder .vuf)</translation>
    </message>
    <message>
        <source>usage: vuma-cli logbook list [--year Y] [--csv] [--units metric|imperial]
       vuma-cli logbook totals [--by year|month] [--units metric|imperial]
       vuma-cli logbook add FILE...
       vuma-cli logbook rebuild
       vuma-cli logbook open ID OUT
</source>
        <translation>Aufruf: vuma-cli logbook list [--year JAHR] [--csv] [--units metric|imperial]
        vuma-cli logbook totals [--by year|month] [--units metric|imperial]
        vuma-cli logbook add DATEI...
        vuma-cli logbook rebuild
        vuma-cli logbook open ID AUSGABE
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Max. Höhe</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Steigen</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Bestes Steigen</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (unvollständig)</translation>
    </message>
    <message>
        <source>%1 logs from %2 archive files and %3 added files</source>
        <translation>%1 Aufzeichnungen aus %2 Archivdateien und %3 hinzugefügten Dateien</translation>
    </message>
    <message>
        <source>not read again: %1</source>
        <translation>nicht neu eingelesen: %1</translation>
    </message>
    <message>
        <source>there is no entry %1 in the logbook</source>
        <translation>im Flugbuch gibt es keinen Eintrag %1</translation>
    </message>
    <message>
        <source>there is no log %1 in the download</source>
        <translation>der Download enthält keine Aufzeichnung %1</translation>
    </message>
    <message>
        <source>log %1 of %2 written (choose another with --log N)</source>
        <translation>Aufzeichnung %1 von %2 geschrieben (eine andere mit --log N wählen)</translation>
    </message>
    <message>
        <source>Delete in progress.</source>
        <translation>Löschen läuft.</translation>
    </message>
    <message>
        <source>Waiting for the device...</source>
        <translation>Warte auf das Gerät...</translation>
    </message>
    <message>
        <source>usage: vuma-cli download --port PORT OUT [--log N] [--excel]
</source>
        <translation>Aufruf: vuma-cli download --port PORT AUSGABE [--log N] [--excel]
</translation>
    </message>
    <message>
        <source>cannot write into %1</source>
        <translation>kann nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>archived: %1</source>
        <translation>archiviert: %1</translation>
    </message>
    <message>
        <source>%1; no log came</source>
        <translation>%1; keine Aufzeichnung empfangen</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n log(s) received so far are written to %2</source>
        <translation>
            <numerusform>%1; die bisher empfangene %n Aufzeichnung wurde in %2 geschrieben</numerusform>
            <numerusform>%1; die bisher empfangenen %n Aufzeichnungen wurden in %2 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vuma-cli clear --port PORT --yes
</source>
        <translation>Aufruf: vuma-cli clear --port PORT --yes
</translation>
    </message>
    <message>
        <source>usage: vuma-cli convert --stream RAW OUT [--log N] [--excel]
</source>
        <translation>Aufruf: vuma-cli convert --stream ROHDATEN AUSGABE [--log N] [--excel]
</translation>
    </message>
    <message>
        <source>holds no log stream</source>
        <translation>enthält keine Aufzeichnungsübertragung</translation>
    </message>
    <message>
        <source>warning: the stream ends without its end marker</source>
        <translation>Warnung: Die Übertragung endet ohne ihre Endmarke</translation>
    </message>
    <message>
        <source>usage: vuma-cli reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)
</source>
        <translation>Aufruf: vuma-cli reference EINGABE AUSGABE --log N (--elevation E [--at MESSPUNKT] | --qnh HPA | --reset)
</translation>
    </message>
    <message>
        <source>usage: vuma-cli correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION
</source>
        <translation>Aufruf: vuma-cli correct EINGABE AUSGABE --log N --from MESSPUNKT:HÖHE --to MESSPUNKT:HÖHE
</translation>
    </message>
    <message>
        <source>Only .vul and .vuc files keep an altitude reference; the exports hold the altitudes as measured.</source>
        <translation>Nur .vul- und .vuc-Dateien speichern einen Höhenbezug; die Exporte enthalten die Höhen wie gemessen.</translation>
    </message>
    <message>
        <source>log %1</source>
        <translation>Aufzeichnung %1</translation>
    </message>
    <message>
        <source>usage: vuma-cli render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]
</source>
        <translation>Aufruf: vuma-cli render DATEI AUSGABE [--log N] [--tab altitude|rate|both] [--size BxH] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--log takes a log number from 1</source>
        <translation>--log erwartet eine Aufzeichnungsnummer ab 1</translation>
    </message>
    <message>
        <source>--tab takes altitude, rate or both</source>
        <translation>--tab erwartet altitude, rate oder both</translation>
    </message>
    <message>
        <source>--units takes metric or imperial</source>
        <translation>--units erwartet metric oder imperial</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, each from 16 to %1 pixels</source>
        <translation>--size erwartet BREITExHÖHE, jeweils von 16 bis %1 Pixel</translation>
    </message>
    <message>
        <source>give one log file and one picture name</source>
        <translation>geben Sie eine Aufzeichnungsdatei und einen Bildnamen an</translation>
    </message>
    <message>
        <source>there is no log %1 (the file holds %2)</source>
        <translation>es gibt keine Aufzeichnung %1 (die Datei enthält %2)</translation>
    </message>
    <message>
        <source>log %1 has %2 samples; the rate needs at least %3</source>
        <translation>Aufzeichnung %1 hat %2 Messpunkte; die Steigrate braucht mindestens %3</translation>
    </message>
    <message>
        <source>background picture %1 not shown: %2</source>
        <translation>Hintergrundbild %1 wird nicht angezeigt: %2</translation>
    </message>
    <message>
        <source>usage: vuma-cli stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
</source>
        <translation>Aufruf: vuma-cli stats DATEI [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>usage: vuma-cli phases FILE [--log N] [--units metric|imperial]
</source>
        <translation>Aufruf: vuma-cli phases DATEI [--log N] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>usage: vuma-cli update-check [--timeout MS]
</source>
        <translation>Aufruf: vuma-cli update-check [--timeout MS]
</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>usage: vuma-cli doctor [--port PATH]...
</source>
        <translation>Aufruf: vuma-cli doctor [--port PFAD]...
</translation>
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
        <translation>Aufruf: vuma [--demo] [DATEI]
        vuma register

Das Desktop-Programm zum VUMA-Höhenlogger. DATEI (.vul, .vuc oder .csv) wird beim
Start geöffnet; --demo arbeitet mit einem eingebauten simulierten Gerät; register
verknüpft die Dateitypen .vul und .vuc für den aktuellen Benutzer mit diesem
Programm. vuma-cli erledigt dasselbe ohne Fenster (vuma-cli --help).
</translation>
    </message>
    <message>
        <source>vuma needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Run it on a desktop, or without one under a virtual display: xvfb-run -a vuma
vuma-cli does the same work without a display: vuma-cli --help
</source>
        <translation>vuma braucht eine grafische Anzeige, aber es wurde keine gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
Starten Sie es auf einem Desktop oder ohne Desktop in einer virtuellen Anzeige: xvfb-run -a vuma
vuma-cli erledigt dasselbe ohne Anzeige: vuma-cli --help
</translation>
    </message>
</context>
<context>
    <name>WebGetText</name>
    <message>
        <source>the answer&apos;s chunks are damaged</source>
        <translation>die Teile (Chunks) der Antwort sind beschädigt</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>started again</source>
        <translation>neu gestartet</translation>
    </message>
    <message>
        <source>this system has no TLS library for https</source>
        <translation>dieses System hat keine TLS-Bibliothek für https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address</source>
        <translation>„%1“ ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>the answer&apos;s header is longer than %1 KiB</source>
        <translation>der Header der Antwort ist länger als %1 KiB</translation>
    </message>
    <message>
        <source>the answer is not HTTP</source>
        <translation>die Antwort ist kein HTTP</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not a number</source>
        <translation>die Länge der Antwort ist keine Zahl</translation>
    </message>
    <message>
        <source>more than %1 redirections</source>
        <translation>mehr als %1 Weiterleitungen</translation>
    </message>
    <message>
        <source>it redirects from https to %1</source>
        <translation>es leitet von https auf %1 weiter</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>the answer is longer than it said</source>
        <translation>die Antwort ist länger als angekündigt</translation>
    </message>
    <message>
        <source>the connection closed before the answer was complete</source>
        <translation>die Verbindung wurde geschlossen, bevor die Antwort vollständig war</translation>
    </message>
    <message>
        <source>the answer is longer than %1 bytes</source>
        <translation>die Antwort ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>the exchange failed</source>
        <translation>der Datenaustausch ist fehlgeschlagen</translation>
    </message>
</context>
</TS>
