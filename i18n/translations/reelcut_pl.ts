<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="67"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Użyte bębny: %1 (długość %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="70"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Przydzielone odcinki: %1 (długość %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="73"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Nieprzydzielone odcinki: %1 (długość %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="76"/>
        <source>Total cut loss: %1</source>
        <translation>Łączna strata na cięcie: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="77"/>
        <source>Total scrap: %1</source>
        <translation>Łączny odpad: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="78"/>
        <source>Back to stock: %1</source>
        <translation>Zwrot na magazyn: %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="79"/>
        <source>Utilisation: %1 %</source>
        <translation>Wykorzystanie: %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="136"/>
        <source>scrap %1</source>
        <translation>odpad %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="222"/>
        <location filename="../../ui/cutting_diagram.cpp" line="256"/>
        <location filename="../../ui/main_window.cpp" line="687"/>
        <source>Cutting diagram</source>
        <translation>Plan cięcia</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="223"/>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="224"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="90"/>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="150"/>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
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
        <translation>Ilość</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="109"/>
        <location filename="../../ui/main_window.cpp" line="115"/>
        <location filename="../../ui/main_window.cpp" line="121"/>
        <location filename="../../ui/main_window.cpp" line="127"/>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="110"/>
        <location filename="../../ui/main_window.cpp" line="116"/>
        <location filename="../../ui/main_window.cpp" line="122"/>
        <location filename="../../ui/main_window.cpp" line="128"/>
        <location filename="../../ui/main_window.cpp" line="134"/>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="131"/>
        <source>Drum remainder</source>
        <translation>Reszta na bębnie</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="132"/>
        <source>Drum length</source>
        <translation>Dł. bębna</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="133"/>
        <source>Lengths</source>
        <translation>Odcinki</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="22"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Polish</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="55"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Folder języków „%1” nie istnieje.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="80"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>W folderze „%1” brakuje pliku języka angielskiego; nie można zmienić języka.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="101"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Nie można zmienić języka: nie znaleziono plików językowych.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="107"/>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pliku językowego „%1”.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <location filename="../../ui/main_window.ui" line="11"/>
        <source>Stock</source>
        <translation>Magazyn</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="18"/>
        <location filename="../../ui/main_window.ui" line="77"/>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="84"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="91"/>
        <source>Delete all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="39"/>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Kopiuj wszystkie wiersze do schowka (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="46"/>
        <location filename="../../ui/main_window.ui" line="105"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Wklej ze schowka (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="112"/>
        <location filename="../../ui/main_window.ui" line="295"/>
        <source>Print grid</source>
        <translation>Drukuj tabelę</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="70"/>
        <source>Order</source>
        <translation>Zamówienie</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="98"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Kopiuj do schowka (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="129"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="133"/>
        <source>Cut loss</source>
        <translation>Strata na cięcie</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="138"/>
        <location filename="../../ui/main_window.ui" line="281"/>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="143"/>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="148"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="153"/>
        <source>Fixed</source>
        <translation>Stała</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="157"/>
        <source>Variable</source>
        <translation>Zmienna</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="161"/>
        <source>Maximum cut loss length</source>
        <translation>Maks. strata na cięcie</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="165"/>
        <source>Minimum rest length</source>
        <translation>Minimalna długość reszty</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="169"/>
        <source>Calculation precision</source>
        <translation>Dokładność obliczeń</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="173"/>
        <source>Max. calc. per combi</source>
        <translation>Maks. obl. na kombinację</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="177"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Stała strata na cięcie na bęben (domyślnie 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="185"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Strata na cięcie na każdy zamówiony odcinek (domyślnie 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="193"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Maksymalna strata na cięcie na bęben (domyślnie 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="201"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Minimalna długość reszty, która wraca na magazyn (domyślnie 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="209"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Dokładność obliczeń (domyślnie 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="217"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Liczba obliczeń (domyślnie 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="228"/>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="236"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Step &amp; combi. :</source>
        <translation>Krok i komb.:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Duration (sec) :</source>
        <translation>Czas (s):</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="265"/>
        <source>No. of calculations made :</source>
        <translation>Wykonane obliczenia:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="288"/>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="302"/>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="341"/>
        <source>Total scrap</source>
        <translation>Łączny odpad</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="352"/>
        <source>Back to stock</source>
        <translation>Zwrot na magazyn</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="364"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="374"/>
        <source>Find more optimization tools at : </source>
        <translation>Więcej narzędzi optymalizacyjnych na: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="379"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="8"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Wszystkie wiersze zostaną usunięte! Kontynuować?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="12"/>
        <source>Stopped!</source>
        <translation>Zatrzymano!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="16"/>
        <source>Finished!</source>
        <translation>Zakończono!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>To jest BEZPŁATNE narzędzie firmy Qorvane Solutions.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="19"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Więcej programów optymalizacyjnych i rozwiązań dla sieci FTTH/FTTX znajdziesz na:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="25"/>
        <source>Stock</source>
        <translation>Magazyn</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="29"/>
        <source>Order</source>
        <translation>Zamówienie</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="33"/>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="37"/>
        <source>Remaining stock</source>
        <translation>Pozostały stan magazynu</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="41"/>
        <source>Remaining order</source>
        <translation>Pozostała część zamówienia</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="42"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Za mało pamięci, aby dokończyć obliczenia.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="329"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Dziennik obliczeń jest wyłączony.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="360"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
Użyto wartości domyślnej %3.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="431"/>
        <source>, line %1</source>
        <translation>, wiersz %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="432"/>
        <source>The rows before that line are loaded.</source>
        <translation>Wiersze przed tym wierszem zostały wczytane.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="445"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Kopia pliku została zachowana jako „%1”.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="449"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Nie udało się wykonać kopii pliku: %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="454"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Plik pozostawiono bez zmian. Przy zamykaniu zostanie nadpisany tylko wtedy, gdy zmienisz tabelę i wyrazisz zgodę.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="509"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 pozostawiono bez zmian; tabela została zachowana jako „%2”.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="533"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>Nie udało się w pełni odczytać %1 podczas wczytywania; plik pozostawiono bez zmian.
Zastąpić go tabelą w obecnej postaci?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="546"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 został zmieniony przez inny program, odkąd to okno go wczytało lub zapisało.
Zachowaj moją: zastąp go tabelą z tego okna.
Zachowaj z pliku: pozostaw go bez zmian; zmiany wprowadzone tutaj nie zostaną zapisane.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="552"/>
        <source>Keep mine</source>
        <translation>Zachowaj moją</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="553"/>
        <source>Keep the file&apos;s</source>
        <translation>Zachowaj z pliku</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="554"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="578"/>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="762"/>
        <source>Clipboard line %1: </source>
        <translation>Schowek, wiersz %1: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="766"/>
        <location filename="../../ui/main_window.cpp" line="786"/>
        <source>Nothing was pasted.</source>
        <translation>Nic nie zostało wklejone.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="777"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 został zmieniony przez inny program, odkąd to okno go wczytało lub zapisało.
Zastąpić go wklejonymi wierszami?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="984"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Nie można otworzyć pliku pomocy „%1”.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="993"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Nie można otworzyć adresu internetowego %1.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1019"/>
        <source> (read-only)</source>
        <translation> (tylko do odczytu)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1024"/>
        <source>Find more optimization tools at : </source>
        <translation>Więcej narzędzi optymalizacyjnych na: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1027"/>
        <source>Lengths </source>
        <translation>Odcinki </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1028"/>
        <source>Remaining stock</source>
        <translation>Pozostały stan magazynu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1029"/>
        <source>Remaining order</source>
        <translation>Pozostała część zamówienia</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1021"/>
        <source>Files are kept in %1</source>
        <translation>Pliki są przechowywane w %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="391"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>Folder danych %1 jest używany przez inne okno Reelcut (proces %2 na %3).
Otworzyć go tylko do odczytu (nic nie zostanie zapisane) czy zakończyć?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="399"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>Nie można zablokować folderu danych %1, więc zmian nie dałoby się bezpiecznie zapisać.
Otworzyć go tylko do odczytu (nic nie zostanie zapisane) czy zakończyć?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>Open read-only</source>
        <translation>Otwórz tylko do odczytu</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="409"/>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1026"/>
        <source>Cutting diagram</source>
        <translation>Plan cięcia</translation>
    </message>
</context>
</TS>
