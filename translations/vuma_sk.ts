<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>AltitudeDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>AltitudeReference</name>
    <message>
        <source>The elevation is not a number.</source>
        <translation>Nadmorská výška nie je číslo.</translation>
    </message>
    <message>
        <source>An elevation lies between %1 and %2 m.</source>
        <translation>Nadmorská výška musí byť medzi %1 a %2 m.</translation>
    </message>
    <message>
        <source>The elevation gives no altitude reference.</source>
        <translation>Z tejto nadmorskej výšky nevyplýva žiadna referenčná výška.</translation>
    </message>
    <message>
        <source>The elevation is too low: it would put the log&apos;s highest point below sea level (%1 m), and a log keeps no reference above its highest point.</source>
        <translation>Nadmorská výška je príliš nízka: najvyšší bod záznamu by bol pod hladinou mora (%1 m) a záznam si nedokáže udržať referenčnú výšku nad svojím najvyšším bodom.</translation>
    </message>
    <message>
        <source>The log has no sample %1.</source>
        <translation>Záznam nemá vzorku %1.</translation>
    </message>
    <message>
        <source>The log has no samples.</source>
        <translation>Záznam neobsahuje žiadne vzorky.</translation>
    </message>
    <message>
        <source>A QNH lies between 800 and 1100 hPa.</source>
        <translation>QNH musí byť medzi 800 a 1100 hPa.</translation>
    </message>
    <message>
        <source>The first sample&apos;s altitude gives no pressure.</source>
        <translation>Z výšky prvej vzorky sa nedá určiť tlak.</translation>
    </message>
    <message>
        <source>The two points must be different samples.</source>
        <translation>Oba body musia byť rôzne vzorky.</translation>
    </message>
</context>
<context>
    <name>BackgroundPicture</name>
    <message>
        <source>The picture is too large (more than 256 MB decoded).</source>
        <translation>Obrázok je príliš veľký (po dekódovaní viac ako 256 MB).</translation>
    </message>
    <message>
        <source>Unknon file format.</source>
        <translation>Neznámy formát súboru.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Obrázok sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1</source>
        <translation>Obrázok sa nedá otvoriť: %1</translation>
    </message>
</context>
<context>
    <name>Bootloader</name>
    <message>
        <source>Lost connection with VUMA device.</source>
        <translation>Spojenie s prístrojom VUMA sa prerušilo.</translation>
    </message>
    <message>
        <source>Revision could not be read.</source>
        <translation>Revíziu sa nepodarilo prečítať.</translation>
    </message>
    <message>
        <source>Signature could not be read.</source>
        <translation>Signatúru sa nepodarilo prečítať.</translation>
    </message>
    <message>
        <source>Buffer size could not be read.</source>
        <translation>Veľkosť vyrovnávacej pamäte sa nepodarilo prečítať.</translation>
    </message>
    <message>
        <source>Flash Size available could not be read.</source>
        <translation>Dostupnú veľkosť pamäte flash sa nepodarilo prečítať.</translation>
    </message>
    <message>
        <source>Verify is not available.</source>
        <translation>Overenie nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Bootloader V%1.%2</source>
        <translation>Bootloader V%1.%2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Signature: 0x%1 - %2</source>
        <translation><byte value="xd"/>
Signatúra: 0x%1 - %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Buffer size: %1</source>
        <translation><byte value="xd"/>
Veľkosť vyrovnávacej pamäte: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Size available: %1<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Dostupná veľkosť: %1<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>no echo for byte %1</source>
        <translation>žiadne echo pre bajt %1</translation>
    </message>
    <message>
        <source>no acknowledgement after byte %1</source>
        <translation>žiadne potvrdenie po bajte %1</translation>
    </message>
    <message>
        <source>%1 echoes did not match</source>
        <translation>počet nezhodných ech: %1</translation>
    </message>
    <message>
        <source>no final answer</source>
        <translation>žiadna záverečná odpoveď</translation>
    </message>
    <message>
        <source>final answer 0x%1</source>
        <translation>záverečná odpoveď 0x%1</translation>
    </message>
</context>
<context>
    <name>Cabinet</name>
    <message>
        <source>The compressed data is damaged or incomplete.</source>
        <translation>Komprimované dáta sú poškodené alebo neúplné.</translation>
    </message>
    <message>
        <source>The data is too large for a compressed file (%1 MB; at most %2 MB).</source>
        <translation>Dáta sú pre komprimovaný súbor príliš veľké (%1 MB; najviac %2 MB).</translation>
    </message>
    <message>
        <source>Could not make the compressed file: %1</source>
        <translation>Komprimovaný súbor sa nepodarilo vytvoriť: %1</translation>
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
        <translation>Pohyb myši nad grafom</translation>
    </message>
    <message>
        <source>Time and altitude (or climb rate) under the mouse in the status bar</source>
        <translation>Čas a výška (alebo stúpanie) pod myšou v stavovom riadku</translation>
    </message>
    <message>
        <source>Left drag down and to the right</source>
        <translation>Ťahanie ľavým tlačidlom nadol a doprava</translation>
    </message>
    <message>
        <source>Zoom into the rectangle</source>
        <translation>Priblížiť vybraný obdĺžnik</translation>
    </message>
    <message>
        <source>Left drag up and to the left</source>
        <translation>Ťahanie ľavým tlačidlom nahor a doľava</translation>
    </message>
    <message>
        <source>Undo the zoom</source>
        <translation>Zrušiť priblíženie</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Ťahanie pravým tlačidlom</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Posunúť zobrazenie</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Koliesko myši</translation>
    </message>
    <message>
        <source>Show fewer or more minutes of the log</source>
        <translation>Zobraziť menej alebo viac minút záznamu</translation>
    </message>
    <message>
        <source>Hold Shift</source>
        <translation>Podržanie klávesu Shift</translation>
    </message>
    <message>
        <source>Cross-hair</source>
        <translation>Zameriavací kríž</translation>
    </message>
    <message>
        <source>Shift + left drag</source>
        <translation>Shift + ťahanie ľavým tlačidlom</translation>
    </message>
    <message>
        <source>Measure time, height and climb rate between two points</source>
        <translation>Zmerať čas, výšku a stúpanie medzi dvoma bodmi</translation>
    </message>
    <message>
        <source>Alt + left drag, or Ctrl + Shift + left drag</source>
        <translation>Alt + ťahanie ľavým tlačidlom alebo Ctrl + Shift + ťahanie ľavým tlačidlom</translation>
    </message>
    <message>
        <source>Measure between two points of the curve</source>
        <translation>Zmerať medzi dvoma bodmi krivky</translation>
    </message>
    <message>
        <source>Ctrl + left drag</source>
        <translation>Ctrl + ťahanie ľavým tlačidlom</translation>
    </message>
    <message>
        <source>Measure to where the curve comes back to the same altitude</source>
        <translation>Zmerať po miesto, kde sa krivka vráti do rovnakej výšky</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Kliknutie prostredným tlačidlom</translation>
    </message>
    <message>
        <source>Place a split line (Log menu, Split log cuts there)</source>
        <translation>Umiestniť deliacu čiaru (príkaz Rozdeliť záznam v ponuke Záznam rozdelí záznam na nej)</translation>
    </message>
    <message>
        <source>Left or middle drag on a split line</source>
        <translation>Ťahanie deliacej čiary ľavým alebo prostredným tlačidlom</translation>
    </message>
    <message>
        <source>Move the split line</source>
        <translation>Posunúť deliacu čiaru</translation>
    </message>
    <message>
        <source>Double click, or Alt + click, on a split line</source>
        <translation>Dvojklik alebo Alt + kliknutie na deliacu čiaru</translation>
    </message>
    <message>
        <source>Remove the split line</source>
        <translation>Odstrániť deliacu čiaru</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>Vľavo / Vpravo</translation>
    </message>
    <message>
        <source>Read-out cursor one sample back or on</source>
        <translation>Kurzor odčítania o jednu vzorku späť alebo dopredu</translation>
    </message>
    <message>
        <source>Shift + Left / Right</source>
        <translation>Shift + Vľavo / Vpravo</translation>
    </message>
    <message>
        <source>Read-out cursor ten samples back or on</source>
        <translation>Kurzor odčítania o desať vzoriek späť alebo dopredu</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Nahor / Nadol</translation>
    </message>
    <message>
        <source>Previous or next log of the list</source>
        <translation>Predchádzajúci alebo nasledujúci záznam v zozname</translation>
    </message>
    <message>
        <source>Chart help</source>
        <translation>Pomocník ku grafu</translation>
    </message>
    <message>
        <source>Gesture or key</source>
        <translation>Gesto alebo kláves</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Čo robí</translation>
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
        <translation>Stúpanie/klesanie: %1 %2</translation>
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
        <translation>Relatívna výška</translation>
    </message>
    <message>
        <source>Climb / dive rate</source>
        <translation>Stúpanie / klesanie</translation>
    </message>
    <message>
        <source>Altitude / cd rate</source>
        <translation>Výška / vario</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Nadmorská výška</translation>
    </message>
    <message>
        <source>Final auto stop</source>
        <translation>Posledné automatické zastavenie</translation>
    </message>
    <message>
        <source>Auto stop %1 s</source>
        <translation>Automatické zastavenie %1 s</translation>
    </message>
    <message>
        <source>Time: %1 - Altitude: %2 %3  - Climb/dive rate: %4 %5</source>
        <translation>Čas: %1 - Výška: %2 %3  - Stúpanie/klesanie: %4 %5</translation>
    </message>
</context>
<context>
    <name>ConfigCycle</name>
    <message>
        <source>Configuration could not be read.<byte value="xd"/>
Try to read the configuration again.</source>
        <translation>Konfiguráciu sa nepodarilo prečítať.<byte value="xd"/>
Skúste konfiguráciu načítať znova.</translation>
    </message>
    <message>
        <source>Configuration couldn not be verified.<byte value="xd"/>
Try to change the configuration again.</source>
        <translation>Konfiguráciu sa nepodarilo overiť.<byte value="xd"/>
Skúste konfiguráciu zmeniť znova.</translation>
    </message>
    <message>
        <source>Configuration couldn not be saved.<byte value="xd"/>
Try to save the configuration again.</source>
        <translation>Konfiguráciu sa nepodarilo uložiť.<byte value="xd"/>
