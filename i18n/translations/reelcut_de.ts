<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CutList</name>
    <message>
        <location filename="../../ui/plan_output.cpp" line="49"/>
        <source>%1 is one of the program&apos;s own files (the stock, the order, the result or the settings) and is not written over. Choose another file.</source>
        <translation>%1 ist eine der eigenen Dateien des Programms (Bestand, Auftrag, Ergebnis oder Einstellungen) und wird nicht überschrieben. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="92"/>
        <source>Drum</source>
        <translation>Trommel</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="93"/>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="94"/>
        <source>Drum reference</source>
        <translation>Trommelreferenz</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="95"/>
        <source>Drum length</source>
        <translation>Trommellänge</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="96"/>
        <source>Piece</source>
        <translation>Stück</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="97"/>
        <source>Pieces on drum</source>
        <translation>Stücke auf der Trommel</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="98"/>
        <source>Piece length</source>
        <translation>Stücklänge</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="99"/>
        <source>Piece reference</source>
        <translation>Stückreferenz</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="100"/>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="101"/>
        <source>Rest goes</source>
        <translation>Verbleib des Rests</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="102"/>
        <source>scrap</source>
        <translation>Verschnitt</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="103"/>
        <source>back to stock</source>
        <translation>zurück ins Lager</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="120"/>
        <source>Save cut list</source>
        <translation>Schnittliste speichern</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="121"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="99"/>
        <source>No cable type</source>
        <translation>Ohne Kabeltyp</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="102"/>
        <source>%1: drums used %2, pieces placed %3, unplaced %4, utilisation %5 %</source>
        <translation>%1: Trommeln verwendet %2, Stücke platziert %3, nicht platziert %4, Ausnutzung %5 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="119"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Verwendete Trommeln: %1 (Länge %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="122"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Zugeteilte Stücke: %1 (Länge %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="125"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Nicht zugeteilte Stücke: %1 (Länge %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="128"/>
        <source>Total cut loss: %1</source>
        <translation>Gesamter Schnittverlust: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="129"/>
        <source>Total scrap: %1</source>
        <translation>Gesamtverschnitt: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="130"/>
        <source>Back to stock: %1</source>
        <translation>Zurück ins Lager: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="131"/>
        <source>Utilisation: %1 %</source>
        <translation>Ausnutzung: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="142"/>
        <source>Optimal: no plan loses less</source>
        <translation>Optimal: kein Plan verliert weniger</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="145"/>
        <source>Placed %1; no plan can place more than %2</source>
        <translation>Platziert %1; kein Plan platziert mehr als %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="149"/>
        <source>Lost material %1; no plan can lose less than %2</source>
        <translation>Materialverlust %1; kein Plan verliert weniger als %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="233"/>
        <source>scrap %1</source>
        <translation>Verschnitt %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="326"/>
        <location filename="../../ui/cutting_diagram.cpp" line="362"/>
        <location filename="../../ui/result_pane.cpp" line="310"/>
        <source>Cutting diagram</source>
        <translation>Schnittplan</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="327"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="328"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="94"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="159"/>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../../ui/error_text.cpp" line="17"/>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="18"/>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="19"/>
        <source>Maximum cut loss length</source>
        <translation>Maximaler Schnittverlust</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="20"/>
        <source>Minimum rest length</source>
        <translation>Minimale Restlänge</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="21"/>
        <source>Calculation precision</source>
        <translation>Rechengenauigkeit</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="22"/>
        <source>Max. calc. per combi</source>
        <translation>Max. Berechn. pro Komb.</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="23"/>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="24"/>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="33"/>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="34"/>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="35"/>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="36"/>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="37"/>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="38"/>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="40"/>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="41"/>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="42"/>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="35"/>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file (a folder, device or pipe), so it is not read.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Sie ist keine reguläre Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird daher nicht gelesen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="39"/>
        <source>Cannot open file &quot;%1&quot;. It is larger than %2 MB, the most this file may hold, so it is not read.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Sie ist größer als %2 MB, das Höchstmaß für diese Datei, und wird daher nicht gelesen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="47"/>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="43"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="50"/>
        <source>The first line &apos;%1&apos; names none of the fields %2</source>
        <translation>Die erste Zeile „%1“ nennt keines der Felder %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="53"/>
        <source>List index out of bounds (%1): the line has %2 values, more than the %3 columns named in the header</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1): Die Zeile hat %2 Werte, mehr als die %3 Spalten, die die Kopfzeile nennt</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="57"/>
        <source>The bytes %1 (hex) are not valid UTF-8, the encoding the byte-order mark at the start of the file names</source>
        <translation>Die Bytes %1 (hex) sind kein gültiges UTF-8, die Kodierung, die die Byte-Order-Markierung am Anfang der Datei nennt</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="61"/>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="64"/>
        <source>Record index out of range (%1)</source>
        <translation>Datensatzindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="67"/>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>Das Feld „%1“ kann nicht geändert werden</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="70"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Integer actual: Text</source>
        <translation>Typenkonflikt beim Feld „%1“, erwartet: Ganzzahl, tatsächlich: Text</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="74"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Text actual: Integer</source>
        <translation>Typenkonflikt beim Feld „%1“, erwartet: Text, tatsächlich: Ganzzahl</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="78"/>
        <source>&apos;%1&apos; is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>„%1“ ist kein gültiger Wert für das Feld „%2“. Der zulässige Bereich ist %3 bis %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="82"/>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert für das Feld „%2“</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="85"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; is %3 characters long; the field takes at most %4 characters</source>
        <translation>Der Text „%1“ für das Feld „%2“ ist %3 Zeichen lang; das Feld nimmt höchstens %4 Zeichen auf</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="89"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a TAB; the field takes one line of text without TABs</source>
        <translation>Der Text „%1“ für das Feld „%2“ enthält einen Tabulator; das Feld nimmt eine Zeile Text ohne Tabulatoren auf</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="93"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a line break; the field takes one line of text without TABs</source>
        <translation>Der Text „%1“ für das Feld „%2“ enthält einen Zeilenumbruch; das Feld nimmt eine Zeile Text ohne Tabulatoren auf</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="97"/>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Diese Operation ist bei einer geschlossenen Datenmenge nicht möglich</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="100"/>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Diese Operation ist bei einer leeren Datenmenge nicht möglich</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="103"/>
        <source>&apos;%1&apos; is not a valid integer value for setting &apos;%2&apos;</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert für die Einstellung „%2“</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="106"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it may be %3</source>
        <translation>„%1“ ist kein gültiger Wert für die Einstellung „%2“; möglich ist %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="109"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it must be from %3 to %4</source>
        <translation>„%1“ ist kein gültiger Wert für die Einstellung „%2“; er muss zwischen %3 und %4 liegen</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="113"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="116"/>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>In die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="119"/>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="122"/>
        <source>Cannot create the folder &quot;%1&quot;. A file of that name exists</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden. Eine Datei dieses Namens ist vorhanden</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="125"/>
        <source>&quot;%1&quot; is read-only, so it is not replaced.</source>
        <translation>»%1« ist schreibgeschützt und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="128"/>
        <source>&quot;%1&quot; belongs to another user, so it is not replaced.</source>
        <translation>»%1« gehört einem anderen Benutzer und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="131"/>
        <source>Cannot create file &quot;%1&quot;. A pipe, device or other special file is in its place, so it is not replaced.</source>
        <translation>Datei »%1« kann nicht erstellt werden. An ihrer Stelle steht eine Pipe, ein Gerät oder eine andere Sonderdatei, die nicht ersetzt wird.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="135"/>
        <source>&quot;%1&quot; belongs to another user (%2), so it is neither followed nor used; it is left as it is.</source>
        <translation>»%1« gehört einem anderen Benutzer (%2) und wird daher weder verfolgt noch verwendet; es bleibt, wie es ist.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="151"/>
        <source>An update of the stock and the order was cut short and could not be finished or undone (see &quot;%1&quot;). No plan is applied until the stock and the order files are checked and that file is removed.</source>
        <translation>Eine Aktualisierung von Bestand und Auftrag wurde unterbrochen und konnte weder abgeschlossen noch rückgängig gemacht werden (siehe »%1«). Es wird kein Plan angewendet, bis die Bestands- und Auftragsdatei geprüft und diese Datei entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="157"/>
        <source>&quot;%1&quot; no longer holds what the plan was made from: the stock changed since it was read; plan again.</source>
        <translation>»%1« enthält nicht mehr, woraus der Plan erstellt wurde: Der Bestand hat sich seit dem Lesen geändert; bitte neu planen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="161"/>
        <source>Another update of the stock in &quot;%1&quot; was still writing after %2 seconds, so nothing was done; try again.</source>
        <translation>Eine andere Aktualisierung des Bestands in »%1« schrieb nach %2 Sekunden noch, daher wurde nichts getan; bitte erneut versuchen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="165"/>
        <source>The setting &apos;%1&apos; is %2; it must be at least %3</source>
        <translation>Die Einstellung „%1“ ist %2; sie muss mindestens %3 betragen</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="168"/>
        <source>%1 row %2: the length %3 is negative; lengths must be 0 or more</source>
        <translation>%1, Zeile %2: Die Länge %3 ist negativ; Längen müssen 0 oder größer sein</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="172"/>
        <source>%1 holds %2 pieces in all; at most %3 can be calculated</source>
        <translation>%1 enthält insgesamt %2 Stücke; höchstens %3 können berechnet werden</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="175"/>
        <source>Not enough memory for the pieces of this job</source>
        <translation>Nicht genug Arbeitsspeicher für die Stücke dieser Berechnung</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="178"/>
        <source>The calculation log is off for this run: it lists every piece, and this job has %1, more than the %2 the log takes</source>
        <translation>Das Berechnungsprotokoll ist für diesen Lauf ausgeschaltet: Es listet jedes Stück auf, und diese Berechnung hat %1, mehr als die %2, die das Protokoll aufnimmt</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="182"/>
        <source>The module &quot;%1&quot; is missing (looked in %2); install the program again</source>
        <translation>Das Modul „%1“ fehlt (gesucht in %2); installieren Sie das Programm neu</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="186"/>
        <source>The module &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Das Modul „%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="192"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="189"/>
        <source>%1: line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="139"/>
        <source>&quot;%1&quot; was changed by another program since it was read, so it is not written over.</source>
        <translation>»%1« wurde seit dem Lesen von einem anderen Programm geändert und wird daher nicht überschrieben.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="143"/>
        <source>&quot;%1&quot; could not be read completely when it was loaded, so it is not written over.</source>
        <translation>»%1« konnte beim Laden nicht vollständig gelesen werden und wird daher nicht überschrieben.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="147"/>
        <source>%1 Only &quot;%2&quot; was replaced, and it could not be put back; the file as it was is kept as &quot;%2.prev&quot;.</source>
        <translation>%1 Nur »%2« wurde ersetzt und konnte nicht wiederhergestellt werden; die bisherige Datei bleibt als »%2.prev« erhalten.</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="28"/>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="29"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="30"/>
        <location filename="../../ui/result_pane.cpp" line="50"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="37"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="38"/>
        <location filename="../../ui/result_pane.cpp" line="51"/>
        <location filename="../../ui/result_pane.cpp" line="57"/>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="47"/>
        <source>Drum remainder</source>
        <translation>Trommelrest</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="48"/>
        <source>Drum length</source>
        <translation>Trommellänge</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="49"/>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
    <message>
        <location filename="../../ui/integer_delegate.cpp" line="12"/>
        <source>Whole numbers only</source>
        <translation>Nur ganze Zahlen</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="21"/>
        <source>Drum %1, length %2</source>
        <extracomment>%1 the drum&apos;s number in the plan (its result row), %2 the drum&apos;s length</extracomment>
        <translation>Trommel %1, Länge %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="19"/>
        <source>Length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="18"/>
        <source>Piece %1 of %2</source>
        <translation>Stück %1 von %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="22"/>
        <source>Rest, back to stock</source>
        <translation>Rest, zurück ins Lager</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="15"/>
        <location filename="../../ui/plan_output.cpp" line="34"/>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="17"/>
        <source>Print the labels on:</source>
        <translation>Etiketten drucken auf:</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="19"/>
        <source>A4 sheet of 3 × 8 labels, 70 × 37 mm each</source>
        <translation>A4-Bogen mit 3 × 8 Etiketten, je 70 × 37 mm</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="22"/>
        <source>Roll of single labels, 62 × 29 mm</source>
        <translation>Rolle mit Einzeletiketten, 62 × 29 mm</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="38"/>
        <source>The plan cuts no pieces.</source>
        <translation>Der Plan schneidet keine Stücke.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="165"/>
        <source>Save labels</source>
        <translation>Etiketten speichern</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="167"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="175"/>
        <source>The labels could not be drawn.</source>
        <translation>Die Etiketten konnten nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="23"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="56"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Der Sprachordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="81"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>In „%1“ fehlt die englische Sprachdatei; die Sprache kann nicht gewechselt werden.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="102"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Die Sprache kann nicht gewechselt werden: Die Sprachdateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="108"/>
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
        <location filename="../../ui/main_window.ui" line="80"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="87"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="94"/>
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
        <location filename="../../ui/main_window.ui" line="108"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Aus der Zwischenablage einfügen (Excel-Format)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="115"/>
        <location filename="../../ui/main_window.ui" line="321"/>
        <source>Print grid</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="73"/>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="101"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>In die Zwischenablage kopieren (Excel-Format)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="135"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="139"/>
        <source>Cut loss</source>
        <translation>Schnittverlust</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="144"/>
        <location filename="../../ui/main_window.ui" line="307"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="149"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="154"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="159"/>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="163"/>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="167"/>
        <source>Maximum cut loss length</source>
        <translation>Maximaler Schnittverlust</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="171"/>
        <source>Minimum rest length</source>
        <translation>Minimale Restlänge</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="175"/>
        <source>Calculation precision</source>
        <translation>Rechengenauigkeit</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="179"/>
        <source>Max. calc. per combi</source>
        <translation>Max. Berechn. pro Komb.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="183"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Fester Schnittverlust pro Trommel (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="191"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Schnittverlust pro bestellte Länge (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="199"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Maximaler Schnittverlust pro Trommel (Standard: 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="207"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Kürzester Rest, der zurück ins Lager geht (Standard: 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="215"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Rechengenauigkeit (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="223"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Rechenumfang (Standard: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="234"/>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="239"/>
        <source>Allowance sweep: the quick planning method. Optimise: searches for the plan that wastes least and shows how far it is from the best possible.</source>
        <translation>Zugabe-Durchlauf: die schnelle Planungsmethode. Optimieren: sucht den Plan mit dem geringsten Verlust und zeigt, wie weit er vom bestmöglichen entfernt ist.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Allowance sweep</source>
        <translation>Zugabe-Durchlauf</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="241"/>
        <source>Optimise</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="249"/>
        <source>Longest time the optimisation may take, in seconds (Default 10)</source>
        <translation>Längste Zeit, die die Optimierung dauern darf, in Sekunden (Standard 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="263"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="267"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="272"/>
        <source>Step &amp; combi. :</source>
        <translation>Schritt &amp; Komb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="282"/>
        <source>Duration (sec) :</source>
        <translation>Dauer (Sek.):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="292"/>
        <source>No. of calculations made :</source>
        <translation>Anzahl Berechnungen:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="314"/>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="328"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="336"/>
        <source>Save the plan as a cut list for a spreadsheet: one line per piece with its drum and references</source>
        <translation>Den Plan als Schnittliste für eine Tabellenkalkulation speichern: eine Zeile je Stück mit Trommel und Referenzen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="337"/>
        <source>Cut list...</source>
        <translation>Schnittliste...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="344"/>
        <source>Print labels for the pieces and the rests that go back to stock, or save them as a PDF</source>
        <translation>Etiketten für die Stücke und die Reste, die ins Lager zurückgehen, drucken oder als PDF speichern</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="345"/>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="400"/>
        <source>Total scrap</source>
        <translation>Gesamtverschnitt</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="411"/>
        <source>Back to stock</source>
        <translation>Zurück ins Lager</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="424"/>
        <source>How far the optimised plan is from the best plan possible</source>
        <translation>Wie weit der optimierte Plan vom bestmöglichen Plan entfernt ist</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="430"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="440"/>
        <source>Find more optimization tools at : </source>
        <translation>Weitere Optimierungstools unter: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="445"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="354"/>
        <source>Update stock</source>
        <translation>Bestand aktualisieren</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="362"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="353"/>
        <source>Take the plan&apos;s drums and pieces off the stock and the order, and put the rests back in stock</source>
        <translation>Die Trommeln und Stücke des Plans aus Bestand und Auftrag nehmen und die Reste zurück ins Lager legen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="361"/>
        <source>Put the stock and the order back as they were before the update</source>
        <translation>Bestand und Auftrag wiederherstellen, wie sie vor der Aktualisierung waren</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="9"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Alle Datensätze werden gelöscht! Fortfahren?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="13"/>
        <source>Stopped!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="18"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Dies ist ein KOSTENLOSES Tool von Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="20"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Weitere Optimierungssoftware und FTTH/FTTX-Netzlösungen finden Sie unter:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="26"/>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="30"/>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="34"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="38"/>
        <source>Remaining stock</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="42"/>
        <source>Remaining order</source>
        <translation>Restauftrag</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="69"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Berechnung abzuschließen.</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="137"/>
        <source>no cable type</source>
        <translation>ohne Kabeltyp</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="139"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="244"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Das Berechnungsprotokoll ist ausgeschaltet.</translation>
    </message>
    <message>
        <location filename="../../ui/settings_panel.cpp" line="49"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Es wird der Standardwert %3 verwendet.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="337"/>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="338"/>
        <source>The rows before that line are loaded.</source>
        <translation>Die Zeilen vor dieser Zeile sind geladen.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="343"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Eine Kopie der Datei wird als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="346"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Es konnte keine Kopie der Datei angelegt werden: %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="350"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Die Datei wurde unverändert gelassen. Beim Schließen wird sie nur überschrieben, wenn Sie die Tabelle ändern und zustimmen.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="370"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 wurde unverändert gelassen; die Tabelle wird als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="395"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 konnte beim Laden nicht vollständig gelesen werden und wurde unverändert gelassen.
Soll die Datei durch die Tabelle in ihrem jetzigen Zustand ersetzt werden?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="413"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieses Fenster die Datei geladen oder gespeichert hat.
Meine behalten: durch die Tabelle dieses Fensters ersetzen.
Die der Datei behalten: Datei so lassen; die hier gemachten Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="419"/>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="420"/>
        <source>Keep the file&apos;s</source>
        <translation>Die der Datei behalten</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="421"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="447"/>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="526"/>
        <source>Clipboard line %1: </source>
        <translation>Zwischenablage, Zeile %1: </translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="522"/>
        <source>Nothing was pasted.</source>
        <translation>Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="259"/>
        <source>Only the rows of the cable type “%1” are shown, but all %2 rows of every cable type will be deleted! Continue?</source>
        <translation>Nur die Zeilen des Kabeltyps „%1“ werden angezeigt, aber alle %2 Zeilen aller Kabeltypen werden gelöscht! Fortfahren?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="536"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieses Fenster die Datei geladen oder gespeichert hat.
Durch die eingefügten Zeilen ersetzen?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="255"/>
        <source>An update of the stock that was cut short has been finished: St.dat and Or.dat both hold the stock and the order after the update.</source>
        <translation>Eine unterbrochene Aktualisierung des Bestands wurde abgeschlossen: St.dat und Or.dat enthalten beide Bestand und Auftrag nach der Aktualisierung.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="261"/>
        <source>An update of the stock that was cut short has been undone: St.dat and Or.dat both hold the stock and the order as they were before it.</source>
        <translation>Eine unterbrochene Aktualisierung des Bestands wurde rückgängig gemacht: St.dat und Or.dat enthalten beide Bestand und Auftrag wie vor der Aktualisierung.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>These cable types differ only in letter case or spaces and are planned as different types:

%1

Start all the same?</source>
        <translation>Diese Kabeltypen unterscheiden sich nur in Groß-/Kleinschreibung oder Leerzeichen und werden als verschiedene Typen geplant:

%1

Trotzdem starten?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Bound</source>
        <translation>Schranke</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Rounding</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Improving</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="424"/>
        <source>Lost material %1, bound %2</source>
        <translation>Materialverlust %1, Schranke %2</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="481"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Das Hilfedokument „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="490"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Die Webadresse %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="516"/>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="521"/>
        <source>Find more optimization tools at : </source>
        <translation>Weitere Optimierungstools unter: </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="400"/>
        <source>Drum %1</source>
        <translation>Trommel %1</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="401"/>
        <source>Drum %1: %2</source>
        <translation>Trommel %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="425"/>
        <source>Lengths </source>
        <translation>Längen </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="426"/>
        <source>Remaining stock</source>
        <translation>Restbestand</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="427"/>
        <source>Remaining order</source>
        <translation>Restauftrag</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="428"/>
        <source>Print labels...</source>
        <translation>Etiketten drucken...</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="429"/>
        <source>Save labels as PDF...</source>
        <translation>Etiketten als PDF speichern...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="518"/>
        <source>Files are kept in %1</source>
        <translation>Die Dateien werden in %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="27"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>Der Datenordner %1 wird von einem anderen Reelcut-Fenster verwendet (Prozess %2 auf %3).
Schreibgeschützt öffnen (nichts wird gespeichert) oder beenden?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="35"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>Der Datenordner %1 kann nicht gesperrt werden, daher könnten Änderungen nicht sicher gespeichert werden.
Schreibgeschützt öffnen (nichts wird gespeichert) oder beenden?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="43"/>
        <source>Open read-only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="44"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="424"/>
        <source>Cutting diagram</source>
        <translation>Schnittplan</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="87"/>
        <source>This window only looks at the data folder, which another window holds: the stock is not updated.</source>
        <translation>Dieses Fenster zeigt den Datenordner nur an, ein anderes Fenster hält ihn: Der Bestand wird nicht aktualisiert.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="92"/>
        <source>The calculation was stopped, so its plan is not complete: the stock is not updated from it. Start the calculation again and let it finish.</source>
        <translation>Die Berechnung wurde abgebrochen, ihr Plan ist also nicht vollständig: Der Bestand wird nicht danach aktualisiert. Starten Sie die Berechnung erneut und lassen Sie sie zu Ende laufen.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="97"/>
        <source>The result was changed in the grid, so it is no longer the calculated plan: the stock is not updated from it. Start the calculation again.</source>
        <translation>Das Ergebnis wurde in der Tabelle geändert und ist nicht mehr der berechnete Plan: Der Bestand wird nicht danach aktualisiert. Starten Sie die Berechnung erneut.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="102"/>
        <source>The stock or the order was changed after the calculation, so the plan no longer fits them: the stock is not updated. Start the calculation again.</source>
        <translation>Bestand oder Auftrag wurden nach der Berechnung geändert, der Plan passt also nicht mehr dazu: Der Bestand wird nicht aktualisiert. Starten Sie die Berechnung erneut.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="122"/>
        <source>The stock was not updated.</source>
        <translation>Der Bestand wurde nicht aktualisiert.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="132"/>
        <source>The plan cuts nothing, so the stock and the order stay as they are.</source>
        <translation>Der Plan schneidet nichts, daher bleiben Bestand und Auftrag, wie sie sind.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="138"/>
        <source>Update the stock and the order from this plan?

Drums used: %1 (stock rows used up: %2)
Rests back to stock as rows of their own: %3
Rests thrown away as scrap: %4
Order pieces cut and taken off the order: %5 (order rows done: %6)

St.dat and Or.dat are saved at once; the files as they were are kept as St.dat.prev and Or.dat.prev. Undo puts everything back until the next Start.</source>
        <translation>Bestand und Auftrag nach diesem Plan aktualisieren?

Verwendete Trommeln: %1 (aufgebrauchte Bestandszeilen: %2)
Reste zurück ins Lager als eigene Zeilen: %3
Reste als Verschnitt entsorgt: %4
Geschnittene und aus dem Auftrag genommene Stücke: %5 (erledigte Auftragszeilen: %6)

St.dat und Or.dat werden zusammen gespeichert; die bisherigen Dateien bleiben als St.dat.prev und Or.dat.prev erhalten. Rückgängig stellt bis zum nächsten Start alles wieder her.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="190"/>
        <source>Undo the update of the stock? The stock and the order, and St.dat and Or.dat, go back to what they were before it.</source>
        <translation>Die Aktualisierung des Bestands rückgängig machen? Bestand und Auftrag sowie St.dat und Or.dat werden wieder so, wie sie davor waren.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="196"/>
        <source>The changes made to the stock or the order since the update are lost.</source>
        <translation>Die seit der Aktualisierung an Bestand oder Auftrag vorgenommenen Änderungen gehen verloren.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="208"/>
        <source>Nothing was undone.</source>
        <translation>Es wurde nichts rückgängig gemacht.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="139"/>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <location filename="../../ui/table_pane.cpp" line="189"/>
        <source>All cable types</source>
        <translation>Alle Kabeltypen</translation>
    </message>
</context>
</TS>
