<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="67"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Tourets utilisés : %1 (longueur %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="70"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Pièces placées : %1 (longueur %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="73"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Pièces non placées : %1 (longueur %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="76"/>
        <source>Total cut loss: %1</source>
        <translation>Perte de coupe totale : %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="77"/>
        <source>Total scrap: %1</source>
        <translation>Total des chutes : %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="78"/>
        <source>Back to stock: %1</source>
        <translation>Retour en stock : %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="79"/>
        <source>Utilisation: %1 %</source>
        <translation>Taux d’utilisation : %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="136"/>
        <source>scrap %1</source>
        <translation>chute %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="222"/>
        <location filename="../../ui/cutting_diagram.cpp" line="256"/>
        <location filename="../../ui/main_window.cpp" line="687"/>
        <source>Cutting diagram</source>
        <translation>Plan de coupe</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="223"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="224"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="90"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="150"/>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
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
        <translation>Quantité</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="109"/>
        <location filename="../../ui/main_window.cpp" line="115"/>
        <location filename="../../ui/main_window.cpp" line="121"/>
        <location filename="../../ui/main_window.cpp" line="127"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="110"/>
        <location filename="../../ui/main_window.cpp" line="116"/>
        <location filename="../../ui/main_window.cpp" line="122"/>
        <location filename="../../ui/main_window.cpp" line="128"/>
        <location filename="../../ui/main_window.cpp" line="134"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="131"/>
        <source>Drum remainder</source>
        <translation>Reste touret</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="132"/>
        <source>Drum length</source>
        <translation>Long. touret</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="133"/>
        <source>Lengths</source>
        <translation>Longueurs</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="22"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>French</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="55"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier des langues «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="80"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Le fichier de langue anglaise est absent de «&#xa0;%1&#xa0;»&#xa0;; impossible de changer de langue.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="101"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Impossible de changer de langue&#xa0;: les fichiers de langue sont introuvables.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="107"/>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire le fichier de langue «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <location filename="../../ui/main_window.ui" line="11"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="18"/>
        <location filename="../../ui/main_window.ui" line="77"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="84"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="91"/>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="39"/>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Copier toutes les lignes dans le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="46"/>
        <location filename="../../ui/main_window.ui" line="105"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Coller depuis le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="112"/>
        <location filename="../../ui/main_window.ui" line="295"/>
        <source>Print grid</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="70"/>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="98"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copier dans le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="129"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="133"/>
        <source>Cut loss</source>
        <translation>Perte de coupe</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="138"/>
        <location filename="../../ui/main_window.ui" line="281"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="143"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="148"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="153"/>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="157"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="161"/>
        <source>Maximum cut loss length</source>
        <translation>Perte de coupe maximale</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="165"/>
        <source>Minimum rest length</source>
        <translation>Longueur min. du reste</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="169"/>
        <source>Calculation precision</source>
        <translation>Précision de calcul</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="173"/>
        <source>Max. calc. per combi</source>
        <translation>Calculs max. par combinaison</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="177"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Perte de coupe fixe par touret (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="185"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Perte de coupe par longueur commandée (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="193"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Perte de coupe maximale par touret (par défaut&#xa0;: 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="201"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Longueur minimale d’un reste pour le retour en stock (par défaut&#xa0;: 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="209"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Précision de calcul (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="217"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Volume de calcul (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="228"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="236"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Step &amp; combi. :</source>
        <translation>Pas &amp; combi.&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Duration (sec) :</source>
        <translation>Durée (s)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="265"/>
        <source>No. of calculations made :</source>
        <translation>Calculs effectués&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="288"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="302"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="341"/>
        <source>Total scrap</source>
        <translation>Total des chutes</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="352"/>
        <source>Back to stock</source>
        <translation>Retour en stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="364"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="374"/>
        <source>Find more optimization tools at : </source>
        <translation>Plus d’outils d’optimisation&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="379"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="8"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Toutes les lignes vont être supprimées&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="12"/>
        <source>Stopped!</source>
        <translation>Calcul interrompu&#xa0;!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="16"/>
        <source>Finished!</source>
        <translation>Calcul terminé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Cet outil Qorvane Solutions est GRATUIT.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="19"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>D’autres logiciels d’optimisation et solutions réseau FTTH/FTTX sur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="25"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="29"/>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="33"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="37"/>
        <source>Remaining stock</source>
        <translation>Stock restant</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="41"/>
        <source>Remaining order</source>
        <translation>Reste de la commande</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="42"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Mémoire insuffisante pour terminer le calcul.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="329"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Le journal de calcul est désactivé.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="360"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1&#xa0;: %2
La valeur par défaut %3 est utilisée.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="431"/>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="432"/>
        <source>The rows before that line are loaded.</source>
        <translation>Les lignes précédant cette ligne sont chargées.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="445"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Une copie du fichier est conservée sous « %1 ».</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="449"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Aucune copie du fichier n&apos;a pu être faite : %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="454"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Le fichier a été laissé tel quel. Il n&apos;est écrasé à la fermeture que si vous modifiez le tableau et l&apos;acceptez.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="509"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 a été laissé tel quel ; le tableau est conservé sous « %2 ».</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="533"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 n&apos;a pas pu être lu entièrement au chargement et a été laissé tel quel.
Le remplacer par le tableau tel qu&apos;il est maintenant ?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="546"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 a été modifié par un autre programme depuis que cette fenêtre l&apos;a chargé ou enregistré.
Garder la mienne : le remplacer par le tableau de cette fenêtre.
Garder celle du fichier : le laisser tel quel ; les modifications faites ici ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="552"/>
        <source>Keep mine</source>
        <translation>Garder la mienne</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="553"/>
        <source>Keep the file&apos;s</source>
        <translation>Garder celle du fichier</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="554"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="578"/>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="762"/>
        <source>Clipboard line %1: </source>
        <translation>Presse-papiers, ligne %1&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="766"/>
        <location filename="../../ui/main_window.cpp" line="786"/>
        <source>Nothing was pasted.</source>
        <translation>Rien n’a été collé.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="777"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 a été modifié par un autre programme depuis que cette fenêtre l&apos;a chargé ou enregistré.
Le remplacer par les lignes collées ?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="984"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Impossible d’ouvrir le document d’aide «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="993"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Impossible d’ouvrir l’adresse web %1.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1019"/>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1024"/>
        <source>Find more optimization tools at : </source>
        <translation>Plus d’outils d’optimisation&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1027"/>
        <source>Lengths </source>
        <translation>Longueurs </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1028"/>
        <source>Remaining stock</source>
        <translation>Stock restant</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1029"/>
        <source>Remaining order</source>
        <translation>Reste de la commande</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1021"/>
        <source>Files are kept in %1</source>
        <translation>Les fichiers sont conservés dans %1</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="391"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>Le dossier de données %1 est utilisé par une autre fenêtre Reelcut (processus %2 sur %3).
L&apos;ouvrir en lecture seule (rien n&apos;est enregistré) ou quitter ?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="399"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>Le dossier de données %1 ne peut pas être verrouillé, les modifications ne pourraient donc pas être enregistrées en toute sécurité.
L&apos;ouvrir en lecture seule (rien n&apos;est enregistré) ou quitter ?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>Open read-only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="409"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="1026"/>
        <source>Cutting diagram</source>
        <translation>Plan de coupe</translation>
    </message>
</context>
</TS>
