<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation>Korišteni bubnjevi: %1 (duljina %2)</translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Raspoređeni komadi: %1 (duljina %2)</translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Neraspoređeni komadi: %1 (duljina %2)</translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation>Ukupni gubitak rezanja: %1</translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation>Ukupni otpad: %1</translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation>Povrat na zalihu: %1</translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation>Iskoristivost: %1 %</translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation>otpad %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Plan rezanja</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrda</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Pregled ispisa</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation>Količina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duljina</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation>Ostatak na bubnju</translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation>Dulj. bubnja</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Komadi</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Mapa jezika „%1“ ne postoji.</translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>U mapi „%1“ nedostaje datoteka engleskog jezika; jezik se ne može promijeniti.</translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Jezik se ne može promijeniti: datoteke jezika nisu pronađene.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Datoteku jezika „%1“ nije moguće pročitati.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation>Zaliha</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Obriši sve</translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Kopiraj sve zapise u međuspremnik (format Excel)</translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Zalijepi iz međuspremnika (format Excel)</translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation>Ispiši tablicu</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Narudžba</translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Kopiraj u međuspremnik (format Excel)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation>Gubitak rezanja</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Brzina</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fiksni</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Promjenjivi</translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation>Najveći gubitak rezanja</translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation>Najmanja duljina ostatka</translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation>Preciznost izračuna</translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation>Maks. izračuna po komb.</translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Fiksni gubitak rezanja po bubnju (zadano 1)</translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Gubitak rezanja po svakom naručenom komadu (zadano 1)</translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Najveći gubitak rezanja po bubnju (zadano 10)</translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Najmanja prihvatljiva duljina ostatka za povrat na zalihu (zadano 10 - 1000+)</translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation>Preciznost izračuna (zadano 1)</translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation>Broj izračuna (zadano 1)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Napredak</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Step &amp; combi. :</source>
        <translation>Korak i komb.:</translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation>Trajanje (s):</translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation>Izvršenih izračuna:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation>Ukupni otpad</translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation>Povrat na zalihu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Više alata za optimizaciju na: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation>Svi će zapisi biti obrisani! Nastaviti?</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Zaustavljeno!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Završeno!</translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Ovo je BESPLATAN alat tvrtke Qorvane Solutions.</translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Više softvera za optimizaciju i rješenja za FTTH/FTTX mreže potražite na:</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Zaliha</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Narudžba</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Preostala zaliha</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Preostala narudžba</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Nema dovoljno memorije za dovršetak izračuna.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Dnevnik izračuna je isključen.</translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Koristi se zadana vrijednost %3.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Izvorna datoteka sačuvana je kao „%1“.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, redak %1</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zatvori bez spremanja</translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation>Međuspremnik, redak %1: </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Ništa nije zalijepljeno.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Dokument pomoći „%1“ nije moguće otvoriti.</translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation>Web-adresu %1 nije moguće otvoriti.</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Više alata za optimizaciju na: </translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation>Komadi </translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Preostala zaliha</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Preostala narudžba</translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation>Datoteke se čuvaju u %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Plan rezanja</translation>
    </message>
</context>
</TS>
