<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="67"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Verwendete Trommeln: %1 (Länge %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="70"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Zugeteilte Stücke: %1 (Länge %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="73"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Nicht zugeteilte Stücke: %1 (Länge %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="76"/>
        <source>Total cut loss: %1</source>
        <translation>Gesamter Schnittverlust: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="77"/>
        <source>Total scrap: %1</source>
        <translation>Gesamtverschnitt: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="78"/>
        <source>Back to stock: %1</source>
        <translation>Zurück ins Lager: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="79"/>
        <source>Utilisation: %1 %</source>
        <translation>Ausnutzung: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="136"/>
        <source>scrap %1</source>
        <translation>Verschnitt %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="222"/>
        <location filename="../../ui/cutting_diagram.cpp" line="256"/>
        <location filename="../../ui/main_window.cpp" line="687"/>
        <source>Cutting diagram</source>
        <translation>Schnittplan</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="223"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="224"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="90"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="150"/>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="108"/>
        <location filename="../../ui/main_window.cpp" line="114"/>
        <location filename="../../ui/main_window.cpp" line="120"/>
        <location filename="../../ui/main_window.cpp" line="126"/>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="109"/>
        <location filename="../../ui/main_window.cpp" line="115"/>
        <location filename="../../ui/main_window.cpp" line="121"/>
        <location filename="../../ui/main_window.cpp" line="127"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="110"/>
        <location filename="../../ui/main_window.cpp" line="116"/>
        <location filename="../../ui/main_window.cpp" line="122"/>
        <location filename="../../ui/main_window.cpp" line="128"/>
        <location filename="../../ui/main_window.cpp" line="134"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="131"/>
        <source>Drum remainder</source>
        <translation>Trommelrest</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="132"/>
        <source>Drum length</source>
        <translation>Trommellänge</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="133"/>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="22"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="55"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Der Sprachordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="80"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>In „%1“ fehlt die englische Sprachdatei; die Sprache kann nicht gewechselt werden.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="101"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Die Sprache kann nicht gewechselt werden: Die Sprachdateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="107"/>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Die Sprachdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <location filename="../../ui/main_window.ui" line="11"/>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="18"/>
        <location filename="../../ui/main_window.ui" line="77"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="84"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="91"/>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="39"/>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Alle Datensätze in die Zwischenablage kopieren (Excel-Format)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="46"/>
        <location filename="../../ui/main_window.ui" line="105"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Aus der Zwischenablage einfügen (Excel-Format)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="112"/>
        <location filename="../../ui/main_window.ui" line="295"/>
        <source>Print grid</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="70"/>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="98"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>In die Zwischenablage kopieren (Excel-Format)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="129"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="133"/>
        <source>Cut loss</source>
        <translation>Schnittverlust</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="138"/>
        <location filename="../../ui/main_window.ui" line="281"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="143"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="148"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="153"/>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="157"/>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="161"/>
        <source>Maximum cut loss length</source>
        <translation>Maximaler Schnittverlust</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="165"/>
        <source>Minimum rest length</source>
        <translation>Minimale Restlänge</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="169"/>
        <source>Calculation precision</source>
        <translation>Rechengenauigkeit</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="173"/>
        <source>Max. calc. per combi</source>
        <translation>Max. Berechn. pro Komb.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="177"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Fester Schnittverlust pro Trommel (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="185"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Schnittverlust pro bestellte Länge (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="193"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Maximaler Schnittverlust pro Trommel (Standard: 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="201"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Kürzester Rest, der zurück ins Lager geht (Standard: 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="209"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Rechengenauigkeit (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="217"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Rechenumfang (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="228"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="236"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Step &amp; combi. :</source>
        <translation>Schritt &amp; Komb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Duration (sec) :</source>
        <translation>Dauer (Sek.):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="265"/>
        <source>No. of calculations made :</source>
        <translation>Anzahl Berechnungen:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="288"/>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="302"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="341"/>
        <source>Total scrap</source>
        <translation>Gesamtverschnitt</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="352"/>
        <source>Back to stock</source>
        <translation>Zurück ins Lager</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="364"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="374"/>
        <source>Find more optimization tools at : </source>
        <translation>Weitere Optimierungstools unter: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="379"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="8"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Alle Datensätze werden gelöscht! Fortfahren?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="12"/>
        <source>Stopped!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="16"/>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Dies ist ein KOSTENLOSES Tool von Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="19"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Weitere Optimierungssoftware und FTTH/FTTX-Netzlösungen finden Sie unter:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="25"/>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="29"/>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="33"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="37"/>
        <source>Remaining stock</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="41"/>
        <source>Remaining order</source>
        <translation>Restauftrag</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="42"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Berechnung abzuschließen.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="329"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Das Berechnungsprotokoll ist ausgeschaltet.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="360"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Es wird der Standardwert %3 verwendet.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="431"/>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="432"/>
        <source>The rows before that line are loaded.</source>
        <translation>Die Zeilen vor dieser Zeile sind geladen.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="445"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Eine Kopie der Datei wird als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="449"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Es konnte keine Kopie der Datei angelegt werden: %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="454"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Die Datei wurde unverändert gelassen. Beim Schließen wird sie nur überschrieben, wenn Sie die Tabelle ändern und zustimmen.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="509"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 wurde unverändert gelassen; die Tabelle wird als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="533"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 konnte beim Laden nicht vollständig gelesen werden und wurde unverändert gelassen.
Soll die Datei durch die Tabelle in ihrem jetzigen Zustand ersetzt werden?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="546"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieses Fenster die Datei geladen oder gespeichert hat.
Meine behalten: durch die Tabelle dieses Fensters ersetzen.
Die der Datei behalten: Datei so lassen; die hier gemachten Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="552"/>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="553"/>
        <source>Keep the file&apos;s</source>
        <translation>Die der Datei behalten</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="554"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="578"/>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="762"/>
        <source>Clipboard line %1: </source>
        <translation>Zwischenablage, Zeile %1: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="766"/>
        <location filename="../../ui/main_window.cpp" line="786"/>
        <source>Nothing was pasted.</source>
        <translation>Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="777"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieses Fenster die Datei geladen oder gespeichert hat.
Durch die eingefügten Zeilen ersetzen?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="984"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Das Hilfedokument „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="993"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Die Webadresse %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1019"/>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1024"/>
        <source>Find more optimization tools at : </source>
        <translation>Weitere Optimierungstools unter: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1027"/>
        <source>Lengths </source>
        <translation>Längen </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1028"/>
        <source>Remaining stock</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1029"/>
        <source>Remaining order</source>
        <translation>Restauftrag</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1021"/>
        <source>Files are kept in %1</source>
        <translation>Die Dateien werden in %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="391"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>Der Datenordner %1 wird von einem anderen Reelcut-Fenster verwendet (Prozess %2 auf %3).
Schreibgeschützt öffnen (nichts wird gespeichert) oder beenden?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="399"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>Der Datenordner %1 kann nicht gesperrt werden, daher könnten Änderungen nicht sicher gespeichert werden.
Schreibgeschützt öffnen (nichts wird gespeichert) oder beenden?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>Open read-only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="409"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1026"/>
        <source>Cutting diagram</source>
        <translation>Schnittplan</translation>
    </message>
</context>
</TS>
