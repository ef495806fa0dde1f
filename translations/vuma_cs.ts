<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>AltitudeDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AltitudeReference</name>
    <message>
        <source>The elevation is not a number.</source>
        <translation>Nadmořská výška není číslo.</translation>
    </message>
    <message>
        <source>An elevation lies between %1 and %2 m.</source>
        <translation>Nadmořská výška musí být mezi %1 a %2 m.</translation>
    </message>
    <message>
        <source>The elevation gives no altitude reference.</source>
        <translation>Z této nadmořské výšky nevznikne žádná vztažná výška.</translation>
    </message>
    <message>
        <source>The elevation is too low: it would put the log&apos;s highest point below sea level (%1 m), and a log keeps no reference above its highest point.</source>
        <translation>Nadmořská výška je příliš nízká: nejvyšší bod záznamu by byl pod hladinou moře (%1 m) a záznam neudrží vztažnou výšku nad svým nejvyšším bodem.</translation>
    </message>
    <message>
        <source>The log has no sample %1.</source>
        <translation>Záznam nemá vzorek %1.</translation>
    </message>
    <message>
        <source>The log has no samples.</source>
        <translation>Záznam nemá žádné vzorky.</translation>
    </message>
    <message>
        <source>A QNH lies between 800 and 1100 hPa.</source>
        <translation>QNH musí být mezi 800 a 1100 hPa.</translation>
    </message>
    <message>
        <source>The first sample&apos;s altitude gives no pressure.</source>
        <translation>Z výšky prvního vzorku nelze určit tlak.</translation>
    </message>
    <message>
        <source>The two points must be different samples.</source>
        <translation>Oba body musí být různé vzorky.</translation>
    </message>
</context>
<context>
    <name>BackgroundPicture</name>
    <message>
        <source>The picture is too large (more than 256 MB decoded).</source>
        <translation>Obrázek je příliš velký (po dekódování víc než 256 MB).</translation>
    </message>
    <message>
        <source>Unknon file format.</source>
        <translation>Neznámý formát souboru.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Obrázek nelze přečíst: %1</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1</source>
        <translation>Obrázek nelze otevřít: %1</translation>
    </message>
</context>
<context>
    <name>Bootloader</name>
    <message>
        <source>Lost connection with VUMA device.</source>
        <translation>Spojení s přístrojem VUMA bylo ztraceno.</translation>
    </message>
    <message>
        <source>Revision could not be read.</source>
        <translation>Revizi nelze přečíst.</translation>
    </message>
    <message>
        <source>Signature could not be read.</source>
        <translation>Signaturu nelze přečíst.</translation>
    </message>
    <message>
        <source>Buffer size could not be read.</source>
        <translation>Velikost vyrovnávací paměti nelze přečíst.</translation>
    </message>
    <message>
        <source>Flash Size available could not be read.</source>
        <translation>Dostupnou velikost paměti flash nelze přečíst.</translation>
    </message>
    <message>
        <source>Verify is not available.</source>
        <translation>Ověření není k dispozici.</translation>
    </message>
    <message>
        <source>Bootloader V%1.%2</source>
        <translation>Bootloader V%1.%2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Signature: 0x%1 - %2</source>
        <translation><byte value="xd"/>
Signatura: 0x%1 - %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Buffer size: %1</source>
        <translation><byte value="xd"/>
Velikost vyrovnávací paměti: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Size available: %1<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Dostupná velikost: %1<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>no echo for byte %1</source>
        <translation>žádné echo pro bajt %1</translation>
    </message>
    <message>
        <source>no acknowledgement after byte %1</source>
        <translation>žádné potvrzení po bajtu %1</translation>
    </message>
    <message>
        <source>%1 echoes did not match</source>
        <translation>nesouhlasilo echo (počet: %1)</translation>
    </message>
    <message>
        <source>no final answer</source>
        <translation>žádná závěrečná odpověď</translation>
    </message>
    <message>
        <source>final answer 0x%1</source>
        <translation>závěrečná odpověď 0x%1</translation>
    </message>
</context>
<context>
    <name>Cabinet</name>
    <message>
        <source>The compressed data is damaged or incomplete.</source>
        <translation>Komprimovaná data jsou poškozená nebo neúplná.</translation>
    </message>
    <message>
        <source>The data is too large for a compressed file (%1 MB; at most %2 MB).</source>
        <translation>Data jsou pro komprimovaný soubor příliš velká (%1 MB; nejvýše %2 MB).</translation>
    </message>
    <message>
        <source>Could not make the compressed file: %1</source>
        <translation>Komprimovaný soubor nelze vytvořit: %1</translation>
    </message>
    <message>
        <source>The data is compressed with %1, a method this program does not read.</source>
        <translation>Data jsou komprimována metodou %1, kterou program neumí číst.</translation>
    </message>
</context>
<context>
    <name>ChartController</name>
    <message>
        <source>Time [h:m:s]</source>
        <translation>Čas [h:m:s]</translation>
    </message>
</context>
<context>
    <name>ChartHelpWindow</name>
    <message>
        <source>Move the mouse over the chart</source>
        <translation>Pohyb myši nad grafem</translation>
    </message>
    <message>
        <source>Time and altitude (or climb rate) under the mouse in the status bar</source>
        <translation>Čas a výška (nebo stoupání) pod myší ve stavovém řádku</translation>
    </message>
    <message>
        <source>Left drag down and to the right</source>
        <translation>Tažení levým tlačítkem dolů a doprava</translation>
    </message>
    <message>
        <source>Zoom into the rectangle</source>
        <translation>Přiblížit vybraný obdélník</translation>
    </message>
    <message>
        <source>Left drag up and to the left</source>
        <translation>Tažení levým tlačítkem nahoru a doleva</translation>
    </message>
    <message>
        <source>Undo the zoom</source>
        <translation>Zrušit přiblížení</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Tažení pravým tlačítkem</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Posunout pohled</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Kolečko myši</translation>
    </message>
    <message>
        <source>Hold Shift</source>
        <translation>Držení klávesy Shift</translation>
    </message>
    <message>
        <source>Cross-hair</source>
        <translation>Zaměřovací kříž</translation>
    </message>
    <message>
        <source>Shift + left drag</source>
        <translation>Shift + tažení levým tlačítkem</translation>
    </message>
    <message>
        <source>Measure time, height and climb rate between two points</source>
        <translation>Změřit čas, výšku a stoupání mezi dvěma body</translation>
    </message>
    <message>
        <source>Measure between two points of the curve</source>
        <translation>Změřit mezi dvěma body křivky</translation>
    </message>
    <message>
        <source>Ctrl + left drag</source>
        <translation>Ctrl + tažení levým tlačítkem</translation>
    </message>
    <message>
        <source>Measure to where the curve comes back to the same altitude</source>
        <translation>Změřit k místu, kde se křivka vrátí do stejné výšky</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Kliknutí prostředním tlačítkem</translation>
    </message>
    <message>
        <source>Place a split line (Log menu, Split log cuts there)</source>
        <translation>Umístit dělicí čáru (v nabídce Záznam ji použije Rozdělit záznam)</translation>
    </message>
    <message>
        <source>Left or middle drag on a split line</source>
        <translation>Tažení dělicí čáry levým nebo prostředním tlačítkem</translation>
    </message>
    <message>
        <source>Move the split line</source>
        <translation>Posunout dělicí čáru</translation>
    </message>
    <message>
        <source>Double click, or Alt + click, on a split line</source>
        <translation>Dvojklik nebo Alt + kliknutí na dělicí čáru</translation>
    </message>
    <message>
        <source>Remove the split line</source>
        <translation>Odstranit dělicí čáru</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>Vlevo / Vpravo</translation>
    </message>
    <message>
        <source>Read-out cursor one sample back or on</source>
        <translation>Kurzor odečtu o jeden vzorek zpět nebo vpřed</translation>
    </message>
    <message>
        <source>Shift + Left / Right</source>
        <translation>Shift + Vlevo / Vpravo</translation>
    </message>
    <message>
        <source>Read-out cursor ten samples back or on</source>
        <translation>Kurzor odečtu o deset vzorků zpět nebo vpřed</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Nahoru / Dolů</translation>
    </message>
    <message>
        <source>Previous or next log of the list</source>
        <translation>Předchozí nebo další záznam seznamu</translation>
    </message>
    <message>
        <source>Chart help</source>
        <translation>Nápověda ke grafu</translation>
    </message>
    <message>
        <source>Gesture or key</source>
        <translation>Gesto nebo klávesa</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Co dělá</translation>
    </message>
    <message>
        <source>Zoom the time in or out around the mouse</source>
        <translation>Přiblížit nebo oddálit čas kolem myši</translation>
    </message>
    <message>
        <source>Ctrl or Shift + mouse wheel</source>
        <translation>Ctrl nebo Shift + kolečko myši</translation>
    </message>
    <message>
        <source>Move back or on in time</source>
        <translation>Posun v čase zpět nebo vpřed</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>+ / -</translation>
    </message>
    <message>
        <source>Zoom the time in or out</source>
        <translation>Přiblížit nebo oddálit čas</translation>
    </message>
    <message>
        <source>0 or Ctrl + 0</source>
        <translation>0 nebo Ctrl + 0</translation>
    </message>
    <message>
        <source>The whole log</source>
        <translation>Celý záznam</translation>
    </message>
    <message>
        <source>Ctrl + Shift + left drag, or Alt + left drag</source>
        <translation>Ctrl + Shift + tažení levým tlačítkem, nebo Alt + tažení levým tlačítkem</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>Time: %1</source>
        <translation>Čas: %1</translation>
    </message>
    <message>
        <source>Climb/dive rate: %1%2</source>
        <translation>Stoupání/klesání: %1 %2</translation>
    </message>
    <message>
        <source>Altitude: %1%2</source>
        <translation>Výška: %1 %2</translation>
    </message>
</context>
<context>
    <name>ChartText</name>
    <message>
        <source>Relative altitude</source>
        <translation>Relativní výška</translation>
    </message>
    <message>
        <source>Climb / dive rate</source>
        <translation>Stoupání / klesání</translation>
    </message>
    <message>
        <source>Altitude / cd rate</source>
        <translation>Výška / vario</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Nadmořská výška</translation>
    </message>
    <message>
        <source>Final auto stop</source>
        <translation>Konečné automatické zastavení</translation>
    </message>
    <message>
        <source>Auto stop %1 s</source>
        <translation>Automatické zastavení %1 s</translation>
    </message>
    <message>
        <source>Time: %1 - Altitude: %2 %3  - Climb/dive rate: %4 %5</source>
        <translation>Čas: %1 - Výška: %2 %3  - Stoupání/klesání: %4 %5</translation>
    </message>
</context>
<context>
    <name>ConfigCycle</name>
    <message>
        <source>Configuration could not be read.<byte value="xd"/>
Try to read the configuration again.</source>
        <translation>Konfiguraci nelze přečíst.<byte value="xd"/>
Zkuste konfiguraci načíst znovu.</translation>
    </message>
    <message>
        <source>Configuration couldn not be verified.<byte value="xd"/>
Try to change the configuration again.</source>
        <translation>Konfiguraci nelze ověřit.<byte value="xd"/>
Zkuste konfiguraci změnit znovu.</translation>
    </message>
    <message>
        <source>Configuration couldn not be saved.<byte value="xd"/>
Try to save the configuration again.</source>
        <translation>Konfiguraci nelze uložit.<byte value="xd"/>