Skúste konfiguráciu uložiť znova.</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>Raw</source>
        <translation>Surový</translation>
    </message>
    <message>
        <source>fast sampling with no postprocessing</source>
        <translation>rýchle vzorkovanie bez ďalšieho spracovania</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Pohotový</translation>
    </message>
    <message>
        <source>fast sampling with basic postroprocessing</source>
        <translation>rýchle vzorkovanie so základným spracovaním</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchly</translation>
    </message>
    <message>
        <source>fast sampling with standard postprocessing</source>
        <translation>rýchle vzorkovanie so štandardným spracovaním</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredný</translation>
    </message>
    <message>
        <source>medium sampling with higher postprocessing</source>
        <translation>stredné vzorkovanie s vyšším spracovaním</translation>
    </message>
    <message>
        <source>Even </source>
        <translation>Vyrovnaný </translation>
    </message>
    <message>
        <source>slower sampling with higher postprocessing</source>
        <translation>pomalšie vzorkovanie s vyšším spracovaním</translation>
    </message>
    <message>
        <source>One second</source>
        <translation>Jedna sekunda</translation>
    </message>
    <message>
        <source>one sample per second with postprocessing</source>
        <translation>jedna vzorka za sekundu so spracovaním</translation>
    </message>
    <message>
        <source>Biking</source>
        <translation>Cyklistika</translation>
    </message>
    <message>
        <source>long term logging</source>
        <translation>dlhodobé zaznamenávanie</translation>
    </message>
    <message>
        <source>Trekking</source>
        <translation>Turistika</translation>
    </message>
    <message>
        <source>super long term logging</source>
        <translation>veľmi dlhodobé zaznamenávanie</translation>
    </message>
    <message>
        <source>Custom ...</source>
        <translation>Vlastný ...</translation>
    </message>
    <message>
        <source>custom values</source>
        <translation>vlastné hodnoty</translation>
    </message>
    <message>
        <source>The name cannot hold control characters.</source>
        <translation>Názov nesmie obsahovať riadiace znaky.</translation>
    </message>
    <message>
        <source>The name cannot hold &quot;&gt;&quot;: the device ends its answers with it.</source>
        <translation>Názov nesmie obsahovať „&gt;“: prístroj ním ukončuje svoje odpovede.</translation>
    </message>
    <message>
        <source>The device cannot show the character &quot;%1&quot; in its name.</source>
        <translation>Prístroj nedokáže vo svojom názve zobraziť znak „%1“.</translation>
    </message>
    <message>
        <source>The name can hold at most %1 characters.</source>
        <translation>Názov môže mať najviac %1 znakov.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Súbor sa počas čítania zmenil.</translation>
    </message>
    <message>
        <source>Line %1 of the file is longer than %2, longer than any line of a log.</source>
        <translation>Riadok %1 súboru je dlhší ako %2, dlhší než ktorýkoľvek riadok záznamu.</translation>
    </message>
    <message>
        <source>The file has more than %1 lines, more samples than any log can have.</source>
        <translation>Súbor má viac ako %1 riadkov, viac vzoriek, než môže mať ktorýkoľvek záznam.</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Com port couldn&apos;t be open.</source>
        <translation>Sériový port sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Spojenie s %1 sa prerušilo.</translation>
    </message>
    <message>
        <source>Free device memory %1kB</source>
        <translation>Voľná pamäť prístroja %1 kB</translation>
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
        <translation>Stúpanie / klesanie [%1]</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Wrong file format.</source>
        <translation>Nesprávny formát súboru.</translation>
    </message>
    <message>
        <source>This version of log file is not implemented.</source>
        <translation>Táto verzia súboru záznamov nie je podporovaná.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Tento formát súboru nie je podporovaný.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <translation>Súbor je poškodený alebo neúplný.</translation>
    </message>
    <message>
        <source>The file holds no samples.</source>
        <translation>Súbor neobsahuje žiadne vzorky.</translation>
    </message>
    <message>
        <source>The file holds a log of more than %1 samples, more than any log can have.</source>
        <translation>Súbor obsahuje záznam s viac ako %1 vzorkami, viac, než môže mať ktorýkoľvek záznam.</translation>
    </message>
    <message>
        <source>The file holds more than %1 logs, more than any log list can have.</source>
        <translation>Súbor obsahuje viac ako %1 záznamov, viac, než môže mať ktorýkoľvek zoznam záznamov.</translation>
    </message>
    <message>
        <source>A log has to be selected.</source>
        <translation>Je potrebné vybrať záznam.</translation>
    </message>
    <message>
        <source>The file you are about to save contains<byte value="xd"/>
an external reference to the background image file.<byte value="xd"/>
This link may become invalid either in the future<byte value="xd"/>
or on another computer.</source>
        <translation>Súbor, ktorý sa chystáte uložiť, obsahuje<byte value="xd"/>
odkaz na externý súbor s obrázkom na pozadí.<byte value="xd"/>
Tento odkaz môže prestať platiť v budúcnosti<byte value="xd"/>
alebo na inom počítači.</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Altitude log (*.vul,*.vuc)|*.vul;*.vuc|CSV files|*.csv|Text files|*.txt|All files|*.*</source>
        <translation>Výškový záznam (*.vul,*.vuc)|*.vul;*.vuc|Súbory CSV|*.csv|Textové súbory|*.txt|Všetky súbory|*.*</translation>
    </message>
    <message>
        <source>Altitude log (*.vul)|*.vul|Altitude log compressed (*.vuc)|*.vuc|CSV files|*.csv|CSV files (MS Excel style)|*.csv|Text files|*.txt|XML file|*.xml|All files|*.*</source>
        <translation>Výškový záznam (*.vul)|*.vul|Výškový záznam komprimovaný (*.vuc)|*.vuc|Súbory CSV|*.csv|Súbory CSV (štýl MS Excel)|*.csv|Textové súbory|*.txt|Súbor XML|*.xml|Všetky súbory|*.*</translation>
    </message>
</context>
<context>
    <name>FileOpen</name>
    <message>
        <source>This is a symbolic link; it is not followed.</source>
        <translation>Toto je symbolický odkaz; program ho nenasleduje.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtov</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is larger than any %1 can be (limit %2).</source>
        <translation>Súbor je väčší, než môže byť akýkoľvek %1 (limit %2).</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Toto nie je bežný súbor.</translation>
    </message>
    <message>
        <source>No program is reading from this pipe.</source>
        <translation>Z tejto rúry nečíta žiadny program.</translation>
    </message>
</context>
<context>
    <name>FileSizeLimit</name>
    <message>
        <source>settings file</source>
        <translation>súbor nastavení</translation>
    </message>
    <message>
        <source>file of this program</source>
        <translation>súbor tohto programu</translation>
    </message>
    <message>
        <source>lock file</source>
        <translation>zamykací súbor</translation>
    </message>
    <message>
        <source>log stream dump</source>
        <translation>výpis prenosu záznamov</translation>
    </message>
    <message>
        <source>CSV log</source>
        <translation>záznam CSV</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>súbor záznamov</translation>
    </message>
    <message>
        <source>firmware package</source>
        <translation>balík firmvéru</translation>
    </message>
    <message>
        <source>HEX image</source>
        <translation>obraz HEX</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>obrázok</translation>
    </message>
    <message>
        <source>download archive file</source>
        <translation>súbor archívu stiahnutých dát</translation>
    </message>
</context>
<context>
    <name>FileTypeRegistration</name>
    <message>
        <source>creating the folder %1</source>
        <translation>vytvorenie priečinka %1</translation>
    </message>
    <message>
        <source>writing %1: %2</source>
        <translation>zápis %1: %2</translation>
    </message>
    <message>
        <source>finding the data folder ($XDG_DATA_HOME or ~/.local/share)</source>
        <translation>nájdenie dátového priečinka ($XDG_DATA_HOME alebo ~/.local/share)</translation>
    </message>
    <message>
        <source>%1 is not installed (package shared-mime-info), so the desktop cannot learn the file types</source>
        <translation>%1 nie je nainštalovaný (balík shared-mime-info), takže prostredie sa typy súborov nedozvie</translation>
    </message>
    <message>
        <source>%1 is not installed; its step was left out</source>
        <translation>%1 nie je nainštalovaný; jeho krok bol vynechaný</translation>
    </message>
    <message>
        <source>checking the desktop&apos;s file types: %1 is missing</source>
        <translation>kontrola typov súborov prostredia: chýba %1</translation>
    </message>
    <message>
        <source>did not finish within %1 s</source>
        <translation>neskončil do %1 s</translation>
    </message>
    <message>
        <source>could not be started: %1</source>
        <translation>nepodarilo sa spustiť: %1</translation>
    </message>
    <message>
        <source>ended abnormally</source>
        <translation>skončil neočakávane</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>návratový kód %1</translation>
    </message>
    <message>
        <source>running %1: %2</source>
        <translation>spustenie %1: %2</translation>
    </message>
    <message>
        <source>File extensions *.vul, *.vuc successfully registered into the system.</source>
        <translation>Prípony súborov *.vul, *.vuc boli úspešne zaregistrované v systéme.</translation>
    </message>
</context>
<context>
    <name>FirmwarePackage</name>
    <message>
        <source>The firmware package holds no file.</source>
        <translation>Balík firmvéru neobsahuje žiadny súbor.</translation>
    </message>
    <message>
        <source>The firmware package holds more than %1 files.</source>
        <translation>Balík firmvéru obsahuje viac ako %1 súborov.</translation>
    </message>
    <message>
        <source>The firmware package holds a file with an unusable name: &quot;%1&quot;.</source>
        <translation>Balík firmvéru obsahuje súbor s nepoužiteľným názvom: „%1“.</translation>
    </message>
    <message>
        <source>The firmware package holds the file &quot;%1&quot; twice.</source>
        <translation>Balík firmvéru obsahuje súbor „%1“ dvakrát.</translation>
    </message>
    <message>
        <source>The firmware package file &quot;%1&quot; is larger than %2.</source>
        <translation>Súbor „%1“ z balíka firmvéru je väčší ako %2.</translation>
    </message>
    <message>
        <source>The compressed data is damaged or incomplete.</source>
        <translation>Komprimované dáta sú poškodené alebo neúplné.</translation>
    </message>
</context>
<context>
    <name>FlashProcedure</name>
    <message>
        <source>Flashing file %1</source>
        <translation>Nahrávanie súboru %1</translation>
    </message>
    <message>
        <source>Bootloader wasn&apos;t connected.</source>
        <translation>Bootloader sa nepripojil.</translation>
    </message>
    <message>
        <source>Bootloader was connected</source>
        <translation>Bootloader je pripojený</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Nahrané</translation>
    </message>
    <message>
        <source>Flash failed</source>
        <translation>Nahrávanie zlyhalo</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Overené</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Overenie zlyhalo</translation>
    </message>
    <message>
        <source>%1 of %2 images verified</source>
        <translation>Overené obrazy: %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2 images flashed and verified</source>
        <translation>Nahrané a overené obrazy: %1 z %2</translation>
    </message>
</context>
<context>
    <name>HexFile</name>
    <message>
        <source>Wrong HEX file.</source>
        <translation>Nesprávny súbor HEX.</translation>
    </message>
    <message>
        <source>There is not enought space.</source>
        <translation>Nie je dosť miesta.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file was not read, so it is left as it is: %1</source>
        <translation>Súbor nastavení nebol prečítaný, a preto zostáva bez zmeny: %1</translation>
    </message>
</context>
<context>
    <name>LogDeletion</name>
    <message>
        <source>Delete logs</source>
        <translation>Vymazať záznamy</translation>
    </message>
    <message>
        <source>Do you really want to delete all the logs from the VUMA device?</source>
        <translation>Naozaj chcete z prístroja VUMA vymazať všetky záznamy?</translation>
    </message>
    <message>
        <source>Lost connection with VUMA device. Please rerun<byte value="xd"/>
