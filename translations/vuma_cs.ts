<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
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
</context>
<context>
    <name>ChartController</name>
    <message>
        <source>Time [h:m:s]</source>
        <translation>Čas [h:m:s]</translation>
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
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Altitude log (*.vul,*.vuc)|*.vul;*.vuc|CSV files|*.csv|Text files|*.txt|All files|*.*</source>
        <translation>Výškový záznam (*.vul,*.vuc)|*.vul;*.vuc|Soubory CSV|*.csv|Textové soubory|*.txt|Všechny soubory|*.*</translation>
    </message>
    <message>
        <source>Altitude log (*.vul)|*.vul|Altitude log compressed (*.vuc)|*.vuc|CSV files|*.csv|CSV files (MS Excel style)|*.csv|Text files|*.txt|XML file|*.xml|All files|*.*</source>
        <translation>Výškový záznam (*.vul)|*.vul|Výškový záznam komprimovaný (*.vuc)|*.vuc|Soubory CSV|*.csv|Soubory CSV (styl MS Excel)|*.csv|Textové soubory|*.txt|Soubor XML|*.xml|Všechny soubory|*.*</translation>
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
    <name>IniFile</name>
    <message>
        <source>The settings file was not read, so it is left as it is: %1</source>
        <translation>Soubor nastavení nebyl přečten, a proto zůstává beze změny: %1</translation>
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
        <source>%1: larger than any download (%2 bytes)</source>
        <translation>%1: větší než jakékoli stažení (%2 bajtů)</translation>
    </message>
    <message>
        <source>%1: holds no log stream</source>
        <translation>%1: neobsahuje žádný přenos záznamů</translation>
    </message>
    <message>
        <source>%1 no longer holds the log &quot;%2&quot;.</source>
        <translation>%1 už neobsahuje záznam „%2“.</translation>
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
    <name>Terminal</name>
    <message>
        <source>The device cannot take the character &quot;%1&quot;: it understands only Windows-1250 text. Nothing was sent.</source>
        <translation>Přístroj nepřijme znak „%1“: rozumí jen textu ve Windows-1250. Nic nebylo odesláno.</translation>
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
        <source>convert IN OUT [--log N] [--excel]
                                 read .vul .vuc .csv, write .vul .vuc .csv .txt .xml
  convert --stream RAW OUT [--log N] [--excel]
                                 decode a received log stream (dump or archive)</source>
        <translation>convert VSTUP VÝSTUP [--log N] [--excel]
                                 čte .vul .vuc .csv, zapisuje .vul .vuc .csv .txt .xml
  convert --stream PŘENOS VÝSTUP [--log N] [--excel]
                                 dekóduje přijatý přenos záznamů (výpis nebo archiv)</translation>
    </message>
    <message>
        <source>flash --port PORT FILE [--verify-only]
                                 write and verify a firmware file (.hex, .vuf)</source>
        <translation>flash --port PORT SOUBOR [--verify-only]
                                 nahraje a ověří soubor firmwaru (.hex, .vuf)</translation>
    </message>
    <message>
        <source>logbook list [--year Y] [--csv] | totals [--by year|month] | add FILE... | rebuild
                                 | open ID OUT   every log ever downloaded or added, with
                                 totals; open writes one as .vul .vuc .csv; list and
                                 totals take --units metric|imperial (the CSV stays metric)</source>
        <translation>logbook list [--year ROK] [--csv] | totals [--by year|month] | add SOUBOR... | rebuild
                                 | open ID VÝSTUP   letová kniha: všechny kdy stažené nebo
                                 přidané záznamy se součty; open zapíše jeden jako .vul .vuc
                                 .csv; list a totals berou --units metric|imperial (CSV
                                 zůstává metrické)</translation>
    </message>
    <message>
        <source>download --port PORT OUT [--log N] [--excel]
                                 read all logs from the device, write .vul .vuc .csv .txt .xml</source>
        <translation>download --port PORT VÝSTUP [--log N] [--excel]
                                 načte z přístroje všechny záznamy, zapíše .vul .vuc .csv .txt .xml</translation>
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
        <source>correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION
                                 add a drift-corrected copy &quot;c - NAME&quot; of log N: both
                                 samples (from 1) show their elevations (metres); the
                                 correction changes evenly with time between them;
                                 .vul .vuc .xml get every log, .csv .txt the copy</source>
        <translation>correct VSTUP VÝSTUP --log N --from VZOREK:VÝŠKA --to VZOREK:VÝŠKA
                                 přidá kopii &quot;c - NAME&quot; záznamu N s opraveným driftem: oba
                                 vzorky (od 1) ukážou své nadmořské výšky (v metrech);
                                 oprava se mezi nimi mění rovnoměrně s časem; .vul .vuc
                                 .xml dostanou všechny záznamy, .csv .txt kopii</translation>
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
        <source>stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 flight summary of each log: duration, altitudes, climb,
                                 descent, best climb, worst sink (key&lt;TAB&gt;value lines);
                                 imperial keys end in _ft and _fpm (bins of 100 ft/min),
                                 the hysteresis M is in metres</source>
        <translation>stats SOUBOR [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 souhrn letu každého záznamu: trvání, výšky, stoupání,
                                 klesání, nejlepší stoupání, nejhorší klesání (řádky
                                 klíč&lt;TAB&gt;hodnota); klíče pro imperial končí na _ft a _fpm
                                 (třídy po 100 ft/min), hystereze M je v metrech</translation>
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
        <source>bad argument &quot;%1&quot;</source>
        <translation>chybný argument „%1“</translation>
    </message>
    <message>
        <source>--port is missing</source>
        <translation>chybí --port</translation>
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
        <source>usage: vuma-cli convert IN OUT [--log N] [--excel]
</source>
        <translation>použití: vuma-cli convert VSTUP VÝSTUP [--log N] [--excel]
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
        <source>usage: vuma-cli logbook list [--year Y] [--csv] [--units metric|imperial]
       vuma-cli logbook totals [--by year|month] [--units metric|imperial]
       vuma-cli logbook add FILE...
       vuma-cli logbook rebuild
       vuma-cli logbook open ID OUT
</source>
        <translation>použití: vuma-cli logbook list [--year ROK] [--csv] [--units metric|imperial]
         vuma-cli logbook totals [--by year|month] [--units metric|imperial]
         vuma-cli logbook add SOUBOR...
         vuma-cli logbook rebuild
         vuma-cli logbook open ID VÝSTUP
</translation>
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
        <source>usage: vuma-cli download --port PORT OUT [--log N] [--excel]
</source>
        <translation>použití: vuma-cli download --port PORT VÝSTUP [--log N] [--excel]
</translation>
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
        <source>usage: vuma-cli convert --stream RAW OUT [--log N] [--excel]
</source>
        <translation>použití: vuma-cli convert --stream PŘENOS VÝSTUP [--log N] [--excel]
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
        <source>usage: vuma-cli correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION
</source>
        <translation>použití: vuma-cli correct VSTUP VÝSTUP --log N --from VZOREK:VÝŠKA --to VZOREK:VÝŠKA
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
        <source>--log takes a log number from 1</source>
        <translation>--log očekává číslo záznamu od 1</translation>
    </message>
    <message>
        <source>--tab takes altitude, rate or both</source>
        <translation>--tab očekává altitude, rate nebo both</translation>
    </message>
    <message>
        <source>--units takes metric or imperial</source>
        <translation>--units očekává metric nebo imperial</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, each from 16 to %1 pixels</source>
        <translation>--size očekává ŠÍŘKAxVÝŠKA, obojí od 16 do %1 pixelů</translation>
    </message>
    <message>
        <source>give one log file and one picture name</source>
        <translation>zadejte jeden soubor záznamů a jeden název obrázku</translation>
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
</context>
</TS>