Zkuste konfiguraci uložit znovu.</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>Raw</source>
        <translation>Surové</translation>
    </message>
    <message>
        <source>fast sampling with no postprocessing</source>
        <translation>rychlé vzorkování bez dalšího zpracování</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Pohotové</translation>
    </message>
    <message>
        <source>fast sampling with basic postroprocessing</source>
        <translation>rychlé vzorkování se základním zpracováním</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychlé</translation>
    </message>
    <message>
        <source>fast sampling with standard postprocessing</source>
        <translation>rychlé vzorkování se standardním zpracováním</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>medium sampling with higher postprocessing</source>
        <translation>střední vzorkování s vyšším zpracováním</translation>
    </message>
    <message>
        <source>Even </source>
        <translation>Vyrovnané </translation>
    </message>
    <message>
        <source>slower sampling with higher postprocessing</source>
        <translation>pomalejší vzorkování s vyšším zpracováním</translation>
    </message>
    <message>
        <source>One second</source>
        <translation>Jedna sekunda</translation>
    </message>
    <message>
        <source>one sample per second with postprocessing</source>
        <translation>jeden vzorek za sekundu se zpracováním</translation>
    </message>
    <message>
        <source>Biking</source>
        <translation>Cyklistika</translation>
    </message>
    <message>
        <source>long term logging</source>
        <translation>dlouhodobé zaznamenávání</translation>
    </message>
    <message>
        <source>Trekking</source>
        <translation>Turistika</translation>
    </message>
    <message>
        <source>super long term logging</source>
        <translation>velmi dlouhodobé zaznamenávání</translation>
    </message>
    <message>
        <source>Custom ...</source>
        <translation>Vlastní ...</translation>
    </message>
    <message>
        <source>custom values</source>
        <translation>vlastní hodnoty</translation>
    </message>
    <message>
        <source>The name cannot hold control characters.</source>
        <translation>Název nesmí obsahovat řídicí znaky.</translation>
    </message>
    <message>
        <source>The name cannot hold &quot;&gt;&quot;: the device ends its answers with it.</source>
        <translation>Název nesmí obsahovat „&gt;“: přístroj jím ukončuje své odpovědi.</translation>
    </message>
    <message>
        <source>The device cannot show the character &quot;%1&quot; in its name.</source>
        <translation>Přístroj nedokáže ve svém názvu zobrazit znak „%1“.</translation>
    </message>
    <message>
        <source>The name can hold at most %1 characters.</source>
        <translation>Název může mít nejvýše %1 znaků.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Soubor se během čtení změnil.</translation>
    </message>
    <message>
        <source>Line %1 of the file is longer than %2, longer than any line of a log.</source>
        <translation>Řádek %1 souboru je delší než %2, delší než kterýkoli řádek záznamu.</translation>
    </message>
    <message>
        <source>The file has more than %1 lines, more samples than any log can have.</source>
        <translation>Soubor má víc než %1 řádků, víc vzorků, než může mít kterýkoli záznam.</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Com port couldn&apos;t be open.</source>
        <translation>Sériový port nelze otevřít.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Spojení s %1 bylo ztraceno.</translation>
    </message>
    <message>
        <source>Free device memory %1kB</source>
        <translation>Volná paměť přístroje %1 kB</translation>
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
        <translation>Výška [%1]</translation>
    </message>
    <message>
        <source>Climb / dive rate [%1]</source>
        <translation>Stoupání / klesání [%1]</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Wrong file format.</source>
        <translation>Chybný formát souboru.</translation>
    </message>
    <message>
        <source>This version of log file is not implemented.</source>
        <translation>Tato verze souboru záznamů není podporována.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Tento formát souboru není podporován.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <translation>Soubor je poškozený nebo neúplný.</translation>
    </message>
    <message>
        <source>The file holds no samples.</source>
        <translation>Soubor neobsahuje žádné vzorky.</translation>
    </message>
    <message>
        <source>The file holds a log of more than %1 samples, more than any log can have.</source>
        <translation>Soubor obsahuje záznam s více než %1 vzorky, víc, než může mít kterýkoli záznam.</translation>
    </message>
    <message>
        <source>The file holds more than %1 logs, more than any log list can have.</source>
        <translation>Soubor obsahuje víc než %1 záznamů, víc, než může mít kterýkoli seznam záznamů.</translation>
    </message>
    <message>
        <source>A log has to be selected.</source>
        <translation>Je třeba vybrat záznam.</translation>
    </message>
    <message>
        <source>The file you are about to save contains<byte value="xd"/>
an external reference to the background image file.<byte value="xd"/>
This link may become invalid either in the future<byte value="xd"/>
or on another computer.</source>
        <translation>Soubor, který se chystáte uložit, obsahuje<byte value="xd"/>
odkaz na externí soubor s obrázkem pozadí.<byte value="xd"/>
Tento odkaz může přestat platit v budoucnu<byte value="xd"/>
nebo na jiném počítači.</translation>
    </message>
    <message>
        <source>The file is damaged: log %1 holds %2.</source>
        <translation>Soubor je poškozený: záznam %1 obsahuje %2.</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Altitude log (*.vul)|*.vul|Altitude log compressed (*.vuc)|*.vuc|CSV files|*.csv|CSV files (MS Excel style)|*.csv|Text files|*.txt|XML file|*.xml|All files|*.*</source>
        <translation>Výškový záznam (*.vul)|*.vul|Výškový záznam komprimovaný (*.vuc)|*.vuc|Soubory CSV|*.csv|Soubory CSV (styl MS Excel)|*.csv|Textové soubory|*.txt|Soubor XML|*.xml|Všechny soubory|*.*</translation>
    </message>
    <message>
        <source>Altitude log (*.vul,*.vuc)|*.vul;*.vuc|CSV files|*.csv|GPS recording (*.igc,*.gpx)|*.igc;*.gpx|Text files|*.txt|All files|*.*</source>
        <translation>Výškový záznam (*.vul,*.vuc)|*.vul;*.vuc|Soubory CSV|*.csv|Záznam GPS (*.igc,*.gpx)|*.igc;*.gpx|Textové soubory|*.txt|Všechny soubory|*.*</translation>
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
    <message>
        <source>The reading program closed the pipe.</source>
        <translation>Čtoucí program rouru zavřel.</translation>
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
    <message>
        <source>download archive file</source>
        <translation>soubor archivu stažení</translation>
    </message>
    <message>
        <source>IGC file</source>
        <translation>soubor IGC</translation>
    </message>
    <message>
        <source>GPX file</source>
        <translation>soubor GPX</translation>
    </message>
</context>
<context>
    <name>FileTypeRegistration</name>
    <message>
        <source>creating the folder %1</source>
        <translation>vytvoření složky %1</translation>
    </message>
    <message>
        <source>writing %1: %2</source>
        <translation>zápis %1: %2</translation>
    </message>
    <message>
        <source>finding the data folder ($XDG_DATA_HOME or ~/.local/share)</source>
        <translation>nalezení datové složky ($XDG_DATA_HOME nebo ~/.local/share)</translation>
    </message>
    <message>
        <source>%1 is not installed (package shared-mime-info), so the desktop cannot learn the file types</source>
        <translation>%1 není nainstalován (balíček shared-mime-info), takže se prostředí typy souborů nedozví</translation>
    </message>
    <message>
        <source>%1 is not installed; its step was left out</source>
        <translation>%1 není nainstalován; jeho krok byl vynechán</translation>
    </message>
    <message>
        <source>checking the desktop&apos;s file types: %1 is missing</source>
        <translation>kontrola typů souborů prostředí: chybí %1</translation>
    </message>
    <message>
        <source>did not finish within %1 s</source>
        <translation>neskončil do %1 s</translation>
    </message>
    <message>
        <source>could not be started: %1</source>
        <translation>nelze spustit: %1</translation>
    </message>
    <message>
        <source>ended abnormally</source>
        <translation>skončil neočekávaně</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>návratový kód %1</translation>
    </message>
    <message>
        <source>running %1: %2</source>
        <translation>spuštění %1: %2</translation>
    </message>
    <message>
        <source>File extensions *.vul, *.vuc successfully registered into the system.</source>
        <translation>Přípony souborů *.vul, *.vuc byly úspěšně zaregistrovány v systému.</translation>
    </message>
</context>
<context>
    <name>FirmwarePackage</name>
    <message>
        <source>The firmware package holds no file.</source>
        <translation>Balíček firmwaru neobsahuje žádný soubor.</translation>
    </message>
    <message>
        <source>The firmware package holds more than %1 files.</source>
        <translation>Balíček firmwaru obsahuje víc než %1 souborů.</translation>
    </message>
    <message>
        <source>The firmware package holds a file with an unusable name: &quot;%1&quot;.</source>
        <translation>Balíček firmwaru obsahuje soubor s nepoužitelným názvem: „%1“.</translation>
    </message>
    <message>
        <source>The firmware package holds the file &quot;%1&quot; twice.</source>
        <translation>Balíček firmwaru obsahuje soubor „%1“ dvakrát.</translation>
    </message>
    <message>
        <source>The firmware package file &quot;%1&quot; is larger than %2.</source>
        <translation>Soubor „%1“ z balíčku firmwaru je větší než %2.</translation>
    </message>
    <message>
        <source>The compressed data is damaged or incomplete.</source>
        <translation>Komprimovaná data jsou poškozená nebo neúplná.</translation>
    </message>
</context>
<context>
    <name>FlashProcedure</name>
    <message>
        <source>Flashing file %1</source>
        <translation>Nahrávání souboru %1</translation>
    </message>
    <message>
        <source>Bootloader wasn&apos;t connected.</source>
        <translation>Bootloader se nepřipojil.</translation>
    </message>
    <message>
        <source>Bootloader was connected</source>
        <translation>Bootloader je připojen</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Nahráno</translation>
    </message>
    <message>
        <source>Flash failed</source>
        <translation>Nahrání selhalo</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Ověřeno</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Ověření selhalo</translation>
    </message>
    <message>
        <source>%1 of %2 images verified</source>
        <translation>Ověřeno obrazů: %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2 images flashed and verified</source>
        <translation>Nahráno a ověřeno obrazů: %1 z %2</translation>
    </message>
</context>
<context>
    <name>GpsImport</name>
    <message>
        <source>The recording spans %1 days, more than the %2 days one log of a GPS recording may span.</source>
        <translation>Záznam trvá %1 dní, déle než %2 dní, které smí trvat jeden záznam z GPS.</translation>
    </message>
    <message>
        <source>The file&apos;s recordings take more than %1 samples, more than a log can have.</source>
        <translation>Záznamy souboru dávají víc než %1 vzorků, víc, než může mít záznam.</translation>
    </message>
</context>
<context>
    <name>GpxImport</name>
    <message>
        <source>The GPX file is damaged at line %1: %2</source>
        <translation>Soubor GPX je poškozený na řádku %1: %2</translation>
    </message>
    <message>
        <source>The file nests its elements deeper than %1 levels, deeper than a GPX file.</source>
        <translation>Soubor vnořuje své prvky hlouběji než do %1 úrovní, hlouběji než soubor GPX.</translation>
    </message>
    <message>
        <source>This is no GPX file.</source>
        <translation>Toto není soubor GPX.</translation>
    </message>
    <message>
        <source>Line %1: the elevation &quot;%2&quot; is no number.</source>
        <translation>Řádek %1: nadmořská výška „%2“ není číslo.</translation>
    </message>
    <message>
        <source>Line %1: an elevation of %2 m, beyond any altitude (%3 to %4 m).</source>
        <translation>Řádek %1: nadmořská výška %2 m, mimo jakoukoli výšku (%3 až %4 m).</translation>
    </message>
    <message>
        <source>Line %1: the time &quot;%2&quot; is no time.</source>
        <translation>Řádek %1: čas „%2“ není čas.</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Trasa %1</translation>
    </message>
    <message>
        <source>%1 holds no point with an elevation: it gives no log.</source>
        <translation>%1 nemá žádný bod s nadmořskou výškou: nevznikne z ní záznam.</translation>
    </message>
    <message>
        <source>%1 holds no times: its points are taken one second apart.</source>
        <translation>%1 nemá žádné časy: její body se berou po jedné sekundě.</translation>
    </message>
    <message>
        <source>%1: points without an elevation left out: %2.</source>
        <translation>%1: vynechané body bez nadmořské výšky: %2.</translation>
    </message>
    <message>
        <source>%1: points without a time left out: %2.</source>
        <translation>%1: vynechané body bez času: %2.</translation>
    </message>
    <message>
        <source>%1: points whose time ran back left out: %2.</source>
        <translation>%1: vynechané body, jejichž čas šel zpět: %2.</translation>
    </message>
    <message>
        <source>The GPX file holds no track.</source>
        <translation>Soubor GPX neobsahuje žádnou trasu.</translation>
    </message>
    <message>
        <source>The GPX file holds no track with elevations.</source>
        <translation>Soubor GPX neobsahuje žádnou trasu s nadmořskými výškami.</translation>
    </message>
</context>
<context>
    <name>HexFile</name>
    <message>
        <source>Wrong HEX file.</source>
        <translation>Chybný soubor HEX.</translation>
    </message>
    <message>
        <source>There is not enought space.</source>
        <translation>Není dost místa.</translation>
    </message>