the delete command, otherwise the next<byte value="xd"/>
session might not be logged properly.</source>
        <translation>Spojenie s prístrojom VUMA sa prerušilo. Spustite prosím<byte value="xd"/>
mazanie znova, inak sa ďalšia<byte value="xd"/>
relácia nemusí správne zaznamenať.</translation>
    </message>
</context>
<context>
    <name>LogDownload</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Priečinok %1 sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>There is no log.</source>
        <translation>V prístroji nie je žiadny záznam.</translation>
    </message>
    <message>
        <source>the device fell silent</source>
        <translation>prístroj prestal odpovedať</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>spojenie sa prerušilo</translation>
    </message>
    <message>
        <source>the device sent more than any device holds (%1 bytes) and was stopped</source>
        <translation>prístroj poslal viac, než môže ktorýkoľvek prístroj obsahovať (%1 bajtov), a bol zastavený</translation>
    </message>
    <message>
        <source>the program was asked to end</source>
        <translation>program bol požiadaný o ukončenie</translation>
    </message>
    <message>
        <source>The transfer ended before its end marker: the logs shown may be incomplete.</source>
        <translation>Prenos skončil pred svojou koncovou značkou: zobrazené záznamy môžu byť neúplné.</translation>
    </message>
    <message>
        <source>
Why: %1.</source>
        <translation>
Dôvod: %1.</translation>
    </message>
    <message>
        <source>
Everything received is kept in %1</source>
        <translation>
Všetko prijaté je uložené v %1</translation>
    </message>
    <message>
        <source>Reading log (%1 / %2s)</source>
        <translation>Čítanie záznamov (%1 / %2 s)</translation>
    </message>
    <message>
        <source>Cannot create the folder.</source>
        <translation>Priečinok sa nedá vytvoriť.</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>The compressed file holds no log data.</source>
        <translation>Komprimovaný súbor neobsahuje žiadne dáta záznamov.</translation>
    </message>
    <message>
        <source>The compressed file unpacks to more than any log file can be (limit %1).</source>
        <translation>Komprimovaný súbor sa rozbalí na viac, než môže mať ktorýkoľvek súbor záznamov (limit %1).</translation>
    </message>
    <message>
        <source>The list has more than %1 logs, more than one file can hold.</source>
        <translation>Zoznam má viac ako %1 záznamov, viac, než pojme jeden súbor.</translation>
    </message>
    <message>
        <source>A log has more than %1 samples, more than a file can hold.</source>
        <translation>Záznam má viac ako %1 vzoriek, viac, než pojme súbor.</translation>
    </message>
    <message>
        <source>The logs are too large to be saved in one file (limit %1).</source>
        <translation>Záznamy sú príliš veľké na to, aby sa dali uložiť do jedného súboru (limit %1).</translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>A log file cannot store the characters &quot;%1&quot; (it keeps names in the Windows-1250 code page). The log keeps its name.</source>
        <translation>Súbor záznamov nedokáže uložiť znaky „%1“ (názvy ukladá v kódovej stránke Windows-1250). Záznam si ponechá svoj názov.</translation>
    </message>
    <message>
        <source>the log name &quot;%1&quot;: &quot;%2&quot;</source>
        <translation>názov záznamu „%1“: „%2“</translation>
    </message>
    <message>
        <source>the notes: &quot;%1&quot;</source>
        <translation>poznámky: „%1“</translation>
    </message>
    <message>
        <source>A log file cannot store these characters (it keeps texts in the Windows-1250 code page):
%1

Replace each of them with &quot;?&quot; and save, or cancel and change them?</source>
        <translation>Súbor záznamov nedokáže uložiť tieto znaky (texty ukladá v kódovej stránke Windows-1250):
%1

