<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp; combi. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