</context>
<context>
    <name>IgcImport</name>
    <message>
        <source>The file holds no pressure altitudes: the log shows the GPS altitudes.</source>
        <translation>Soubor neobsahuje tlakové výšky: záznam ukazuje výšky GPS.</translation>
    </message>
    <message>
        <source>The IGC file holds no fixes.</source>
        <translation>Soubor IGC neobsahuje žádné body.</translation>
    </message>
    <message>
        <source>Fixes without a GPS altitude left out: %1.</source>
        <translation>Vynechané body bez výšky GPS: %1.</translation>
    </message>
    <message>
        <source>Fixes whose clock ran back left out: %1.</source>
        <translation>Vynechané body, jejichž čas šel zpět: %1.</translation>
    </message>
    <message>
        <source>B records that could not be read left out: %1.</source>
        <translation>Vynechané nečitelné záznamy B: %1.</translation>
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
    <name>LogChecks</name>
    <message>
        <source>a sample period of %1 ms, longer than any recording takes (at most %2 ms)</source>
        <translation>interval vzorkování %1 ms, delší, než jaký má kterýkoli záznam (nejvýše %2 ms)</translation>
    </message>
    <message>
        <source>at sample %1 an altitude of %2 m, beyond any altitude (%3 to %4 m)</source>
        <translation>ve vzorku %1 výšku %2 m, mimo jakoukoli výšku (%3 až %4 m)</translation>
    </message>
</context>
<context>
    <name>LogDeletion</name>
    <message>
        <source>Delete logs</source>
        <translation>Smazat záznamy</translation>
    </message>
    <message>
        <source>Do you really want to delete all the logs from the VUMA device?</source>
        <translation>Opravdu chcete z přístroje VUMA smazat všechny záznamy?</translation>
    </message>
    <message>
        <source>Lost connection with VUMA device. Please rerun<byte value="xd"/>
the delete command, otherwise the next<byte value="xd"/>
session might not be logged properly.</source>
        <translation>Spojení s přístrojem VUMA bylo ztraceno. Spusťte prosím<byte value="xd"/>
mazání znovu, jinak se další<byte value="xd"/>
relace nemusí správně zaznamenat.</translation>
    </message>
</context>
<context>
    <name>LogDocument</name>
    <message>
        <source>Rename %1</source>
        <translation>Přejmenovat %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Smazat %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>Rozdělit %1</translation>
    </message>
    <message>
        <source>Chart color of %1</source>
        <translation>Barva grafu záznamu %1</translation>
    </message>
    <message>
        <source>Background color of %1</source>
        <translation>Barva pozadí záznamu %1</translation>
    </message>
    <message>
        <source>Clear image of %1</source>
        <translation>Odstranit obrázek záznamu %1</translation>
    </message>
    <message>
        <source>Background image of %1</source>
        <translation>Obrázek na pozadí záznamu %1</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>Jas obrázku záznamu %1</translation>
    </message>
    <message>
        <source>Lock zoom of %1</source>
        <translation>Zamknout přiblížení záznamu %1</translation>
    </message>
    <message>
        <source>Chart type of %1</source>
        <translation>Typ grafu záznamu %1</translation>
    </message>
</context>
<context>
    <name>LogDownload</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>There is no log.</source>
        <translation>V přístroji není žádný záznam.</translation>
    </message>
    <message>
        <source>the device fell silent</source>
        <translation>přístroj přestal odpovídat</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>spojení bylo ztraceno</translation>
    </message>
    <message>
        <source>the device sent more than any device holds (%1 bytes) and was stopped</source>
        <translation>přístroj poslal víc, než může kterýkoli přístroj obsahovat (%1 bajtů), a byl zastaven</translation>
    </message>
    <message>
        <source>the program was asked to end</source>
        <translation>program byl požádán o ukončení</translation>
    </message>
    <message>
        <source>The transfer ended before its end marker: the logs shown may be incomplete.</source>
        <translation>Přenos skončil před svou koncovou značkou: zobrazené záznamy mohou být neúplné.</translation>
    </message>
    <message>
        <source>
Why: %1.</source>
        <translation>
Důvod: %1.</translation>
    </message>
    <message>
        <source>
Everything received is kept in %1</source>
        <translation>
Vše přijaté je uloženo v %1</translation>
    </message>
    <message>
        <source>Reading log (%1 / %2s)</source>
        <translation>Čtení záznamů (%1 / %2 s)</translation>
    </message>
    <message>
        <source>Cannot create the folder.</source>
        <translation>Složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>the device sent too slowly to finish in the time its memory needs</source>
        <translation>přístroj posílal data příliš pomalu, než aby přenos skončil v čase, který jeho paměť potřebuje</translation>
    </message>
    <message>
        <source>%1: every name of this second is taken.</source>
        <translation>%1: všechny názvy této sekundy jsou obsazené.</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>The compressed file holds no log data.</source>
        <translation>Komprimovaný soubor neobsahuje žádná data záznamů.</translation>
    </message>
    <message>
        <source>The compressed file unpacks to more than any log file can be (limit %1).</source>
        <translation>Komprimovaný soubor se rozbalí na víc, než může mít kterýkoli soubor záznamů (limit %1).</translation>
    </message>
    <message>
        <source>The list has more than %1 logs, more than one file can hold.</source>
        <translation>Seznam má víc než %1 záznamů, víc, než pojme jeden soubor.</translation>
    </message>
    <message>
        <source>A log has more than %1 samples, more than a file can hold.</source>
        <translation>Záznam má víc než %1 vzorků, víc, než pojme soubor.</translation>
    </message>
    <message>
        <source>The logs are too large to be saved in one file (limit %1).</source>
        <translation>Záznamy jsou příliš velké, aby se daly uložit do jednoho souboru (limit %1).</translation>
    </message>
    <message>
        <source>Log %1 holds %2 and cannot be saved.</source>
        <translation>Záznam %1 obsahuje %2 a nelze jej uložit.</translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>A log file cannot store the characters &quot;%1&quot; (it keeps names in the Windows-1250 code page). The log keeps its name.</source>
        <translation>Soubor záznamů nedokáže uložit znaky „%1“ (názvy ukládá v kódové stránce Windows-1250). Záznam si ponechá svůj název.</translation>
    </message>
    <message>
        <source>the log name &quot;%1&quot;: &quot;%2&quot;</source>
        <translation>název záznamu „%1“: „%2“</translation>
    </message>
    <message>
        <source>the notes: &quot;%1&quot;</source>
        <translation>poznámky: „%1“</translation>
    </message>
    <message>
        <source>A log file cannot store these characters (it keeps texts in the Windows-1250 code page):
%1

Replace each of them with &quot;?&quot; and save, or cancel and change them?</source>
        <translation>Soubor záznamů nedokáže uložit tyto znaky (texty ukládá v kódové stránce Windows-1250):
%1

