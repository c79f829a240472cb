<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CutList</name>
    <message>
        <location filename="../../ui/plan_output.cpp" line="49"/>
        <source>%1 is one of the program&apos;s own files (the stock, the order, the result or the settings) and is not written over. Choose another file.</source>
        <translation>%1 is een van de eigen bestanden van het programma (de voorraad, de order, het resultaat of de instellingen) en wordt niet overschreven. Kies een ander bestand.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="92"/>
        <source>Drum</source>
        <translation>Haspel</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="93"/>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="94"/>
        <source>Drum reference</source>
        <translation>Haspelreferentie</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="95"/>
        <source>Drum length</source>
        <translation>Haspellengte</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="96"/>
        <source>Piece</source>
        <translation>Stuk</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="97"/>
        <source>Pieces on drum</source>
        <translation>Stukken van de haspel</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="98"/>
        <source>Piece length</source>
        <translation>Stuklengte</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="99"/>
        <source>Piece reference</source>
        <translation>Stukreferentie</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="100"/>
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="101"/>
        <source>Rest goes</source>
        <translation>Rest gaat naar</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="102"/>
        <source>scrap</source>
        <translation>afval</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="103"/>
        <source>back to stock</source>
        <translation>terug naar voorraad</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="120"/>
        <source>Save cut list</source>
        <translation>Snijlijst opslaan</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="121"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="99"/>
        <source>No cable type</source>
        <translation>Zonder kabeltype</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="102"/>
        <source>%1: drums used %2, pieces placed %3, unplaced %4, utilisation %5 %</source>
        <translation>%1: haspels gebruikt %2, stukken geplaatst %3, niet geplaatst %4, benutting %5 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="119"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Gebruikte haspels: %1 (lengte %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="122"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Geplaatste stukken: %1 (lengte %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="125"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Niet geplaatste stukken: %1 (lengte %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="128"/>
        <source>Total cut loss: %1</source>
        <translation>Totaal snijverlies: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="129"/>
        <source>Total scrap: %1</source>
        <translation>Totaal afval: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="130"/>
        <source>Back to stock: %1</source>
        <translation>Terug naar voorraad: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="131"/>
        <source>Utilisation: %1 %</source>
        <translation>Benutting: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="142"/>
        <source>Optimal: no plan loses less</source>
        <translation>Optimaal: geen plan verliest minder</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="145"/>
        <source>Placed %1; no plan can place more than %2</source>
        <translation>Geplaatst %1; geen plan plaatst meer dan %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="149"/>
        <source>Lost material %1; no plan can lose less than %2</source>
        <translation>Materiaalverlies %1; geen plan verliest minder dan %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="233"/>
        <source>scrap %1</source>
        <translation>afval %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="326"/>
        <location filename="../../ui/cutting_diagram.cpp" line="362"/>
        <location filename="../../ui/result_pane.cpp" line="310"/>
        <source>Cutting diagram</source>
        <translation>Snijschema</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="327"/>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="328"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="94"/>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="159"/>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../../ui/error_text.cpp" line="17"/>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="18"/>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="19"/>
        <source>Maximum cut loss length</source>
        <translation>Maximaal snijverlies</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="20"/>
        <source>Minimum rest length</source>
        <translation>Minimale restlengte</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="21"/>
        <source>Calculation precision</source>
        <translation>Rekennauwkeurigheid</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="22"/>
        <source>Max. calc. per combi</source>
        <translation>Max. berekeningen per comb.</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="23"/>
        <source>Stock</source>
        <translation>Voorraad</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="24"/>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="33"/>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="34"/>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="35"/>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="36"/>
        <source>No space left on device</source>
        <translation>Geen ruimte meer over op het apparaat</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="37"/>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="38"/>
        <source>File too large</source>
        <translation>Bestand is te groot</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="40"/>
        <source>Not a directory</source>
        <translation>Is geen map</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="41"/>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="42"/>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="35"/>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file (a folder, device or pipe), so it is not read.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. Het is geen gewoon bestand (maar een map, apparaat of pipe) en wordt daarom niet gelezen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="39"/>
        <source>Cannot open file &quot;%1&quot;. It is larger than %2 MB, the most this file may hold, so it is not read.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. Het is groter dan %2 MB, het maximum voor dit bestand, en wordt daarom niet gelezen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="47"/>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="43"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="50"/>
        <source>The first line &apos;%1&apos; names none of the fields %2</source>
        <translation>De eerste regel &quot;%1&quot; noemt geen van de velden %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="53"/>
        <source>List index out of bounds (%1): the line has %2 values, more than the %3 columns named in the header</source>
        <translation>Lijstindex buiten bereik (%1): de regel heeft %2 waarden, meer dan de %3 kolommen die de kopregel noemt</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="57"/>
        <source>The bytes %1 (hex) are not valid UTF-8, the encoding the byte-order mark at the start of the file names</source>
        <translation>De bytes %1 (hex) zijn geen geldige UTF-8, de codering die de byte-order-markering aan het begin van het bestand noemt</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="61"/>
        <source>List index out of bounds (%1)</source>
        <translation>Lijstindex buiten bereik (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="64"/>
        <source>Record index out of range (%1)</source>
        <translation>Recordindex buiten bereik (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="67"/>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>Veld &quot;%1&quot; kan niet worden gewijzigd</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="70"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Integer actual: Text</source>
        <translation>Typefout voor veld &quot;%1&quot;, verwacht: geheel getal, werkelijk: tekst</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="74"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Text actual: Integer</source>
        <translation>Typefout voor veld &quot;%1&quot;, verwacht: tekst, werkelijk: geheel getal</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="78"/>
        <source>&apos;%1&apos; is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>&quot;%1&quot; is geen geldige waarde voor veld &quot;%2&quot;. Het toegestane bereik is %3 tot %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="82"/>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>&quot;%1&quot; is geen geldig geheel getal voor veld &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="85"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; is %3 characters long; the field takes at most %4 characters</source>
        <translation>De tekst &quot;%1&quot; voor veld &quot;%2&quot; is %3 tekens lang; het veld neemt ten hoogste %4 tekens op</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="89"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a TAB; the field takes one line of text without TABs</source>
        <translation>De tekst &quot;%1&quot; voor veld &quot;%2&quot; bevat een tab; het veld neemt één regel tekst zonder tabs op</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="93"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a line break; the field takes one line of text without TABs</source>
        <translation>De tekst &quot;%1&quot; voor veld &quot;%2&quot; bevat een regeleinde; het veld neemt één regel tekst zonder tabs op</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="97"/>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Deze bewerking is niet mogelijk op een gesloten dataset</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="100"/>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Deze bewerking is niet mogelijk op een lege dataset</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="103"/>
        <source>&apos;%1&apos; is not a valid integer value for setting &apos;%2&apos;</source>
        <translation>&quot;%1&quot; is geen geldig geheel getal voor instelling &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="106"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it may be %3</source>
        <translation>&apos;%1&apos; is geen geldige waarde voor instelling &apos;%2&apos;; mogelijk is %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="109"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it must be from %3 to %4</source>
        <translation>&apos;%1&apos; is geen geldige waarde voor instelling &apos;%2&apos;; deze moet tussen %3 en %4 liggen</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="113"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="116"/>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>Kan niet naar bestand &quot;%1&quot; schrijven. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="119"/>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>Kan de map &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="122"/>
        <source>Cannot create the folder &quot;%1&quot;. A file of that name exists</source>
        <translation>Kan de map &quot;%1&quot; niet aanmaken. Er bestaat al een bestand met die naam</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="125"/>
        <source>&quot;%1&quot; is read-only, so it is not replaced.</source>
        <translation>&quot;%1&quot; is alleen-lezen en wordt daarom niet vervangen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="128"/>
        <source>&quot;%1&quot; belongs to another user, so it is not replaced.</source>
        <translation>&quot;%1&quot; is van een andere gebruiker en wordt daarom niet vervangen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="131"/>
        <source>Cannot create file &quot;%1&quot;. A pipe, device or other special file is in its place, so it is not replaced.</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. Op die plaats staat een pipe, apparaat of ander speciaal bestand, dat niet wordt vervangen.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="135"/>
        <source>&quot;%1&quot; belongs to another user (%2), so it is neither followed nor used; it is left as it is.</source>
        <translation>&quot;%1&quot; is van een andere gebruiker (%2) en wordt daarom niet gevolgd of gebruikt; het blijft zoals het is.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="151"/>
        <source>An update of the stock and the order was cut short and could not be finished or undone (see &quot;%1&quot;). No plan is applied until the stock and the order files are checked and that file is removed.</source>
        <translation>Een bijwerking van de voorraad en de order is afgebroken en kon niet worden voltooid of ongedaan gemaakt (zie &quot;%1&quot;). Er wordt geen plan toegepast totdat de voorraad- en orderbestanden zijn gecontroleerd en dat bestand is verwijderd.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="157"/>
        <source>&quot;%1&quot; no longer holds what the plan was made from: the stock changed since it was read; plan again.</source>
        <translation>&quot;%1&quot; bevat niet meer waarvan het plan is gemaakt: de voorraad is sinds het lezen gewijzigd; plan opnieuw.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="161"/>
        <source>Another update of the stock in &quot;%1&quot; was still writing after %2 seconds, so nothing was done; try again.</source>
        <translation>Een andere bijwerking van de voorraad in &quot;%1&quot; was na %2 seconden nog aan het schrijven, dus er is niets gedaan; probeer het opnieuw.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="165"/>
        <source>The setting &apos;%1&apos; is %2; it must be at least %3</source>
        <translation>De instelling &quot;%1&quot; is %2; die moet minstens %3 zijn</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="168"/>
        <source>%1 row %2: the length %3 is negative; lengths must be 0 or more</source>
        <translation>%1, rij %2: de lengte %3 is negatief; lengtes moeten 0 of meer zijn</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="172"/>
        <source>%1 holds %2 pieces in all; at most %3 can be calculated</source>
        <translation>%1 bevat in totaal %2 stukken; er kunnen er hoogstens %3 worden berekend</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="175"/>
        <source>Not enough memory for the pieces of this job</source>
        <translation>Onvoldoende geheugen voor de stukken van deze berekening</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="178"/>
        <source>The calculation log is off for this run: it lists every piece, and this job has %1, more than the %2 the log takes</source>
        <translation>Het rekenlogboek staat uit voor deze berekening: het somt elk stuk op, en deze berekening heeft er %1, meer dan de %2 die het logboek opneemt</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="182"/>
        <source>The module &quot;%1&quot; is missing (looked in %2); install the program again</source>
        <translation>De module &quot;%1&quot; ontbreekt (gezocht in %2); installeer het programma opnieuw</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="186"/>
        <source>The module &quot;%1&quot; cannot be loaded: %2</source>
        <translation>De module &quot;%1&quot; kan niet worden geladen: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="192"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="189"/>
        <source>%1: line %2: %3</source>
        <translation>%1, regel %2: %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="139"/>
        <source>&quot;%1&quot; was changed by another program since it was read, so it is not written over.</source>
        <translation>„%1” is sinds het lezen door een ander programma gewijzigd en wordt daarom niet overschreven.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="143"/>
        <source>&quot;%1&quot; could not be read completely when it was loaded, so it is not written over.</source>
        <translation>„%1” kon bij het laden niet volledig worden gelezen en wordt daarom niet overschreven.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="147"/>
        <source>%1 Only &quot;%2&quot; was replaced, and it could not be put back; the file as it was is kept as &quot;%2.prev&quot;.</source>
        <translation>%1 Alleen „%2” is vervangen en kon niet worden teruggezet; het bestand zoals het was blijft bewaard als „%2.prev”.</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="28"/>
        <source>Number</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="29"/>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="30"/>
        <location filename="../../ui/result_pane.cpp" line="50"/>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="37"/>
        <source>Reference</source>
        <translation>Referentie</translation>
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
        <translation>Haspelrest</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="48"/>
        <source>Drum length</source>
        <translation>Haspellengte</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="49"/>
        <source>Lengths</source>
        <translation>Lengtes</translation>
    </message>
    <message>
        <location filename="../../ui/integer_delegate.cpp" line="12"/>
        <source>Whole numbers only</source>
        <translation>Alleen gehele getallen</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="21"/>
        <source>Drum %1, length %2</source>
        <extracomment>%1 the drum&apos;s number in the plan (its result row), %2 the drum&apos;s length</extracomment>
        <translation>Haspel %1, lengte %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="19"/>
        <source>Length %1</source>
        <translation>Lengte %1</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="18"/>
        <source>Piece %1 of %2</source>
        <translation>Stuk %1 van %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="22"/>
        <source>Rest, back to stock</source>
        <translation>Rest, terug naar voorraad</translation>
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
        <translation>Etiketten afdrukken op:</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="19"/>
        <source>A4 sheet of 3 × 8 labels, 70 × 37 mm each</source>
        <translation>A4-vel met 3 × 8 etiketten van 70 × 37 mm</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="22"/>
        <source>Roll of single labels, 62 × 29 mm</source>
        <translation>Rol met losse etiketten, 62 × 29 mm</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="38"/>
        <source>The plan cuts no pieces.</source>
        <translation>Het plan snijdt geen stukken.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="165"/>
        <source>Save labels</source>
        <translation>Etiketten opslaan</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="167"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="175"/>
        <source>The labels could not be drawn.</source>
        <translation>De etiketten konden niet worden getekend.</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="23"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Dutch</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="56"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>De taalmap &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="81"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Het Engelse taalbestand ontbreekt in &quot;%1&quot;; de taal kan niet worden gewijzigd.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="102"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>De taal kan niet worden gewijzigd: de taalbestanden zijn niet gevonden.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="108"/>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Het taalbestand &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <location filename="../../ui/main_window.ui" line="11"/>
        <source>Stock</source>
        <translation>Voorraad</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="18"/>
        <location filename="../../ui/main_window.ui" line="80"/>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="87"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="94"/>
        <source>Delete all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="39"/>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Alle regels naar het klembord kopiëren (Excel-formaat)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="46"/>
        <location filename="../../ui/main_window.ui" line="108"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Plakken vanaf het klembord (Excel-formaat)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="115"/>
        <location filename="../../ui/main_window.ui" line="321"/>
        <source>Print grid</source>
        <translation>Tabel afdrukken</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="73"/>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="101"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Naar het klembord kopiëren (Excel-formaat)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="135"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="139"/>
        <source>Cut loss</source>
        <translation>Snijverlies</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="144"/>
        <location filename="../../ui/main_window.ui" line="307"/>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="149"/>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="154"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="159"/>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="163"/>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="167"/>
        <source>Maximum cut loss length</source>
        <translation>Maximaal snijverlies</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="171"/>
        <source>Minimum rest length</source>
        <translation>Minimale restlengte</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="175"/>
        <source>Calculation precision</source>
        <translation>Rekennauwkeurigheid</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="179"/>
        <source>Max. calc. per combi</source>
        <translation>Max. berekeningen per comb.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="183"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Vast snijverlies per haspel (standaard 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="191"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Snijverlies per bestelde lengte (standaard 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="199"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Maximaal snijverlies per haspel (standaard 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="207"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Kortste rest die terug naar voorraad mag (standaard 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="215"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Rekennauwkeurigheid (standaard 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="223"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Aantal berekeningen (standaard 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="234"/>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="239"/>
        <source>Allowance sweep: the quick planning method. Optimise: searches for the plan that wastes least and shows how far it is from the best possible.</source>
        <translation>Toeslagdoorloop: de snelle planningsmethode. Optimaliseren: zoekt het plan met het minste verlies en toont hoe ver het van het best mogelijke af ligt.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Allowance sweep</source>
        <translation>Toeslagdoorloop</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="241"/>
        <source>Optimise</source>
        <translation>Optimaliseren</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Time (s)</source>
        <translation>Tijd (s)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="249"/>
        <source>Longest time the optimisation may take, in seconds (Default 10)</source>
        <translation>Langste tijd die het optimaliseren mag duren, in seconden (standaard 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="263"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="267"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="272"/>
        <source>Step &amp; combi. :</source>
        <translation>Stap &amp; comb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="282"/>
        <source>Duration (sec) :</source>
        <translation>Duur (sec):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="292"/>
        <source>No. of calculations made :</source>
        <translation>Aantal berekeningen:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="314"/>
        <source>Copy to clipboard</source>
        <translation>Naar het klembord kopiëren</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="328"/>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="336"/>
        <source>Save the plan as a cut list for a spreadsheet: one line per piece with its drum and references</source>
        <translation>Het plan opslaan als snijlijst voor een spreadsheet: één regel per stuk met zijn haspel en referenties</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="337"/>
        <source>Cut list...</source>
        <translation>Snijlijst...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="344"/>
        <source>Print labels for the pieces and the rests that go back to stock, or save them as a PDF</source>
        <translation>Etiketten afdrukken voor de stukken en de resten die terug naar de voorraad gaan, of ze opslaan als PDF</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="345"/>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="400"/>
        <source>Total scrap</source>
        <translation>Totaal afval</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="411"/>
        <source>Back to stock</source>
        <translation>Terug naar voorraad</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="424"/>
        <source>How far the optimised plan is from the best plan possible</source>
        <translation>Hoe ver het geoptimaliseerde plan van het best mogelijke plan af ligt</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="430"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="440"/>
        <source>Find more optimization tools at : </source>
        <translation>Meer optimalisatietools op: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="445"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="354"/>
        <source>Update stock</source>
        <translation>Voorraad bijwerken</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="362"/>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="353"/>
        <source>Take the plan&apos;s drums and pieces off the stock and the order, and put the rests back in stock</source>
        <translation>De haspels en stukken van het plan van de voorraad en de order afboeken en de resten terug in voorraad nemen</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="361"/>
        <source>Put the stock and the order back as they were before the update</source>
        <translation>Voorraad en order terugzetten zoals ze vóór het bijwerken waren</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="9"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Alle regels worden verwijderd! Doorgaan?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="13"/>
        <source>Stopped!</source>
        <translation>Gestopt!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>Finished!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="18"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Dit is een GRATIS tool van Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="20"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Meer optimalisatiesoftware en FTTH/FTTX-netwerkoplossingen vindt u op:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="26"/>
        <source>Stock</source>
        <translation>Voorraad</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="30"/>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="34"/>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="38"/>
        <source>Remaining stock</source>
        <translation>Resterende voorraad</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="42"/>
        <source>Remaining order</source>
        <translation>Resterende order</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="69"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Onvoldoende geheugen om de berekening te voltooien.</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="137"/>
        <source>no cable type</source>
        <translation>zonder kabeltype</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="139"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 van %3)</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="244"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Het rekenlogboek staat uit.</translation>
    </message>
    <message>
        <location filename="../../ui/settings_panel.cpp" line="49"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
De standaardwaarde %3 wordt gebruikt.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="337"/>
        <source>, line %1</source>
        <translation>, regel %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="338"/>
        <source>The rows before that line are loaded.</source>
        <translation>De regels vóór die regel zijn geladen.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="343"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Een kopie van het bestand is bewaard als &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="346"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Er kon geen kopie van het bestand worden gemaakt: %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="350"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Het bestand is gelaten zoals het was. Het wordt bij het sluiten alleen overschreven als u de tabel wijzigt en daarmee instemt.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="370"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 is gelaten zoals het was; de tabel is bewaard als &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="395"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 kon bij het laden niet volledig worden gelezen en is gelaten zoals het was.
Het vervangen door de tabel zoals die nu is?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="413"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 is door een ander programma gewijzigd sinds dit venster het laadde of opsloeg.
Mijne behouden: vervangen door de tabel van dit venster.
Die van het bestand behouden: laten zoals het is; de wijzigingen hier worden niet opgeslagen.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="419"/>
        <source>Keep mine</source>
        <translation>Mijne behouden</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="420"/>
        <source>Keep the file&apos;s</source>
        <translation>Die van het bestand behouden</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="421"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="447"/>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="526"/>
        <source>Clipboard line %1: </source>
        <translation>Klembord, regel %1: </translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="522"/>
        <source>Nothing was pasted.</source>
        <translation>Er is niets geplakt.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="259"/>
        <source>Only the rows of the cable type “%1” are shown, but all %2 rows of every cable type will be deleted! Continue?</source>
        <translation>Alleen de regels van kabeltype ‘%1’ worden getoond, maar alle %2 regels van alle kabeltypen worden verwijderd! Doorgaan?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="536"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 is door een ander programma gewijzigd sinds dit venster het laadde of opsloeg.
Vervangen door de geplakte regels?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="255"/>
        <source>An update of the stock that was cut short has been finished: St.dat and Or.dat both hold the stock and the order after the update.</source>
        <translation>Een afgebroken bijwerking van de voorraad is voltooid: St.dat en Or.dat bevatten beide de voorraad en de order na de bijwerking.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="261"/>
        <source>An update of the stock that was cut short has been undone: St.dat and Or.dat both hold the stock and the order as they were before it.</source>
        <translation>Een afgebroken bijwerking van de voorraad is ongedaan gemaakt: St.dat en Or.dat bevatten beide de voorraad en de order zoals ze ervoor waren.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>These cable types differ only in letter case or spaces and are planned as different types:

%1

Start all the same?</source>
        <translation>Deze kabeltypes verschillen alleen in hoofdletters of spaties en worden als verschillende types gepland:

%1

Toch starten?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Bound</source>
        <translation>Grens</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Rounding</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Improving</source>
        <translation>Verbeteren</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="424"/>
        <source>Lost material %1, bound %2</source>
        <translation>Materiaalverlies %1, grens %2</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="481"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Het helpdocument &quot;%1&quot; kon niet worden geopend.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="490"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Het webadres %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="516"/>
        <source> (read-only)</source>
        <translation> (alleen-lezen)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="521"/>
        <source>Find more optimization tools at : </source>
        <translation>Meer optimalisatietools op: </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="400"/>
        <source>Drum %1</source>
        <translation>Haspel %1</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="401"/>
        <source>Drum %1: %2</source>
        <translation>Haspel %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="425"/>
        <source>Lengths </source>
        <translation>Lengtes </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="426"/>
        <source>Remaining stock</source>
        <translation>Resterende voorraad</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="427"/>
        <source>Remaining order</source>
        <translation>Resterende order</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="428"/>
        <source>Print labels...</source>
        <translation>Etiketten afdrukken...</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="429"/>
        <source>Save labels as PDF...</source>
        <translation>Etiketten opslaan als PDF...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="518"/>
        <source>Files are kept in %1</source>
        <translation>Bestanden worden bewaard in %1</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="27"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>De gegevensmap %1 is in gebruik door een ander Reelcut-venster (proces %2 op %3).
Alleen-lezen openen (er wordt niets opgeslagen) of afsluiten?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="35"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>De gegevensmap %1 kan niet worden vergrendeld, dus wijzigingen zouden niet veilig kunnen worden opgeslagen.
Alleen-lezen openen (er wordt niets opgeslagen) of afsluiten?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="43"/>
        <source>Open read-only</source>
        <translation>Alleen-lezen openen</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="44"/>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="424"/>
        <source>Cutting diagram</source>
        <translation>Snijschema</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="87"/>
        <source>This window only looks at the data folder, which another window holds: the stock is not updated.</source>
        <translation>Dit venster bekijkt de gegevensmap alleen, een ander venster houdt haar vast: de voorraad wordt niet bijgewerkt.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="92"/>
        <source>The calculation was stopped, so its plan is not complete: the stock is not updated from it. Start the calculation again and let it finish.</source>
        <translation>De berekening is gestopt, dus het plan is niet volledig: de voorraad wordt er niet mee bijgewerkt. Start de berekening opnieuw en laat haar afmaken.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="97"/>
        <source>The result was changed in the grid, so it is no longer the calculated plan: the stock is not updated from it. Start the calculation again.</source>
        <translation>Het resultaat is in de tabel gewijzigd en is dus niet meer het berekende plan: de voorraad wordt er niet mee bijgewerkt. Start de berekening opnieuw.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="102"/>
        <source>The stock or the order was changed after the calculation, so the plan no longer fits them: the stock is not updated. Start the calculation again.</source>
        <translation>De voorraad of de order is na de berekening gewijzigd, dus het plan past er niet meer bij: de voorraad wordt niet bijgewerkt. Start de berekening opnieuw.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="122"/>
        <source>The stock was not updated.</source>
        <translation>De voorraad is niet bijgewerkt.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="132"/>
        <source>The plan cuts nothing, so the stock and the order stay as they are.</source>
        <translation>Het plan snijdt niets, dus de voorraad en de order blijven zoals ze zijn.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="138"/>
        <source>Update the stock and the order from this plan?

Drums used: %1 (stock rows used up: %2)
Rests back to stock as rows of their own: %3
Rests thrown away as scrap: %4
Order pieces cut and taken off the order: %5 (order rows done: %6)

St.dat and Or.dat are saved at once; the files as they were are kept as St.dat.prev and Or.dat.prev. Undo puts everything back until the next Start.</source>
        <translation>De voorraad en de order bijwerken volgens dit plan?

Gebruikte haspels: %1 (opgebruikte voorraadregels: %2)
Resten terug naar voorraad als eigen regels: %3
Resten weggegooid als afval: %4
Gesneden en van de order afgeboekte stukken: %5 (afgehandelde orderregels: %6)

St.dat en Or.dat worden samen opgeslagen; de bestanden zoals ze waren blijven bewaard als St.dat.prev en Or.dat.prev. Ongedaan maken zet alles terug tot de volgende Start.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="190"/>
        <source>Undo the update of the stock? The stock and the order, and St.dat and Or.dat, go back to what they were before it.</source>
        <translation>Het bijwerken van de voorraad ongedaan maken? De voorraad en de order, en St.dat en Or.dat, worden weer zoals ze daarvoor waren.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="196"/>
        <source>The changes made to the stock or the order since the update are lost.</source>
        <translation>De wijzigingen in de voorraad of de order sinds het bijwerken gaan verloren.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="208"/>
        <source>Nothing was undone.</source>
        <translation>Er is niets ongedaan gemaakt.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="139"/>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <location filename="../../ui/table_pane.cpp" line="189"/>
        <source>All cable types</source>
        <translation>Alle kabeltypes</translation>
    </message>
</context>
</TS>
