<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Diagram</name>
    <message>
        <source>Drums used: %1 (length %2)</source>
        <translation>Tourets utilisés : %1 (longueur %2)</translation>
    </message>
    <message>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Pièces placées : %1 (longueur %2)</translation>
    </message>
    <message>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Pièces non placées : %1 (longueur %2)</translation>
    </message>
    <message>
        <source>Total cut loss: %1</source>
        <translation>Perte de coupe totale : %1</translation>
    </message>
    <message>
        <source>Total scrap: %1</source>
        <translation>Total des chutes : %1</translation>
    </message>
    <message>
        <source>Back to stock: %1</source>
        <translation>Retour en stock : %1</translation>
    </message>
    <message>
        <source>Utilisation: %1 %</source>
        <translation>Taux d’utilisation : %1 %</translation>
    </message>
    <message>
        <source>scrap %1</source>
        <translation>chute %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Plan de coupe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Number</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Drum remainder</source>
        <translation>Reste touret</translation>
    </message>
    <message>
        <source>Drum length</source>
        <translation>Long. touret</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Longueurs</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>French</translation>
    </message>
    <message>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier des langues «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Le fichier de langue anglaise est absent de «&#xa0;%1&#xa0;»&#xa0;; impossible de changer de langue.</translation>
    </message>
    <message>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Impossible de changer de langue&#xa0;: les fichiers de langue sont introuvables.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire le fichier de langue «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MainForm1</name>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Copy all records to the clipboard (Excel format)</source>
        <translation>Copier toutes les lignes dans le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Coller depuis le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <source>Print grid</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copier dans le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Cut loss</source>
        <translation>Perte de coupe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Maximum cut loss length</source>
        <translation>Perte de coupe maximale</translation>
    </message>
    <message>
        <source>Minimum rest length</source>
        <translation>Longueur min. du reste</translation>
    </message>
    <message>
        <source>Calculation precision</source>
        <translation>Précision de calcul</translation>
    </message>
    <message>
        <source>Max. calc. per combi</source>
        <translation>Calculs max. par combinaison</translation>
    </message>
    <message>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Perte de coupe fixe par touret (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Perte de coupe par longueur commandée (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Perte de coupe maximale par touret (par défaut&#xa0;: 10)</translation>
    </message>
    <message>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Longueur minimale d’un reste pour le retour en stock (par défaut&#xa0;: 10 - 1000+)</translation>
    </message>
    <message>
        <source>Calculation precision (Default 1)</source>
        <translation>Précision de calcul (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Calculation amount (Default 1)</source>
        <translation>Volume de calcul (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Step &amp; combi. :</source>
        <translation>Pas &amp; combi.&#xa0;:</translation>
    </message>
    <message>
        <source>Duration (sec) :</source>
        <translation>Durée (s)&#xa0;:</translation>
    </message>
    <message>
        <source>No. of calculations made :</source>
        <translation>Calculs effectués&#xa0;:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Total scrap</source>
        <translation>Total des chutes</translation>
    </message>
    <message>
        <source>Back to stock</source>
        <translation>Retour en stock</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Plus d’outils d’optimisation&#xa0;: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <source>All records will be deleted! Continue?</source>
        <translation>Toutes les lignes vont être supprimées&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Calcul interrompu&#xa0;!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Calcul terminé&#xa0;!</translation>
    </message>
    <message>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Cet outil Qorvane Solutions est GRATUIT.</translation>
    </message>
    <message>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>D’autres logiciels d’optimisation et solutions réseau FTTH/FTTX sur&#xa0;:</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Stock restant</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Reste de la commande</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Mémoire insuffisante pour terminer le calcul.</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Le journal de calcul est désactivé.</translation>
    </message>
    <message>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1&#xa0;: %2
La valeur par défaut %3 est utilisée.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Le fichier d’origine est conservé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Clipboard line %1: </source>
        <translation>Presse-papiers, ligne %1&#xa0;: </translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Rien n’a été collé.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Impossible d’ouvrir le document d’aide «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The web address %1 could not be opened.</source>
        <translation>Impossible d’ouvrir l’adresse web %1.</translation>
    </message>
    <message>
        <source>Find more optimization tools at : </source>
        <translation>Plus d’outils d’optimisation&#xa0;: </translation>
    </message>
    <message>
        <source>Lengths </source>
        <translation>Longueurs </translation>
    </message>
    <message>
        <source>Remaining stock</source>
        <translation>Stock restant</translation>
    </message>
    <message>
        <source>Remaining order</source>
        <translation>Reste de la commande</translation>
    </message>
    <message>
        <source>Files are kept in %1</source>
        <translation>Les fichiers sont conservés dans %1</translation>
    </message>
    <message>
        <source>Cutting diagram</source>
        <translation>Plan de coupe</translation>
    </message>
</context>
</TS>