Nahradit každý z nich znakem „?“ a uložit, nebo zrušit a změnit je?</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <source>Logbook %1: %2: %3</source>
        <translation>Letová kniha %1: %2: %3</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nelze otevřít</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing (package libqt6sql6-sqlite)</source>
        <translation>chybí ovladač SQLite pro Qt (balíček libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nelze zapisovat</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nelze číst</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>nelze vytvořit</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nelze vytvořit složku %1</translation>
    </message>
    <message>
        <source>is damaged and cannot be moved aside</source>
        <translation>je poškozená a nelze ji odsunout stranou</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>přejmenování selhalo</translation>
    </message>
    <message>
        <source>no write-ahead journal</source>
        <translation>chybí žurnál WAL</translation>
    </message>
    <message>
        <source>cannot be used</source>
        <translation>nelze použít</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (schema %1)</source>
        <translation>zapsala ji novější verze programu (schéma %1)</translation>
    </message>
    <message>
        <source>cannot be rebuilt</source>
        <translation>nelze znovu sestavit</translation>
    </message>
    <message>
        <source>entry not changed</source>
        <translation>položka nebyla změněna</translation>
    </message>
    <message>
        <source>the date is not valid</source>
        <translation>datum není platné</translation>
    </message>
    <message>
        <source>a site holds at most %1 characters, notes at most %2</source>
        <translation>místo může mít nejvýše %1 znaků, poznámky nejvýše %2</translation>
    </message>
    <message>
        <source>there is no entry %1</source>
        <translation>položka %1 neexistuje</translation>
    </message>
    <message>
        <source>entry not removed</source>
        <translation>položka nebyla odstraněna</translation>
    </message>
    <message numerus="yes">
        <source>%n log added</source>
        <translation>
            <numerusform>%n záznam přidán</numerusform>
            <numerusform>%n záznamy přidány</numerusform>
            <numerusform>%n záznamů přidáno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n logs added</source>
        <translation>
            <numerusform>%n záznam přidán</numerusform>
            <numerusform>%n záznamy přidány</numerusform>
            <numerusform>%n záznamů přidáno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in the logbook</source>
        <translation>
            <numerusform>, %n už v letové knize byl</numerusform>
            <numerusform>, %n už v letové knize byly</numerusform>
            <numerusform>, %n už v letové knize bylo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (removed before)</source>
        <translation>
            <numerusform>, %n vynechán (dříve odstraněn)</numerusform>
            <numerusform>, %n vynechány (dříve odstraněny)</numerusform>
            <numerusform>, %n vynecháno (dříve odstraněno)</numerusform>
        </translation>
    </message>
    <message>
        <source>The logbook %1 was damaged or not a logbook. It was moved to %2 and built again from the download archive: %3 logs.</source>
        <translation>Letová kniha %1 byla poškozená nebo to nebyla letová kniha. Byla přesunuta do %2 a znovu sestavena z archivu stažených dat (počet záznamů: %3).</translation>
    </message>
    <message>
        <source>The logs were not added to the logbook: the download could not be archived.</source>
        <translation>Záznamy nebyly přidány do letové knihy: stažená data nešlo archivovat.</translation>
    </message>
    <message>
        <source>logbook: %1</source>
        <translation>letová kniha: %1</translation>
    </message>
    <message>
        <source>%1: the archive file is gone</source>
        <translation>%1: soubor archivu zmizel</translation>
    </message>
    <message>
        <source>%1: holds no log stream</source>
        <translation>%1: neobsahuje žádný přenos záznamů</translation>
    </message>
    <message>
        <source>%1 no longer holds the log &quot;%2&quot;.</source>
        <translation>%1 už neobsahuje záznam „%2“.</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>je otevřena jen pro čtení</translation>
    </message>
    <message>
        <source>there is no logbook yet</source>
        <translation>letová kniha zatím neexistuje</translation>
    </message>
    <message>
        <source>it is damaged or not a logbook</source>
        <translation>je poškozená nebo to není letová kniha</translation>
    </message>
    <message>
        <source>it was written by an older version of the program and cannot be brought up to date while it cannot be written</source>
        <translation>zapsala ji starší verze programu a dokud do ní nelze zapisovat, nelze ji převést na novou</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>soubor nebo jeho složka je jen pro čtení</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message numerus="yes">
        <source> (%n of them a piece or copy of a log in the logbook, counted once)</source>
        <translation>
            <numerusform> (%n z nich je částí nebo kopií záznamu v letové knize, počítá se jednou)</numerusform>
            <numerusform> (%n z nich jsou částmi nebo kopiemi záznamů v letové knize, počítají se jednou)</numerusform>
            <numerusform> (%n z nich je částmi nebo kopiemi záznamů v letové knize, počítají se jednou)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (longer than a device can record)</source>
        <translation>
            <numerusform>, %n vynechán (delší, než dokáže přístroj zaznamenat)</numerusform>
            <numerusform>, %n vynechány (delší, než dokáže přístroj zaznamenat)</numerusform>
            <numerusform>, %n vynecháno (delších, než dokáže přístroj zaznamenat)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The logbook %1 cannot be written: it is read as it is, without %n download of the archive it has not taken yet.</source>
        <translation>
            <numerusform>Do letové knihy %1 nelze zapisovat: čte se tak, jak je, bez %n stažení z archivu, které ještě nepřevzala.</numerusform>
            <numerusform>Do letové knihy %1 nelze zapisovat: čte se tak, jak je, bez %n stažení z archivu, které ještě nepřevzala.</numerusform>
            <numerusform>Do letové knihy %1 nelze zapisovat: čte se tak, jak je, bez %n stažení z archivu, které ještě nepřevzala.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The logbook %1 cannot be written: it is read as it is, without %n downloads of the archive it has not taken yet.</source>
        <translation>
            <numerusform>Do letové knihy %1 nelze zapisovat: čte se tak, jak je, bez %n stažení z archivu, které ještě nepřevzala.</numerusform>
            <numerusform>Do letové knihy %1 nelze zapisovat: čte se tak, jak je, bez %n stažení z archivu, které ještě nepřevzala.</numerusform>
            <numerusform>Do letové knihy %1 nelze zapisovat: čte se tak, jak je, bez %n stažení z archivu, které ještě nepřevzala.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
It is read as it is.</source>
        <translation>%1
Čte se tak, jak je.</translation>
    </message>
</context>
<context>
    <name>LogbookModel</name>
    <message>
        <source>The transfer ended before its end: this log may be cut short.</source>
        <translation>Přenos skončil předčasně: tento záznam může být zkrácený.</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Výrobní číslo %1</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <translation>%1 (neúplný)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Přístroj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Nejvýše</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Stoupání</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Nejlepší stoupání</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source> (piece)</source>
        <translation> (část)</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (kopie)</translation>
    </message>
    <message>
        <source> (not counted)</source>
        <translation> (nezapočteno)</translation>
    </message>
    <message>
        <source>another log</source>
        <translation>jiný záznam</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2</source>
        <translation>„%1“ z %2</translation>
    </message>
    <message>
        <source>A piece of the same recording as %1 (a split or a transfer cut short): the totals count that log instead.</source>
        <translation>Část téhož záznamu jako %1 (rozdělení nebo předčasně ukončený přenos): součty místo ní počítají ten záznam.</translation>
    </message>
    <message>
        <source>The same recording as %1 (a drift-corrected copy or its original): the totals count that log instead.</source>
        <translation>Týž záznam jako %1 (kopie opravená o drift nebo její originál): součty místo něj počítají ten záznam.</translation>
    </message>
    <message>
        <source>Longer than any device can record (a transfer that ran away): never counted.</source>
        <translation>Delší, než dokáže zaznamenat kterýkoli přístroj (přenos, který se nezastavil): nikdy se nepočítá.</translation>
    </message>
</context>
<context>
    <name>MainSettings</name>
    <message>
        <source>The settings file %1 was not read: %2
The program starts with its default settings and leaves the file as it is.</source>
        <translation>Soubor nastavení %1 nebyl přečten: %2
Program se spustí s výchozím nastavením a soubor ponechá beze změny.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The picture is too large for a metafile.</source>
        <translation>Obrázek je pro metasoubor příliš velký.</translation>
    </message>
    <message>
        <source>The picture is too large for a GIF file.</source>
        <translation>Obrázek je pro soubor GIF příliš velký.</translation>
    </message>
    <message>
        <source>No memory for the picture.</source>
        <translation>Pro obrázek není dost paměti.</translation>
    </message>
    <message>
        <source>The GIF picture could not be made: %1</source>
        <translation>Obrázek GIF nelze vytvořit: %1</translation>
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
        <translation>Obrázek BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)|*.wmf</source>
        <translation>Metasoubor Windows (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>Enhanced Metafile (*.emf)|*.emf</source>
        <translation>Rozšířený metasoubor (*.emf)|*.emf</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)|*.svg</source>
        <translation>Škálovatelná vektorová grafika (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)|*.pdf</source>
        <translation>Dokument PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The picture was not saved: choose a name ending in .png, .gif, .jpg, .bmp, .wmf, .emf, .svg or .pdf.</source>
        <translation>Obrázek nebyl uložen: zvolte název s příponou .png, .gif, .jpg, .bmp, .wmf, .emf, .svg nebo .pdf.</translation>
    </message>
    <message>
        <source>No memory for a picture of this size.</source>
        <translation>Pro obrázek této velikosti není dost paměti.</translation>
    </message>
    <message>
        <source>The SVG picture could not be started.</source>
        <translation>Obrázek SVG nelze začít vytvářet.</translation>
    </message>
    <message>
        <source>The PDF picture could not be started.</source>
        <translation>Obrázek PDF nelze začít vytvářet.</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Obrázek nelze vytvořit.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Obrázek nebyl uložen: %1</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>kill %1   (or close %2)</source>
        <translation>kill %1   (nebo zavřete %2)</translation>
    </message>
    <message>
        <source>this user</source>
        <translation>tento uživatel</translation>
    </message>
    <message>
        <source>%1 does not exist: the device is not plugged in, or its port has another name</source>
        <translation>%1 neexistuje: přístroj není připojen, nebo má jeho port jiný název</translation>
    </message>
    <message>
        <source>vuma-cli ports   (lists the serial ports there are)</source>
        <translation>vuma-cli ports   (vypíše dostupné sériové porty)</translation>
    </message>
    <message>
        <source>%1 is not a device</source>
        <translation>%1 není zařízení</translation>
    </message>
    <message>
        <source>vuma-cli ports   (choose one of these)</source>
        <translation>vuma-cli ports   (vyberte jeden z nich)</translation>
    </message>
    <message>
        <source>%1 was added to the group &quot;%2&quot; after this session started</source>
        <translation>%1 byl přidán do skupiny „%2“ až po začátku této relace</translation>
    </message>
    <message>
        <source>newgrp %1   (or log out and in again)</source>
        <translation>newgrp %1   (nebo se odhlaste a znovu přihlaste)</translation>
    </message>
    <message>
        <source>%1 belongs to the group &quot;%2&quot;, and %3 is not in it</source>
        <translation>%1 patří skupině „%2“ a %3 v ní není</translation>
    </message>
    <message>
        <source>sudo usermod -aG %1 $USER   (then log in again)</source>
        <translation>sudo usermod -aG %1 $USER   (pak se znovu přihlaste)</translation>
    </message>
    <message>
        <source>only %1 may open %2 (%3)</source>
        <translation>%2 smí otevřít jen %1 (%3)</translation>
    </message>
    <message>
        <source>sudo chmod a+rw %1   (until it is plugged in again)</source>
        <translation>sudo chmod a+rw %1   (platí do dalšího připojení)</translation>
    </message>
    <message>
        <source>%1 is held by %2 (pid %3)</source>
        <translation>%1 drží %2 (pid %3)</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 je obsazen: drží ho jiný program</translation>
    </message>
    <message>
        <source>sudo fuser -v %1   (shows which one; close it)</source>
        <translation>sudo fuser -v %1   (ukáže který; zavřete ho)</translation>
    </message>
    <message>
        <source>the system refuses to open %1: %2</source>
        <translation>systém odmítá otevřít %1: %2</translation>
    </message>
    <message>
        <source>sudo dmesg | tail   (shows why)</source>
        <translation>sudo dmesg | tail   (ukáže proč)</translation>
    </message>
    <message>
        <source>%1 has no device behind it: %2</source>
        <translation>za %1 není žádné zařízení: %2</translation>
    </message>
    <message>
        <source>plug the device in again</source>
        <translation>připojte přístroj znovu</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>%1 is not a serial port (not a terminal device)</source>
        <translation>%1 není sériový port (není to terminálové zařízení)</translation>
    </message>
    <message>
        <source>ModemManager is running: it probes every new serial port and can hold it for several seconds after it appears</source>
        <translation>běží ModemManager: zkoumá každý nový sériový port a může ho po připojení na několik sekund obsadit</translation>
    </message>
    <message>
        <source>brltty is running: it claims USB serial adapters that look like braille displays</source>
        <translation>běží brltty: zabírá převodníky USB na sériový port, které vypadají jako braillské řádky</translation>
    </message>
    <message>
        <source>  problem: %1
  fix: %2
</source>
        <translation>  problém: %1
  náprava: %2
</translation>
    </message>
    <message>
        <source>Serial ports as the user %1 sees them (groups: %2)
</source>
        <translation>Sériové porty, jak je vidí uživatel %1 (skupiny: %2)
</translation>
    </message>
    <message>
        <source>
No serial port found. Is the device plugged in?
</source>
        <translation>
Nebyl nalezen žádný sériový port. Je přístroj připojen?
</translation>
    </message>
    <message>
        <source>  this user may open it: yes
</source>
        <translation>  tento uživatel ho smí otevřít: ano
</translation>
    </message>
    <message>
        <source>  this user may open it: no
</source>
        <translation>  tento uživatel ho smí otevřít: ne
</translation>
    </message>
    <message>
        <source>  owner %1:%2, %3
</source>
        <translation>  vlastník %1:%2, %3
</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>yes, %1</source>
        <translation>ano, %1</translation>
    </message>
    <message>
        <source>%1 (open in this program)</source>
        <translation>%1 (otevřen v tomto programu)</translation>
    </message>
    <message>
        <source>  busy: %1
</source>
        <translation>  obsazen: %1
</translation>
    </message>
    <message>
        <source>
Services that probe new serial ports: %1
</source>
        <translation>
Služby, které zkoumají nové sériové porty: %1
</translation>
    </message>
    <message>
        <source>none running</source>
        <translation>žádná neběží</translation>
    </message>
    <message>
        <source>
%1 of %2 ports can be opened by this user.
</source>
        <translation>
Tento uživatel může otevřít %1 z %2 portů.
</translation>
    </message>
    <message>
        <source>%1.
Fix: %2</source>
        <translation>%1.
Náprava: %2</translation>
    </message>
</context>
<context>
    <name>PortScanner</name>
    <message>
        <source>Connecting to port %1</source>
        <translation>Připojování k portu %1</translation>
    </message>
    <message>
        <source>Connecting to last known port %1</source>
        <translation>Připojování k naposledy použitému portu %1</translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>Your changes are lost if you discard them.</source>
        <translation>Pokud změny zahodíte, budou ztraceny.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Zahodit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>RateHistogramView</name>
    <message>
        <source>Time at each climb rate [%1]</source>
        <translation>Čas při jednotlivých stoupáních [%1]</translation>
    </message>
    <message>
        <source>Too short for a climb rate</source>
        <translation>Příliš krátké pro určení stoupání</translation>
    </message>
</context>
<context>
    <name>RegisterCommand</name>
    <message>
        <source>wrote %1</source>
        <translation>zapsáno %1</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>spuštěno %1</translation>
    </message>
    <message>
        <source>vuma register: warning: %1</source>
        <translation>vuma register: upozornění: %1</translation>
    </message>
    <message>
        <source>vuma register: failed: %1</source>
        <translation>vuma register: selhalo: %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>The device hung up.</source>
        <translation>Přístroj ukončil spojení.</translation>
    </message>
    <message>
        <source>No such port.</source>
        <translation>Takový port neexistuje.</translation>
    </message>
    <message>
        <source>The port is in use.</source>
        <translation>Port je používán.</translation>
    </message>
</context>
<context>
    <name>StatusScanner</name>
    <message numerus="yes">
        <source>%nday</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ndays</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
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
        <translation>Načíst záznamy</translation>
    </message>
    <message>
        <source>Read all logs from device</source>
        <translation>Načíst všechny záznamy z přístroje</translation>
    </message>
    <message>
        <source>Open file ...</source>
        <translation>Otevřít soubor ...</translation>
    </message>
    <message>
        <source>Open a recently stored file</source>
        <translation>Otevřít nedávno uložený soubor</translation>
    </message>
    <message>
        <source>VUMA config</source>
        <translation>Konfigurace VUMA</translation>
    </message>
    <message>
        <source>Configure your VUMA</source>
        <translation>Nastavit přístroj VUMA</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Smazat záznamy</translation>
    </message>
    <message>
        <source>Clear all logs from VUMA</source>
        <translation>Smazat všechny záznamy z přístroje VUMA</translation>
    </message>
    <message>
        <source>Welcome to VUMA PC program</source>
        <translation>Vítá vás program VUMA pro PC</translation>
    </message>
    <message>
        <source>Choose your action:</source>
        <translation>Zvolte akci:</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>The device cannot take the character &quot;%1&quot;: it understands only Windows-1250 text. Nothing was sent.</source>
        <translation>Přístroj nepřijme znak „%1“: rozumí jen textu ve Windows-1250. Nic nebylo odesláno.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>PC Program - version %1 (%2)</source>
        <translation>Program pro PC - verze %1 (%2)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>VUMA - %1</source>
        <translation>VUMA - %1</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by %1</source>
        <translation>Vyrábí %1</translation>
    </message>
    <message>
        <source>Variometer and altitude logger</source>
        <translation>Variometr a výškový záznamník</translation>
    </message>
</context>
<context>
    <name>TfrmCheckForUpdate</name>
    <message>
        <source>Visit page ...</source>
        <translation>Navštívit stránku ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kontrola aktualizací</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Your VUMA software version:</source>
        <translation>Vaše verze programu VUMA:</translation>
    </message>
    <message>
        <source>Current Full release:</source>
        <translation>Aktuální plné vydání:</translation>
    </message>
    <message>
        <source>Current Developer build:</source>
        <translation>Aktuální vývojové sestavení:</translation>
    </message>
    <message>
        <source>Asking %1 ...</source>
        <translation>Dotaz na %1 ...</translation>
    </message>
    <message>
        <source>the answer was empty</source>
        <translation>odpověď byla prázdná</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 není dostupný: %2</translation>
    </message>
