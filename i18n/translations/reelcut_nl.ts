<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation>Gebruikte haspels: %1 (lengte %2)</translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Geplaatste stukken: %1 (lengte %2)</translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Niet geplaatste stukken: %1 (lengte %2)</translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation>Totaal snijverlies: %1</translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation>Totaal afval: %1</translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation>Terug naar voorraad: %1</translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation>Benutting: %1 %</translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation>afval %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Snijschema</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation>Haspelrest</translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation>Haspellengte</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Lengtes</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>De taalmap &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Het Engelse taalbestand ontbreekt in &quot;%1&quot;; de taal kan niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>De taal kan niet worden gewijzigd: de taalbestanden zijn niet gevonden.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Het taalbestand &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation>Voorraad</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Alle regels naar het klembord kopiëren (Excel-formaat)</translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Plakken vanaf het klembord (Excel-formaat)</translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation>Tabel afdrukken</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Naar het klembord kopiëren (Excel-formaat)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation>Snijverlies</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation>Maximaal snijverlies</translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation>Minimale restlengte</translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation>Rekennauwkeurigheid</translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation>Max. berekeningen per comb.</translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Vast snijverlies per haspel (standaard 1)</translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Snijverlies per bestelde lengte (standaard 1)</translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Maximaal snijverlies per haspel (standaard 10)</translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Kortste rest die terug naar voorraad mag (standaard 10 - 1000+)</translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation>Rekennauwkeurigheid (standaard 1)</translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation>Aantal berekeningen (standaard 1)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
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
        <translation>Stap &amp; comb.:</translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation>Duur (sec):</translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation>Aantal berekeningen:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation>Totaal afval</translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation>Terug naar voorraad</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Meer optimalisatietools op: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation>Alle regels worden verwijderd! Doorgaan?</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Gestopt!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Dit is een GRATIS tool van Qorvane Solutions.</translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>Meer optimalisatiesoftware en FTTH/FTTX-netwerkoplossingen vindt u op:</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Voorraad</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Resterende voorraad</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Resterende order</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Onvoldoende geheugen om de berekening te voltooien.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Het rekenlogboek staat uit.</translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1: %2
De standaardwaarde %3 wordt gebruikt.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Het oorspronkelijke bestand is bewaard als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, regel %1</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation>Klembord, regel %1: </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Er is niets geplakt.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Het helpdocument &quot;%1&quot; kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation>Het webadres %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Meer optimalisatietools op: </translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation>Lengtes </translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Resterende voorraad</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Resterende order</translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation>Bestanden worden bewaard in %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Snijschema</translation>
    </message>
</context>
</TS>