Nahradiť každý z nich znakom „?“ a uložiť, alebo zrušiť a zmeniť ich?</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <source>Logbook %1: %2: %3</source>
        <translation>Denník %1: %2: %3</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nedá sa otvoriť</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing (package libqt6sql6-sqlite)</source>
        <translation>chýba ovládač SQLite pre Qt (balík libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nedá sa doň zapisovať</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nedá sa čítať</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>nedá sa vytvoriť</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nedá sa vytvoriť priečinok %1</translation>
    </message>
    <message>
        <source>is damaged and cannot be moved aside</source>
        <translation>je poškodený a nedá sa odložiť nabok</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>premenovanie zlyhalo</translation>
    </message>
    <message>
        <source>no write-ahead journal</source>
        <translation>chýba žurnál WAL</translation>
    </message>
    <message>
        <source>cannot be used</source>
        <translation>nedá sa použiť</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (schema %1)</source>
        <translation>zapísala ho novšia verzia programu (schéma %1)</translation>
    </message>
    <message>
        <source>cannot be rebuilt</source>
        <translation>nedá sa znova zostaviť</translation>
    </message>
    <message>
        <source>entry not changed</source>
        <translation>položka nebola zmenená</translation>
    </message>
    <message>
        <source>the date is not valid</source>
        <translation>dátum nie je platný</translation>
    </message>
    <message>
        <source>a site holds at most %1 characters, notes at most %2</source>
        <translation>miesto môže mať najviac %1 znakov, poznámky najviac %2</translation>
    </message>
    <message>
        <source>there is no entry %1</source>
        <translation>položka %1 neexistuje</translation>
    </message>
    <message>
        <source>entry not removed</source>
        <translation>položka nebola odstránená</translation>
    </message>
    <message numerus="yes">
        <source>%n log added</source>
        <translation>
            <numerusform>Pridaný %n záznam</numerusform>
            <numerusform>Pridané %n záznamy</numerusform>
            <numerusform>Pridaných %n záznamov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n logs added</source>
        <translation>
            <numerusform>Pridaný %n záznam</numerusform>
            <numerusform>Pridané %n záznamy</numerusform>
            <numerusform>Pridaných %n záznamov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in the logbook</source>
        <translation>
            <numerusform>, %n už bol v denníku</numerusform>
            <numerusform>, %n už boli v denníku</numerusform>
            <numerusform>, %n už bolo v denníku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out (removed before)</source>
        <translation>
            <numerusform>, %n vynechaný (predtým odstránený)</numerusform>
            <numerusform>, %n vynechané (predtým odstránené)</numerusform>
            <numerusform>, %n vynechaných (predtým odstránených)</numerusform>
        </translation>
    </message>
    <message>
        <source>The logbook %1 was damaged or not a logbook. It was moved to %2 and built again from the download archive: %3 logs.</source>
        <translation>Denník %1 bol poškodený alebo to nebol denník. Bol presunutý do %2 a znova zostavený z archívu stiahnutých dát (počet záznamov: %3).</translation>
    </message>
    <message>
        <source>The logs were not added to the logbook: the download could not be archived.</source>
        <translation>Záznamy neboli pridané do denníka: stiahnuté dáta sa nepodarilo archivovať.</translation>
    </message>
    <message>
        <source>logbook: %1</source>
        <translation>denník: %1</translation>
    </message>
    <message>
        <source>%1: the archive file is gone</source>
        <translation>%1: súbor archívu zmizol</translation>
    </message>
    <message>
        <source>%1: holds no log stream</source>
        <translation>%1: neobsahuje žiadny prenos záznamov</translation>
    </message>
    <message>
        <source>%1 no longer holds the log &quot;%2&quot;.</source>
        <translation>%1 už neobsahuje záznam „%2“.</translation>
    </message>
</context>
<context>
    <name>LogbookModel</name>
    <message>
        <source>The transfer ended before its end: this log may be cut short.</source>
        <translation>Prenos skončil predčasne: tento záznam môže byť skrátený.</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Výrobné číslo %1</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <translation>%1 (neúplný)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Prístroj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Max. výška</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Stúpanie</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Najlepšie stúpanie</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Miesto</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
</context>
<context>
    <name>MainSettings</name>
    <message>
        <source>The settings file %1 was not read: %2
The program starts with its default settings and leaves the file as it is.</source>
        <translation>Súbor nastavení %1 nebol prečítaný: %2
Program sa spustí s predvoleným nastavením a súbor ponechá bez zmeny.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The picture is too large for a metafile.</source>
        <translation>Obrázok je pre metasúbor príliš veľký.</translation>
    </message>
    <message>
        <source>The picture is too large for a GIF file.</source>
        <translation>Obrázok je pre súbor GIF príliš veľký.</translation>
    </message>
    <message>
        <source>No memory for the picture.</source>
        <translation>Na obrázok nie je dosť pamäte.</translation>
    </message>
    <message>
        <source>The GIF picture could not be made: %1</source>
        <translation>Obrázok GIF sa nepodarilo vytvoriť: %1</translation>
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
        <translation>Obrázok BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)|*.wmf</source>
        <translation>Metasúbor Windows (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>Enhanced Metafile (*.emf)|*.emf</source>
        <translation>Rozšírený metasúbor (*.emf)|*.emf</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)|*.svg</source>
        <translation>Škálovateľná vektorová grafika (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Portable Document Format (*.pdf)|*.pdf</source>
        <translation>Dokument PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The picture was not saved: choose a name ending in .png, .gif, .jpg, .bmp, .wmf, .emf, .svg or .pdf.</source>
        <translation>Obrázok nebol uložený: zvoľte názov s príponou .png, .gif, .jpg, .bmp, .wmf, .emf, .svg alebo .pdf.</translation>
    </message>
    <message>
        <source>No memory for a picture of this size.</source>
        <translation>Na obrázok tejto veľkosti nie je dosť pamäte.</translation>
    </message>
    <message>
        <source>The SVG picture could not be started.</source>
        <translation>Obrázok SVG sa nepodarilo začať vytvárať.</translation>
    </message>
    <message>
        <source>The PDF picture could not be started.</source>
        <translation>Obrázok PDF sa nepodarilo začať vytvárať.</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Obrázok sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Obrázok nebol uložený: %1</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>kill %1   (or close %2)</source>
        <translation>kill %1   (alebo zatvorte %2)</translation>
    </message>
    <message>
        <source>this user</source>
        <translation>tento používateľ</translation>
    </message>
    <message>
        <source>%1 does not exist: the device is not plugged in, or its port has another name</source>
        <translation>%1 neexistuje: prístroj nie je pripojený alebo má jeho port iný názov</translation>
    </message>
    <message>
        <source>vuma-cli ports   (lists the serial ports there are)</source>
        <translation>vuma-cli ports   (vypíše dostupné sériové porty)</translation>
    </message>
    <message>
        <source>%1 is not a device</source>
        <translation>%1 nie je zariadenie</translation>
    </message>
    <message>
        <source>vuma-cli ports   (choose one of these)</source>
        <translation>vuma-cli ports   (vyberte jeden z nich)</translation>
    </message>
    <message>
        <source>%1 was added to the group &quot;%2&quot; after this session started</source>
        <translation>%1 bol pridaný do skupiny „%2“ až po začiatku tejto relácie</translation>
    </message>
    <message>
        <source>newgrp %1   (or log out and in again)</source>
        <translation>newgrp %1   (alebo sa odhláste a znova prihláste)</translation>
    </message>
    <message>
        <source>%1 belongs to the group &quot;%2&quot;, and %3 is not in it</source>
        <translation>%1 patrí skupine „%2“ a %3 v nej nie je</translation>
    </message>
    <message>
        <source>sudo usermod -aG %1 $USER   (then log in again)</source>
        <translation>sudo usermod -aG %1 $USER   (potom sa znova prihláste)</translation>
    </message>
    <message>
        <source>only %1 may open %2 (%3)</source>
        <translation>%2 smie otvoriť len %1 (%3)</translation>
    </message>
    <message>
        <source>sudo chmod a+rw %1   (until it is plugged in again)</source>
        <translation>sudo chmod a+rw %1   (platí do ďalšieho pripojenia)</translation>
    </message>
    <message>
        <source>%1 is held by %2 (pid %3)</source>
        <translation>%1 je obsadený programom %2 (pid %3)</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 je obsadený: drží ho iný program</translation>
    </message>
    <message>
        <source>sudo fuser -v %1   (shows which one; close it)</source>
        <translation>sudo fuser -v %1   (ukáže ktorý; zatvorte ho)</translation>
    </message>
    <message>
        <source>the system refuses to open %1: %2</source>
        <translation>systém odmieta otvoriť %1: %2</translation>
    </message>
    <message>
        <source>sudo dmesg | tail   (shows why)</source>
        <translation>sudo dmesg | tail   (ukáže prečo)</translation>
    </message>
    <message>
        <source>%1 has no device behind it: %2</source>
        <translation>za %1 nie je žiadne zariadenie: %2</translation>
    </message>
    <message>
        <source>plug the device in again</source>
        <translation>pripojte prístroj znova</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 sa nedá otvoriť: %2</translation>
    </message>
    <message>
        <source>%1 is not a serial port (not a terminal device)</source>
        <translation>%1 nie je sériový port (nie je to terminálové zariadenie)</translation>
    </message>
    <message>
        <source>ModemManager is running: it probes every new serial port and can hold it for several seconds after it appears</source>
        <translation>beží ModemManager: skúma každý nový sériový port a môže ho po pripojení na niekoľko sekúnd obsadiť</translation>
    </message>
    <message>
        <source>brltty is running: it claims USB serial adapters that look like braille displays</source>
        <translation>beží brltty: zaberá prevodníky USB na sériový port, ktoré vyzerajú ako braillovské riadky</translation>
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
        <translation>Sériové porty, ako ich vidí používateľ %1 (skupiny: %2)
</translation>
    </message>
    <message>
        <source>
No serial port found. Is the device plugged in?
</source>
        <translation>
Nenašiel sa žiadny sériový port. Je prístroj pripojený?
</translation>
    </message>
    <message>
        <source>  this user may open it: yes
</source>
        <translation>  tento používateľ ho smie otvoriť: áno
</translation>
    </message>
    <message>
        <source>  this user may open it: no
</source>
        <translation>  tento používateľ ho smie otvoriť: nie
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
        <translation>nie</translation>
    </message>
    <message>
        <source>yes, %1</source>
        <translation>áno, %1</translation>
    </message>
    <message>
        <source>%1 (open in this program)</source>
        <translation>%1 (otvorený v tomto programe)</translation>
    </message>
    <message>
        <source>  busy: %1
</source>
        <translation>  obsadený: %1
</translation>
    </message>
    <message>
        <source>
Services that probe new serial ports: %1
</source>
        <translation>
Služby, ktoré skúmajú nové sériové porty: %1
</translation>
    </message>
    <message>
        <source>none running</source>
        <translation>žiadna nebeží</translation>
    </message>
    <message>
        <source>
%1 of %2 ports can be opened by this user.
</source>
        <translation>
Tento používateľ môže otvoriť %1 z %2 portov.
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
        <translation>Pripájanie k portu %1</translation>
    </message>
    <message>
        <source>Connecting to last known port %1</source>
        <translation>Pripájanie k naposledy použitému portu %1</translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>Your changes are lost if you discard them.</source>
        <translation>Ak zmeny zahodíte, stratia sa.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Zahodiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>RateHistogramView</name>
    <message>
        <source>Time at each climb rate [%1]</source>
        <translation>Čas pri jednotlivých stúpaniach [%1]</translation>
    </message>
    <message>
        <source>Too short for a climb rate</source>
        <translation>Príliš krátke na určenie stúpania</translation>
    </message>
</context>
<context>
    <name>RegisterCommand</name>
    <message>
        <source>wrote %1</source>
        <translation>zapísané %1</translation>
    </message>
    <message>
        <source>ran %1</source>
        <translation>spustené %1</translation>
    </message>
    <message>
        <source>vuma register: warning: %1</source>
        <translation>vuma register: upozornenie: %1</translation>
    </message>
    <message>
        <source>vuma register: failed: %1</source>
        <translation>vuma register: zlyhalo: %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>The device hung up.</source>
        <translation>Prístroj ukončil spojenie.</translation>
    </message>
    <message>
        <source>No such port.</source>
        <translation>Taký port neexistuje.</translation>
    </message>
    <message>
        <source>The port is in use.</source>
        <translation>Port sa už používa.</translation>
    </message>
</context>
<context>
    <name>StatusScanner</name>
    <message numerus="yes">
        <source>%nday</source>
        <translation>
            <numerusform>%n deň</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ndays</source>
        <translation>
            <numerusform>%n deň</numerusform>
            <numerusform>%n dni</numerusform>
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
        <translation>Načítať záznamy</translation>
    </message>
    <message>
        <source>Read all logs from device</source>
        <translation>Načítať všetky záznamy z prístroja</translation>
    </message>
    <message>
        <source>Open file ...</source>
        <translation>Otvoriť súbor ...</translation>
    </message>
    <message>
        <source>Open a recently stored file</source>
        <translation>Otvoriť nedávno uložený súbor</translation>
    </message>
    <message>
        <source>VUMA config</source>
        <translation>Konfigurácia VUMA</translation>
    </message>
    <message>
        <source>Configure your VUMA</source>
        <translation>Nastaviť prístroj VUMA</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Vymazať záznamy</translation>
    </message>
    <message>
        <source>Clear all logs from VUMA</source>
        <translation>Vymazať všetky záznamy z prístroja VUMA</translation>
    </message>
    <message>
        <source>Welcome to VUMA PC program</source>
        <translation>Vitajte v programe VUMA pre PC</translation>
    </message>
    <message>
        <source>Choose your action:</source>
        <translation>Zvoľte akciu:</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>The device cannot take the character &quot;%1&quot;: it understands only Windows-1250 text. Nothing was sent.</source>
        <translation>Prístroj neprijme znak „%1“: rozumie len textu vo Windows-1250. Nič nebolo odoslané.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>PC Program - version %1 (%2)</source>
        <translation>Program pre PC - verzia %1 (%2)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>VUMA - %1</source>
        <translation>VUMA - %1</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovať do schránky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by %1</source>
        <translation>Vyrába %1</translation>
    </message>
    <message>
        <source>Variometer and altitude logger</source>
        <translation>Variometer a zapisovač výšky</translation>
    </message>
</context>
<context>
    <name>TfrmCheckForUpdate</name>
    <message>
        <source>Visit page ...</source>
        <translation>Navštíviť stránku ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kontrola aktualizácií</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Your VUMA software version:</source>
        <translation>Vaša verzia programu VUMA:</translation>
    </message>
    <message>
        <source>Current Full release:</source>
        <translation>Aktuálne úplné vydanie:</translation>
    </message>
    <message>
        <source>Current Developer build:</source>
        <translation>Aktuálne vývojové zostavenie:</translation>
    </message>
    <message>
        <source>Asking %1 ...</source>
        <translation>Dopyt na %1 ...</translation>
    </message>
    <message>
        <source>the answer was empty</source>
        <translation>odpoveď bola prázdna</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 nie je dostupný: %2</translation>
    </message>
</context>
<context>
    <name>TfrmConfig</name>
    <message>
        <source>Device config</source>
        <translation>Konfigurácia prístroja</translation>
    </message>
    <message>
        <source>Device customization</source>
        <translation>Prispôsobenie prístroja</translation>
    </message>
    <message>
        <source>VUMA name</source>
        <translation>Názov VUMA</translation>
    </message>
    <message>
        <source>Log configuration</source>
        <translation>Nastavenie záznamu</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Sample delay [ms]:</source>
        <translation>Interval vzorkovania [ms]:</translation>
    </message>
    <message>
        <source>Log Ratio:</source>
        <translation>Pomer záznamu:</translation>
    </message>
    <message>
        <source>Log Ratio</source>
        <translation>Pomer záznamu</translation>
    </message>
    <message>
        <source>Moving Average Filter Length:</source>
        <translation>Dĺžka filtra kĺzavého priemeru:</translation>
    </message>
    <message>
        <source>sample rate:</source>
        <translation>vzorkovacia frekvencia:</translation>
    </message>
    <message>
        <source>maximal log time:</source>
        <translation>maximálna dĺžka záznamu:</translation>
    </message>
    <message>
        <source>Log auto stop start</source>
        <translation>Automatické zastavenie a spustenie záznamu</translation>
    </message>
    <message>
        <source>LASS enabled</source>
        <translation>LASS zapnuté</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Oneskorenie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TfrmConnectionCheck</name>
    <message>
        <source>Connection check</source>
        <translation>Kontrola pripojenia</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Skontrolovať znova</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovať do schránky</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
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
        <translation>Dva body so známou nadmorskou výškou, napríklad začiatok a koniec okruhu. Výšky kópie sa opravia o hodnotu, ktorá sa medzi nimi s časom rovnomerne mení.</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vzorka</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Nadmorská výška</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Prvý bod</translation>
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
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Spustiť aktualizáciu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TfrmFlightSummary</name>
    <message>
        <source>Flight summary</source>
        <translation>Súhrn letu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Altitudes as the chart shows them. Climb and descent count turns of %1 or more; times climbing and sinking count rates beyond ±%2.</source>
        <translation>Výšky tak, ako ich ukazuje graf. Stúpanie a klesanie započítavajú obraty od %1; čas stúpania a klesania započítava rýchlosti nad ±%2.</translation>
    </message>
    <message>
        <source>Flight summary - %1</source>
        <translation>Súhrn letu - %1</translation>
    </message>
    <message>
        <source>No log selected</source>
        <translation>Nie je vybraný žiadny záznam</translation>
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
        <translation>Perióda vzorkovania</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Najnižší bod</translation>
    </message>
    <message>
        <source>Highest point</source>
        <translation>Najvyšší bod</translation>
    </message>
    <message>
        <source>Gain (highest - lowest)</source>
        <translation>Prevýšenie (najvyšší - najnižší)</translation>
    </message>
    <message>
        <source>Start altitude</source>
        <translation>Počiatočná výška</translation>
    </message>
    <message>
        <source>End altitude</source>
        <translation>Koncová výška</translation>
    </message>
    <message>
        <source>Total climb</source>
        <translation>Celkové stúpanie</translation>
    </message>
    <message>
        <source>Total descent</source>
        <translation>Celkové klesanie</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Najlepšie stúpanie</translation>
    </message>
    <message>
        <source>Worst sink</source>
        <translation>Najväčšie klesanie</translation>
    </message>
    <message>
        <source>Time climbing</source>
        <translation>Čas stúpania</translation>
    </message>
    <message>
        <source>Time sinking</source>
        <translation>Čas klesania</translation>
    </message>
    <message>
        <source>Auto stops</source>
        <translation>Automatické zastavenia</translation>
    </message>
</context>
<context>
    <name>TfrmLogbook</name>
    <message>
        <source>Logbook</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Filter: any text, or a year such as 2024</source>
        <translation>Filter: ľubovoľný text alebo rok, napríklad 2024</translation>
    </message>
    <message>
        <source>Year / month</source>
        <translation>Rok / mesiac</translation>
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
        <translation>Stúpanie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Remove from logbook</source>
        <translation>Odstrániť z denníka</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovať...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Znova zostaviť</translation>
    </message>
    <message>
        <source>Read the download archive and the added files again</source>
        <translation>Znova načítať archív stiahnutých dát a pridané súbory</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message numerus="yes">
        <source>%n log, total time %1, total climb %2</source>
        <translation>
            <numerusform>%n záznam, celkový čas %1, celkové stúpanie %2</numerusform>
            <numerusform>%n záznamy, celkový čas %1, celkové stúpanie %2</numerusform>
            <numerusform>%n záznamov, celkový čas %1, celkové stúpanie %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n logs, total time %1, total climb %2</source>
        <translation>
            <numerusform>%n záznam, celkový čas %1, celkové stúpanie %2</numerusform>
            <numerusform>%n záznamy, celkový čas %1, celkové stúpanie %2</numerusform>
            <numerusform>%n záznamov, celkový čas %1, celkové stúpanie %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose the logs to open in the table.</source>
        <translation>V tabuľke vyberte záznamy, ktoré chcete otvoriť.</translation>
    </message>
    <message>
        <source>Remove this log from the logbook?<byte value="xd"/>
The download archive and your files keep them; a download or a rebuild does not add them again.</source>
        <translation>Odstrániť tento záznam z denníka?<byte value="xd"/>
Archív stiahnutých dát a vaše súbory ho zachovajú; stiahnutie ani nové zostavenie ho znova nepridá.</translation>
    </message>
    <message numerus="yes">
        <source>Remove these %n logs from the logbook?<byte value="xd"/>
The download archive and your files keep them; a download or a rebuild does not add them again.</source>
        <translation>
            <numerusform>Odstrániť tento %n záznam z denníka?<byte value="xd"/>
Archív stiahnutých dát a vaše súbory ho zachovajú; stiahnutie ani nové zostavenie ho znova nepridá.</numerusform>
            <numerusform>Odstrániť tieto %n záznamy z denníka?<byte value="xd"/>
Archív stiahnutých dát a vaše súbory ich zachovajú; stiahnutie ani nové zostavenie ich znova nepridá.</numerusform>
            <numerusform>Odstrániť týchto %n záznamov z denníka?<byte value="xd"/>
Archív stiahnutých dát a vaše súbory ich zachovajú; stiahnutie ani nové zostavenie ich znova nepridá.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export logbook</source>
        <translation>Export denníka</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files|*.*</source>
        <translation>Súbory CSV (*.csv)|*.csv|Všetky súbory|*.*</translation>
    </message>
    <message>
        <source>The logbook holds %1 logs from %2 downloads and %3 files.</source>
        <translation>Počet záznamov v denníku: %1 (zo stiahnutí: %2, zo súborov: %3).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Not read again (their entries stay as they were):<byte value="xd"/>
%1</source>
        <translation><byte value="xd"/>
Znova nenačítané (ich položky zostávajú, ako boli):<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Device is not connected.</source>
        <translation>Prístroj nie je pripojený.</translation>
    </message>
    <message>
        <source>Serial port has to be open. Please select<byte value="xd"/>
the serial port which has VUMA device connected<byte value="xd"/>
and open it (Terminal tab).</source>
        <translation>Sériový port musí byť otvorený. Vyberte prosím<byte value="xd"/>
sériový port, ku ktorému je pripojený prístroj VUMA,<byte value="xd"/>
a otvorte ho (karta Terminál).</translation>
    </message>
    <message>
        <source>Altitude Logger</source>
        <translation>Zapisovač výšky</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Zostavenie: %1</translation>
    </message>
    <message>
        <source>Altitude Logger - %1 [%2]</source>
        <translation>Zapisovač výšky - %1 [%2]</translation>
    </message>
    <message>
        <source>The firmware is being written; the window cannot be closed now.</source>
        <translation>Zapisuje sa firmvér; okno sa teraz nedá zavrieť.</translation>
    </message>
    <message>
        <source>Type a command for the device and press Enter</source>
        <translation>Napíšte príkaz pre prístroj a stlačte Enter</translation>
    </message>
    <message>
        <source>Do you really want to set the device&apos;s total up time to zero?</source>
        <translation>Naozaj chcete vynulovať celkový čas prevádzky prístroja?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vynulovať</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Reset total up time</source>
        <translation>Vynulovať celkový čas prevádzky</translation>
    </message>
    <message>
        <source>Total up time reset; the device restarts.</source>
        <translation>Celkový čas prevádzky bol vynulovaný; prístroj sa reštartuje.</translation>
    </message>
    <message>
        <source>Device restarted.</source>
        <translation>Prístroj bol reštartovaný.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>The log will show heights above sea level, from %1 at its lowest point to %2 at its highest.</source>
        <translation>Záznam bude ukazovať nadmorské výšky, od %1 v najnižšom bode po %2 v najvyššom.</translation>
    </message>
    <message>
        <source>Set &amp;altitude here ...</source>
        <translation>&amp;Nastaviť výšku v tomto bode ...</translation>
    </message>
    <message>
        <source>The elevation of the point at the read-out cursor: the log shows heights above sea level</source>
        <translation>Nadmorská výška bodu pod kurzorom odčítania: záznam potom ukazuje nadmorské výšky</translation>
    </message>
    <message>
        <source>Set &amp;QNH ...</source>
        <translation>Nastaviť &amp;QNH ...</translation>
    </message>
    <message>
        <source>Correct d&amp;rift ...</source>
        <translation>Opraviť &amp;drift ...</translation>
    </message>
    <message>
        <source>Reset al&amp;titude reference</source>
        <translation>Zrušiť referenčnú výšk&amp;u</translation>
    </message>
    <message>
        <source>Elevation of the point at %1 (sample %2):</source>
        <translation>Nadmorská výška bodu v čase %1 (vzorka %2):</translation>
    </message>
    <message>
        <source>Set altitude here</source>
        <translation>Nastaviť výšku v tomto bode</translation>
    </message>
    <message>
        <source>Set QNH</source>
        <translation>Nastaviť QNH</translation>
    </message>
    <message>
        <source>QNH (the sea-level pressure of a weather report or an airfield) at the log&apos;s start:</source>
        <translation>QNH (tlak na hladine mora podľa predpovede počasia alebo letiska) na začiatku záznamu:</translation>
    </message>
    <message>
        <source>The first sample lies at %1 under this QNH. The offset is exact there and within %2 of this QNH&apos;s altitudes elsewhere in the log.</source>
        <translation>Prvá vzorka leží pri tomto QNH vo výške %1. Posun je tam presný a inde v zázname sa od výšok podľa tohto QNH líši najviac o %2.</translation>
    </message>
    <message>
        <source>The barometer drifted %1 in the %2 between the points. The corrected copy &quot;%3&quot; joins the list; this log stays as it is.</source>
        <translation>Barometer sa za %2 medzi bodmi posunul o %1. Opravená kópia „%3“ pribudne do zoznamu; tento záznam zostane bez zmeny.</translation>
    </message>
    <message>
        <source>All files |*.png;*.jpg;*.bmp;*.gif|Portable Network Graphics (*.png)|*.png|Graphics Interchange Format (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Bitmap Image File (*.bmp)|*.bmp</source>
        <translation>Všetky obrázky |*.png;*.jpg;*.bmp;*.gif|Portable Network Graphics (*.png)|*.png|Graphics Interchange Format (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Obrázok BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Brightness of the background image</source>
        <translation>Jas obrázka na pozadí</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Jas</translation>
    </message>
    <message>
        <source>Background image not shown: %1</source>
        <translation>Obrázok na pozadí sa nezobrazí: %1</translation>
    </message>
    <message>
        <source>Chart color</source>
        <translation>Farba grafu</translation>
    </message>
    <message>
        <source>Backgroud color</source>
        <translation>Farba pozadia</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázok na pozadí</translation>
    </message>
    <message>
        <source>The path of this image is longer than %1 characters. Move the image to a folder with a shorter path and choose it again.</source>
        <translation>Cesta k tomuto obrázku je dlhšia ako %1 znakov. Presuňte obrázok do priečinka s kratšou cestou a vyberte ho znova.</translation>
    </message>
    <message>
        <source>The path of this image holds characters a log file cannot store. Rename the image or its folder and choose it again.</source>
        <translation>Cesta k tomuto obrázku obsahuje znaky, ktoré súbor záznamov nedokáže uložiť. Premenujte obrázok alebo jeho priečinok a vyberte ho znova.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>Picture saved to %1.</source>
        <translation>Obrázok bol uložený do %1.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Uložiť zmeny do %1?</translation>
    </message>
    <message>
        <source>Save changes to the logs?</source>
        <translation>Uložiť zmeny záznamov?</translation>
    </message>
    <message>
        <source>Altitude Logger - %1</source>
        <translation>Zapisovač výšky - %1</translation>
    </message>
    <message>
        <source>Configuration written and verified.</source>
        <translation>Konfigurácia bola zapísaná a overená.</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>%1 could not be opened:<byte value="xd"/>
%2</source>
        <translation>%1 sa nepodarilo otvoriť:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportované do %1.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Uložené do %1.</translation>
    </message>
    <message>
        <source>Replace and save</source>
        <translation>Nahradiť a uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>VUMA Firmware files (*.vuf)|*.vuf|HEX files (*.hex)|*.hex|All files (*.*)|*.*</source>
        <translation>Súbory firmvéru VUMA (*.vuf)|*.vuf|Súbory HEX (*.hex)|*.hex|Všetky súbory (*.*)|*.*</translation>
    </message>
    <message>
        <source>The program closes when the firmware update has ended.</source>
        <translation>Program sa zavrie, keď sa aktualizácia firmvéru skončí.</translation>
    </message>
    <message>
        <source>&amp;Delete log</source>
        <translation>&amp;Vymazať záznam</translation>
    </message>
    <message>
        <source>&amp;Split log</source>
        <translation>&amp;Rozdeliť záznam</translation>
    </message>
    <message>
        <source>Clear split &amp;lines</source>
        <translation>Odstrániť deliace čiar&amp;y</translation>
    </message>
    <message>
        <source>&amp;Chart color ...</source>
        <translation>&amp;Farba grafu ...</translation>
    </message>
    <message>
        <source>&amp;Background color ...</source>
        <translation>Farba &amp;pozadia ...</translation>
    </message>
    <message>
        <source>Background &amp;image ...</source>
        <translation>&amp;Obrázok na pozadí ...</translation>
    </message>
    <message>
        <source>Cl&amp;ear image</source>
        <translation>Odstrániť obrázo&amp;k</translation>
    </message>
    <message>
        <source>Lock &amp;zoom</source>
        <translation>&amp;Zamknúť priblíženie</translation>
    </message>
    <message>
        <source>Chart type li&amp;ne</source>
        <translation>Typ grafu: &amp;línia</translation>
    </message>
    <message>
        <source>Chart type &amp;point</source>
        <translation>Typ grafu: &amp;body</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Otvoriť ...</translation>
    </message>
    <message>
        <source>A&amp;ppend ...</source>
        <translation>&amp;Pridať ...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>Uložiť &amp;ako ...</translation>
    </message>
    <message>
        <source>Save p&amp;icture ...</source>
        <translation>Uložiť o&amp;brázok ...</translation>
    </message>
    <message>
        <source>Se&amp;ttings ...</source>
        <translation>&amp;Nastavenia ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Akcia</translation>
    </message>
    <message>
        <source>&amp;Read logs</source>
        <translation>&amp;Načítať záznamy</translation>
    </message>
    <message>
        <source>&amp;Clear logs</source>
        <translation>&amp;Vymazať záznamy</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Prístroj</translation>
    </message>
    <message>
        <source>VUMA &amp;configuration</source>
        <translation>&amp;Konfigurácia VUMA</translation>
    </message>
    <message>
        <source>Reset total &amp;up time</source>
        <translation>&amp;Vynulovať celkový čas prevádzky</translation>
    </message>
    <message>
        <source>Update &amp;firmware</source>
        <translation>Aktualizovať &amp;firmvér</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>&amp;Overiť firmvér</translation>
    </message>
    <message>
        <source>&amp;Restart device</source>
        <translation>&amp;Reštartovať prístroj</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Záznam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omocník</translation>
    </message>
    <message>
        <source>&amp;Chart help</source>
        <translation>Pomocník ku &amp;grafu</translation>
    </message>
    <message>
        <source>Check for &amp;updates</source>
        <translation>Skontrolovať &amp;aktualizácie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programe</translation>
    </message>
    <message>
        <source>&amp;Flight summary ...</source>
        <translation>&amp;Súhrn letu ...</translation>
    </message>
    <message>
        <source>Read Logs</source>
        <translation>Načítať záznamy</translation>
    </message>
    <message>
        <source>Read all logs from VUMA device</source>
        <translation>Načítať všetky záznamy z prístroja VUMA</translation>
    </message>
    <message>
        <source>Clear Logs</source>
        <translation>Vymazať záznamy</translation>
    </message>
    <message>
        <source>Delete all logs on VUMA device</source>
        <translation>Vymazať všetky záznamy v prístroji VUMA</translation>
    </message>
    <message>
        <source>Open file ...</source>
        <translation>Otvoriť súbor ...</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Uložiť ako ...</translation>
    </message>
    <message>
        <source>Save current graph to picture file</source>
        <translation>Uložiť zobrazený graf do súboru s obrázkom</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Customize PC application</source>
        <translation>Prispôsobiť program pre PC</translation>
    </message>
    <message>
        <source>VUMA config</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Update VUMA device configuration</source>
        <translation>Zmeniť konfiguráciu prístroja VUMA</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Nahrať firmvér</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Overiť</translation>
    </message>
    <message>
        <source>Restart device</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Reconnect VUMA device</source>
        <translation>Znova pripojiť prístroj VUMA</translation>
    </message>
    <message>
        <source>&amp;Open file ...</source>
        <translation>&amp;Otvoriť súbor ...</translation>
    </message>
    <message>
        <source>&amp;Append file ...</source>
        <translation>&amp;Pridať súbor ...</translation>
    </message>
    <message>
        <source>Visit the VUMA web site</source>
        <translation>Navštíviť web VUMA</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuálne merania</translation>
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
        <translation>Celkový čas prevádzky:</translation>
    </message>
    <message>
        <source>Show auto stops</source>
        <translation>Zobraziť automatické zastavenia</translation>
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
        <translation>ttyUSB0 alebo /dev/...</translation>
    </message>
    <message>
        <source>Choose a port or type a device path</source>
        <translation>Vyberte port alebo napíšte cestu k zariadeniu</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Rýchlosť (Bd)</translation>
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
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Typing to the device is off: Ctrl+Alt+T turns it on</source>
        <translation>Písanie do prístroja je vypnuté: zapne ho Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>Clear terminal</source>
        <translation>Vymazať terminál</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopírovať všetko</translation>
    </message>
    <message>
        <source>Enable terminal</source>
        <translation>Zapnúť terminál</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Add to lo&amp;gbook</source>
        <translation>Pridať do d&amp;enníka</translation>
    </message>
    <message>
        <source>&amp;Logbook ...</source>
        <translation>&amp;Denník ...</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Every log ever downloaded, with totals (Ctrl+L)</source>
        <translation>Všetky kedy stiahnuté záznamy so súčtami (Ctrl+L)</translation>
    </message>
    <message>
        <source>These downloads could not be read into the logbook (they stay in the archive):<byte value="xd"/>
%1</source>
        <translation>Tieto stiahnutia sa nepodarilo načítať do denníka (zostávajú v archíve):<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The logbook is off for this run; everything else works.<byte value="xd"/>
%1</source>
        <translation>Denník je pre toto spustenie programu vypnutý; všetko ostatné funguje.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Already in the logbook.</source>
        <translation>Už je v denníku.</translation>
    </message>
    <message>
        <source>There is no log to add: logs of fewer than 6 samples are not kept in the logbook.</source>
        <translation>Nie je čo pridať: záznamy s menej ako 6 vzorkami sa v denníku neuchovávajú.</translation>
    </message>
    <message>
        <source>Save the logs to a file first: the logbook keeps the file each log is in.</source>
        <translation>Najprv záznamy uložte do súboru: denník si pamätá súbor, v ktorom je každý záznam.</translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
%n of the logs is not in %1 as it is saved: save the file, then add again.</source>
        <translation>
            <numerusform><byte value="xd"/>
%n záznam nie je v uloženom súbore %1: uložte súbor a pridajte ho znova.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamy nie sú v uloženom súbore %1: uložte súbor a pridajte ich znova.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamov nie je v uloženom súbore %1: uložte súbor a pridajte ich znova.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
%n of the logs are not in %1 as it is saved: save the file, then add again.</source>
        <translation>
            <numerusform><byte value="xd"/>
%n záznam nie je v uloženom súbore %1: uložte súbor a pridajte ho znova.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamy nie sú v uloženom súbore %1: uložte súbor a pridajte ich znova.</numerusform>
            <numerusform><byte value="xd"/>
%n záznamov nie je v uloženom súbore %1: uložte súbor a pridajte ich znova.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logbook has no entry %1 any more.</source>
        <translation>Denník už neobsahuje položku %1.</translation>
    </message>
    <message>
        <source>Save changes to the logs from the logbook?</source>
        <translation>Uložiť zmeny záznamov z denníka?</translation>
    </message>
    <message>
        <source>%1 of %2 logs could not be opened:<byte value="xd"/>
%3</source>
        <translation>Záznamy, ktoré sa nepodarilo otvoriť (%1 z %2):<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Save changes to the downloaded logs?</source>
        <translation>Uložiť zmeny stiahnutých záznamov?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Device memory cleared.</source>
        <translation>Pamäť prístroja bola vymazaná.</translation>
    </message>
</context>
<context>
    <name>TfrmMessage</name>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Do not show this message in future</source>
        <translation>Túto správu nabudúce nezobrazovať</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Delete in progress.</source>
        <translation>Prebieha mazanie.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Register &quot;.vul, .vuc&quot; extension into the system</source>
        <translation>Zaregistrovať prípony „.vul, .vuc“ v systéme</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavenia programu</translation>
    </message>
    <message>
        <source>Integration in system</source>
        <translation>Začlenenie do systému</translation>
    </message>
    <message>
        <source>Open ini file location ...</source>
        <translation>Otvoriť priečinok so súborom ini ...</translation>
    </message>
    <message>
        <source>Connection check</source>
        <translation>Kontrola pripojenia</translation>
    </message>
    <message>
        <source>Check whether this user can open the serial ports</source>
        <translation>Skontrolovať, či tento používateľ môže otvoriť sériové porty</translation>
    </message>
    <message>
        <source>Port scan settings</source>
        <translation>Vyhľadávanie portov</translation>
    </message>
    <message>
        <source>Scan serial ports on program start</source>
        <translation>Pri spustení programu prehľadať sériové porty</translation>
    </message>
    <message>
        <source>Try to auto open last known serial port</source>
        <translation>Skúsiť automaticky otvoriť naposledy použitý sériový port</translation>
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
        <translation>Angloamerické (ft, ft/min)</translation>
    </message>
    <message>
        <source>Altitudes and climb rates on the screen; files stay in metres</source>
        <translation>Výšky a stúpania na obrazovke; súbory zostávajú v metroch</translation>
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
        <translation>Nový jazyk sa prejaví pri ďalšom spustení programu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Registering ...</source>
        <translation>Registruje sa ...</translation>
    </message>
    <message>
        <source>

Left out: %1.</source>
        <translation>

Vynechané: %1.</translation>
    </message>
    <message>
        <source>File extensions *.vul, *.vuc could not be registered.
Failed step: %1</source>
        <translation>Prípony súborov *.vul, *.vuc sa nepodarilo zaregistrovať.
Neúspešný krok: %1</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Nastavenia sú uložené v %1</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.
%2</source>
        <translation>Nastavenia sa nepodarilo uložiť do %1.
%2</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Altitude meter</source>
        <translation>Výškomer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>VumaCli</name>
    <message>
        <source>the transfer ended before its end marker</source>
        <translation>prenos skončil pred svojou koncovou značkou</translation>
    </message>
    <message>
        <source>ports                          list the serial ports</source>
        <translation>ports                          vypíše sériové porty</translation>
    </message>
    <message>
        <source>status --port PORT             restart the device and print its status (exit 3 names the
                                 fields that could not be read)</source>
        <translation>status --port PORT             reštartuje prístroj a vypíše jeho stav (s kódom 3 uvedie
                                 polia, ktoré sa nepodarilo prečítať)</translation>
    </message>
    <message>
        <source>send --port PORT &quot;COMMAND&quot;     send one command line and print the answer (Windows-1250
                                 text only; control characters are shown as \x1B)</source>
        <translation>send --port PORT &quot;PRÍKAZ&quot;      pošle jeden riadok príkazu a vypíše odpoveď (len text vo
                                 Windows-1250; riadiace znaky sa zobrazia ako \x1B)</translation>
    </message>
    <message>
        <source>config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]
                                 print the device configuration, or change and verify it
                                 (a new name is read back after a restart: exit 5 when it
                                 differs, &quot;NAME (written, not read back)&quot; without a report)</source>
        <translation>config --port PORT [--preset PROFIL] [--set KĽÚČ=HODNOTA]... [--name NÁZOV]
                                 vypíše konfiguráciu prístroja alebo ju zmení a overí (nový
                                 názov sa po reštarte prečíta späť: kód 5, ak sa líši; bez
                                 hlásenia stavu &quot;NÁZOV (written, not read back)&quot;)</translation>
    </message>
    <message>
        <source>info FILE...                   list the logs of log files (tab-separated); reference_m
                                 is the altitude shown as 0 m when a log has a reference</source>
        <translation>info SÚBOR...                  vypíše záznamy v súboroch záznamov (oddelené tabulátormi);
                                 reference_m je výška zobrazená ako 0 m, ak má záznam
                                 referenčnú výšku</translation>
    </message>
    <message>
        <source>convert IN OUT [--log N] [--excel]
                                 read .vul .vuc .csv, write .vul .vuc .csv .txt .xml
  convert --stream RAW OUT [--log N] [--excel]
                                 decode a received log stream (dump or archive)</source>
        <translation>convert VSTUP VÝSTUP [--log N] [--excel]
                                 číta .vul .vuc .csv, zapisuje .vul .vuc .csv .txt .xml
  convert --stream PRENOS VÝSTUP [--log N] [--excel]
                                 dekóduje prijatý prenos záznamov (výpis alebo archív)</translation>
    </message>
    <message>
        <source>flash --port PORT FILE [--verify-only]
                                 write and verify a firmware file (.hex, .vuf)</source>
        <translation>flash --port PORT SÚBOR [--verify-only]
                                 nahrá a overí súbor firmvéru (.hex, .vuf)</translation>
    </message>
    <message>
        <source>logbook list [--year Y] [--csv] | totals [--by year|month] | add FILE... | rebuild
                                 | open ID OUT   every log ever downloaded or added, with
                                 totals; open writes one as .vul .vuc .csv; list and
                                 totals take --units metric|imperial (the CSV stays metric)</source>
        <translation>logbook list [--year ROK] [--csv] | totals [--by year|month] | add SÚBOR... | rebuild
                                 | open ID VÝSTUP   denník: všetky kedy stiahnuté alebo
                                 pridané záznamy so súčtami; open zapíše jeden z nich ako
                                 .vul .vuc .csv; list a totals berú --units metric|imperial
                                 (CSV zostáva metrické)</translation>
    </message>
    <message>
        <source>download --port PORT OUT [--log N] [--excel]
                                 read all logs from the device, write .vul .vuc .csv .txt .xml</source>
        <translation>download --port PORT VÝSTUP [--log N] [--excel]
                                 načíta z prístroja všetky záznamy, zapíše .vul .vuc
                                 .csv .txt .xml</translation>
    </message>
    <message>
        <source>clear --port PORT --yes        erase all logs in the device</source>
        <translation>clear --port PORT --yes        vymaže všetky záznamy v prístroji</translation>
    </message>
    <message>
        <source>reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)
                                 heights above sea level for log N, kept in .vul/.vuc:
                                 sample SAMPLE (from 1, default 1) lies at E metres, or
                                 the first sample&apos;s altitude under the QNH; --reset goes
                                 back to heights above the lowest point</source>
        <translation>reference VSTUP VÝSTUP --log N (--elevation E [--at VZORKA] | --qnh HPA | --reset)
                                 nadmorské výšky záznamu N, uložené v .vul/.vuc: vzorka
                                 VZORKA (od 1, predvolene 1) leží vo výške E metrov, alebo
                                 výška prvej vzorky podľa QNH; --reset sa vráti k výškam nad
                                 najnižším bodom</translation>
    </message>
    <message>
        <source>correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION
                                 add a drift-corrected copy &quot;c - NAME&quot; of log N: both
                                 samples (from 1) show their elevations (metres); the
                                 correction changes evenly with time between them;
                                 .vul .vuc .xml get every log, .csv .txt the copy</source>
        <translation>correct VSTUP VÝSTUP --log N --from VZORKA:VÝŠKA --to VZORKA:VÝŠKA
                                 pridá kópiu &quot;c - NÁZOV&quot; záznamu N s opraveným driftom: obe
                                 vzorky (od 1) ukážu svoje nadmorské výšky (v metroch);
                                 oprava sa medzi nimi mení rovnomerne s časom; .vul .vuc .xml
                                 dostanú všetky záznamy, .csv .txt kópiu</translation>
    </message>
    <message>
        <source>render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]
                                 draw a log&apos;s chart as the window does into a picture:
                                 .png .gif .jpg .bmp .wmf .emf .svg .pdf; imperial: ft, ft/min</source>
        <translation>render SÚBOR VÝSTUP [--log N] [--tab altitude|rate|both] [--size ŠxV] [--units metric|imperial]
                                 nakreslí graf záznamu do obrázka rovnako ako okno programu:
                                 .png .gif .jpg .bmp .wmf .emf .svg .pdf;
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
        <translation>stats SÚBOR [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
                                 súhrn letu každého záznamu: trvanie, výšky, stúpanie,
                                 klesanie, najlepšie stúpanie, najväčšie klesanie, potom
                                 fázy letu: druh, lety, vzlet, pristátie, čas vo vzduchu,
                                 stúpania v termike, výstup a zostup za hodinu (riadky
                                 kľúč&lt;TAB&gt;hodnota); kľúče pre imperial končia na _ft a _fpm
                                 (triedy po 100 ft/min), hysterézia M je v metroch</translation>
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
        <translation>phases SÚBOR [--log N] [--units metric|imperial]
                                 fázy letu každého záznamu podľa jeho krivky výšky, jedna
                                 na riadok za hlavičkou: kind, start_s, end_s, gain_m,
                                 mean_rate_ms (pre imperial _ft, _fpm); druhy: ground,
                                 flight a pause pokrývajú celý záznam, za každou nasledujú
                                 stúpania letu (climb) alebo výstupy a zostupy na zemi
                                 (ascent, descent; obraty pod 3 m sa nepočítajú); sekundy
                                 od začiatku záznamu bez automatických zastavení</translation>
    </message>
    <message>
        <source>update-check [--timeout MS]    ask the maker&apos;s site for newer builds (VUMA_SITE replaces
                                 the address); prints version, full, developer, newer</source>
        <translation>update-check [--timeout MS]    opýta sa webu výrobcu na novšie zostavenia (VUMA_SITE
                                 nahradí adresu); vypíše version, full, developer, newer</translation>
    </message>
    <message>
        <source>doctor [--port PATH]...        check the serial ports: rights, owning group, busy,
                                 services that grab new ports; the fix for each problem</source>
        <translation>doctor [--port CESTA]...       skontroluje sériové porty: oprávnenia, skupinu vlastníka,
                                 obsadenosť, služby zaberajúce nové porty; ku každému
                                 problému uvedie nápravu</translation>
    </message>
    <message>
        <source>usage: vuma-cli COMMAND [ARGUMENTS]

The VUMA altitude logger from the command line. Commands:
</source>
        <translation>použitie: vuma-cli PRÍKAZ [ARGUMENTY]

Zapisovač výšky VUMA z príkazového riadka. Príkazy:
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
  0  úspech
  1  doctor: žiadny sériový port, ktorý tento používateľ smie otvoriť (s --port: nie
     každý uvedený port)
  2  chyba súboru alebo použitia (dôvod je na štandardnom chybovom výstupe)
  3  prístroj alebo web výrobcu neodpovedal (status: nie každé pole)
  4  prístroj odpovedal, ale neobsahuje žiadny záznam
  5  prístroj odpovedal, ale zápis alebo overenie nevrátilo, čo bolo zapísané
  6  prenos skončil pred svojou koncovou značkou; čo prišlo, je zapísané (prístroj
     prestal odpovedať alebo poslal viac, než môže ktorýkoľvek prístroj obsahovať,
     alebo prišiel signál na ukončenie)

Text z prístrojov, súborov, webov a systému sa vypisuje s riadiacimi znakmi
zobrazenými ako \x1B, takže nemôže ovplyvniť terminál.
</translation>
    </message>
    <message>
        <source>vuma-cli: unknown command &quot;%1&quot;; see vuma-cli --help</source>
        <translation>vuma-cli: neznámy príkaz „%1“; pozri vuma-cli --help</translation>
    </message>
    <message>
        <source>usage: vuma-cli ports
</source>
        <translation>použitie: vuma-cli ports
</translation>
    </message>
    <message>
        <source>usage: vuma-cli status --port PORT
</source>
        <translation>použitie: vuma-cli status --port PORT
</translation>
    </message>
    <message>
        <source>the device on %1 did not answer</source>
        <translation>prístroj na %1 neodpovedal</translation>
    </message>
    <message>
        <source>the device on %1 answered, but these could not be read: %2</source>
        <translation>prístroj na %1 odpovedal, ale tieto polia sa nepodarilo prečítať: %2</translation>
    </message>
    <message>
        <source>usage: vuma-cli send --port PORT &quot;COMMAND&quot;
</source>
        <translation>použitie: vuma-cli send --port PORT &quot;PRÍKAZ&quot;
</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot; within %2 ms</source>
        <translation>na „%1“ neprišla do %2 ms žiadna odpoveď</translation>
    </message>
    <message>
        <source>usage: vuma-cli config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]
  KEY is sd (100 to 1000, a multiple of 100), lr (1 to 60), mafl (0 to 20) or lass (0 to
  900, a multiple of 30); --set applies after --preset. PRESET is one of Raw, Responsive,
  Fast, Medium, Even, &quot;One second&quot;, Biking, Trekking. After --name the device is restarted
  to read its name back: a different name exits with 5; without a status report the name
  is printed as &quot;NAME (written, not read back)&quot;.