</context>
<context>
    <name>TfrmConfig</name>
    <message>
        <source>Device config</source>
        <translation>Konfigurace přístroje</translation>
    </message>
    <message>
        <source>Device customization</source>
        <translation>Přizpůsobení přístroje</translation>
    </message>
    <message>
        <source>VUMA name</source>
        <translation>Název VUMA</translation>
    </message>
    <message>
        <source>Log configuration</source>
        <translation>Nastavení záznamu</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Sample delay [ms]:</source>
        <translation>Prodleva vzorkování [ms]:</translation>
    </message>
    <message>
        <source>Log Ratio:</source>
        <translation>Poměr záznamu:</translation>
    </message>
    <message>
        <source>Log Ratio</source>
        <translation>Poměr záznamu</translation>
    </message>
    <message>
        <source>Moving Average Filter Length:</source>
        <translation>Délka filtru klouzavého průměru:</translation>
    </message>
    <message>
        <source>sample rate:</source>
        <translation>vzorkovací frekvence:</translation>
    </message>
    <message>
        <source>maximal log time:</source>
        <translation>maximální doba záznamu:</translation>
    </message>
    <message>
        <source>Log auto stop start</source>
        <translation>Automatické zastavení a spuštění záznamu</translation>
    </message>
    <message>
        <source>LASS enabled</source>
        <translation>LASS zapnuto</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Prodleva</translation>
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
    <name>TfrmConnectionCheck</name>
    <message>
        <source>Connection check</source>
        <translation>Kontrola připojení</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Zkontrolovat znovu</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TfrmDriftCorrection</name>
    <message>
        <source>Correct drift</source>
        <translation>Oprava driftu</translation>
    </message>
    <message>
        <source>Two points of known elevation, such as the start and the end of a round trip. The copy&apos;s altitudes are corrected by an amount that changes evenly with time between them.</source>
        <translation>Dva body se známou nadmořskou výškou, například začátek a konec okruhu. Výšky kopie se opraví o hodnotu, která se mezi nimi s časem rovnoměrně mění.</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vzorek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Nadmořská výška</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>První bod</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Druhý bod</translation>
    </message>
</context>
<context>
    <name>TfrmFirmwareUpdate</name>
    <message>
        <source>Update firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Spustit aktualizaci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TfrmFlightSummary</name>
    <message>
        <source>Flight summary</source>
        <translation>Souhrn letu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Flight summary - %1</source>
        <translation>Souhrn letu - %1</translation>
    </message>
    <message>
        <source>No log selected</source>
        <translation>Není vybrán žádný záznam</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Sample period</source>
        <translation>Perioda vzorkování</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Nejnižší bod</translation>
    </message>
    <message>
        <source>Highest point</source>
        <translation>Nejvyšší bod</translation>
    </message>
    <message>
        <source>Gain (highest - lowest)</source>
        <translation>Převýšení (nejvyšší - nejnižší)</translation>
    </message>
    <message>
        <source>Start altitude</source>
        <translation>Počáteční výška</translation>
    </message>
    <message>
        <source>End altitude</source>
        <translation>Koncová výška</translation>
    </message>
    <message>
        <source>Total climb</source>
        <translation>Celkové stoupání</translation>
    </message>
    <message>
        <source>Total descent</source>
        <translation>Celkové klesání</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Nejlepší stoupání</translation>
    </message>
    <message>
        <source>Worst sink</source>
        <translation>Nejhorší klesání</translation>
    </message>
    <message>
        <source>Time climbing</source>
        <translation>Doba stoupání</translation>
    </message>
    <message>
        <source>Time sinking</source>
        <translation>Doba klesání</translation>
    </message>
    <message>
        <source>Auto stops</source>
        <translation>Automatická zastavení</translation>
    </message>
    <message>
        <source>Altitudes as the chart shows them. Climb and descent count turns of %1 or more, times ascending and descending their legs; times climbing and sinking count rates beyond ±%2.</source>
        <translation>Výšky odpovídají grafu. Celkové stoupání a klesání zahrnuje jen změny o %1 a více, doba výstupu a sestupu trvání těchto úseků, doba stoupání a klesání jen rychlosti nad ±%2.</translation>
    </message>
    <message>
        <source>Time ascending</source>
        <translation>Doba výstupu</translation>
    </message>
    <message>
        <source>Time descending</source>
        <translation>Doba sestupu</translation>
    </message>
</context>
<context>
    <name>TfrmLogbook</name>
    <message>
        <source>Logbook</source>
        <translation>Letová kniha</translation>
    </message>
    <message>
        <source>Filter: any text, or a year such as 2024</source>
        <translation>Filtr: libovolný text nebo rok, například 2024</translation>
    </message>
    <message>
        <source>Year / month</source>
        <translation>Rok / měsíc</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Stoupání</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Remove from logbook</source>
        <translation>Odebrat z letové knihy</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovat...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Znovu sestavit</translation>
    </message>
    <message>
        <source>Read the download archive and the added files again</source>
        <translation>Znovu načíst archiv stažených dat a přidané soubory</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message numerus="yes">
        <source>%n log, total time %1, total climb %2</source>
        <translation>
            <numerusform>%n záznam, celkový čas %1, celkové stoupání %2</numerusform>
            <numerusform>%n záznamy, celkový čas %1, celkové stoupání %2</numerusform>
            <numerusform>%n záznamů, celkový čas %1, celkové stoupání %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n logs, total time %1, total climb %2</source>
        <translation>
            <numerusform>%n záznam, celkový čas %1, celkové stoupání %2</numerusform>
            <numerusform>%n záznamy, celkový čas %1, celkové stoupání %2</numerusform>
            <numerusform>%n záznamů, celkový čas %1, celkové stoupání %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose the logs to open in the table.</source>
        <translation>Vyberte v tabulce záznamy, které chcete otevřít.</translation>
    </message>
    <message>
        <source>Remove this log from the logbook?<byte value="xd"/>
The download archive and your files keep them; a download or a rebuild does not add them again.</source>
        <translation>Odebrat tento záznam z letové knihy?<byte value="xd"/>
Archiv stažených dat a vaše soubory jej zachovají; stažení ani nové sestavení jej znovu nepřidá.</translation>
    </message>
    <message numerus="yes">
        <source>Remove these %n logs from the logbook?<byte value="xd"/>
The download archive and your files keep them; a download or a rebuild does not add them again.</source>
        <translation>
            <numerusform>Odebrat tento %n záznam z letové knihy?<byte value="xd"/>
Archiv stažených dat a vaše soubory jej zachovají; stažení ani nové sestavení jej znovu nepřidá.</numerusform>
            <numerusform>Odebrat tyto %n záznamy z letové knihy?<byte value="xd"/>
Archiv stažených dat a vaše soubory je zachovají; stažení ani nové sestavení je znovu nepřidá.</numerusform>
            <numerusform>Odebrat těchto %n záznamů z letové knihy?<byte value="xd"/>
Archiv stažených dat a vaše soubory je zachovají; stažení ani nové sestavení je znovu nepřidá.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Export logbook</source>
        <translation>Export letové knihy</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files|*.*</source>
        <translation>Soubory CSV (*.csv)|*.csv|Všechny soubory|*.*</translation>
    </message>
    <message>
        <source>The logbook holds %1 logs from %2 downloads and %3 files.</source>
        <translation>Letová kniha obsahuje záznamů: %1, ze stažení: %2, ze souborů: %3.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Not read again (their entries stay as they were):<byte value="xd"/>
%1</source>
        <translation><byte value="xd"/>
Znovu nenačteno (jejich položky zůstávají, jak byly):<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Device is not connected.</source>
        <translation>Přístroj není připojen.</translation>
    </message>
    <message>
        <source>Serial port has to be open. Please select<byte value="xd"/>
the serial port which has VUMA device connected<byte value="xd"/>
and open it (Terminal tab).</source>
        <translation>Sériový port musí být otevřený. Vyberte prosím<byte value="xd"/>
