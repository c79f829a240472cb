<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CutList</name>
    <message>
        <location filename="../../ui/plan_output.cpp" line="49"/>
        <source>%1 is one of the program&apos;s own files (the stock, the order, the result or the settings) and is not written over. Choose another file.</source>
        <translation>%1 est l&apos;un des fichiers propres du programme (le stock, la commande, le résultat ou les réglages) et n&apos;est pas écrasé. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="92"/>
        <source>Drum</source>
        <translation>Touret</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="93"/>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="94"/>
        <source>Drum reference</source>
        <translation>Référence touret</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="95"/>
        <source>Drum length</source>
        <translation>Longueur touret</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="96"/>
        <source>Piece</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="97"/>
        <source>Pieces on drum</source>
        <translation>Pièces du touret</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="98"/>
        <source>Piece length</source>
        <translation>Longueur pièce</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="99"/>
        <source>Piece reference</source>
        <translation>Référence pièce</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="100"/>
        <source>Rest</source>
        <translation>Reste</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="101"/>
        <source>Rest goes</source>
        <translation>Destination du reste</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="102"/>
        <source>scrap</source>
        <translation>chute</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="103"/>
        <source>back to stock</source>
        <translation>retour en stock</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="120"/>
        <source>Save cut list</source>
        <translation>Enregistrer la liste de coupe</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="121"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="99"/>
        <source>No cable type</source>
        <translation>Sans type de câble</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="102"/>
        <source>%1: drums used %2, pieces placed %3, unplaced %4, utilisation %5 %</source>
        <translation>%1 : tourets utilisés %2, pièces placées %3, non placées %4, utilisation %5 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="119"/>
        <source>Drums used: %1 (length %2)</source>
        <translation>Tourets utilisés : %1 (longueur %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="122"/>
        <source>Pieces placed: %1 (length %2)</source>
        <translation>Pièces placées : %1 (longueur %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="125"/>
        <source>Pieces unplaced: %1 (length %2)</source>
        <translation>Pièces non placées : %1 (longueur %2)</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="128"/>
        <source>Total cut loss: %1</source>
        <translation>Perte de coupe totale : %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="129"/>
        <source>Total scrap: %1</source>
        <translation>Total des chutes : %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="130"/>
        <source>Back to stock: %1</source>
        <translation>Retour en stock : %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="131"/>
        <source>Utilisation: %1 %</source>
        <translation>Taux d’utilisation : %1 %</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="142"/>
        <source>Optimal: no plan loses less</source>
        <translation>Optimal : aucun plan ne perd moins</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="145"/>
        <source>Placed %1; no plan can place more than %2</source>
        <translation>Placé %1 ; aucun plan ne place plus de %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="149"/>
        <source>Lost material %1; no plan can lose less than %2</source>
        <translation>Perte de matière %1 ; aucun plan ne perd moins de %2</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="233"/>
        <source>scrap %1</source>
        <translation>chute %1</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="326"/>
        <location filename="../../ui/cutting_diagram.cpp" line="362"/>
        <location filename="../../ui/result_pane.cpp" line="310"/>
        <source>Cutting diagram</source>
        <translation>Plan de coupe</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="327"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../ui/cutting_diagram.cpp" line="328"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../../ui/dialogs.cpp" line="94"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs.cpp" line="159"/>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../../ui/error_text.cpp" line="17"/>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="18"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="19"/>
        <source>Maximum cut loss length</source>
        <translation>Perte de coupe maximale</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="20"/>
        <source>Minimum rest length</source>
        <translation>Longueur min. du reste</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="21"/>
        <source>Calculation precision</source>
        <translation>Précision de calcul</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="22"/>
        <source>Max. calc. per combi</source>
        <translation>Calculs max. par combinaison</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="23"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="24"/>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="33"/>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="34"/>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="35"/>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="36"/>
        <source>No space left on device</source>
        <translation>Plus d’espace disponible sur le périphérique</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="37"/>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="38"/>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="39"/>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="40"/>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="41"/>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location filename="../../ui/error_text.cpp" line="42"/>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="35"/>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file (a folder, device or pipe), so it is not read.</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». Ce n’est pas un fichier ordinaire (mais un dossier, un périphérique ou un tube), il n’est donc pas lu.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="39"/>
        <source>Cannot open file &quot;%1&quot;. It is larger than %2 MB, the most this file may hold, so it is not read.</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». Il dépasse %2&#xa0;Mo, le maximum pour ce fichier, il n’est donc pas lu.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="47"/>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="43"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="50"/>
        <source>The first line &apos;%1&apos; names none of the fields %2</source>
        <translation>La première ligne «&#xa0;%1&#xa0;» ne nomme aucun des champs %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="53"/>
        <source>List index out of bounds (%1): the line has %2 values, more than the %3 columns named in the header</source>
        <translation>Indice de liste hors limites (%1)&#xa0;: la ligne contient %2&#xa0;valeurs, plus que les %3&#xa0;colonnes nommées dans l’en-tête</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="57"/>
        <source>The bytes %1 (hex) are not valid UTF-8, the encoding the byte-order mark at the start of the file names</source>
        <translation>Les octets %1 (hex) ne sont pas de l&apos;UTF-8 valide, l&apos;encodage qu&apos;annonce l&apos;indicateur d&apos;ordre des octets au début du fichier</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="61"/>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="64"/>
        <source>Record index out of range (%1)</source>
        <translation>Indice d’enregistrement hors limites (%1)</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="67"/>
        <source>Field &apos;%1&apos; cannot be modified</source>
        <translation>Le champ «&#xa0;%1&#xa0;» ne peut pas être modifié</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="70"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Integer actual: Text</source>
        <translation>Type incompatible pour le champ «&#xa0;%1&#xa0;», attendu&#xa0;: entier, reçu&#xa0;: texte</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="74"/>
        <source>Type mismatch for field &apos;%1&apos;, expecting: Text actual: Integer</source>
        <translation>Type incompatible pour le champ «&#xa0;%1&#xa0;», attendu&#xa0;: texte, reçu&#xa0;: entier</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="78"/>
        <source>&apos;%1&apos; is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur valide pour le champ «&#xa0;%2&#xa0;». La plage autorisée va de %3 à %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="82"/>
        <source>&apos;%1&apos; is not a valid integer value for field &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide pour le champ «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="85"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; is %3 characters long; the field takes at most %4 characters</source>
        <translation>Le texte «&#xa0;%1&#xa0;» pour le champ «&#xa0;%2&#xa0;» compte %3 caractères&#xa0;; le champ en accepte au plus %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="89"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a TAB; the field takes one line of text without TABs</source>
        <translation>Le texte «&#xa0;%1&#xa0;» pour le champ «&#xa0;%2&#xa0;» contient une tabulation&#xa0;; le champ accepte une seule ligne de texte sans tabulation</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="93"/>
        <source>The text &apos;%1&apos; for field &apos;%2&apos; holds a line break; the field takes one line of text without TABs</source>
        <translation>Le texte «&#xa0;%1&#xa0;» pour le champ «&#xa0;%2&#xa0;» contient un saut de ligne&#xa0;; le champ accepte une seule ligne de texte sans tabulation</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="97"/>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Impossible d’effectuer cette opération sur un ensemble de données fermé</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="100"/>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Impossible d’effectuer cette opération sur un ensemble de données vide</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="103"/>
        <source>&apos;%1&apos; is not a valid integer value for setting &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide pour le paramètre «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="106"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it may be %3</source>
        <translation>« %1 » n&apos;est pas une valeur valide pour le paramètre « %2 » ; valeurs possibles : %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="109"/>
        <source>&apos;%1&apos; is not a valid value for setting &apos;%2&apos;; it must be from %3 to %4</source>
        <translation>« %1 » n&apos;est pas une valeur valide pour le paramètre « %2 » ; elle doit être comprise entre %3 et %4</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="113"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="116"/>
        <source>Cannot write to file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire dans le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="119"/>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="122"/>
        <source>Cannot create the folder &quot;%1&quot;. A file of that name exists</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». Un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="125"/>
        <source>&quot;%1&quot; is read-only, so it is not replaced.</source>
        <translation>«&#xa0;%1&#xa0;» est en lecture seule&#xa0;; il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="128"/>
        <source>&quot;%1&quot; belongs to another user, so it is not replaced.</source>
        <translation>«&#xa0;%1&#xa0;» appartient à un autre utilisateur&#xa0;; il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="131"/>
        <source>Cannot create file &quot;%1&quot;. A pipe, device or other special file is in its place, so it is not replaced.</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». Un tube, un périphérique ou un autre fichier spécial se trouve à sa place&#xa0;; il n’est pas remplacé.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="135"/>
        <source>&quot;%1&quot; belongs to another user (%2), so it is neither followed nor used; it is left as it is.</source>
        <translation>«&#xa0;%1&#xa0;» appartient à un autre utilisateur (%2)&#xa0;; il n’est donc ni suivi ni utilisé et reste tel quel.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="151"/>
        <source>An update of the stock and the order was cut short and could not be finished or undone (see &quot;%1&quot;). No plan is applied until the stock and the order files are checked and that file is removed.</source>
        <translation>Une mise à jour du stock et de la commande a été interrompue et n’a pu être ni achevée ni annulée (voir «&#xa0;%1&#xa0;»). Aucun plan n’est appliqué tant que les fichiers du stock et de la commande n’ont pas été vérifiés et que ce fichier n’a pas été supprimé.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="157"/>
        <source>&quot;%1&quot; no longer holds what the plan was made from: the stock changed since it was read; plan again.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient plus ce à partir de quoi le plan a été établi&#xa0;: le stock a changé depuis sa lecture&#xa0;; planifiez à nouveau.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="161"/>
        <source>Another update of the stock in &quot;%1&quot; was still writing after %2 seconds, so nothing was done; try again.</source>
        <translation>Une autre mise à jour du stock dans «&#xa0;%1&#xa0;» écrivait encore après %2&#xa0;secondes&#xa0;; rien n’a donc été fait. Réessayez.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="165"/>
        <source>The setting &apos;%1&apos; is %2; it must be at least %3</source>
        <translation>Le paramètre «&#xa0;%1&#xa0;» vaut %2&#xa0;; il doit valoir au moins %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="168"/>
        <source>%1 row %2: the length %3 is negative; lengths must be 0 or more</source>
        <translation>%1, ligne %2&#xa0;: la longueur %3 est négative&#xa0;; les longueurs doivent valoir 0 ou plus</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="172"/>
        <source>%1 holds %2 pieces in all; at most %3 can be calculated</source>
        <translation>%1 compte %2&#xa0;pièces au total&#xa0;; %3 au plus peuvent être calculées</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="175"/>
        <source>Not enough memory for the pieces of this job</source>
        <translation>Mémoire insuffisante pour les pièces de ce calcul</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="178"/>
        <source>The calculation log is off for this run: it lists every piece, and this job has %1, more than the %2 the log takes</source>
        <translation>Le journal de calcul est désactivé pour ce calcul&#xa0;: il liste chaque pièce, et ce calcul en compte %1, plus que les %2 que le journal accepte</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="182"/>
        <source>The module &quot;%1&quot; is missing (looked in %2); install the program again</source>
        <translation>Le module «&#xa0;%1&#xa0;» est introuvable (cherché dans %2)&#xa0;; réinstallez le programme</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="186"/>
        <source>The module &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Impossible de charger le module «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="192"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="189"/>
        <source>%1: line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="139"/>
        <source>&quot;%1&quot; was changed by another program since it was read, so it is not written over.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme depuis sa lecture, il n&apos;est donc pas écrasé.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="143"/>
        <source>&quot;%1&quot; could not be read completely when it was loaded, so it is not written over.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu entièrement au chargement, il n&apos;est donc pas écrasé.</translation>
    </message>
    <message>
        <location filename="../../tables/error_messages.cpp" line="147"/>
        <source>%1 Only &quot;%2&quot; was replaced, and it could not be put back; the file as it was is kept as &quot;%2.prev&quot;.</source>
        <translation>%1 Seul «&#xa0;%2&#xa0;» a été remplacé, et il n&apos;a pas pu être remis en place&#xa0;; le fichier tel qu&apos;il était est conservé sous «&#xa0;%2.prev&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="28"/>
        <source>Number</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="29"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="30"/>
        <location filename="../../ui/result_pane.cpp" line="50"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="37"/>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../../ui/record_table_model.cpp" line="38"/>
        <location filename="../../ui/result_pane.cpp" line="51"/>
        <location filename="../../ui/result_pane.cpp" line="57"/>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="47"/>
        <source>Drum remainder</source>
        <translation>Reste touret</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="48"/>
        <source>Drum length</source>
        <translation>Long. touret</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="49"/>
        <source>Lengths</source>
        <translation>Longueurs</translation>
    </message>
    <message>
        <location filename="../../ui/integer_delegate.cpp" line="12"/>
        <source>Whole numbers only</source>
        <translation>Nombres entiers uniquement</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="21"/>
        <source>Drum %1, length %2</source>
        <extracomment>%1 the drum&apos;s number in the plan (its result row), %2 the drum&apos;s length</extracomment>
        <translation>Touret %1, longueur %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="19"/>
        <source>Length %1</source>
        <translation>Longueur %1</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="18"/>
        <source>Piece %1 of %2</source>
        <translation>Pièce %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../ui/label_sheet.cpp" line="22"/>
        <source>Rest, back to stock</source>
        <translation>Reste, retour en stock</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="15"/>
        <location filename="../../ui/plan_output.cpp" line="34"/>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="17"/>
        <source>Print the labels on:</source>
        <translation>Imprimer les étiquettes sur :</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="19"/>
        <source>A4 sheet of 3 × 8 labels, 70 × 37 mm each</source>
        <translation>Planche A4 de 3 × 8 étiquettes de 70 × 37 mm</translation>
    </message>
    <message>
        <location filename="../../ui/label_dialog.cpp" line="22"/>
        <source>Roll of single labels, 62 × 29 mm</source>
        <translation>Rouleau d&apos;étiquettes individuelles, 62 × 29 mm</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="38"/>
        <source>The plan cuts no pieces.</source>
        <translation>Le plan ne coupe aucune pièce.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="165"/>
        <source>Save labels</source>
        <translation>Enregistrer les étiquettes</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="167"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="175"/>
        <source>The labels could not be drawn.</source>
        <translation>Les étiquettes n&apos;ont pas pu être dessinées.</translation>
    </message>
</context>
<context>
    <name>LanguageKit</name>
    <message>
        <location filename="../language_kit.cpp" line="23"/>
        <source>English</source>
        <comment>the name of this file&apos;s language, in English</comment>
        <translation>French</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="56"/>
        <source>The language folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier des langues «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="81"/>
        <source>The English language file is missing from &quot;%1&quot;; the language cannot be changed.</source>
        <translation>Le fichier de langue anglaise est absent de «&#xa0;%1&#xa0;»&#xa0;; impossible de changer de langue.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="102"/>
        <source>The language cannot be changed: the language files were not found.</source>
        <translation>Impossible de changer de langue&#xa0;: les fichiers de langue sont introuvables.</translation>
    </message>
    <message>
        <location filename="../language_kit.cpp" line="108"/>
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
        <location filename="../../ui/main_window.ui" line="80"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="25"/>
        <location filename="../../ui/main_window.ui" line="87"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="32"/>
        <location filename="../../ui/main_window.ui" line="94"/>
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
        <location filename="../../ui/main_window.ui" line="108"/>
        <source>Paste from clipboard (Excel format)</source>
        <translation>Coller depuis le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="53"/>
        <location filename="../../ui/main_window.ui" line="115"/>
        <location filename="../../ui/main_window.ui" line="321"/>
        <source>Print grid</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="73"/>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="101"/>
        <source>Copy to clipboard (Excel format)</source>
        <translation>Copier dans le presse-papiers (format Excel)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="135"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="139"/>
        <source>Cut loss</source>
        <translation>Perte de coupe</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="144"/>
        <location filename="../../ui/main_window.ui" line="307"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="149"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="154"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="159"/>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="163"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="167"/>
        <source>Maximum cut loss length</source>
        <translation>Perte de coupe maximale</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="171"/>
        <source>Minimum rest length</source>
        <translation>Longueur min. du reste</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="175"/>
        <source>Calculation precision</source>
        <translation>Précision de calcul</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="179"/>
        <source>Max. calc. per combi</source>
        <translation>Calculs max. par combinaison</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="183"/>
        <source>Fixed cut loss per drum (Default 1)</source>
        <translation>Perte de coupe fixe par touret (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="191"/>
        <source>Cut loss per ordered length (Default 1)</source>
        <translation>Perte de coupe par longueur commandée (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="199"/>
        <source>Maximum cutloss per drum (Default 10)</source>
        <translation>Perte de coupe maximale par touret (par défaut&#xa0;: 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="207"/>
        <source>Acceptable minimum for back to stock (Default 10 - 1000+)</source>
        <translation>Longueur minimale d’un reste pour le retour en stock (par défaut&#xa0;: 10 - 1000+)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="215"/>
        <source>Calculation precision (Default 1)</source>
        <translation>Précision de calcul (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="223"/>
        <source>Calculation amount (Default 1)</source>
        <translation>Volume de calcul (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="234"/>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="239"/>
        <source>Allowance sweep: the quick planning method. Optimise: searches for the plan that wastes least and shows how far it is from the best possible.</source>
        <translation>Balayage des tolérances : la méthode de planification rapide. Optimiser : cherche le plan qui perd le moins et montre à quelle distance il se trouve du meilleur possible.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="240"/>
        <source>Allowance sweep</source>
        <translation>Balayage des tolérances</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="241"/>
        <source>Optimise</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="245"/>
        <source>Time (s)</source>
        <translation>Durée (s)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="249"/>
        <source>Longest time the optimisation may take, in seconds (Default 10)</source>
        <translation>Durée maximale de l&apos;optimisation, en secondes (par défaut 10)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="255"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="263"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="267"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="272"/>
        <source>Step &amp; combi. :</source>
        <translation>Pas &amp; combi.&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="282"/>
        <source>Duration (sec) :</source>
        <translation>Durée (s)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="292"/>
        <source>No. of calculations made :</source>
        <translation>Calculs effectués&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="314"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="328"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="336"/>
        <source>Save the plan as a cut list for a spreadsheet: one line per piece with its drum and references</source>
        <translation>Enregistrer le plan comme liste de coupe pour un tableur : une ligne par pièce avec son touret et ses références</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="337"/>
        <source>Cut list...</source>
        <translation>Liste de coupe...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="344"/>
        <source>Print labels for the pieces and the rests that go back to stock, or save them as a PDF</source>
        <translation>Imprimer les étiquettes des pièces et des restes qui retournent en stock, ou les enregistrer en PDF</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="345"/>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="400"/>
        <source>Total scrap</source>
        <translation>Total des chutes</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="411"/>
        <source>Back to stock</source>
        <translation>Retour en stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="424"/>
        <source>How far the optimised plan is from the best plan possible</source>
        <translation>Distance entre le plan optimisé et le meilleur plan possible</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="430"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="440"/>
        <source>Find more optimization tools at : </source>
        <translation>Plus d’outils d’optimisation&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="445"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="354"/>
        <source>Update stock</source>
        <translation>Mettre à jour le stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="362"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="353"/>
        <source>Take the plan&apos;s drums and pieces off the stock and the order, and put the rests back in stock</source>
        <translation>Retirer du stock et de la commande les tourets et les pièces du plan, et remettre les restes en stock</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.ui" line="361"/>
        <source>Put the stock and the order back as they were before the update</source>
        <translation>Remettre le stock et la commande tels qu&apos;ils étaient avant la mise à jour</translation>
    </message>
</context>
<context>
    <name>PrjConst</name>
    <message>
        <location filename="../texts.cpp" line="9"/>
        <source>All records will be deleted! Continue?</source>
        <translation>Toutes les lignes vont être supprimées&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="13"/>
        <source>Stopped!</source>
        <translation>Calcul interrompu&#xa0;!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="17"/>
        <source>Finished!</source>
        <translation>Calcul terminé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="18"/>
        <source>This is a FREE Qorvane Solutions tool.</source>
        <translation>Cet outil Qorvane Solutions est GRATUIT.</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="20"/>
        <source>Find more optimization software and FTTH/FTTX network solutions at:</source>
        <translation>D’autres logiciels d’optimisation et solutions réseau FTTH/FTTX sur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="26"/>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="30"/>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="34"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="38"/>
        <source>Remaining stock</source>
        <translation>Stock restant</translation>
    </message>
    <message>
        <location filename="../texts.cpp" line="42"/>
        <source>Remaining order</source>
        <translation>Reste de la commande</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <location filename="../../ui/run_controller.cpp" line="69"/>
        <source>Not enough memory to finish the calculation.</source>
        <translation>Mémoire insuffisante pour terminer le calcul.</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="137"/>
        <source>no cable type</source>
        <translation>sans type de câble</translation>
    </message>
    <message>
        <location filename="../../ui/run_controller.cpp" line="139"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <location filename="../../ui/main_window.cpp" line="244"/>
        <source>%1
The calculation log is off.</source>
        <translation>%1
Le journal de calcul est désactivé.</translation>
    </message>
    <message>
        <location filename="../../ui/settings_panel.cpp" line="49"/>
        <source>%1: %2
The default %3 is used.</source>
        <translation>%1&#xa0;: %2
La valeur par défaut %3 est utilisée.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="337"/>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="338"/>
        <source>The rows before that line are loaded.</source>
        <translation>Les lignes précédant cette ligne sont chargées.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="343"/>
        <source>A copy of the file is kept as &quot;%1&quot;.</source>
        <translation>Une copie du fichier est conservée sous « %1 ».</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="346"/>
        <source>No copy of the file could be made: %1</source>
        <translation>Aucune copie du fichier n&apos;a pu être faite : %1</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="350"/>
        <source>The file was left as it was. It is written over at close only if you change the table and agree.</source>
        <translation>Le fichier a été laissé tel quel. Il n&apos;est écrasé à la fermeture que si vous modifiez le tableau et l&apos;acceptez.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="370"/>
        <source>%1 was left as it was; the table is kept as &quot;%2&quot;.</source>
        <translation>%1 a été laissé tel quel ; le tableau est conservé sous « %2 ».</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="395"/>
        <source>%1 could not be read completely when it was loaded, and was left as it was.
Replace it with the table as it is now?</source>
        <translation>%1 n&apos;a pas pu être lu entièrement au chargement et a été laissé tel quel.
Le remplacer par le tableau tel qu&apos;il est maintenant ?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="413"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Keep mine: replace it with the table of this window.
Keep the file&apos;s: leave it as it is; the changes made here are not saved.</source>
        <translation>%1 a été modifié par un autre programme depuis que cette fenêtre l&apos;a chargé ou enregistré.
Garder la mienne : le remplacer par le tableau de cette fenêtre.
Garder celle du fichier : le laisser tel quel ; les modifications faites ici ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="419"/>
        <source>Keep mine</source>
        <translation>Garder la mienne</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="420"/>
        <source>Keep the file&apos;s</source>
        <translation>Garder celle du fichier</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="421"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="447"/>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="526"/>
        <source>Clipboard line %1: </source>
        <translation>Presse-papiers, ligne %1&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="522"/>
        <source>Nothing was pasted.</source>
        <translation>Rien n’a été collé.</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="259"/>
        <source>Only the rows of the cable type “%1” are shown, but all %2 rows of every cable type will be deleted! Continue?</source>
        <translation>Seules les lignes du type de câble «&#xa0;%1&#xa0;» sont affichées, mais les %2 lignes de tous les types de câble vont être supprimées&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../ui/table_pane.cpp" line="536"/>
        <source>%1 was changed by another program since this window loaded or saved it.
Replace it with the pasted rows?</source>
        <translation>%1 a été modifié par un autre programme depuis que cette fenêtre l&apos;a chargé ou enregistré.
Le remplacer par les lignes collées ?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="255"/>
        <source>An update of the stock that was cut short has been finished: St.dat and Or.dat both hold the stock and the order after the update.</source>
        <translation>Une mise à jour du stock interrompue a été achevée&#xa0;: St.dat et Or.dat contiennent tous deux le stock et la commande après la mise à jour.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="261"/>
        <source>An update of the stock that was cut short has been undone: St.dat and Or.dat both hold the stock and the order as they were before it.</source>
        <translation>Une mise à jour du stock interrompue a été annulée&#xa0;: St.dat et Or.dat contiennent tous deux le stock et la commande tels qu’ils étaient avant.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="408"/>
        <source>These cable types differ only in letter case or spaces and are planned as different types:

%1

Start all the same?</source>
        <translation>Ces types de câble ne diffèrent que par la casse ou les espaces et sont planifiés comme des types différents :

%1

Démarrer quand même ?</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Bound</source>
        <translation>Borne</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="416"/>
        <source>Rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Improving</source>
        <translation>Amélior.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="417"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="424"/>
        <source>Lost material %1, bound %2</source>
        <translation>Perte de matière %1, borne %2</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="481"/>
        <source>The help document &quot;%1&quot; could not be opened.</source>
        <translation>Impossible d’ouvrir le document d’aide «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="490"/>
        <source>The web address %1 could not be opened.</source>
        <translation>Impossible d’ouvrir l’adresse web %1.</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="516"/>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="521"/>
        <source>Find more optimization tools at : </source>
        <translation>Plus d’outils d’optimisation&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="400"/>
        <source>Drum %1</source>
        <translation>Touret %1</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="401"/>
        <source>Drum %1: %2</source>
        <translation>Touret %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="425"/>
        <source>Lengths </source>
        <translation>Longueurs </translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="426"/>
        <source>Remaining stock</source>
        <translation>Stock restant</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="427"/>
        <source>Remaining order</source>
        <translation>Reste de la commande</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="428"/>
        <source>Print labels...</source>
        <translation>Imprimer les étiquettes...</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="429"/>
        <source>Save labels as PDF...</source>
        <translation>Enregistrer les étiquettes en PDF...</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="518"/>
        <source>Files are kept in %1</source>
        <translation>Les fichiers sont conservés dans %1</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="27"/>
        <source>The data folder %1 is in use by another Reelcut window (process %2 on %3).
Open it read-only (nothing is saved), or quit?</source>
        <translation>Le dossier de données %1 est utilisé par une autre fenêtre Reelcut (processus %2 sur %3).
L&apos;ouvrir en lecture seule (rien n&apos;est enregistré) ou quitter ?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="35"/>
        <source>The data folder %1 cannot be locked, so changes could not be saved safely.
Open it read-only (nothing is saved), or quit?</source>
        <translation>Le dossier de données %1 ne peut pas être verrouillé, les modifications ne pourraient donc pas être enregistrées en toute sécurité.
L&apos;ouvrir en lecture seule (rien n&apos;est enregistré) ou quitter ?</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="43"/>
        <source>Open read-only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <location filename="../../ui/folder_lock.cpp" line="44"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../ui/result_pane.cpp" line="424"/>
        <source>Cutting diagram</source>
        <translation>Plan de coupe</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="87"/>
        <source>This window only looks at the data folder, which another window holds: the stock is not updated.</source>
        <translation>Cette fenêtre ne fait que consulter le dossier de données, qu&apos;une autre fenêtre détient&#xa0;: le stock n&apos;est pas mis à jour.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="92"/>
        <source>The calculation was stopped, so its plan is not complete: the stock is not updated from it. Start the calculation again and let it finish.</source>
        <translation>Le calcul a été interrompu, son plan n&apos;est donc pas complet&#xa0;: le stock n&apos;est pas mis à jour d&apos;après lui. Relancez le calcul et laissez-le aller jusqu&apos;au bout.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="97"/>
        <source>The result was changed in the grid, so it is no longer the calculated plan: the stock is not updated from it. Start the calculation again.</source>
        <translation>Le résultat a été modifié dans la grille et n&apos;est donc plus le plan calculé&#xa0;: le stock n&apos;est pas mis à jour d&apos;après lui. Relancez le calcul.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="102"/>
        <source>The stock or the order was changed after the calculation, so the plan no longer fits them: the stock is not updated. Start the calculation again.</source>
        <translation>Le stock ou la commande a été modifié après le calcul, le plan ne leur correspond donc plus&#xa0;: le stock n&apos;est pas mis à jour. Relancez le calcul.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="122"/>
        <source>The stock was not updated.</source>
        <translation>Le stock n&apos;a pas été mis à jour.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="132"/>
        <source>The plan cuts nothing, so the stock and the order stay as they are.</source>
        <translation>Le plan ne coupe rien&#xa0;: le stock et la commande restent tels quels.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="138"/>
        <source>Update the stock and the order from this plan?

Drums used: %1 (stock rows used up: %2)
Rests back to stock as rows of their own: %3
Rests thrown away as scrap: %4
Order pieces cut and taken off the order: %5 (order rows done: %6)

St.dat and Or.dat are saved at once; the files as they were are kept as St.dat.prev and Or.dat.prev. Undo puts everything back until the next Start.</source>
        <translation>Mettre à jour le stock et la commande d&apos;après ce plan&#xa0;?

Tourets utilisés&#xa0;: %1 (lignes de stock épuisées&#xa0;: %2)
Restes remis en stock comme lignes à part&#xa0;: %3
Restes jetés comme chutes&#xa0;: %4
Pièces coupées et retirées de la commande&#xa0;: %5 (lignes de commande terminées&#xa0;: %6)

St.dat et Or.dat sont enregistrés ensemble&#xa0;; les fichiers tels qu&apos;ils étaient sont conservés sous St.dat.prev et Or.dat.prev. Annuler remet tout en place jusqu&apos;au prochain Démarrer.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="190"/>
        <source>Undo the update of the stock? The stock and the order, and St.dat and Or.dat, go back to what they were before it.</source>
        <translation>Annuler la mise à jour du stock&#xa0;? Le stock et la commande, ainsi que St.dat et Or.dat, redeviennent tels qu&apos;ils étaient avant.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="196"/>
        <source>The changes made to the stock or the order since the update are lost.</source>
        <translation>Les modifications faites au stock ou à la commande depuis la mise à jour sont perdues.</translation>
    </message>
    <message>
        <location filename="../../ui/stock_updater.cpp" line="208"/>
        <source>Nothing was undone.</source>
        <translation>Rien n&apos;a été annulé.</translation>
    </message>
    <message>
        <location filename="../../ui/plan_output.cpp" line="139"/>
        <source>Saved: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <location filename="../../ui/table_pane.cpp" line="189"/>
        <source>All cable types</source>
        <translation>Tous les types de câble</translation>
    </message>
</context>
</TS>