</source>
        <translation>použitie: vuma-cli config --port PORT [--preset PROFIL] [--set KĽÚČ=HODNOTA]... [--name NÁZOV]
  KĽÚČ je sd (100 až 1000, násobok 100), lr (1 až 60), mafl (0 až 20) alebo lass (0 až
  900, násobok 30); --set platí po --preset. PROFIL je jeden z Raw, Responsive,
  Fast, Medium, Even, &quot;One second&quot;, Biking, Trekking. Po --name sa prístroj reštartuje,
  aby sa jeho názov prečítal späť: iný názov skončí kódom 5; bez hlásenia stavu sa názov
  vypíše ako &quot;NÁZOV (written, not read back)&quot;.
</translation>
    </message>
    <message>
        <source>unknown preset &quot;%1&quot;</source>
        <translation>neznámy profil „%1“</translation>
    </message>
    <message>
        <source>ce cannot be set: the program always switches compression on</source>
        <translation>ce sa nedá nastaviť: program kompresiu vždy zapína</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>neznáme nastavenie „%1“</translation>
    </message>
    <message>
        <source>%1 must be a multiple of %2 from %3 to %4</source>
        <translation>%1 musí byť násobok %2 od %3 do %4</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 musí byť celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>bad argument &quot;%1&quot;</source>
        <translation>chybný argument „%1“</translation>
    </message>
    <message>
        <source>--port is missing</source>
        <translation>chýba --port</translation>
    </message>
    <message>
        <source>the device on %1 did not answer &quot;cfg&quot;</source>
        <translation>prístroj na %1 neodpovedal na „cfg“</translation>
    </message>
    <message>
        <source>%1 %2 (written %3)</source>
        <extracomment>%1 a setting&apos;s key (sd, lr, mafl, lass), %2 the value the device kept, %3 the value written</extracomment>
        <translation>%1 %2 (zapísané %3)</translation>
    </message>
    <message>
        <source>the device on %1 did not answer the read after the write</source>
        <translation>prístroj na %1 neodpovedal na čítanie po zápise</translation>
    </message>
    <message>
        <source>the device sent no status report after the rename: its name could not be read back</source>
        <translation>prístroj po premenovaní neposlal hlásenie stavu: jeho názov sa nepodarilo prečítať späť</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; (written &quot;%2&quot;)</source>
        <translation>názov „%1“ (zapísané „%2“)</translation>
    </message>
    <message>
        <source>the device did not keep what was written: %1</source>
        <translation>prístroj neuchoval, čo bolo zapísané: %1</translation>
    </message>
    <message>
        <source>usage: vuma-cli info FILE...