sériový port, ke kterému je připojen přístroj VUMA,<byte value="xd"/>
a otevřete jej (karta Terminál).</translation>
    </message>
    <message>
        <source>Altitude Logger</source>
        <translation>Výškový záznamník</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Sestavení: %1</translation>
    </message>
    <message>
        <source>The firmware is being written; the window cannot be closed now.</source>
        <translation>Zapisuje se firmware; okno teď nelze zavřít.</translation>
    </message>
    <message>
        <source>Type a command for the device and press Enter</source>
        <translation>Napište příkaz pro přístroj a stiskněte Enter</translation>
    </message>
    <message>
        <source>Do you really want to set the device&apos;s total up time to zero?</source>
        <translation>Opravdu chcete vynulovat celkovou dobu provozu přístroje?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vynulovat</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Reset total up time</source>
        <translation>Vynulovat celkovou dobu provozu</translation>
    </message>
    <message>
        <source>Total up time reset; the device restarts.</source>
        <translation>Celková doba provozu vynulována; přístroj se restartuje.</translation>
    </message>
    <message>
        <source>Device restarted.</source>
        <translation>Přístroj restartován.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>The log will show heights above sea level, from %1 at its lowest point to %2 at its highest.</source>
        <translation>Záznam bude ukazovat nadmořské výšky, od %1 v nejnižším bodě po %2 v nejvyšším.</translation>
    </message>
    <message>
        <source>Set &amp;altitude here ...</source>
        <translation>Nastavit &amp;výšku zde ...</translation>
    </message>
    <message>
        <source>The elevation of the point at the read-out cursor: the log shows heights above sea level</source>
        <translation>Nadmořská výška bodu pod kurzorem odečtu: záznam pak ukazuje nadmořské výšky</translation>
    </message>
    <message>
        <source>Set &amp;QNH ...</source>
        <translation>Nastavit &amp;QNH ...</translation>
    </message>
    <message>
        <source>Correct d&amp;rift ...</source>
        <translation>Opravit &amp;drift ...</translation>
    </message>
    <message>
        <source>Reset al&amp;titude reference</source>
        <translation>Zrušit vztažnou výšk&amp;u</translation>
    </message>
    <message>
        <source>Elevation of the point at %1 (sample %2):</source>
        <translation>Nadmořská výška bodu v čase %1 (vzorek %2):</translation>
    </message>
    <message>
        <source>Set altitude here</source>
        <translation>Nastavit výšku zde</translation>
    </message>
    <message>
        <source>Set QNH</source>
        <translation>Nastavit QNH</translation>
    </message>
    <message>
        <source>QNH (the sea-level pressure of a weather report or an airfield) at the log&apos;s start:</source>
        <translation>QNH (tlak na hladině moře podle předpovědi počasí nebo letiště) na začátku záznamu:</translation>
    </message>
    <message>
        <source>The first sample lies at %1 under this QNH. The offset is exact there and within %2 of this QNH&apos;s altitudes elsewhere in the log.</source>
        <translation>První vzorek leží při tomto QNH ve výšce %1. Posun je tam přesný a jinde v záznamu se od výšek podle tohoto QNH liší nejvýše o %2.</translation>
    </message>
    <message>
        <source>The barometer drifted %1 in the %2 between the points. The corrected copy &quot;%3&quot; joins the list; this log stays as it is.</source>
        <translation>Barometr se za %2 mezi body posunul o %1. Opravená kopie „%3“ přibude do seznamu; tento záznam zůstane beze změny.</translation>
    </message>
    <message>
        <source>All files |*.png;*.jpg;*.bmp;*.gif|Portable Network Graphics (*.png)|*.png|Graphics Interchange Format (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Bitmap Image File (*.bmp)|*.bmp</source>
        <translation>Všechny obrázky |*.png;*.jpg;*.bmp;*.gif|Portable Network Graphics (*.png)|*.png|Graphics Interchange Format (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Obrázek BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Brightness of the background image</source>
        <translation>Jas obrázku na pozadí</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Jas</translation>
    </message>
    <message>
        <source>Background image not shown: %1</source>
        <translation>Obrázek na pozadí se nezobrazí: %1</translation>
    </message>
    <message>
        <source>Chart color</source>
        <translation>Barva grafu</translation>
    </message>
    <message>
        <source>Backgroud color</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek na pozadí</translation>
    </message>
    <message>
        <source>The path of this image is longer than %1 characters. Move the image to a folder with a shorter path and choose it again.</source>
        <translation>Cesta k tomuto obrázku je delší než %1 znaků. Přesuňte obrázek do složky s kratší cestou a vyberte jej znovu.</translation>
    </message>
    <message>
        <source>The path of this image holds characters a log file cannot store. Rename the image or its folder and choose it again.</source>
        <translation>Cesta k tomuto obrázku obsahuje znaky, které soubor záznamů nedokáže uložit. Přejmenujte obrázek nebo jeho složku a vyberte jej znovu.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Picture saved to %1.</source>
        <translation>Obrázek uložen do %1.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Uložit změny do %1?</translation>
    </message>
    <message>
        <source>Save changes to the logs?</source>
        <translation>Uložit změny záznamů?</translation>
    </message>
    <message>
        <source>Altitude Logger - %1</source>
        <translation>Výškový záznamník - %1</translation>
    </message>
    <message>
        <source>Configuration written and verified.</source>
        <translation>Konfigurace zapsána a ověřena.</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>%1 could not be opened:<byte value="xd"/>
%2</source>
        <translation>%1 nelze otevřít:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportováno do %1.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Uloženo do %1.</translation>
    </message>
    <message>
        <source>Replace and save</source>
        <translation>Nahradit a uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>VUMA Firmware files (*.vuf)|*.vuf|HEX files (*.hex)|*.hex|All files (*.*)|*.*</source>
        <translation>Soubory firmwaru VUMA (*.vuf)|*.vuf|Soubory HEX (*.hex)|*.hex|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>The program closes when the firmware update has ended.</source>
        <translation>Program se zavře, až aktualizace firmwaru skončí.</translation>
    </message>
    <message>
        <source>&amp;Delete log</source>
        <translation>&amp;Smazat záznam</translation>
    </message>
    <message>
        <source>&amp;Split log</source>
        <translation>&amp;Rozdělit záznam</translation>
    </message>
    <message>
        <source>Clear split &amp;lines</source>
        <translation>Odstranit dělicí čár&amp;y</translation>
    </message>
    <message>
        <source>&amp;Chart color ...</source>
        <translation>&amp;Barva grafu ...</translation>
    </message>
    <message>
        <source>&amp;Background color ...</source>
        <translation>Barva &amp;pozadí ...</translation>
    </message>
    <message>
        <source>Background &amp;image ...</source>
        <translation>&amp;Obrázek na pozadí ...</translation>
    </message>
    <message>
        <source>Cl&amp;ear image</source>
        <translation>Odstranit obráze&amp;k</translation>
    </message>
    <message>
        <source>Lock &amp;zoom</source>
        <translation>&amp;Zamknout přiblížení</translation>
    </message>
    <message>
        <source>Chart type li&amp;ne</source>
        <translation>Typ grafu: &amp;linie</translation>
    </message>
    <message>
        <source>Chart type &amp;point</source>
        <translation>Typ grafu: &amp;tečky</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Otevřít ...</translation>
    </message>
    <message>
        <source>A&amp;ppend ...</source>
        <translation>Přid&amp;at ...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>Uložit &amp;jako ...</translation>
    </message>
    <message>
        <source>Save p&amp;icture ...</source>
        <translation>Uložit o&amp;brázek ...</translation>
    </message>
    <message>
        <source>Se&amp;ttings ...</source>
        <translation>&amp;Nastavení ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Akce</translation>
    </message>
    <message>
        <source>&amp;Read logs</source>
        <translation>&amp;Načíst záznamy</translation>
    </message>
    <message>
        <source>&amp;Clear logs</source>
        <translation>&amp;Smazat záznamy</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Přístroj</translation>
    </message>
    <message>
        <source>VUMA &amp;configuration</source>
        <translation>&amp;Konfigurace VUMA</translation>
    </message>
    <message>
        <source>Reset total &amp;up time</source>
        <translation>&amp;Vynulovat celkovou dobu provozu</translation>
    </message>
    <message>
        <source>Update &amp;firmware</source>
        <translation>Aktualizovat &amp;firmware</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>&amp;Ověřit firmware</translation>
    </message>
    <message>
        <source>&amp;Restart device</source>
        <translation>&amp;Restartovat přístroj</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Záznam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Chart help</source>
        <translation>Nápověda ke &amp;grafu</translation>
    </message>
    <message>
        <source>Check for &amp;updates</source>
        <translation>Zkontrolovat &amp;aktualizace</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;Flight summary ...</source>
        <translation>Souhrn l&amp;etu ...</translation>
    </message>
    <message>
        <source>Read Logs</source>
        <translation>Načíst záznamy</translation>
    </message>
    <message>
        <source>Read all logs from VUMA device</source>
        <translation>Načíst všechny záznamy z přístroje VUMA</translation>
    </message>
    <message>
        <source>Clear Logs</source>
        <translation>Smazat záznamy</translation>
    </message>
    <message>
        <source>Delete all logs on VUMA device</source>
        <translation>Smazat všechny záznamy v přístroji VUMA</translation>
    </message>
    <message>
        <source>Open file ...</source>
        <translation>Otevřít soubor ...</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Uložit jako ...</translation>
    </message>
    <message>
        <source>Save current graph to picture file</source>
        <translation>Uložit zobrazený graf do souboru s obrázkem</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Customize PC application</source>
        <translation>Přizpůsobit program pro PC</translation>
    </message>
    <message>
        <source>VUMA config</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Update VUMA device configuration</source>
        <translation>Změnit konfiguraci přístroje VUMA</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Nahrát firmware</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>Restart device</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Reconnect VUMA device</source>
        <translation>Znovu připojit přístroj VUMA</translation>
    </message>
    <message>
        <source>&amp;Open file ...</source>
        <translation>&amp;Otevřít soubor ...</translation>
    </message>
    <message>
        <source>&amp;Append file ...</source>
        <translation>&amp;Přidat soubor ...</translation>
    </message>
    <message>
        <source>Visit the VUMA web site</source>
        <translation>Navštívit web VUMA</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuální měření</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Teplota:</translation>
    </message>
    <message>
        <source>Presure:</source>
        <translation>Tlak:</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Total up time:</source>
        <translation>Celková doba provozu:</translation>
    </message>
    <message>
        <source>Show auto stops</source>
        <translation>Zobrazit automatická zastavení</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>ttyUSB0 or /dev/...</source>
        <translation>ttyUSB0 nebo /dev/...</translation>
    </message>
    <message>
        <source>Choose a port or type a device path</source>
        <translation>Vyberte port nebo napište cestu k zařízení</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Rychlost (Bd)</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Typing to the device is off: Ctrl+Alt+T turns it on</source>
        <translation>Psaní do přístroje je vypnuto: zapne je Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>Clear terminal</source>
        <translation>Vymazat terminál</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopírovat vše</translation>
    </message>
    <message>
        <source>Enable terminal</source>
        <translation>Zapnout terminál</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Add to lo&amp;gbook</source>
        <translation>Přidat do letové kni&amp;hy</translation>
    </message>
    <message>
        <source>&amp;Logbook ...</source>
        <translation>&amp;Letová kniha ...</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Letová kniha</translation>
    </message>
    <message>
        <source>Every log ever downloaded, with totals (Ctrl+L)</source>
        <translation>Všechny kdy stažené záznamy se součty (Ctrl+L)</translation>
    </message>
    <message>
        <source>These downloads could not be read into the logbook (they stay in the archive):<byte value="xd"/>
%1</source>
        <translation>Tato stažení nešlo načíst do letové knihy (zůstávají v archivu):<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The logbook is off for this run; everything else works.<byte value="xd"/>
%1</source>
        <translation>Letová kniha je pro tento běh programu vypnutá; vše ostatní funguje.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Already in the logbook.</source>
        <translation>Už je v letové knize.</translation>
    </message>
    <message>
        <source>There is no log to add: logs of fewer than 6 samples are not kept in the logbook.</source>
        <translation>Není co přidat: záznamy s méně než 6 vzorky se v letové knize neuchovávají.</translation>
    </message>
    <message>
        <source>Save the logs to a file first: the logbook keeps the file each log is in.</source>
        <translation>Nejprve záznamy uložte do souboru: letová kniha si pamatuje soubor, ve kterém je každý záznam.</translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
%n of the logs is not in %1 as it is saved: save the file, then add again.</source>
        <translation>
            <numerusform><byte value="xd"/>
%n záznam není v uloženém souboru %1: uložte soubor a přidejte jej znovu.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamy nejsou v uloženém souboru %1: uložte soubor a přidejte je znovu.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamů není v uloženém souboru %1: uložte soubor a přidejte je znovu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
%n of the logs are not in %1 as it is saved: save the file, then add again.</source>
        <translation>
            <numerusform><byte value="xd"/>
%n záznam není v uloženém souboru %1: uložte soubor a přidejte jej znovu.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamy nejsou v uloženém souboru %1: uložte soubor a přidejte je znovu.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamů není v uloženém souboru %1: uložte soubor a přidejte je znovu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logbook has no entry %1 any more.</source>
        <translation>Letová kniha už položku %1 neobsahuje.</translation>
    </message>
    <message>
        <source>Save changes to the logs from the logbook?</source>
        <translation>Uložit změny záznamů z letové knihy?</translation>
    </message>
    <message>
        <source>%1 of %2 logs could not be opened:<byte value="xd"/>
%3</source>
        <translation>Záznamy, které nešlo otevřít (%1 z %2):<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Save changes to the downloaded logs?</source>
        <translation>Uložit změny stažených záznamů?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Device memory cleared.</source>
        <translation>Paměť přístroje smazána.</translation>
    </message>
    <message>
        <source>That is %1 an hour: weather moves a barometer by a few metres an hour, so one of the elevations may be wrong (a take-off and a landing are no round trip).</source>
        <translation>To je %1 za hodinu: počasí posune údaj barometru jen o několik metrů za hodinu, takže některá z nadmořských výšek je možná chybná (vzlet a přistání nejsou okruh).</translation>
    </message>
    <message>
        <source>Create the corrected copy all the same?</source>
        <translation>Přesto vytvořit opravenou kopii?</translation>
    </message>
    <message>
        <source>Create copy</source>
        <translation>Vytvořit kopii</translation>
    </message>
    <message>
        <source>Correct drift</source>
        <translation>Oprava driftu</translation>
    </message>
    <message>
        <source>%1 cannot be found.</source>
        <translation>%1 nelze najít.</translation>
    </message>
    <message>
        <source>Set altitude of %1</source>
        <translation>Nastavit výšku záznamu %1</translation>
    </message>
    <message>
        <source>Set QNH of %1</source>
        <translation>Nastavit QNH záznamu %1</translation>
    </message>
    <message>
        <source>Correct drift of %1</source>
        <translation>Opravit drift záznamu %1</translation>
    </message>
    <message>
        <source>Reset altitude reference of %1</source>
        <translation>Zrušit vztažnou výšku záznamu %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>Append %1</source>
        <translation>Připojit %1</translation>
    </message>
    <message>
        <source>Replace characters</source>
        <translation>Nahradit znaky</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Otevřít &amp;poslední</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
</context>
<context>
    <name>TfrmMessage</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Do not show this message in future</source>
        <translation>Tuto zprávu příště nezobrazovat</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete in progress.</source>
        <translation>Probíhá mazání.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Register &quot;.vul, .vuc&quot; extension into the system</source>
        <translation>Zaregistrovat přípony „.vul, .vuc“ v systému</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavení programu</translation>
    </message>
    <message>
        <source>Integration in system</source>
        <translation>Začlenění do systému</translation>
    </message>
    <message>
        <source>Open ini file location ...</source>
        <translation>Otevřít složku se souborem ini ...</translation>
    </message>
    <message>
        <source>Connection check</source>
        <translation>Kontrola připojení</translation>
    </message>
    <message>
        <source>Check whether this user can open the serial ports</source>
        <translation>Zkontrolovat, zda tento uživatel může otevřít sériové porty</translation>
    </message>
    <message>
        <source>Port scan settings</source>
        <translation>Vyhledávání portů</translation>
    </message>
    <message>
        <source>Scan serial ports on program start</source>
        <translation>Při spuštění programu prohledat sériové porty</translation>
    </message>
    <message>
        <source>Try to auto open last known serial port</source>
        <translation>Zkusit automaticky otevřít naposledy použitý sériový port</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>Metric (m, m/s)</source>
        <translation>Metrické (m, m/s)</translation>
    </message>
    <message>
        <source>Imperial (ft, ft/min)</source>
        <translation>Imperiální (ft, ft/min)</translation>
    </message>
    <message>
        <source>Altitudes and climb rates on the screen; files stay in metres</source>
        <translation>Výšky a stoupání na obrazovce; soubory zůstávají v metrech</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Automatic (the system&apos;s language)</source>
        <translation>Automaticky (jazyk systému)</translation>
    </message>
    <message>
        <source>A new language shows at the next start of the program.</source>
        <translation>Nový jazyk se projeví při příštím spuštění programu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Registering ...</source>
        <translation>Registruje se ...</translation>
    </message>
    <message>
        <source>

Left out: %1.</source>
        <translation>

Vynecháno: %1.</translation>
    </message>
    <message>
        <source>File extensions *.vul, *.vuc could not be registered.
Failed step: %1</source>
        <translation>Přípony souborů *.vul, *.vuc nelze zaregistrovat.
Neúspěšný krok: %1</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Nastavení je uloženo v %1</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.
%2</source>
        <translation>Nastavení nelze uložit do %1.
%2</translation>
    </message>
    <message>
        <source>Exports (CSV, text, XML)</source>
        <translation>Export (CSV, text, XML)</translation>
    </message>
    <message>
        <source>Heights as shown (above sea level where set)</source>
        <translation>Výšky jako v grafu (nadmořské, kde jsou nastaveny)</translation>
    </message>
    <message>
        <source>Heights as stored (the barometer&apos;s altitudes)</source>
        <translation>Výšky jak jsou uloženy (údaje barometru)</translation>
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
        <translation>přenos skončil před svou koncovou značkou</translation>
    </message>
    <message>
        <source>ports                          list the serial ports</source>
        <translation>ports                          vypíše sériové porty</translation>
    </message>
    <message>
        <source>status --port PORT             restart the device and print its status (exit 3 names the
                                 fields that could not be read)</source>
        <translation>status --port PORT             restartuje přístroj a vypíše jeho stav (s kódem 3 uvede
                                 pole, která nešlo přečíst)</translation>
    </message>
    <message>
        <source>send --port PORT &quot;COMMAND&quot;     send one command line and print the answer (Windows-1250
                                 text only; control characters are shown as \x1B)</source>
        <translation>send --port PORT &quot;PŘÍKAZ&quot;      pošle jeden řádek příkazu a vypíše odpověď (jen text
                                 ve Windows-1250; řídicí znaky se zobrazí jako \x1B)</translation>
    </message>
    <message>
        <source>config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]
                                 print the device configuration, or change and verify it
                                 (a new name is read back after a restart: exit 5 when it
                                 differs, &quot;NAME (written, not read back)&quot; without a report)</source>
        <translation>config --port PORT [--preset PŘEDVOLBA] [--set KLÍČ=HODNOTA]... [--name NÁZEV]
                                 vypíše konfiguraci přístroje, nebo ji změní a ověří
                                 (nový název se po restartu přečte zpět: kód 5, když se liší;
                                 bez hlášení stavu &quot;NÁZEV (written, not read back)&quot;)</translation>
    </message>
    <message>
        <source>info FILE...                   list the logs of log files (tab-separated); reference_m
                                 is the altitude shown as 0 m when a log has a reference</source>
        <translation>info SOUBOR...                 vypíše záznamy v souborech záznamů (oddělené tabulátory);
                                 reference_m je výška zobrazená jako 0 m, má-li záznam
                                 vztažnou výšku</translation>
    </message>
    <message>
        <source>flash --port PORT FILE [--verify-only]
                                 write and verify a firmware file (.hex, .vuf)</source>
        <translation>flash --port PORT SOUBOR [--verify-only]
                                 nahraje a ověří soubor firmwaru (.hex, .vuf)</translation>
    </message>
    <message>
        <source>clear --port PORT --yes        erase all logs in the device</source>
        <translation>clear --port PORT --yes        smaže všechny záznamy v přístroji</translation>
    </message>
    <message>
        <source>reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)
                                 heights above sea level for log N, kept in .vul/.vuc:
                                 sample SAMPLE (from 1, default 1) lies at E metres, or
                                 the first sample&apos;s altitude under the QNH; --reset goes
                                 back to heights above the lowest point</source>
        <translation>reference VSTUP VÝSTUP --log N (--elevation E [--at VZOREK] | --qnh HPA | --reset)
                                 nadmořské výšky záznamu N, uložené v .vul/.vuc: vzorek
                                 VZOREK (od 1, výchozí 1) leží ve výšce E metrů, nebo výška
                                 prvního vzorku podle QNH; --reset se vrátí k výškám nad
                                 nejnižším bodem</translation>
    </message>
    <message>
        <source>render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]
                                 draw a log&apos;s chart as the window does into a picture:
                                 .png .gif .jpg .bmp .wmf .emf .svg .pdf; imperial: ft, ft/min</source>
        <translation>render SOUBOR VÝSTUP [--log N] [--tab altitude|rate|both] [--size ŠxV] [--units metric|imperial]
                                 nakreslí graf záznamu do obrázku stejně jako okno programu:
                                 .png .gif .jpg .bmp .wmf .emf .svg .pdf; imperial: ft, ft/min</translation>
    </message>
    <message>
        <source>update-check [--timeout MS]    ask the maker&apos;s site for newer builds (VUMA_SITE replaces
                                 the address); prints version, full, developer, newer</source>
        <translation>update-check [--timeout MS]    zeptá se webu výrobce na novější sestavení (VUMA_SITE
                                 nahradí adresu); vypíše version, full, developer, newer</translation>
    </message>
    <message>
        <source>doctor [--port PATH]...        check the serial ports: rights, owning group, busy,
                                 services that grab new ports; the fix for each problem</source>
        <translation>doctor [--port CESTA]...       zkontroluje sériové porty: oprávnění, skupinu vlastníka,
                                 obsazenost, služby zabírající nové porty; ke každému
                                 problému uvede nápravu</translation>
    </message>
    <message>
        <source>usage: vuma-cli COMMAND [ARGUMENTS]

