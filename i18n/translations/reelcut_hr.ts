<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>CutList</name>
    <message>
        <location filename="../../ui/plan_output.cpp" line="49"/>
        <source>%1 is one of the program&apos;s own files (the stock, the order, the result or the settings) and is not written over. Choose another file.</source>
        <translation>%1 je jedna od vlastitih datoteka programa (zaliha, narudžba, rezultat ili postavke) i ne prepisuje se. Odaberite drugu datoteku.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="92"/>
        <source>Drum</source>
        <translation>Bubanj</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="93"/>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="94"/>
        <source>Drum reference</source>
        <translation>Oznaka bubnja</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="95"/>
        <source>Drum length</source>
        <translation>Duljina bubnja</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="96"/>
        <source>Piece</source>
        <translation>Komad</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="97"/>
        <source>Pieces on drum</source>
        <translation>Komada s bubnja</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="98"/>
        <source>Piece length</source>
        <translation>Duljina komada</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="99"/>
        <source>Piece reference</source>
        <translation>Oznaka komada</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="100"/>
        <source>Rest</source>
        <translation>Ostatak</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="101"/>
        <source>Rest goes</source>
        <translation>Namjena ostatka</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="102"/>
        <source>scrap</source>
        <translation>otpad</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="103"/>
        <source>back to stock</source>
        <translation>povrat na zalihu</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="120"/>
        <source>Save cut list</source>
        <translation>Spremi popis rezanja</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="121"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="99"/>
        <source>No cable type</source>
        <translation>Bez vrste kabela</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="102"/>
        <source>%1: drums used %2, pieces placed %3, unplaced %4, utilisation %5 %</source>
        <translation>%1: korišteni bubnjevi %2, raspoređeni komadi %3, neraspoređeni %4, iskorištenost %5 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="119"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Korišteni bubnjevi: %1 (duljina %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="122"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Raspoređeni komadi: %1 (duljina %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="125"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Neraspoređeni komadi: %1 (duljina %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="128"/>
        <source>Total cut loss: %1</source>
        <translation>Ukupni gubitak rezanja: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="129"/>
        <source>Total scrap: %1</source>
        <translation>Ukupni otpad: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="130"/>
        <source>Back to stock: %1</source>
        <translation>Povrat na zalihu: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="131"/>
        <source>Utilisation: %1 %</source>
        <translation>Iskoristivost: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="142"/>
        <source>Optimal: no plan loses less</source>
        <translation>Optimalno: nijedan plan ne gubi manje</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="145"/>
        <source>Placed %1; no plan can place more than %2</source>
        <translation>Raspoređeno %1; nijedan plan ne rasporedi više od %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="149"/>
        <source>Lost material %1; no plan can lose less than %2</source>
        <translation>Gubitak %1; nijedan plan ne gubi manje od %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="233"/>
        <source>scrap %1</source>
        <translation>otpad %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="326"/>
        <location filename="../../ui/cutting_diagram.cpp" line="362"/>
        <location filename="../../ui/result_pane.cpp" line="310"/>
        <source>Cutting diagram</source>
        <translation>Plan rezanja</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="327"/>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="328"/>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="94"/>
        <source>Confirm</source>
        <translation>Potvrda</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="159"/>
        <source>Print preview</source>
        <translation>Pregled ispisa</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../../ui/error_text.cpp" line="17"/>
        <source>Fixed</source>
        <translation>Fiksni</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="18"/>
        <source>Variable</source>
        <translation>Promjenjivi</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="19"/>
        <source>Maximum cut loss length</source>
        <translation>Najveći gubitak rezanja</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="20"/>
        <source>Minimum rest length</source>
        <translation>Najmanja duljina ostatka</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="21"/>
        <source>Calculation precision</source>
        <translation>Preciznost izračuna</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="22"/>
        <source>Max. calc. per combi</source>
        <translation>Maks. izračuna po komb.</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="23"/>
        <source>Stock</source>
        <translation>Zaliha</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="24"/>
        <source>Order</source>
        <translation>Narudžba</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="33"/>
        <source>No such file or directory</source>
        <translation>Nema takve datoteke ili mape</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="34"/>
        <source>Permission denied</source>
        <translation>Pristup odbijen</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="35"/>
        <source>Operation not permitted</source>
        <translation>Operacija nije dopuštena</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="36"/>
        <source>No space left on device</source>
        <translation>Na uređaju nema više mjesta</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="37"/>
        <source>Disk quota exceeded</source>
        <translation>Prekoračena je kvota diska</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="38"/>
        <source>File too large</source>
        <translation>Datoteka je prevelika</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>To je mapa</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="40"/>
        <source>Not a directory</source>
        <translation>To nije mapa</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="41"/>
        <source>Read-only file system</source>
        <translation>Datotečni sustav samo za čitanje</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="42"/>
        <source>File exists</source>
        <translation>Datoteka već postoji</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="35"/>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file (a folder, device or pipe), so it is not read.</source>
        <translation>Datoteku „%1“ nije moguće otvoriti. To nije obična datoteka (nego mapa, uređaj ili cijev), pa se ne čita.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="39"/>
        <source>Cannot open file &quot;%1&quot;. It is larger than %2 MB, the most this file may hold, so it is not read.</source>
        <translation>Datoteku „%1“ nije moguće otvoriti. Veća je od %2 MB, najviše što ova datoteka smije imati, pa se ne čita.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="47"/>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Datoteku „%1“ nije moguće otvoriti.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="43"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datoteku „%1“ nije moguće otvoriti. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="50"/>
        <source>The first line &apos;%1&apos; names none of the fields %2</source>
        <translation>Prvi redak „%1“ ne navodi nijedno od polja %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="53"/>
        <source>List index out of bounds (%1): the line has %2 values, more than the %3 columns named in the header</source>
        <translation>Indeks popisa izvan granica (%1): redak ima %2 vrijednosti, više od %3 stupaca navedenih u zaglavlju</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="57"/>
        <source>The bytes %1 (hex) are not valid UTF-8, the encoding the byte-order mark at the start of the file names</source>
        <translation>Bajtovi %1 (heksadecimalno) nisu valjani UTF-8, kodiranje koje navodi oznaka redoslijeda bajtova na početku datoteke</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="61"/>
        <source>List index out of bounds (%1)</source>
        <translation>Indeks popisa izvan granica (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="64"/>
        <source>Record index out of range (%1)</source>
        <translation>Indeks zapisa izvan raspona (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="67"/>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>Polje „%1“ nije moguće mijenjati</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="70"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Integer actual: Text</source>
        <translation>Neslaganje tipa za polje „%1“, očekivano: cijeli broj, stvarno: tekst</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="74"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Text actual: Integer</source>
        <translation>Neslaganje tipa za polje „%1“, očekivano: tekst, stvarno: cijeli broj</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="78"/>
        <source>&apos;%1&apos; is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>„%1“ nije valjana vrijednost za polje „%2“. Dopušteni raspon je od %3 do %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="82"/>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>„%1“ nije valjana cjelobrojna vrijednost za polje „%2“</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="85"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; is %3 characters long; the field takes at most %4 characters</source>
        <translation>Tekst „%1“ za polje „%2“ dug je %3 znakova; polje prima najviše %4 znakova</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="89"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a TAB; the field takes one line of text without TABs</source>
        <translation>Tekst „%1“ za polje „%2“ sadrži tabulator; polje prima jedan redak teksta bez tabulatora</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="93"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a line break; the field takes one line of text without TABs</source>
        <translation>Tekst „%1“ za polje „%2“ sadrži prijelom retka; polje prima jedan redak teksta bez tabulatora</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="97"/>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Ova se operacija ne može izvesti na zatvorenom skupu podataka</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="100"/>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Ova se operacija ne može izvesti na praznom skupu podataka</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="103"/>
        <source>&apos;%1&apos; is not a valid integer value for setting &apos;%2&apos;</source>
        <translation>„%1“ nije valjana cjelobrojna vrijednost za postavku „%2“</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="106"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it may be %3</source>
        <translation>„%1” nije valjana vrijednost postavke „%2”; može biti %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="109"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it must be from %3 to %4</source>
        <translation>„%1” nije valjana vrijednost postavke „%2”; mora biti od %3 do %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="113"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datoteku „%1“ nije moguće stvoriti. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="116"/>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>U datoteku „%1“ nije moguće pisati. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="119"/>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>Mapu „%1“ nije moguće stvoriti. %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="122"/>
        <source>Cannot create the folder &quot;%1&quot;. A file of that name exists</source>
        <translation>Mapu „%1“ nije moguće stvoriti. Postoji datoteka tog imena</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="125"/>
        <source>&quot;%1&quot; is read-only, so it is not replaced.</source>
        <translation>„%1“ je samo za čitanje pa se ne zamjenjuje.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="128"/>
        <source>&quot;%1&quot; belongs to another user, so it is not replaced.</source>
        <translation>„%1“ pripada drugom korisniku pa se ne zamjenjuje.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="131"/>
        <source>Cannot create file &quot;%1&quot;. A pipe, device or other special file is in its place, so it is not replaced.</source>
        <translation>Datoteku „%1“ nije moguće stvoriti. Na njezinu je mjestu cijev, uređaj ili druga posebna datoteka, koja se ne zamjenjuje.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="135"/>
        <source>&quot;%1&quot; belongs to another user (%2), so it is neither followed nor used; it is left as it is.</source>
        <translation>„%1“ pripada drugom korisniku (%2) pa se niti slijedi niti koristi; ostaje kakav jest.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="151"/>
        <source>An update of the stock and the order was cut short and could not be finished or undone (see &quot;%1&quot;). No plan is applied until the stock and the order files are checked and that file is removed.</source>
        <translation>Ažuriranje zalihe i narudžbe prekinuto je i nije ga bilo moguće ni dovršiti ni poništiti (vidi „%1“). Nijedan se plan ne primjenjuje dok se datoteke zalihe i narudžbe ne provjere i ta datoteka ne ukloni.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="157"/>
        <source>&quot;%1&quot; no longer holds what the plan was made from: the stock changed since it was read; plan again.</source>
        <translation>„%1“ više ne sadrži ono iz čega je plan napravljen: zaliha se promijenila otkako je pročitana; planirajte ponovno.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="161"/>
        <source>Another update of the stock in &quot;%1&quot; was still writing after %2 seconds, so nothing was done; try again.</source>
        <translation>Drugo ažuriranje zalihe u „%1“ još je pisalo nakon %2 sekundi pa ništa nije učinjeno; pokušajte ponovno.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="165"/>
        <source>The setting &apos;%1&apos; is %2; it must be at least %3</source>
        <translation>Postavka „%1“ iznosi %2; mora biti najmanje %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="168"/>
        <source>%1 row %2: the length %3 is negative; lengths must be 0 or more</source>
        <translation>%1, redak %2: duljina %3 je negativna; duljine moraju biti 0 ili više</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="172"/>
        <source>%1 holds %2 pieces in all; at most %3 can be calculated</source>
        <translation>%1 ima ukupno %2 komada; izračunati se može najviše %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="175"/>
        <source>Not enough memory for the pieces of this job</source>
        <translation>Nema dovoljno memorije za komade ovog izračuna</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="178"/>
        <source>The calculation log is off for this run: it lists every piece, and this job has %1, more than the %2 the log takes</source>
        <translation>Dnevnik izračuna isključen je za ovaj izračun: navodi svaki komad, a ovaj izračun ih ima %1, više od %2 koliko dnevnik prima</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="182"/>
        <source>The module &quot;%1&quot; is missing (looked in %2); install the program again</source>
        <translation>Modul „%1“ nedostaje (traženo u %2); ponovno instalirajte program</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="186"/>
        <source>The module &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Modul „%1“ nije moguće učitati: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="192"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="189"/>
        <source>%1: line %2: %3</source>
        <translation>%1, redak %2: %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="139"/>
        <source>&quot;%1&quot; was changed by another program since it was read, so it is not written over.</source>
        <translation>„%1” je promijenio drugi program otkako je pročitan pa se ne prepisuje.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="143"/>
        <source>&quot;%1&quot; could not be read completely when it was loaded, so it is not written over.</source>
        <translation>„%1” nije se mogao u cijelosti pročitati pri učitavanju pa se ne prepisuje.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="147"/>
        <source>%1 Only &quot;%2&quot; was replaced, and it could not be put back; the file as it was is kept as &quot;%2.prev&quot;.</source>
        <translation>%1 Zamijenjena je samo datoteka „%2” i nije se mogla vratiti; datoteka kakva je bila čuva se kao „%2.prev”.</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="28"/>
        <source>Number</source>
        <translation>Količina</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="29"/>
        <source>Length</source>
        <translation>Duljina</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="30"/>
        <location filename="../../ui/result_pane.cpp" line="50"/>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="37"/>
        <source>Reference</source>
        <translation>Oznaka</translation>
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
        <translation>Ostatak na bubnju</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="48"/>
        <source>Drum length</source>
        <translation>Dulj. bubnja</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="49"/>
        <source>Lengths</source>
        <translation>Komadi</translation>
    </message>
    <message>
        <location filename="../../ui/integer_delegate.cpp" line="12"/>
        <source>Whole numbers only</source>
        <translation>Samo cijeli brojevi</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="21"/>
        <source>Drum %1, length %2</source>
        <extracomment>%1 the drum&apos;s number in the plan (its result row), %2 the drum&apos;s length</extracomment>
        <translation>Bubanj %1, duljina %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="19"/>
        <source>Length %1</source>
        <translation>Duljina %1</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="18"/>
        <source>Piece %1 of %2</source>
        <translation>Komad %1 od %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="22"/>
        <source>Rest, back to stock</source>
        <translation>Ostatak, povrat na zalihu</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="15"/>
        <location filename="../../ui/plan_output.cpp" line="34"/>
        <source>Labels</source>
        <translation>Naljepnice</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="17"/>
        <source>Print the labels on:</source>
        <translation>Ispiši naljepnice na:</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="19"/>
        <source>A4 sheet of 3 × 8 labels, 70 × 37 mm each</source>
        <translation>List A4 s 3 × 8 naljepnica, svaka 70 × 37 mm</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="22"/>
        <source>Roll of single labels, 62 × 29 mm</source>
        <translation>Rola pojedinačnih naljepnica, 62 × 29 mm</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="38"/>
        <source>The plan cuts no pieces.</source>
        <translation>Plan ne reže nijedan komad.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="165"/>
        <source>Save labels</source>
        <translation>Spremi naljepnice</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="167"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF datoteke (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="175"/>
        <source>The labels could not be drawn.</source>
        <translation>Naljepnice se nisu mogle iscrtati.</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="23"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Croatian</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="56"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Mapa jezika „%1“ ne postoji.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="81"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>U mapi „%1“ nedostaje datoteka engleskog jezika; jezik se ne može promijeniti.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="102"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Jezik se ne može promijeniti: datoteke jezika nisu pronađene.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="108"/>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Datoteku jezika „%1“ nije moguće pročitati.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <location filename="../../ui/main_window.ui" line="11"/>
        <source>Stock</source>
        <translation>Zaliha</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="18"/>
        <location filename="../../ui/main_window.ui" line="80"/>
        <source>New</source>
        <translation>Novi</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="87"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="94"/>
        <source>Delete all</source>
        <translation>Obriši sve</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="39"/>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Kopiraj sve zapise u međuspremnik (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="46"/>
        <location filename="../../ui/main_window.ui" line="108"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Zalijepi iz međuspremnika (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="115"/>
        <location filename="../../ui/main_window.ui" line="321"/>
        <source>Print grid</source>
        <translation>Ispiši tablicu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="73"/>
        <source>Order</source>
        <translation>Narudžba</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="101"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Kopiraj u međuspremnik (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="135"/>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="139"/>
        <source>Cut loss</source>
        <translation>Gubitak rezanja</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="144"/>
        <location filename="../../ui/main_window.ui" line="307"/>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="149"/>
        <source>Speed</source>
        <translation>Brzina</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="154"/>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="159"/>
        <source>Fixed</source>
        <translation>Fiksni</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="163"/>
        <source>Variable</source>
        <translation>Promjenjivi</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="167"/>
        <source>Maximum cut loss length</source>
        <translation>Najveći gubitak rezanja</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="171"/>
        <source>Minimum rest length</source>
        <translation>Najmanja duljina ostatka</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="175"/>
        <source>Calculation precision</source>
        <translation>Preciznost izračuna</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="179"/>
        <source>Max. calc. per combi</source>
        <translation>Maks. izračuna po komb.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="183"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Fiksni gubitak rezanja po bubnju (zadano 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="191"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Gubitak rezanja po svakom naručenom komadu (zadano 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="199"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Najveći gubitak rezanja po bubnju (zadano 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="207"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Najmanja prihvatljiva duljina ostatka za povrat na zalihu (zadano 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="215"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Preciznost izračuna (zadano 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="223"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Broj izračuna (zadano 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="234"/>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="239"/>
        <source>Allowance sweep: the quick planning method. Optimise: searches for the plan that wastes least and shows how far it is from the best possible.</source>
        <translation>Pretraga dodataka: brza metoda planiranja. Optimiziraj: traži plan s najmanjim gubitkom i pokazuje koliko je udaljen od najboljeg mogućeg.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Allowance sweep</source>
        <translation>Pretraga dodataka</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="241"/>
        <source>Optimise</source>
        <translation>Optimiziraj</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Time (s)</source>
        <translation>Vrijeme (s)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="249"/>
        <source>Longest time the optimisation may take, in seconds (Default 10)</source>
        <translation>Najdulje vrijeme optimizacije, u sekundama (zadano 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Progress</source>
        <translation>Napredak</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="263"/>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="267"/>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="272"/>
        <source>Step &amp; combi. :</source>
        <translation>Korak i komb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="282"/>
        <source>Duration (sec) :</source>
        <translation>Trajanje (s):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="292"/>
        <source>No. of calculations made :</source>
        <translation>Izvršenih izračuna:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="314"/>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="328"/>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="336"/>
        <source>Save the plan as a cut list for a spreadsheet: one line per piece with its drum and references</source>
        <translation>Spremi plan kao popis rezanja za proračunsku tablicu: jedan redak po komadu s bubnjem i oznakama</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="337"/>
        <source>Cut list...</source>
        <translation>Popis rezanja...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="344"/>
        <source>Print labels for the pieces and the rests that go back to stock, or save them as a PDF</source>
        <translation>Ispiši naljepnice za komade i ostatke koji se vraćaju na zalihu ili ih spremi kao PDF</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="345"/>
        <source>Labels</source>
        <translation>Naljepnice</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="400"/>
        <source>Total scrap</source>
        <translation>Ukupni otpad</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="411"/>
        <source>Back to stock</source>
        <translation>Povrat na zalihu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="424"/>
        <source>How far the optimised plan is from the best plan possible</source>
        <translation>Koliko je optimizirani plan udaljen od najboljeg mogućeg plana</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="430"/>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="440"/>
        <source>Find more optimization tools at : </source>
        <translation>Više alata za optimizaciju na: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="445"/>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="354"/>
        <source>Update stock</source>
        <translation>Ažuriraj zalihu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="362"/>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="353"/>
        <source>Take the plan&apos;s drums and pieces off the stock and the order, and put the rests back in stock</source>
        <translation>Skini bubnjeve i komade iz plana sa zalihe i narudžbe, a ostatke vrati na zalihu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="361"/>
        <source>Put the stock and the order back as they were before the update</source>
        <translation>Vrati zalihu i narudžbu kakve su bile prije ažuriranja</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="9"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Svi će zapisi biti obrisani! Nastaviti?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="13"/>
        <source>Stopped!</source>
        <translation>Zaustavljeno!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>Finished!</source>
        <translation>Završeno!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="18"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Ovo je BESPLATAN alat tvrtke Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="20"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Više softvera za optimizaciju i rješenja za FTTH/FTTX mreže potražite na:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="26"/>
        <source>Stock</source>
        <translation>Zaliha</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="30"/>
        <source>Order</source>
        <translation>Narudžba</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="34"/>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="38"/>
        <source>Remaining stock</source>
        <translation>Preostala zaliha</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="42"/>
        <source>Remaining order</source>
        <translation>Preostala narudžba</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="69"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Nema dovoljno memorije za dovršetak izračuna.</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="137"/>
        <source>no cable type</source>
        <translation>bez vrste kabela</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="139"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 od %3)</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="244"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Dnevnik izračuna je isključen.</translation>
    </message>
    <message>
        <location filename="../../ui/settings_panel.cpp" line="49"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Koristi se zadana vrijednost %3.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="337"/>
        <source>, line %1</source>
        <translation>, redak %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="338"/>
        <source>The rows before that line are loaded.</source>
        <translation>Retci prije tog retka su učitani.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="343"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Kopija datoteke sačuvana je kao „%1”.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="346"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Kopija datoteke nije se mogla napraviti: %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="350"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Datoteka je ostavljena kakva je bila. Pri zatvaranju prepisuje se samo ako promijenite tablicu i pristanete.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="370"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 je ostavljen kakav je bio; tablica je sačuvana kao „%2”.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="395"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 se pri učitavanju nije mogao potpuno pročitati i ostavljen je kakav je bio.
Zamijeniti ga tablicom kakva je sada?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="413"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 je promijenio drugi program otkako ga je ovaj prozor učitao ili spremio.
Zadrži moju: zamijeni ga tablicom ovog prozora.
Zadrži onu iz datoteke: ostavi ga kakav jest; ovdje napravljene promjene neće se spremiti.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="419"/>
        <source>Keep mine</source>
        <translation>Zadrži moju</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="420"/>
        <source>Keep the file&apos;s</source>
        <translation>Zadrži onu iz datoteke</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="421"/>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="447"/>
        <source>Close without saving</source>
        <translation>Zatvori bez spremanja</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="526"/>
        <source>Clipboard line %1: </source>
        <translation>Međuspremnik, redak %1: </translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="522"/>
        <source>Nothing was pasted.</source>
        <translation>Ništa nije zalijepljeno.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="259"/>
        <source>Only the rows of the cable type “%1” are shown, but all %2 rows of every cable type will be deleted! Continue?</source>
        <translation>Prikazani su samo redovi tipa kabela „%1”, ali bit će obrisani svi redovi svih tipova kabela (%2)! Nastaviti?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="536"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 je promijenio drugi program otkako ga je ovaj prozor učitao ili spremio.
Zamijeniti ga zalijepljenim retcima?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="255"/>
        <source>An update of the stock that was cut short has been finished: St.dat and Or.dat both hold the stock and the order after the update.</source>
        <translation>Prekinuto ažuriranje zalihe je dovršeno: St.dat i Or.dat sadrže zalihu i narudžbu nakon ažuriranja.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="261"/>
        <source>An update of the stock that was cut short has been undone: St.dat and Or.dat both hold the stock and the order as they were before it.</source>
        <translation>Prekinuto ažuriranje zalihe je poništeno: St.dat i Or.dat sadrže zalihu i narudžbu kakve su bile prije njega.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>These cable types differ only in letter case or spaces and are planned as different types:

%1

Start all the same?</source>
        <translation>Ove vrste kabela razlikuju se samo velikim/malim slovima ili razmacima i planiraju se kao različite vrste:

%1

Ipak pokrenuti?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Bound</source>
        <translation>Granica</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Rounding</source>
        <translation>Zaokruž.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Improving</source>
        <translation>Poboljš.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Done</source>
        <translation>Gotovo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="424"/>
        <source>Lost material %1, bound %2</source>
        <translation>Gubitak materijala %1, granica %2</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="481"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Dokument pomoći „%1“ nije moguće otvoriti.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="490"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Web-adresu %1 nije moguće otvoriti.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="516"/>
        <source> (read-only)</source>
        <translation> (samo za čitanje)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="521"/>
        <source>Find more optimization tools at : </source>
        <translation>Više alata za optimizaciju na: </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="400"/>
        <source>Drum %1</source>
        <translation>Bubanj %1</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="401"/>
        <source>Drum %1: %2</source>
        <translation>Bubanj %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="425"/>
        <source>Lengths </source>
        <translation>Komadi </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="426"/>
        <source>Remaining stock</source>
        <translation>Preostala zaliha</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="427"/>
        <source>Remaining order</source>
        <translation>Preostala narudžba</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="428"/>
        <source>Print labels...</source>
        <translation>Ispiši naljepnice...</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="429"/>
        <source>Save labels as PDF...</source>
        <translation>Spremi naljepnice kao PDF...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="518"/>
        <source>Files are kept in %1</source>
        <translation>Datoteke se čuvaju u %1</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="27"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>Mapu podataka %1 koristi drugi prozor programa Reelcut (proces %2 na %3).
Otvoriti je samo za čitanje (ništa se ne sprema) ili izaći?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="35"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>Mapa podataka %1 ne može se zaključati, pa se promjene ne bi mogle sigurno spremiti.
Otvoriti je samo za čitanje (ništa se ne sprema) ili izaći?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="43"/>
        <source>Open read-only</source>
        <translation>Otvori samo za čitanje</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="44"/>
        <source>Quit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="424"/>
        <source>Cutting diagram</source>
        <translation>Plan rezanja</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="87"/>
        <source>This window only looks at the data folder, which another window holds: the stock is not updated.</source>
        <translation>Ovaj prozor samo pregledava mapu podataka koju drži drugi prozor: zaliha se ne ažurira.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="92"/>
        <source>The calculation was stopped, so its plan is not complete: the stock is not updated from it. Start the calculation again and let it finish.</source>
        <translation>Izračun je zaustavljen pa njegov plan nije potpun: zaliha se prema njemu ne ažurira. Ponovno pokrenite izračun i pustite ga da završi.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="97"/>
        <source>The result was changed in the grid, so it is no longer the calculated plan: the stock is not updated from it. Start the calculation again.</source>
        <translation>Rezultat je promijenjen u tablici pa više nije izračunati plan: zaliha se prema njemu ne ažurira. Ponovno pokrenite izračun.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="102"/>
        <source>The stock or the order was changed after the calculation, so the plan no longer fits them: the stock is not updated. Start the calculation again.</source>
        <translation>Zaliha ili narudžba promijenjena je nakon izračuna pa im plan više ne odgovara: zaliha se ne ažurira. Ponovno pokrenite izračun.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="122"/>
        <source>The stock was not updated.</source>
        <translation>Zaliha nije ažurirana.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="132"/>
        <source>The plan cuts nothing, so the stock and the order stay as they are.</source>
        <translation>Plan ništa ne reže pa zaliha i narudžba ostaju kakve jesu.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="138"/>
        <source>Update the stock and the order from this plan?

Drums used: %1 (stock rows used up: %2)
Rests back to stock as rows of their own: %3
Rests thrown away as scrap: %4
Order pieces cut and taken off the order: %5 (order rows done: %6)

St.dat and Or.dat are saved at once; the files as they were are kept as St.dat.prev and Or.dat.prev. Undo puts everything back until the next Start.</source>
        <translation>Ažurirati zalihu i narudžbu prema ovom planu?

Upotrijebljeni bubnjevi: %1 (potrošeni redovi zalihe: %2)
Ostaci vraćeni na zalihu kao zasebni redovi: %3
Ostaci bačeni kao otpad: %4
Izrezani komadi skinuti s narudžbe: %5 (završeni redovi narudžbe: %6)

St.dat i Or.dat spremaju se zajedno; dosadašnje datoteke čuvaju se kao St.dat.prev i Or.dat.prev. Poništi vraća sve do sljedećeg pokretanja (Pokreni).</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="190"/>
        <source>Undo the update of the stock? The stock and the order, and St.dat and Or.dat, go back to what they were before it.</source>
        <translation>Poništiti ažuriranje zalihe? Zaliha i narudžba te St.dat i Or.dat vraćaju se kakvi su bili prije njega.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="196"/>
        <source>The changes made to the stock or the order since the update are lost.</source>
        <translation>Promjene zalihe ili narudžbe napravljene nakon ažuriranja bit će izgubljene.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="208"/>
        <source>Nothing was undone.</source>
        <translation>Ništa nije poništeno.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="139"/>
        <source>Saved: %1</source>
        <translation>Spremljeno: %1</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <location filename="../../ui/table_pane.cpp" line="189"/>
        <source>All cable types</source>
        <translation>Sve vrste kabela</translation>
    </message>
</context>
</TS>