</source>
        <translation>použitie: vuma-cli info SÚBOR...
</translation>
    </message>
    <message>
        <source>usage: vuma-cli convert IN OUT [--log N] [--excel]
</source>
        <translation>použitie: vuma-cli convert VSTUP VÝSTUP [--log N] [--excel]
</translation>
    </message>
    <message>
        <source>There is no log %1 in the file.</source>
        <translation>Súbor neobsahuje záznam %1.</translation>
    </message>
    <message>
        <source>verifying %1 of %2 bytes (%3%)</source>
        <translation>overovanie: %1 z %2 bajtov (%3 %)</translation>
    </message>
    <message>
        <source>writing %1 of %2 bytes (%3%)</source>
        <translation>zápis: %1 z %2 bajtov (%3 %)</translation>
    </message>
    <message>
        <source>usage: vuma-cli flash --port PORT FILE [--verify-only]
</source>
        <translation>použitie: vuma-cli flash --port PORT SÚBOR [--verify-only]
</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>not a firmware file (.hex or .vuf)</source>
        <translation>nie je súbor firmvéru (.hex alebo .vuf)</translation>
    </message>
    <message>
        <source>usage: vuma-cli logbook list [--year Y] [--csv] [--units metric|imperial]
       vuma-cli logbook totals [--by year|month] [--units metric|imperial]
       vuma-cli logbook add FILE...
       vuma-cli logbook rebuild
       vuma-cli logbook open ID OUT