The VUMA altitude logger from the command line. Commands:
</source>
        <translation>použití: vuma-cli PŘÍKAZ [ARGUMENTY]

Výškový zapisovač VUMA z příkazového řádku. Příkazy:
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
Návratový kód:
  0  úspěch
  1  doctor: žádný sériový port, který tento uživatel smí otevřít (s --port: ne každý
     uvedený port)
  2  chyba souboru nebo použití (důvod je na standardním chybovém výstupu)
  3  přístroj nebo web výrobce neodpověděl (status: ne každé pole)
  4  přístroj odpověděl, ale neobsahuje žádný záznam
  5  přístroj odpověděl, ale zápis nebo ověření nevrátilo, co bylo zapsáno
  6  přenos skončil před svou koncovou značkou; co přišlo, je zapsáno (přístroj
     přestal odpovídat nebo poslal víc, než může kterýkoli přístroj obsahovat,
     nebo přišel signál k ukončení)

Text z přístrojů, souborů, webů a systému se vypisuje s řídicími znaky
zobrazenými jako \x1B, takže nemůže ovlivnit terminál.
</translation>
    </message>
    <message>
        <source>vuma-cli: unknown command &quot;%1&quot;; see vuma-cli --help</source>
        <translation>vuma-cli: neznámý příkaz „%1“; viz vuma-cli --help</translation>
    </message>
    <message>
        <source>usage: vuma-cli ports
</source>
        <translation>použití: vuma-cli ports
</translation>
    </message>
    <message>
        <source>usage: vuma-cli status --port PORT
</source>
        <translation>použití: vuma-cli status --port PORT
</translation>
    </message>
    <message>
        <source>the device on %1 did not answer</source>
        <translation>přístroj na %1 neodpověděl</translation>
    </message>
    <message>
        <source>the device on %1 answered, but these could not be read: %2</source>
        <translation>přístroj na %1 odpověděl, ale tato pole nešlo přečíst: %2</translation>
    </message>
    <message>
        <source>usage: vuma-cli send --port PORT &quot;COMMAND&quot;
</source>
        <translation>použití: vuma-cli send --port PORT &quot;PŘÍKAZ&quot;
</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot; within %2 ms</source>
        <translation>na „%1“ nepřišla do %2 ms žádná odpověď</translation>
    </message>
    <message>
        <source>usage: vuma-cli config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]
  KEY is sd (100 to 1000, a multiple of 100), lr (1 to 60), mafl (0 to 20) or lass (0 to
  900, a multiple of 30); --set applies after --preset. PRESET is one of Raw, Responsive,
  Fast, Medium, Even, &quot;One second&quot;, Biking, Trekking. After --name the device is restarted
  to read its name back: a different name exits with 5; without a status report the name
  is printed as &quot;NAME (written, not read back)&quot;.
</source>
        <translation>použití: vuma-cli config --port PORT [--preset PŘEDVOLBA] [--set KLÍČ=HODNOTA]... [--name NÁZEV]
  KLÍČ je sd (100 až 1000, násobek 100), lr (1 až 60), mafl (0 až 20) nebo lass (0 až
  900, násobek 30); --set platí po --preset. PŘEDVOLBA je jedna z Raw, Responsive,
  Fast, Medium, Even, &quot;One second&quot;, Biking, Trekking. Po --name se přístroj restartuje,
  aby se jeho název přečetl zpět: jiný název skončí kódem 5; bez hlášení stavu se název
  vypíše jako &quot;NÁZEV (written, not read back)&quot;.
</translation>
    </message>
    <message>
        <source>unknown preset &quot;%1&quot;</source>
        <translation>neznámá předvolba „%1“</translation>
    </message>
    <message>
        <source>ce cannot be set: the program always switches compression on</source>
        <translation>ce nelze nastavit: program kompresi vždy zapíná</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>neznámé nastavení „%1“</translation>
    </message>
    <message>
        <source>%1 must be a multiple of %2 from %3 to %4</source>
        <translation>%1 musí být násobek %2 od %3 do %4</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 musí být celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>the device on %1 did not answer &quot;cfg&quot;</source>
        <translation>přístroj na %1 neodpověděl na „cfg“</translation>
    </message>
    <message>
        <source>%1 %2 (written %3)</source>
        <extracomment>%1 a setting&apos;s key (sd, lr, mafl, lass), %2 the value the device kept, %3 the value written</extracomment>
        <translation>%1 %2 (zapsáno %3)</translation>
    </message>
    <message>
        <source>the device on %1 did not answer the read after the write</source>
        <translation>přístroj na %1 neodpověděl na čtení po zápisu</translation>
    </message>
    <message>
        <source>the device sent no status report after the rename: its name could not be read back</source>
        <translation>přístroj po přejmenování neposlal hlášení stavu: jeho název nešlo přečíst zpět</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; (written &quot;%2&quot;)</source>
        <translation>název „%1“ (zapsáno „%2“)</translation>
    </message>
    <message>
        <source>the device did not keep what was written: %1</source>
        <translation>přístroj neuchoval, co bylo zapsáno: %1</translation>
    </message>
    <message>
        <source>usage: vuma-cli info FILE...
</source>
        <translation>použití: vuma-cli info SOUBOR...
</translation>
    </message>
    <message>
        <source>There is no log %1 in the file.</source>
        <translation>Soubor neobsahuje záznam %1.</translation>
    </message>
    <message>
        <source>verifying %1 of %2 bytes (%3%)</source>
        <translation>ověřování: %1 z %2 bajtů (%3 %)</translation>
    </message>
    <message>
        <source>writing %1 of %2 bytes (%3%)</source>
        <translation>nahrávání: %1 z %2 bajtů (%3 %)</translation>
    </message>
    <message>
        <source>usage: vuma-cli flash --port PORT FILE [--verify-only]
</source>
        <translation>použití: vuma-cli flash --port PORT SOUBOR [--verify-only]
</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>not a firmware file (.hex or .vuf)</source>
        <translation>není soubor firmwaru (.hex nebo .vuf)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>varování: %1</translation>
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
        <translation>Přístroj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Max. výška</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Stoupání</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Nejlepší stoupání</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (neúplný)</translation>
    </message>
    <message>
        <source>%1 logs from %2 archive files and %3 added files</source>
        <translation>Záznamů: %1 (ze souborů archivu: %2, z přidaných souborů: %3)</translation>
    </message>
    <message>
        <source>not read again: %1</source>
        <translation>znovu nenačteno: %1</translation>
    </message>
    <message>
        <source>there is no entry %1 in the logbook</source>
        <translation>letová kniha nemá položku %1</translation>
    </message>
    <message>
        <source>there is no log %1 in the download</source>
        <translation>stažená data neobsahují záznam %1</translation>
    </message>
    <message>
        <source>log %1 of %2 written (choose another with --log N)</source>
        <translation>zapsán záznam %1 z %2 (jiný zvolíte pomocí --log N)</translation>
    </message>
    <message>
        <source>Delete in progress.</source>
        <translation>Probíhá mazání.</translation>
    </message>
    <message>
        <source>Waiting for the device...</source>
        <translation>Čekání na přístroj...</translation>
    </message>
    <message>
        <source>cannot write into %1</source>
        <translation>nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>archived: %1</source>
        <translation>archivováno: %1</translation>
    </message>
    <message>
        <source>%1; no log came</source>
        <translation>%1; nepřišel žádný záznam</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n log(s) received so far are written to %2</source>
        <translation>
            <numerusform>%1; %n dosud přijatý záznam je zapsán do %2</numerusform>
            <numerusform>%1; %n dosud přijaté záznamy jsou zapsány do %2</numerusform>
            <numerusform>%1; %n dosud přijatých záznamů je zapsáno do %2</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vuma-cli clear --port PORT --yes
