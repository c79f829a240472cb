<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation>Verwendete Trommeln: %1 (Länge %2)</translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Zugeteilte Stücke: %1 (Länge %2)</translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Nicht zugeteilte Stücke: %1 (Länge %2)</translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation>Gesamter Schnittverlust: %1</translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation>Gesamtverschnitt: %1</translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation>Zurück ins Lager: %1</translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation>Ausnutzung: %1 %</translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation>Verschnitt %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Schnittplan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation>Trommelrest</translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation>Trommellänge</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>German</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Der Sprachordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>In „%1“ fehlt die englische Sprachdatei; die Sprache kann nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Die Sprache kann nicht gewechselt werden: Die Sprachdateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Die Sprachdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Alle Datensätze in die Zwischenablage kopieren (Excel-Format)</translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Aus der Zwischenablage einfügen (Excel-Format)</translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation>In die Zwischenablage kopieren (Excel-Format)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation>Schnittverlust</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation>Maximaler Schnittverlust</translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation>Minimale Restlänge</translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation>Rechengenauigkeit</translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation>Max. Berechn. pro Komb.</translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Fester Schnittverlust pro Trommel (Standard: 1)</translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Schnittverlust pro bestellte Länge (Standard: 1)</translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Maximaler Schnittverlust pro Trommel (Standard: 10)</translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Kürzester Rest, der zurück ins Lager geht (Standard: 10 - 1000+)</translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation>Rechengenauigkeit (Standard: 1)</translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation>Rechenumfang (Standard: 1)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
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
        <source>Step &amp; combi. :</source>
        <translation>Schritt &amp; Komb.:</translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation>Dauer (Sek.):</translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation>Anzahl Berechnungen:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation>Gesamtverschnitt</translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation>Zurück ins Lager</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Weitere Optimierungstools unter: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation>Alle Datensätze werden gelöscht! Fortfahren?</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Dies ist ein KOSTENLOSES Tool von Qorvane Solutions.</translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Weitere Optimierungssoftware und FTTH/FTTX-Netzlösungen finden Sie unter:</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Restauftrag</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Berechnung abzuschließen.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Das Berechnungsprotokoll ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Es wird der Standardwert %3 verwendet.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Die ursprüngliche Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation>Zwischenablage, Zeile %1: </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Das Hilfedokument „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation>Die Webadresse %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Weitere Optimierungstools unter: </translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation>Längen </translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Restauftrag</translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation>Die Dateien werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Schnittplan</translation>
    </message>
</context>
</TS>