</source>
        <translation>použitie: vuma-cli logbook list [--year ROK] [--csv] [--units metric|imperial]
          vuma-cli logbook totals [--by year|month] [--units metric|imperial]
          vuma-cli logbook add SÚBOR...
          vuma-cli logbook rebuild
          vuma-cli logbook open ID VÝSTUP
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>upozornenie: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Prístroj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Max. výška</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Stúpanie</translation>
    </message>
    <message>
        <source>Best climb</source>
        <translation>Najlepšie stúpanie</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Miesto</translation>
    </message>
    <message>
        <source> (incomplete)</source>
        <translation> (neúplný)</translation>
    </message>
    <message>
        <source>%1 logs from %2 archive files and %3 added files</source>
        <translation>Počet záznamov: %1 (zo súborov archívu: %2, z pridaných súborov: %3)</translation>
    </message>
    <message>
        <source>not read again: %1</source>
        <translation>znova nenačítané: %1</translation>
    </message>
    <message>
        <source>there is no entry %1 in the logbook</source>
        <translation>denník nemá položku %1</translation>
    </message>
    <message>
        <source>there is no log %1 in the download</source>
        <translation>stiahnuté dáta neobsahujú záznam %1</translation>
    </message>
    <message>
        <source>log %1 of %2 written (choose another with --log N)</source>
        <translation>zapísaný záznam %1 z %2 (iný zvolíte pomocou --log N)</translation>
    </message>
    <message>
        <source>Delete in progress.</source>
        <translation>Prebieha mazanie.</translation>
    </message>
    <message>
        <source>Waiting for the device...</source>
        <translation>Čaká sa na prístroj...</translation>
    </message>
    <message>
        <source>usage: vuma-cli download --port PORT OUT [--log N] [--excel]
