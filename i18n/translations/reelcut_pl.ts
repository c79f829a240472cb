<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation>Użyte bębny: %1 (długość %2)</translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Przydzielone odcinki: %1 (długość %2)</translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Nieprzydzielone odcinki: %1 (długość %2)</translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation>Łączna strata na cięcie: %1</translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation>Łączny odpad: %1</translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation>Zwrot na magazyn: %1</translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation>Wykorzystanie: %1 %</translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation>odpad %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Plan cięcia</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation>Reszta na bębnie</translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation>Dł. bębna</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Odcinki</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Polish</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Folder języków „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>W folderze „%1” brakuje pliku języka angielskiego; nie można zmienić języka.</translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Nie można zmienić języka: nie znaleziono plików językowych.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pliku językowego „%1”.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation>Magazyn</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Kopiuj wszystkie wiersze do schowka (format Excel)</translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Wklej ze schowka (format Excel)</translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation>Drukuj tabelę</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zamówienie</translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Kopiuj do schowka (format Excel)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation>Strata na cięcie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Zmienna</translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation>Maks. strata na cięcie</translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation>Minimalna długość reszty</translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation>Dokładność obliczeń</translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation>Maks. obl. na kombinację</translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Stała strata na cięcie na bęben (domyślnie 1)</translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Strata na cięcie na każdy zamówiony odcinek (domyślnie 1)</translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Maksymalna strata na cięcie na bęben (domyślnie 10)</translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Minimalna długość reszty, która wraca na magazyn (domyślnie 10 - 1000+)</translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation>Dokładność obliczeń (domyślnie 1)</translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation>Liczba obliczeń (domyślnie 1)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Step &amp; combi. :</source>
        <translation>Krok i komb.:</translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation>Czas (s):</translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation>Wykonane obliczenia:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation>Łączny odpad</translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation>Zwrot na magazyn</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Więcej narzędzi optymalizacyjnych na: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation>Wszystkie wiersze zostaną usunięte! Kontynuować?</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Zatrzymano!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Zakończono!</translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>To jest BEZPŁATNE narzędzie firmy Qorvane Solutions.</translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Więcej programów optymalizacyjnych i rozwiązań dla sieci FTTH/FTTX znajdziesz na:</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Magazyn</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zamówienie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Pozostały stan magazynu</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Pozostała część zamówienia</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Za mało pamięci, aby dokończyć obliczenia.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Dziennik obliczeń jest wyłączony.</translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Użyto wartości domyślnej %3.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Pierwotną wersję pliku zachowano jako „%1”.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, wiersz %1</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation>Schowek, wiersz %1: </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Nic nie zostało wklejone.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Nie można otworzyć pliku pomocy „%1”.</translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation>Nie można otworzyć adresu internetowego %1.</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Więcej narzędzi optymalizacyjnych na: </translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation>Odcinki </translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Pozostały stan magazynu</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Pozostała część zamówienia</translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation>Pliki są przechowywane w %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Plan cięcia</translation>
    </message>
</context>
</TS>
