<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="67"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Bobine usate: %1 (lunghezza %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="70"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Spezzoni assegnati: %1 (lunghezza %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="73"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Spezzoni non assegnati: %1 (lunghezza %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="76"/>
        <source>Total cut loss: %1</source>
        <translation>Perdita di taglio totale: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="77"/>
        <source>Total scrap: %1</source>
        <translation>Sfrido totale: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="78"/>
        <source>Back to stock: %1</source>
        <translation>Rientro a magazzino: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="79"/>
        <source>Utilisation: %1 %</source>
        <translation>Utilizzo: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="136"/>
        <source>scrap %1</source>
        <translation>sfrido %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="222"/>
        <location filename="../../ui/cutting_diagram.cpp" line="256"/>
        <location filename="../../ui/main_window.cpp" line="687"/>
        <source>Cutting diagram</source>
        <translation>Schema di taglio</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="223"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="224"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="90"/>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="150"/>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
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
        <translation>Quantità</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="109"/>
        <location filename="../../ui/main_window.cpp" line="115"/>
        <location filename="../../ui/main_window.cpp" line="121"/>
        <location filename="../../ui/main_window.cpp" line="127"/>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="110"/>
        <location filename="../../ui/main_window.cpp" line="116"/>
        <location filename="../../ui/main_window.cpp" line="122"/>
        <location filename="../../ui/main_window.cpp" line="128"/>
        <location filename="../../ui/main_window.cpp" line="134"/>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="131"/>
        <source>Drum remainder</source>
        <translation>Residuo bobina</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="132"/>
        <source>Drum length</source>
        <translation>Lunghezza bobina</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="133"/>
        <source>Lengths</source>
        <translation>Spezzoni</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="22"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Italian</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="55"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella delle lingue &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="80"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Nella cartella &quot;%1&quot; manca il file della lingua inglese: impossibile cambiare lingua.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="101"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Impossibile cambiare lingua: i file delle lingue non sono stati trovati.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="107"/>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il file di lingua &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <location filename="../../ui/main_window.ui" line="11"/>
        <source>Stock</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="18"/>
        <location filename="../../ui/main_window.ui" line="77"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="84"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="91"/>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="39"/>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Copia tutte le righe negli appunti (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="46"/>
        <location filename="../../ui/main_window.ui" line="105"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Incolla dagli appunti (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="112"/>
        <location filename="../../ui/main_window.ui" line="295"/>
        <source>Print grid</source>
        <translation>Stampa tabella</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="70"/>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="98"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copia negli appunti (formato Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="129"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="133"/>
        <source>Cut loss</source>
        <translation>Perdita di taglio</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="138"/>
        <location filename="../../ui/main_window.ui" line="281"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="143"/>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="148"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="153"/>
        <source>Fixed</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="157"/>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="161"/>
        <source>Maximum cut loss length</source>
        <translation>Perdita di taglio massima</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="165"/>
        <source>Minimum rest length</source>
        <translation>Lunghezza minima residuo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="169"/>
        <source>Calculation precision</source>
        <translation>Precisione di calcolo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="173"/>
        <source>Max. calc. per combi</source>
        <translation>Max. calcoli per combinaz.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="177"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Perdita di taglio fissa per bobina (predefinito 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="185"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Perdita di taglio per ogni spezzone ordinato (predefinito 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="193"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Perdita di taglio massima per bobina (predefinito 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="201"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Lunghezza minima accettabile per il rientro a magazzino (predefinito 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="209"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Precisione di calcolo (predefinito 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="217"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Numero di calcoli (predefinito 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="228"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="236"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Step &amp; combi. :</source>
        <translation>Passo e comb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Duration (sec) :</source>
        <translation>Durata (sec):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="265"/>
        <source>No. of calculations made :</source>
        <translation>Calcoli eseguiti:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="288"/>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="302"/>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="341"/>
        <source>Total scrap</source>
        <translation>Sfrido totale</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="352"/>
        <source>Back to stock</source>
        <translation>Rientro a magazzino</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="364"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="374"/>
        <source>Find more optimization tools at : </source>
        <translation>Altri strumenti di ottimizzazione su: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="379"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="8"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Tutte le righe verranno eliminate! Continuare?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="12"/>
        <source>Stopped!</source>
        <translation>Interrotto!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="16"/>
        <source>Finished!</source>
        <translation>Completato!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Questo è uno strumento GRATUITO di Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="19"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Altri software di ottimizzazione e soluzioni per reti FTTH/FTTX su:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="25"/>
        <source>Stock</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="29"/>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="33"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="37"/>
        <source>Remaining stock</source>
        <translation>Giacenza residua</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="41"/>
        <source>Remaining order</source>
        <translation>Ordine residuo</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="42"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Memoria insufficiente per completare il calcolo.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="329"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Il registro dei calcoli è disattivato.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="360"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Viene usato il valore predefinito %3.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="431"/>
        <source>, line %1</source>
        <translation>, riga %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="432"/>
        <source>The rows before that line are loaded.</source>
        <translation>Le righe precedenti a quella riga sono state caricate.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="445"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Una copia del file è conservata come &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="449"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Non è stato possibile fare una copia del file: %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="454"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Il file è stato lasciato com&apos;era. Alla chiusura viene sovrascritto solo se si modifica la tabella e si conferma.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="509"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 è stato lasciato com&apos;era; la tabella è conservata come &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="533"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 non è stato letto completamente al caricamento ed è stato lasciato com&apos;era.
Sostituirlo con la tabella così com&apos;è ora?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="546"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 è stato modificato da un altro programma da quando questa finestra lo ha caricato o salvato.
Tieni la mia: sostituirlo con la tabella di questa finestra.
Tieni quella del file: lasciarlo com&apos;è; le modifiche fatte qui non vengono salvate.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="552"/>
        <source>Keep mine</source>
        <translation>Tieni la mia</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="553"/>
        <source>Keep the file&apos;s</source>
        <translation>Tieni quella del file</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="554"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="578"/>
        <source>Close without saving</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="762"/>
        <source>Clipboard line %1: </source>
        <translation>Appunti, riga %1: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="766"/>
        <location filename="../../ui/main_window.cpp" line="786"/>
        <source>Nothing was pasted.</source>
        <translation>Non è stato incollato nulla.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="777"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 è stato modificato da un altro programma da quando questa finestra lo ha caricato o salvato.
Sostituirlo con le righe incollate?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="984"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire il documento della guida &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="993"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Impossibile aprire l&apos;indirizzo web %1.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1019"/>
        <source> (read-only)</source>
        <translation> (sola lettura)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1024"/>
        <source>Find more optimization tools at : </source>
        <translation>Altri strumenti di ottimizzazione su: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1027"/>
        <source>Lengths </source>
        <translation>Spezzoni </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1028"/>
        <source>Remaining stock</source>
        <translation>Giacenza residua</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1029"/>
        <source>Remaining order</source>
        <translation>Ordine residuo</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1021"/>
        <source>Files are kept in %1</source>
        <translation>I file sono conservati in %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="391"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>La cartella dei dati %1 è in uso da un&apos;altra finestra di Reelcut (processo %2 su %3).
Aprirla in sola lettura (non viene salvato nulla) o uscire?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="399"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>La cartella dei dati %1 non può essere bloccata, quindi le modifiche non potrebbero essere salvate in modo sicuro.
Aprirla in sola lettura (non viene salvato nulla) o uscire?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>Open read-only</source>
        <translation>Apri in sola lettura</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="409"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1026"/>
        <source>Cutting diagram</source>
        <translation>Schema di taglio</translation>
    </message>
</context>
</TS>