</source>
        <translation>použitie: vuma-cli download --port PORT VÝSTUP [--log N] [--excel]
</translation>
    </message>
    <message>
        <source>cannot write into %1</source>
        <translation>do %1 sa nedá zapisovať</translation>
    </message>
    <message>
        <source>archived: %1</source>
        <translation>archivované: %1</translation>
    </message>
    <message>
        <source>%1; no log came</source>
        <translation>%1; neprišiel žiadny záznam</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n log(s) received so far are written to %2</source>
        <translation>
            <numerusform>%1; %n doteraz prijatý záznam je zapísaný do %2</numerusform>
            <numerusform>%1; %n doteraz prijaté záznamy sú zapísané do %2</numerusform>
            <numerusform>%1; %n doteraz prijatých záznamov je zapísaných do %2</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vuma-cli clear --port PORT --yes
</source>
        <translation>použitie: vuma-cli clear --port PORT --yes
</translation>
    </message>
    <message>
        <source>usage: vuma-cli convert --stream RAW OUT [--log N] [--excel]
</source>
        <translation>použitie: vuma-cli convert --stream PRENOS VÝSTUP [--log N] [--excel]
</translation>
    </message>
    <message>
        <source>holds no log stream</source>
        <translation>neobsahuje žiadny prenos záznamov</translation>
    </message>
    <message>
        <source>warning: the stream ends without its end marker</source>
        <translation>upozornenie: prenos končí bez svojej koncovej značky</translation>
    </message>
    <message>
        <source>usage: vuma-cli reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)
</source>
        <translation>použitie: vuma-cli reference VSTUP VÝSTUP --log N (--elevation E [--at VZORKA] | --qnh HPA | --reset)
</translation>
    </message>
    <message>
        <source>usage: vuma-cli correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION
</source>
        <translation>použitie: vuma-cli correct VSTUP VÝSTUP --log N --from VZORKA:VÝŠKA --to VZORKA:VÝŠKA
</translation>
    </message>
    <message>
        <source>Only .vul and .vuc files keep an altitude reference; the exports hold the altitudes as measured.</source>
        <translation>Referenčnú výšku uchovávajú len súbory .vul a .vuc; exporty obsahujú výšky tak, ako boli namerané.</translation>
    </message>
    <message>
        <source>log %1</source>
        <translation>záznam %1</translation>
    </message>
    <message>
        <source>usage: vuma-cli render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]
</source>
        <translation>použitie: vuma-cli render SÚBOR VÝSTUP [--log N] [--tab altitude|rate|both] [--size ŠxV] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>--log takes a log number from 1</source>
        <translation>--log očakáva číslo záznamu od 1</translation>
    </message>
    <message>
        <source>--tab takes altitude, rate or both</source>
        <translation>--tab očakáva altitude, rate alebo both</translation>
    </message>
    <message>
        <source>--units takes metric or imperial</source>
        <translation>--units očakáva metric alebo imperial</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, each from 16 to %1 pixels</source>
        <translation>--size očakáva ŠÍRKAxVÝŠKA, obe od 16 do %1 pixelov</translation>
    </message>
    <message>
        <source>give one log file and one picture name</source>
        <translation>zadajte jeden súbor záznamov a jeden názov obrázka</translation>
    </message>
    <message>
        <source>there is no log %1 (the file holds %2)</source>
        <translation>záznam %1 neexistuje (počet záznamov v súbore: %2)</translation>
    </message>
    <message>
        <source>log %1 has %2 samples; the rate needs at least %3</source>
        <translation>záznam %1 má vzoriek: %2; graf stúpania/klesania ich potrebuje aspoň %3</translation>
    </message>
    <message>
        <source>background picture %1 not shown: %2</source>
        <translation>obrázok na pozadí %1 sa nezobrazí: %2</translation>
    </message>
    <message>
        <source>usage: vuma-cli stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
</source>
        <translation>použitie: vuma-cli stats SÚBOR [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>usage: vuma-cli phases FILE [--log N] [--units metric|imperial]
</source>
        <translation>použitie: vuma-cli phases SÚBOR [--log N] [--units metric|imperial]
</translation>
    </message>
    <message>
        <source>usage: vuma-cli update-check [--timeout MS]
</source>
        <translation>použitie: vuma-cli update-check [--timeout MS]
</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 neodpovedá</translation>
    </message>
    <message>
        <source>usage: vuma-cli doctor [--port PATH]...
</source>
        <translation>použitie: vuma-cli doctor [--port CESTA]...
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
        <translation>použitie: vuma [--demo] [SÚBOR]
          vuma register

Grafický program k zapisovaču výšky VUMA. SÚBOR (.vul, .vuc alebo .csv) sa otvorí
pri spustení; --demo spustí program so vstavaným simulovaným prístrojom; register
priradí typy súborov .vul a .vuc k tomuto programu pre aktuálneho používateľa.
vuma-cli robí to isté bez okna (vuma-cli --help).
</translation>
    </message>
    <message>
        <source>vuma needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
Run it on a desktop, or without one under a virtual display: xvfb-run -a vuma
vuma-cli does the same work without a display: vuma-cli --help
</source>
        <translation>vuma potrebuje grafický displej, ale žiadny sa nenašiel (DISPLAY ani WAYLAND_DISPLAY nie sú nastavené).
Spustite ho v grafickom prostredí alebo bez neho na virtuálnom displeji: xvfb-run -a vuma
vuma-cli robí to isté bez displeja: vuma-cli --help
</translation>
    </message>
</context>
<context>
    <name>WebGetText</name>
    <message>
        <source>the answer&apos;s chunks are damaged</source>
        <translation>časti odpovede sú poškodené</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>žiadna odpoveď do %1 s</translation>
    </message>
    <message>
        <source>started again</source>
        <translation>spustené znova</translation>
    </message>
    <message>
        <source>this system has no TLS library for https</source>
        <translation>tento systém nemá knižnicu TLS pre https</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address</source>
        <translation>„%1“ nie je adresa http ani https</translation>
    </message>
    <message>
        <source>the answer&apos;s header is longer than %1 KiB</source>
        <translation>hlavička odpovede je dlhšia ako %1 KiB</translation>
    </message>
    <message>
        <source>the answer is not HTTP</source>
        <translation>odpoveď nie je HTTP</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not a number</source>
        <translation>dĺžka odpovede nie je číslo</translation>
    </message>
    <message>
        <source>more than %1 redirections</source>
        <translation>viac ako %1 presmerovaní</translation>
    </message>
    <message>
        <source>it redirects from https to %1</source>
        <translation>presmerúva z https na %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>server odpovedal %1 %2</translation>
    </message>
    <message>
        <source>the answer is longer than it said</source>
        <translation>odpoveď je dlhšia, než sama uviedla</translation>
    </message>
    <message>
        <source>the connection closed before the answer was complete</source>
        <translation>spojenie sa zatvorilo skôr, než prišla celá odpoveď</translation>
    </message>
    <message>
        <source>the answer is longer than %1 bytes</source>
        <translation>odpoveď je dlhšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>the exchange failed</source>
        <translation>výmena dát zlyhala</translation>
    </message>
</context>
</TS>
