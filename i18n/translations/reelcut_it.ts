<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation>Bobine usate: %1 (lunghezza %2)</translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Spezzoni assegnati: %1 (lunghezza %2)</translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Spezzoni non assegnati: %1 (lunghezza %2)</translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation>Perdita di taglio totale: %1</translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation>Sfrido totale: %1</translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation>Rientro a magazzino: %1</translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation>Utilizzo: %1 %</translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation>sfrido %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Schema di taglio</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation>Residuo bobina</translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation>Lunghezza bobina</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Spezzoni</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Italian</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella delle lingue &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Nella cartella &quot;%1&quot; manca il file della lingua inglese: impossibile cambiare lingua.</translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Impossibile cambiare lingua: i file delle lingue non sono stati trovati.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il file di lingua &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Copia tutte le righe negli appunti (formato Excel)</translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Incolla dagli appunti (formato Excel)</translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation>Stampa tabella</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copia negli appunti (formato Excel)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation>Perdita di taglio</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation>Perdita di taglio massima</translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation>Lunghezza minima residuo</translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation>Precisione di calcolo</translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation>Max. calcoli per combinaz.</translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Perdita di taglio fissa per bobina (predefinito 1)</translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Perdita di taglio per ogni spezzone ordinato (predefinito 1)</translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Perdita di taglio massima per bobina (predefinito 10)</translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Lunghezza minima accettabile per il rientro a magazzino (predefinito 10 - 1000+)</translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation>Precisione di calcolo (predefinito 1)</translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation>Numero di calcoli (predefinito 1)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Step &amp; combi. :</source>
        <translation>Passo e comb.:</translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation>Durata (sec):</translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation>Calcoli eseguiti:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation>Sfrido totale</translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation>Rientro a magazzino</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Altri strumenti di ottimizzazione su: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation>Tutte le righe verranno eliminate! Continuare?</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Interrotto!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Completato!</translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Questo è uno strumento GRATUITO di Qorvane Solutions.</translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Altri software di ottimizzazione e soluzioni per reti FTTH/FTTX su:</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Giacenza residua</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Ordine residuo</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Memoria insufficiente per completare il calcolo.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Il registro dei calcoli è disattivato.</translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Viene usato il valore predefinito %3.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Una copia del file originale è stata conservata come &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, riga %1</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation>Appunti, riga %1: </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Non è stato incollato nulla.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire il documento della guida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation>Impossibile aprire l&apos;indirizzo web %1.</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Altri strumenti di ottimizzazione su: </translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation>Spezzoni </translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Giacenza residua</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Ordine residuo</translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation>I file sono conservati in %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Schema di taglio</translation>
    </message>
</context>
</TS>