</source>
        <translation>použití: vuma-cli clear --port PORT --yes
</translation>
    </message>
    <message>
        <source>holds no log stream</source>
        <translation>neobsahuje žádný přenos záznamů</translation>
    </message>
    <message>
        <source>warning: the stream ends without its end marker</source>
        <translation>varování: přenos končí bez své koncové značky</translation>
    </message>
    <message>
        <source>usage: vuma-cli reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)
</source>
        <translation>použití: vuma-cli reference VSTUP VÝSTUP --log N (--elevation E [--at VZOREK] | --qnh HPA | --reset)
</translation>
    </message>
    <message>
        <source>Only .vul and .vuc files keep an altitude reference; the exports hold the altitudes as measured.</source>
        <translation>Vztažnou výšku uchovávají jen soubory .vul a .vuc; exporty obsahují výšky tak, jak byly naměřeny.</translation>
    </message>
    <message>
        <source>log %1</source>
        <translation>záznam %1</translation>
    </message>
    <message>
        <source>usage: vuma-cli render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]
</source>
        <translation>použití: vuma-cli render SOUBOR VÝSTUP [--log N] [--tab altitude|rate|both] [--size ŠxV] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, each from 16 to %1 pixels</source>
        <translation>--size očekává ŠÍŘKAxVÝŠKA, obojí od 16 do %1 pixelů</translation>
    </message>
    <message>
        <source>there is no log %1 (the file holds %2)</source>
        <translation>záznam %1 neexistuje (počet záznamů v souboru: %2)</translation>
    </message>
    <message>
        <source>log %1 has %2 samples; the rate needs at least %3</source>
        <translation>záznam %1 má vzorků: %2; graf stoupání/klesání jich potřebuje alespoň %3</translation>
    </message>
    <message>
        <source>background picture %1 not shown: %2</source>
        <translation>obrázek pozadí %1 se nezobrazí: %2</translation>
    </message>
    <message>
        <source>usage: vuma-cli stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
</source>
        <translation>použití: vuma-cli stats SOUBOR [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>usage: vuma-cli update-check [--timeout MS]
</source>
        <translation>použití: vuma-cli update-check [--timeout MS]
</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 neodpovídá</translation>
    </message>
    <message>
        <source>usage: vuma-cli doctor [--port PATH]...
</source>
        <translation>použití: vuma-cli doctor [--port CESTA]...
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 je zadáno dvakrát</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>chybí %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nadbytečný argument %1</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4</source>
        <translation>%1 očekává celé číslo od %2 do %3, ne %4</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not %4</source>
        <translation>%1 očekává číslo od %2 do %3, ne %4</translation>
    </message>
    <message>
        <source>%1 takes a number, not %2</source>
        <translation>%1 očekává číslo, ne %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%2 the words it takes, as &quot;metric|imperial&quot;</extracomment>
        <translation>%1 očekává %2, ne %3</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>PŘÍKAZ</translation>
    </message>
    <message>
        <source>usage: vuma-cli convert IN OUT [--log N] [--excel] [--heights shown|stored]
</source>
        <translation>použití: vuma-cli convert VSTUP VÝSTUP [--log N] [--excel] [--heights shown|stored]
</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>SOUBOR</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>VSTUP</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>VÝSTUP</translation>
    </message>
    <message>
        <source>usage: vuma-cli logbook list [--year Y] [--csv] [--units metric|imperial]
       vuma-cli logbook totals [--by year|month] [--units metric|imperial]
       vuma-cli logbook add FILE...
       vuma-cli logbook rebuild
       vuma-cli logbook open ID OUT [--heights shown|stored]
</source>
        <translation>použití: vuma-cli logbook list [--year ROK] [--csv] [--units metric|imperial]
         vuma-cli logbook totals [--by year|month] [--units metric|imperial]
         vuma-cli logbook add SOUBOR...
         vuma-cli logbook rebuild
         vuma-cli logbook open ID VÝSTUP [--heights shown|stored]
</translation>
    </message>
    <message>
        <source>unknown logbook command &quot;%1&quot;</source>
        <translation>neznámý příkaz letové knihy „%1“</translation>
    </message>
    <message>
        <source>logbook list [--year Y] [--csv] | totals [--by year|month] | add FILE... | rebuild
                                 | open ID OUT   every log ever downloaded or added, with
                                 totals; open writes one as .vul .vuc .csv .txt (and takes
                                 --heights shown|stored); list and totals take
                                 --units metric|imperial (the CSV stays metric)</source>
        <translation>logbook list [--year ROK] [--csv] | totals [--by year|month] | add SOUBOR... | rebuild
                                 | open ID VÝSTUP   letová kniha: všechny kdy stažené nebo
                                 přidané záznamy se součty; open zapíše jeden jako .vul .vuc
                                 .csv .txt (a bere --heights shown|stored); list a totals
                                 berou --units metric|imperial (CSV zůstává metrické)</translation>
    </message>
    <message>
        <source>usage: vuma-cli download --port PORT OUT [--log N] [--excel] [--heights shown|stored]
</source>
        <translation>použití: vuma-cli download --port PORT VÝSTUP [--log N] [--excel] [--heights shown|stored]
</translation>
    </message>
    <message>
        <source>usage: vuma-cli convert --stream RAW OUT [--log N] [--excel] [--heights shown|stored]
</source>
        <translation>použití: vuma-cli convert --stream PŘENOS VÝSTUP [--log N] [--excel] [--heights shown|stored]
</translation>
    </message>
    <message>
        <source>RAW</source>
        <translation>PŘENOS</translation>
    </message>
    <message>
        <source>download --port PORT OUT [--log N] [--excel] [--heights shown|stored]
                                 read all logs from the device, write .vul .vuc .csv .txt .xml</source>
        <translation>download --port PORT VÝSTUP [--log N] [--excel] [--heights shown|stored]
                                 načte z přístroje všechny záznamy, zapíše .vul .vuc .csv .txt .xml</translation>
    </message>
    <message>
        <source>usage: vuma-cli correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION [--heights shown|stored]
</source>
        <translation>použití: vuma-cli correct VSTUP VÝSTUP --log N --from VZOREK:VÝŠKA --to VZOREK:VÝŠKA [--heights shown|stored]
</translation>
    </message>
    <message>
        <source>%1 takes SAMPLE:ELEVATION, a sample from 1 and an elevation in metres, not &quot;%2&quot;</source>
        <translation>%1 očekává VZOREK:VÝŠKA, vzorek od 1 a nadmořskou výšku v metrech, ne „%2“</translation>
    </message>
    <message>
        <source>give one of --elevation, --qnh and --reset</source>
        <translation>zadejte jedno z --elevation, --qnh a --reset</translation>
    </message>
    <message>
        <source>--at goes with --elevation</source>
        <translation>--at patří k --elevation</translation>
    </message>
    <message>
        <source>correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION [--heights shown|stored]
                                 add a drift-corrected copy &quot;c - NAME&quot; of log N: both
                                 samples (from 1) show their elevations (metres); the
                                 correction changes evenly with time between them;
                                 .vul .vuc .xml get every log, .csv .txt the copy; the
                                 exports write its heights above sea level unless
                                 --heights stored</source>
        <translation>correct VSTUP VÝSTUP --log N --from VZOREK:VÝŠKA --to VZOREK:VÝŠKA [--heights shown|stored]
                                 přidá kopii &quot;c - NAME&quot; záznamu N s opraveným driftem: oba
                                 vzorky (od 1) ukážou své nadmořské výšky (v metrech);
                                 oprava se mezi nimi mění rovnoměrně s časem; .vul .vuc
                                 .xml dostanou všechny záznamy, .csv .txt kopii; exporty
                                 zapíšou její výšky nad mořem, ledaže --heights stored</translation>
    </message>
    <message>
        <source>%1 did not answer: %2</source>
        <translation>%1 neodpovídá: %2</translation>
    </message>
    <message>
        <source> (part of %1)</source>
        <translation> (část %1)</translation>
    </message>
    <message>
        <source> (copy of %1)</source>
        <translation> (kopie %1)</translation>
    </message>
    <message>
        <source> (not counted: longer than a device can record)</source>
        <translation> (nezapočteno: delší, než dokáže přístroj zaznamenat)</translation>
    </message>
    <message>
        <source>stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 flight summary of each log: duration, altitudes, climb,
                                 descent, best climb, worst sink, then the flight phases:
                                 kind, flights, take-off, landing, airtime, climbs,
                                 ascent and descent per hour (key&lt;TAB&gt;value lines);
                                 imperial keys end in _ft and _fpm (bins of 100 ft/min),
                                 the hysteresis M is in metres</source>
        <translation>stats SOUBOR [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 souhrn letu každého záznamu: trvání, výšky, stoupání,
                                 klesání, nejlepší stoupání, nejhorší klesání, pak fáze
                                 letu: druh, lety, vzlet, přistání, čas ve vzduchu,
                                 stoupání v termice, výstup a sestup za hodinu (řádky
                                 klíč&lt;TAB&gt;hodnota); klíče pro imperial končí na _ft a _fpm
                                 (třídy po 100 ft/min), hystereze M je v metrech</translation>
    </message>
    <message>
        <source>usage: vuma-cli phases FILE [--log N] [--units metric|imperial]
</source>
        <translation>použití: vuma-cli phases SOUBOR [--log N] [--units metric|imperial]
</translation>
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
        <translation>phases SOUBOR [--log N] [--units metric|imperial]
                                 fáze letu každého záznamu podle jeho křivky výšky, jedna
                                 na řádek za záhlavím: kind, start_s, end_s, gain_m,
                                 mean_rate_ms (pro imperial _ft, _fpm); druhy: ground,
                                 flight a pause pokrývají celý záznam, za každou následují
                                 stoupání letu (climb) nebo výstupy a sestupy na zemi
                                 (ascent, descent; obraty pod 3 m se nepočítají); sekundy
                                 od začátku záznamu bez automatických zastavení</translation>
    </message>
    <message>
        <source>convert IN OUT [--log N] [--excel] [--heights shown|stored]
                                 read .vul .vuc .csv .igc .gpx, write .vul .vuc .csv
                                 .txt .xml; --log N picks a log (a GPX track)
  convert --stream RAW OUT [--log N] [--excel] [--heights shown|stored]
                                 decode a received log stream (dump or archive);
                                 .csv .txt .xml get the heights a log with an
                                 altitude reference shows, unless --heights stored</source>
        <translation>convert VSTUP VÝSTUP [--log N] [--excel] [--heights shown|stored]
                                 čte .vul .vuc .csv .igc .gpx, zapisuje .vul .vuc .csv
                                 .txt .xml; --log N vybere záznam (trasu GPX)
  convert --stream PŘENOS VÝSTUP [--log N] [--excel] [--heights shown|stored]
                                 dekóduje přijatý přenos záznamů (výpis nebo archiv);
                                 .csv .txt .xml dostanou výšky, které ukazuje záznam
                                 se vztažnou výškou, ledaže --heights stored</translation>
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
        <translation>použití: vuma [--demo] [SOUBOR]
         vuma register

Grafický program k výškovému zapisovači VUMA. SOUBOR (.vul, .vuc nebo .csv) se otevře
při spuštění; --demo spustí program s vestavěným simulovaným přístrojem; register
spojí typy souborů .vul a .vuc s tímto programem pro aktuálního uživatele. vuma-cli
dělá totéž bez okna (vuma-cli --help).
</translation>
    </message>
    <message>
        <source>vuma needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Run it on a desktop, or without one under a virtual display: xvfb-run -a vuma
vuma-cli does the same work without a display: vuma-cli --help
</source>
        <translation>vuma potřebuje grafický displej a žádný nenašla (DISPLAY ani WAYLAND_DISPLAY nejsou nastaveny).
Spusťte ji v grafickém prostředí, nebo bez něj na virtuálním displeji: xvfb-run -a vuma
vuma-cli dělá totéž bez displeje: vuma-cli --help
</translation>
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
    <message>
        <source>more than %1 interim answers</source>
        <translation>více než %1 průběžných odpovědí</translation>
    </message>
</context>
</TS>
