<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BerekenVoeding</name>
    <message>
        <source>%1: the system supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation>%1 : l&apos;alimentation système serait tombée à %2 et l&apos;alimentation E/S à %3, au %4, position %5</translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation>%1 : l&apos;alimentation E/S serait tombée à %2 et l&apos;alimentation E/S à %3, au %4, position %5</translation>
    </message>
    <message>
        <source>%1: the system supply would have fallen to %2 at %3, position %4</source>
        <translation>%1 : l&apos;alimentation système serait tombée à %2, au %3, position %4</translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 at %3, position %4</source>
        <translation>%1 : l&apos;alimentation E/S serait tombée à %2, au %3, position %4</translation>
    </message>
</context>
<context>
    <name>CatalogusTree</name>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Padding</source>
        <translation>Bourrage</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>%1%2.%3, %4 bits</source>
        <translation>%1%2.%3, %4 bits</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>Type de module</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Mnémonique</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Modbus table</source>
        <translation>Table Modbus</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Register (1-based)</source>
        <translation>Registre (à partir de 1)</translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation>Le fichier de données &quot;Tavrix.dat&quot; est ouvert dans un autre programme : %1, processus %2.
Deux programmes sur un même fichier de données écrasent mutuellement la station et les configurations enregistrées.
Ouvrir le fichier quand même ? Non quitte le programme.</translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2 on %3.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation>Le fichier de données &quot;Tavrix.dat&quot; est ouvert dans un autre programme : %1, processus %2 sur %3.
Deux programmes sur un même fichier de données écrasent mutuellement la station et les configurations enregistrées.
Ouvrir le fichier quand même ? Non quitte le programme.</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nr of bits</source>
        <translation>Nb de bits</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Legend of the budget band</source>
        <translation>Légende de la bande de bilan</translation>
    </message>
</context>
<context>
    <name>PanelExport</name>
    <message>
        <source>DXF drawing (*.dxf)</source>
        <translation>Dessin DXF (*.dxf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export rail drawing</source>
        <translation>Exporter le dessin du rail</translation>
    </message>
    <message>
        <source>Markers of modules and channels (*.csv)</source>
        <translation>Repères des modules et des voies (*.csv)</translation>
    </message>
    <message>
        <source>Markers of modules only (*.csv)</source>
        <translation>Repères des modules seulement (*.csv)</translation>
    </message>
    <message>
        <source>Export markers</source>
        <translation>Exporter les repères</translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Report written to %1</source>
        <translation>Rapport écrit dans %1</translation>
    </message>
    <message>
        <source>Report sent to the printer %1</source>
        <translation>Rapport envoyé à l&apos;imprimante %1</translation>
    </message>
    <message>
        <source>The printer could not begin the report.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer le rapport.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: there is no such file.</source>
        <translation>&quot;%1&quot; n&apos;a pas pu être ouvert : ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: the desktop has no program for it.
(On Linux the package xdg-utils provides one.)</source>
        <translation>&quot;%1&quot; n&apos;a pas pu être ouvert : le bureau n&apos;a pas de programme pour ce fichier.
(Sous Linux, le paquet xdg-utils en fournit un.)</translation>
    </message>
</context>
<context>
    <name>RailBand</name>
    <message>
        <source>Budget along the rail</source>
        <translation>Bilan le long du rail</translation>
    </message>
    <message>
        <source>supply as full as at its feed</source>
        <translation>alimentation aussi pleine qu&apos;à son injection</translation>
    </message>
    <message>
        <source>half of the supply left</source>
        <translation>moitié de l&apos;alimentation restante</translation>
    </message>
    <message>
        <source>supply used up</source>
        <translation>alimentation épuisée</translation>
    </message>
    <message>
        <source>supply fed afresh</source>
        <translation>alimentation réinjectée</translation>
    </message>
    <message>
        <source>power module placed here</source>
        <translation>module d&apos;alimentation placé ici</translation>
    </message>
    <message>
        <source>input bits used</source>
        <translation>bits d&apos;entrée utilisés</translation>
    </message>
    <message>
        <source>output bits used</source>
        <translation>bits de sortie utilisés</translation>
    </message>
    <message>
        <source>system, I/O supply left; bits used</source>
        <translation>alimentation système, E/S restante ; bits utilisés</translation>
    </message>
</context>
<context>
    <name>RailBudget</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Position %1, %2: </source>
        <translation>Position %1, %2 : </translation>
    </message>
    <message>
        <source>system supply %1 left, I/O supply %2 left; %3 of %4 input bits and %5 of %6 output bits used</source>
        <translation>alimentation système restante %1, alimentation E/S restante %2 ; %3 bits d&apos;entrée sur %4 et %5 bits de sortie sur %6 utilisés</translation>
    </message>
    <message>
        <source>; feeds the system and the I/O supply</source>
        <translation>; alimente l&apos;alimentation système et l&apos;alimentation E/S</translation>
    </message>
    <message>
        <source>; feeds the system supply</source>
        <translation>; alimente l&apos;alimentation système</translation>
    </message>
    <message>
        <source>; feeds the I/O supply</source>
        <translation>; alimente l&apos;alimentation E/S</translation>
    </message>
</context>
<context>
    <name>RailStrip</name>
    <message>
        <source>System supply left</source>
        <translation>Alimentation système restante</translation>
    </message>
    <message>
        <source>I/O supply left</source>
        <translation>Alimentation E/S restante</translation>
    </message>
    <message>
        <source>Process image bits</source>
        <translation>Bits de l&apos;image process</translation>
    </message>
</context>
<context>
    <name>StationDocument</name>
    <message>
        <source>Bill of material written to %1</source>
        <translation>Nomenclature écrite dans %1</translation>
    </message>
    <message>
        <source>Saved into slot %1 &quot;%2&quot;</source>
        <translation>Enregistré dans l&apos;emplacement %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Order list written to %1</source>
        <translation>Liste de commande écrite dans %1</translation>
    </message>
    <message>
        <source>The data file has no backup location ID%1.</source>
        <translation>Le fichier de données n&apos;a pas d&apos;emplacement ID%1.</translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation>Les deux configurations contiennent les mêmes articles.</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator is a standalone edition.</source>
        <translation>Le configurateur Velta Tavrix est une édition autonome.</translation>
    </message>
    <message>
        <source>This program is freeware and delivered as is.</source>
        <translation>Ce programme est un logiciel gratuit, livré en l&apos;état.</translation>
    </message>
    <message>
        <source>We do not take any liability for the use of this program.</source>
        <translation>Nous déclinons toute responsabilité quant à l&apos;utilisation de ce programme.</translation>
    </message>
    <message>
        <source>Any of the trademarks used in this program are the property of their respective owners.</source>
        <translation>Toutes les marques utilisées dans ce programme sont la propriété de leurs détenteurs respectifs.</translation>
    </message>
    <message>
        <source>If you agree to this, click on the yes button.</source>
        <translation>Si vous êtes d&apos;accord, cliquez sur le bouton Oui.</translation>
    </message>
    <message>
        <source>With the power modules it needs, the system would hold %1 modules, but a system holds at most %2 modules. The system has not been changed.</source>
        <translation>Avec les modules d&apos;alimentation nécessaires, le système compterait %1 modules, mais un système compte au plus %2 modules. Le système n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The command failed.</source>
        <translation>La commande a échoué.</translation>
    </message>
    <message>
        <source>Position %1 (%2) has no channel %3: it has %4.</source>
        <translation>La position %1 (%2) n&apos;a pas de voie %3 : elle en a %4.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is the data file in use or its lock.</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. C&apos;est le fichier de données utilisé ou son verrou.</translation>
    </message>
    <message>
        <source>The input base byte %1 lies outside 0 to %2.</source>
        <translation>L&apos;octet de base des entrées %1 est hors de 0 à %2.</translation>
    </message>
    <message>
        <source>The output base byte %1 lies outside 0 to %2.</source>
        <translation>L&apos;octet de base des sorties %1 est hors de 0 à %2.</translation>
    </message>
</context>
<context>
    <name>StationImage</name>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1 : %2</translation>
    </message>
    <message>
        <source>Position %1: %2, %3</source>
        <translation>Position %1 : %2, %3</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is not open.</source>
        <translation>Le fichier de données &quot;Tavrix.dat&quot; n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The file &quot;Tavrix.dat&quot; is missing!
Please terminated the program and copy the file to the same map as the executable.</source>
        <translation>Le fichier &quot;Tavrix.dat&quot; est absent !
Veuillez quitter le programme et copier le fichier dans le même dossier que l&apos;exécutable.</translation>
    </message>
    <message>
        <source>The setting DatabasePassword is empty: the data file &quot;Tavrix.dat&quot; cannot be opened without its password.</source>
        <translation>Le paramètre DatabasePassword est vide : le fichier de données &quot;Tavrix.dat&quot; ne peut pas être ouvert sans son mot de passe.</translation>
    </message>
    <message>
        <source>No slot is current.</source>
        <translation>Aucun emplacement n&apos;est actif.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator</source>
        <translation>Le configurateur Velta Tavrix</translation>
    </message>
    <message>
        <source>Comments : This program is deliverd as is. 
                    We do not take any liability for the use of this program.</source>
        <translation>Remarques : ce programme est livré en l&apos;état. 
                    Nous déclinons toute responsabilité quant à l&apos;utilisation de ce programme.</translation>
    </message>
    <message>
        <source>Author: Velta Technical Product Support</source>
        <translation>Auteur : Velta Technical Product Support</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>Ce programme est un logiciel gratuit.</translation>
    </message>
    <message>
        <source>First release: version 0.1, 2026-12-20</source>
        <translation>Première version : version 0.1, 2026-12-20</translation>
    </message>
    <message>
        <source>This release: version %1, 2026-12-20</source>
        <translation>Cette version : version %1, 2026-12-20</translation>
    </message>
    <message>
        <source>Contact: support@example.com</source>
        <translation>Contact : support@example.com</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBomOpt</name>
    <message>
        <source>Option pages</source>
        <translation>Pages d&apos;options</translation>
    </message>
    <message>
        <source>Select options for the B.O.M.</source>
        <translation>Choisir les options de la nomenclature</translation>
    </message>
    <message>
        <source>Add Specials</source>
        <translation>Ajouter des articles spéciaux</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>description</source>
        <translation>désignation</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Nr%1</source>
        <translation>N°%1</translation>
    </message>
    <message>
        <source>Number Nr%1</source>
        <translation>Quantité N°%1</translation>
    </message>
    <message>
        <source>Article number Nr%1</source>
        <translation>Référence N°%1</translation>
    </message>
    <message>
        <source>description Nr%1</source>
        <translation>désignation N°%1</translation>
    </message>
    <message>
        <source>Price Nr%1</source>
        <translation>Prix N°%1</translation>
    </message>
</context>
<context>
    <name>TChannels</name>
    <message>
        <source>Channels</source>
        <translation>Voies</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Shows the rows that hold this text in any column</source>
        <translation>Affiche les lignes qui contiennent ce texte dans une colonne</translation>
    </message>
    <message>
        <source>The first byte of the input image</source>
        <translation>Le premier octet de l&apos;image des entrées</translation>
    </message>
    <message>
        <source>The first byte of the output image</source>
        <translation>Le premier octet de l&apos;image des sorties</translation>
    </message>
    <message>
        <source>Export channel list...</source>
        <translation>Exporter la liste des voies...</translation>
    </message>
    <message>
        <source>Import tags...</source>
        <translation>Importer les mnémoniques...</translation>
    </message>
    <message>
        <source>Input base byte</source>
        <translation>Octet de base des entrées</translation>
    </message>
    <message>
        <source>Output base byte</source>
        <translation>Octet de base des sorties</translation>
    </message>
    <message>
        <source>per module</source>
        <translation>par module</translation>
    </message>
    <message>
        <source>analogue first</source>
        <translation>l&apos;analogique d&apos;abord</translation>
    </message>
    <message>
        <source>Inputs: %1 bits used, %2 bits padding, %3 bytes. Outputs: %4 bits used, %5 bits padding, %6 bytes. Layout: %7.</source>
        <translation>Entrées : %1 bits utilisés, %2 bits de bourrage, %3 octets. Sorties : %4 bits utilisés, %5 bits de bourrage, %6 octets. Disposition : %7.</translation>
    </message>
    <message>
        <source>Export channel list</source>
        <translation>Exporter la liste des voies</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv);;PLCopen XML (*.xml);;Structured Text (*.st)</source>
        <translation>Classeur Excel (*.xlsx);;CSV pour tableurs (*.csv);;PLCopen XML (*.xml);;Structured Text (*.st)</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Separator between the fields:</source>
        <translation>Séparateur entre les champs :</translation>
    </message>
    <message>
        <source>Import tags</source>
        <translation>Importer les mnémoniques</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.xlsx)</source>
        <translation>Listes des voies (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>These rows of the file are refused:
%1

Apply the other %2 changes?</source>
        <translation>Ces lignes du fichier sont refusées :
%1

Appliquer les %2 autres modifications ?</translation>
    </message>
    <message>
        <source>The file changes no tag and no comment.</source>
        <translation>Le fichier ne modifie aucun mnémonique ni aucun commentaire.</translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Compare configurations</source>
        <translation>Comparer des configurations</translation>
    </message>
    <message>
        <source>Saved configuration:</source>
        <translation>Configuration enregistrée :</translation>
    </message>
    <message>
        <source>Saved configuration</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <source>compared with:</source>
        <translation>comparée avec :</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Comparée avec</translation>
    </message>
    <message>
        <source>Articles compared</source>
        <translation>Articles comparés</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutés</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retirés</translation>
    </message>
    <message>
        <source>Price difference</source>
        <translation>Différence de prix</translation>
    </message>
    <message>
        <source>Export the difference...</source>
        <translation>Exporter la différence...</translation>
    </message>
    <message>
        <source>Current station</source>
        <translation>Station actuelle</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (emplacement %2)</translation>
    </message>
    <message>
        <source>No comparison.</source>
        <translation>Aucune comparaison.</translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation>Les deux configurations contiennent les mêmes articles.</translation>
    </message>
    <message>
        <source>Price difference: %1</source>
        <translation>Différence de prix : %1</translation>
    </message>
    <message>
        <source>Export the difference as an order list</source>
        <translation>Exporter la différence comme liste de commande</translation>
    </message>
</context>
<context>
    <name>TOpenBckUp</name>
    <message>
        <source>Open a backup configuration....</source>
        <translation>Ouvrir une configuration sauvegardée....</translation>
    </message>
    <message>
        <source>Select the configuration that you want to load.</source>
        <translation>Choisissez la configuration à charger.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Charger la configuration</translation>
    </message>
</context>
<context>
    <name>TPrjInfo</name>
    <message>
        <source>Project information</source>
        <translation>Informations du projet</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSaveBckUp</name>
    <message>
        <source>Save the active configuration to a backup location...</source>
        <translation>Sauvegarder la configuration active dans un emplacement...</translation>
    </message>
    <message>
        <source>Select the ID in which you want to save and give it a name.</source>
        <translation>Choisissez l&apos;ID dans lequel enregistrer et donnez-lui un nom.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>ID%1</source>
        <translation>ID%1</translation>
    </message>
    <message>
        <source>Name ID%1</source>
        <translation>Nom ID%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save the configuration.</source>
        <translation>Enregistrer la configuration.</translation>
    </message>
</context>
<context>
    <name>TTavrix</name>
    <message>
        <source>Export order list</source>
        <translation>Exporter la liste de commande</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nouveau|Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Ouvrir|Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Enregistrer|Enregistrer le fichier actuel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Quitter|Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About|Shows the version of the program and where to reach its makers</source>
        <translation>À propos|Affiche la version du programme et comment joindre ses auteurs</translation>
    </message>
    <message>
        <source>Budget along the rail</source>
        <translation>Bilan le long du rail</translation>
    </message>
    <message>
        <source>Budget along the rail|Shows below the picture what is left of each supply and of the process image at every position</source>
        <translation>Bilan le long du rail|Affiche sous l&apos;image ce qui reste de chaque alimentation et de l&apos;image process à chaque position</translation>
    </message>
    <message>
        <source>&amp;Position numbers</source>
        <translation>&amp;Numéros de position</translation>
    </message>
    <message>
        <source>Position numbers|Shows each position&apos;s number over the picture on the screen</source>
        <translation>Numéros de position|Affiche le numéro de chaque position sur l&apos;image à l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Commandes de fichier</translation>
    </message>
    <message>
        <source>New system with the &amp;wizard...</source>
        <translation>Nouveau système avec l&apos;&amp;assistant...</translation>
    </message>
    <message>
        <source>Add multiple &amp;I/O...</source>
        <translation>Ajouter plusieurs E/&amp;S...</translation>
    </message>
    <message>
        <source>Compare with a saved configuration...</source>
        <translation>Comparer avec une configuration enregistrée...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo and redo the changes of the system</source>
        <translation>Annuler et rétablir les modifications du système</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>&amp;Imprimer le rapport</translation>
    </message>
    <message>
        <source>Select options for the &amp;B.O.M.</source>
        <translation>Options de la &amp;nomenclature</translation>
    </message>
    <message>
        <source>Generate a CSV-file</source>
        <translation>Générer un fichier CSV</translation>
    </message>
    <message>
        <source>Export order list...</source>
        <translation>Exporter la liste de commande...</translation>
    </message>
    <message>
        <source>Project &amp;information...</source>
        <translation>Informations du &amp;projet...</translation>
    </message>
    <message>
        <source>&amp;List price</source>
        <translation>Prix &amp;catalogue</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>How to&apos;s</source>
        <translation>Guides pratiques</translation>
    </message>
    <message>
        <source>Goto Velta T.P.S. website</source>
        <translation>Aller au site web de Velta T.P.S.</translation>
    </message>
    <message>
        <source>Goto Velta Webshop</source>
        <translation>Aller à la boutique en ligne Velta</translation>
    </message>
    <message>
        <source>Goto Kest website</source>
        <translation>Aller au site web de Kest</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Information on item</source>
        <translation>Informations sur l&apos;élément</translation>
    </message>
    <message>
        <source>Wiring diagram off the module</source>
        <translation>Schéma de câblage du module</translation>
    </message>
    <message>
        <source>Web. Technical docs</source>
        <translation>Web : documentation technique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add to system</source>
        <translation>Ajouter au système</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remove a module from system</source>
        <translation>Retirer un module du système</translation>
    </message>
    <message>
        <source>Remove a range from the system</source>
        <translation>Retirer une plage du système</translation>
    </message>
    <message>
        <source>Exchange module with</source>
        <translation>Échanger le module avec</translation>
    </message>
    <message>
        <source>Cut module and insert module before</source>
        <translation>Couper le module et insérer le module avant</translation>
    </message>
    <message>
        <source>Cut module and insert module after</source>
        <translation>Couper le module et insérer le module après</translation>
    </message>
    <message>
        <source>Copy module and insert module before</source>
        <translation>Copier le module et insérer le module avant</translation>
    </message>
    <message>
        <source>Copy module and insert module after</source>
        <translation>Copier le module et insérer le module après</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New system</source>
        <translation>Nouveau système</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print the B.O.M.</source>
        <translation>Imprimer la nomenclature</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Saisir le nom du projet</translation>
    </message>
    <message>
        <source>System list price</source>
        <translation>Prix catalogue du système</translation>
    </message>
    <message>
        <source>Listprice</source>
        <translation>Prix catalogue</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>The wizard.</source>
        <translation>L&apos;assistant.</translation>
    </message>
    <message>
        <source>Add multiple I/O</source>
        <translation>Ajouter plusieurs E/S</translation>
    </message>
    <message>
        <source>Add multiple I/O to the system in one stroke.</source>
        <translation>Ajouter plusieurs E/S au système en une seule fois.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out slider, the range goes from 10% to 100%</source>
        <translation>Curseur de zoom, la plage va de 10% à 100%</translation>
    </message>
    <message>
        <source>Editing state</source>
        <translation>État d&apos;édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Info panel</source>
        <translation>Panneau d&apos;informations</translation>
    </message>
    <message>
        <source>Info pages</source>
        <translation>Pages d&apos;informations</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Entrées TOR</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Sorties TOR</translation>
    </message>
    <message>
        <source>Analogue inputs</source>
        <translation>Entrées analogiques</translation>
    </message>
    <message>
        <source>Analogue outputs</source>
        <translation>Sorties analogiques</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AO</source>
        <translation>AO</translation>
    </message>
    <message>
        <source>Velta logo</source>
        <translation>Logo Velta</translation>
    </message>
    <message>
        <source>Station picture area</source>
        <translation>Zone de l&apos;image de la station</translation>
    </message>
    <message>
        <source>Station picture</source>
        <translation>Image de la station</translation>
    </message>
    <message>
        <source>Catalogue panel</source>
        <translation>Panneau du catalogue</translation>
    </message>
    <message>
        <source>Catalogue width</source>
        <translation>Largeur du catalogue</translation>
    </message>
    <message>
        <source>Catalogue filter</source>
        <translation>Filtre du catalogue</translation>
    </message>
    <message>
        <source>Filter the catalogue</source>
        <translation>Filtrer le catalogue</translation>
    </message>
    <message>
        <source>Shows only the nodes whose type or text holds what is typed; Escape shows them all again</source>
        <translation>Affiche seulement les nœuds dont le type ou le texte contient la saisie ; Échap les affiche de nouveau tous</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation>La langue du programme à partir de son prochain démarrage</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>The language changes at the next start of the program.</source>
        <translation>La langue change au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv)</source>
        <translation>Classeur Excel (*.xlsx);;CSV pour tableurs (*.csv)</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator [beta version]</source>
        <translation>Le configurateur Velta Tavrix [version bêta]</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Export rail drawing...</source>
        <translation>Exporter le dessin du rail...</translation>
    </message>
    <message>
        <source>Export markers...</source>
        <translation>Exporter les repères...</translation>
    </message>
    <message>
        <source>Export channel list...</source>
        <translation>Exporter la liste des voies...</translation>
    </message>
    <message>
        <source>Import tags...</source>
        <translation>Importer les mnémoniques...</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Voies</translation>
    </message>
    <message>
        <source>Left and Right choose a position, Enter shows its information, the context menu key its editing menu, Ctrl with it the item menu, Delete removes it, Escape ends a pending command</source>
        <translation>Gauche et Droite choisissent une position, Entrée affiche ses informations, la touche de menu contextuel son menu d&apos;édition, avec Ctrl le menu de l&apos;élément, Suppr la retire, Échap termine une commande en cours</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Autres menus</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
</context>
<context>
    <name>TToAddNew</name>
    <message>
        <source>To add new components to your remote I/O system</source>
        <translation>Ajouter de nouveaux composants à votre système d&apos;E/S déportées</translation>
    </message>
    <message>
        <source>Slice module</source>
        <translation>Module tranche</translation>
    </message>
    <message>
        <source>What do you want to add to your remote I/O system</source>
        <translation>Que voulez-vous ajouter à votre système d&apos;E/S déportées</translation>
    </message>
    <message>
        <source>Add to the current configuration</source>
        <translation>Ajouter à la configuration actuelle</translation>
    </message>
</context>
<context>
    <name>TWire</name>
    <message>
        <source>Wiring diagram</source>
        <translation>Schéma de câblage</translation>
    </message>
</context>
<context>
    <name>TWizNew</name>
    <message>
        <source>Wizard new Remote I/O sytem</source>
        <translation>Assistant nouveau système d&apos;E/S déportées</translation>
    </message>
    <message>
        <source>What do you need in your application ?</source>
        <translation>De quoi avez-vous besoin dans votre application ?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Create a new remote I/O system</source>
        <translation>Créer un nouveau système d&apos;E/S déportées</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is the data file in use; nothing was written.</source>
        <translation>C&apos;est le fichier de données utilisé ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>It is the lock file of the data file in use; nothing was written.</source>
        <translation>C&apos;est le fichier verrou du fichier de données utilisé ; rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>bom::CsvExport</name>
    <message>
        <source>Error: %1 not found in the database.</source>
        <translation>Erreur : %1 introuvable dans la base de données.</translation>
    </message>
</context>
<context>
    <name>bom::ListPrice</name>
    <message>
        <source>The price of the system ex. options is € %1</source>
        <translation>Le prix du système hors options est de € %1</translation>
    </message>
</context>
<context>
    <name>bom::OrderList</name>
    <message>
        <source>Special row %1: the quantity &quot;%2&quot; is not a whole number of 0 or more.</source>
        <translation>Ligne spéciale %1 : la quantité &quot;%2&quot; n&apos;est pas un nombre entier de 0 ou plus.</translation>
    </message>
    <message>
        <source>Special row %1: the price &quot;%2&quot; is not an amount.</source>
        <translation>Ligne spéciale %1 : le prix &quot;%2&quot; n&apos;est pas un montant.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Référence fournisseur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Unit list price</source>
        <translation>Prix catalogue unitaire</translation>
    </message>
    <message>
        <source>Extended price</source>
        <translation>Prix total</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>bom::OrderWorkbook</name>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The order list workbook cannot be made. %1</source>
        <translation>Le classeur de la liste de commande ne peut pas être créé. %1</translation>
    </message>
    <message>
        <source>Order list</source>
        <translation>Liste de commande</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>bom::Report</name>
    <message>
        <source>Project : </source>
        <translation>Projet : </translation>
    </message>
    <message>
        <source>Customer : </source>
        <translation>Client : </translation>
    </message>
    <message>
        <source>Author : </source>
        <translation>Auteur : </translation>
    </message>
    <message>
        <source>Bill of material</source>
        <translation>Nomenclature</translation>
    </message>
    <message>
        <source>Send yor request for quotation to;</source>
        <translation>Envoyez votre demande de devis à :</translation>
    </message>
    <message>
        <source>Technical information can be obtained from;</source>
        <translation>Informations techniques auprès de :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>channelcommands</name>
    <message>
        <source>The channel list is written as .xlsx, .csv, .xml (PLCopen) or .st, not as &quot;%1&quot;.</source>
        <translation>La liste des voies s&apos;écrit en .xlsx, .csv, .xml (PLCopen) ou .st, pas en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The station has no channel %1 at position %2.</source>
        <translation>La station n&apos;a pas de voie %1 à la position %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>channels::ChannelList</name>
    <message>
        <source>The input base byte %1 lies outside 0 to %2.</source>
        <translation>L&apos;octet de base des entrées %1 est hors de 0 à %2.</translation>
    </message>
    <message>
        <source>The output base byte %1 lies outside 0 to %2.</source>
        <translation>L&apos;octet de base des sorties %1 est hors de 0 à %2.</translation>
    </message>
    <message>
        <source>The input base byte %1 is odd; where word addresses count words, the base bytes must be even.</source>
        <translation>L&apos;octet de base des entrées %1 est impair ; là où les adresses de mots comptent des mots, les octets de base doivent être pairs.</translation>
    </message>
    <message>
        <source>The output base byte %1 is odd; where word addresses count words, the base bytes must be even.</source>
        <translation>L&apos;octet de base des sorties %1 est impair ; là où les adresses de mots comptent des mots, les octets de base doivent être pairs.</translation>
    </message>
    <message>
        <source>The module %1 has more than %2 channels.</source>
        <translation>Le module %1 a plus de %2 voies.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is the tag of %2 already.</source>
        <translation>Le mnémonique &quot;%1&quot; est déjà celui de %2.</translation>
    </message>
    <message>
        <source>position %1, channel %2</source>
        <translation>position %1, voie %2</translation>
    </message>
    <message>
        <source>Discrete input</source>
        <translation>Entrée TOR (discrete input)</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Bobine (coil)</translation>
    </message>
    <message>
        <source>Input register</source>
        <translation>Registre d&apos;entrée</translation>
    </message>
    <message>
        <source>Holding register</source>
        <translation>Registre de maintien</translation>
    </message>
</context>
<context>
    <name>channels::Export</name>
    <message>
        <source>The CSV separator must be &quot;;&quot; or &quot;,&quot;.</source>
        <translation>Le séparateur CSV doit être &quot;;&quot; ou &quot;,&quot;.</translation>
    </message>
    <message>
        <source>The channel list workbook cannot be made. %1</source>
        <translation>Le classeur de la liste des voies ne peut pas être créé. %1</translation>
    </message>
</context>
<context>
    <name>channels::TagImport</name>
    <message>
        <source>Tags are imported from a .csv or an .xlsx file, not from &quot;%1&quot;.</source>
        <translation>Les mnémoniques s&apos;importent d&apos;un fichier .csv ou .xlsx, pas de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Le fichier ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>The first row of the file names no &quot;Position&quot;, &quot;Channel&quot; and &quot;Tag&quot; columns.</source>
        <translation>La première ligne du fichier ne nomme pas de colonnes &quot;Position&quot;, &quot;Channel&quot; et &quot;Tag&quot;.</translation>
    </message>
    <message>
        <source>The station has no channel %1 at position %2.</source>
        <translation>La station n&apos;a pas de voie %1 à la position %2.</translation>
    </message>
    <message>
        <source>The channel %1 at position %2 is named in a row above already.</source>
        <translation>La voie %1 à la position %2 est déjà nommée dans une ligne au-dessus.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is the tag of the channel %2 at position %3 already.</source>
        <translation>Le mnémonique &quot;%1&quot; est déjà celui de la voie %2 à la position %3.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>The file is no workbook that can be read: %1</source>
        <translation>Le fichier n&apos;est pas un classeur lisible : %1</translation>
    </message>
</context>
<context>
    <name>channels::tags</name>
    <message>
        <source>The tag is empty.</source>
        <translation>Le mnémonique est vide.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Le mnémonique &quot;%1&quot; dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; does not begin with a letter or an underscore.</source>
        <translation>Le mnémonique &quot;%1&quot; ne commence pas par une lettre ou un tiret bas.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; holds &quot;%2&quot;: a tag holds only the letters A to Z, digits and underscores.</source>
        <translation>Le mnémonique &quot;%1&quot; contient &quot;%2&quot; : un mnémonique ne contient que les lettres A à Z, des chiffres et des tirets bas.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; has an underscore that no letter or digit follows.</source>
        <translation>Le mnémonique &quot;%1&quot; a un tiret bas qui n&apos;est suivi d&apos;aucune lettre ni d&apos;aucun chiffre.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is a keyword of IEC 61131-3.</source>
        <translation>Le mnémonique &quot;%1&quot; est un mot-clé de la CEI 61131-3.</translation>
    </message>
    <message>
        <source>The tag pattern &quot;%1&quot; has a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>Le modèle de mnémonique &quot;%1&quot; a un &quot;{&quot; sans son &quot;}&quot;.</translation>
    </message>
    <message>
        <source>The tag pattern &quot;%1&quot; names &quot;{%2}&quot;; the pattern knows {kind}, {dir}, {pos}, {ch} and {type}.</source>
        <translation>Le modèle de mnémonique &quot;%1&quot; nomme &quot;{%2}&quot; ; le modèle connaît {kind}, {dir}, {pos}, {ch} et {type}.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>The channel list was not written.</source>
        <translation>La liste des voies n&apos;a pas été écrite.</translation>
    </message>
    <message>
        <source>--format takes xlsx, csv, plcopen or st</source>
        <translation>--format prend xlsx, csv, plcopen ou st</translation>
    </message>
    <message>
        <source>%1 takes a byte from 0 to %2</source>
        <translation>%1 prend un octet de 0 à %2</translation>
    </message>
    <message>
        <source>--separator takes &quot;;&quot; or &quot;,&quot;</source>
        <translation>--separator prend &quot;;&quot; ou &quot;,&quot;</translation>
    </message>
    <message>
        <source>usage: tavrix-cli drawing [STATION] --out FILE.dxf|FILE.svg

Writes the station on its mounting rail, in millimetres at 1:1, as the
Report menu&apos;s &quot;Export rail drawing...&quot; does: a DXF file (release 12) or,
for a name ending in .svg, an SVG file.
</source>
        <translation>usage : tavrix-cli drawing [STATION] --out FICHIER.dxf|FICHIER.svg

Écrit la station sur son rail de montage, en millimètres à l&apos;échelle 1:1, comme
&quot;Exporter le dessin du rail...&quot; du menu Rapport : un fichier DXF (release 12)
ou, pour un nom finissant par .svg, un fichier SVG.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli markers [STATION] --out FILE.csv [--modules-only]

Writes the markers file as the Report menu&apos;s &quot;Export markers...&quot; does: one
row per module and, unless --modules-only, one per channel.
</source>
        <translation>usage : tavrix-cli markers [STATION] --out FICHIER.csv [--modules-only]

Écrit le fichier des repères comme &quot;Exporter les repères...&quot; du menu Rapport :
une ligne par module et, sauf avec --modules-only, une par voie.
</translation>
    </message>
    <message>
        <source>drawing needs --out FILE.dxf or --out FILE.svg</source>
        <translation>drawing demande --out FICHIER.dxf ou --out FICHIER.svg</translation>
    </message>
    <message>
        <source>markers needs --out FILE.csv</source>
        <translation>markers demande --out FICHIER.csv</translation>
    </message>
</context>
<context>
    <name>configs</name>
    <message>
        <source>The data file has no backup location ID%1.
The configuration has not been saved.</source>
        <translation>Le fichier de données n&apos;a pas d&apos;emplacement ID%1.
La configuration n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>datafilelocation</name>
    <message>
        <source>The directory cannot be made.</source>
        <translation>Le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The sample data file &quot;%1&quot; could not be copied there: %2</source>
        <translation>Le fichier de données d&apos;exemple &quot;%1&quot; n&apos;a pas pu y être copié : %2</translation>
    </message>
</context>
<context>
    <name>editing</name>
    <message>
        <source>Database error on field Module Width !</source>
        <translation>Erreur de base de données sur le champ Module Width !</translation>
    </message>
    <message>
        <source>Please add a bus node first !</source>
        <translation>Veuillez d&apos;abord ajouter un coupleur de bus !</translation>
    </message>
    <message>
        <source>You can not add modules any more...</source>
        <translation>Vous ne pouvez plus ajouter de modules...</translation>
    </message>
    <message>
        <source>  Left mouse button pressed.</source>
        <translation>  Bouton gauche de la souris enfoncé.</translation>
    </message>
    <message>
        <source>  Exchange of a module activated...</source>
        <translation>  Échange d&apos;un module activé...</translation>
    </message>
    <message>
        <source>  Cut and insert before activated...</source>
        <translation>  Couper et insérer avant activé...</translation>
    </message>
    <message>
        <source>  Cut and insert after activated...</source>
        <translation>  Couper et insérer après activé...</translation>
    </message>
    <message>
        <source>  Copy and insert before activated...</source>
        <translation>  Copier et insérer avant activé...</translation>
    </message>
    <message>
        <source>  Copyy and insert after activated...</source>
        <translation>  Copier et insérer après activé...</translation>
    </message>
    <message>
        <source>  Remove a range activated...</source>
        <translation>  Retrait d&apos;une plage activé...</translation>
    </message>
    <message>
        <source>You can not delete a Bus Node !
Just select a new Bus Node to replace this one.</source>
        <translation>Vous ne pouvez pas supprimer un coupleur de bus !
Choisissez simplement un nouveau coupleur de bus pour remplacer celui-ci.</translation>
    </message>
    <message>
        <source>You can not delete a coupler!
Just select a new field bus coupler to replace this one.</source>
        <translation>Vous ne pouvez pas supprimer un coupleur !
Choisissez simplement un nouveau coupleur de bus de terrain pour remplacer celui-ci.</translation>
    </message>
    <message>
        <source>You are about to remove a range. Do you really want to continue?</source>
        <translation>Vous allez retirer une plage. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>You did not select a range but just one module, please use the remove module option for this!</source>
        <translation>Vous n&apos;avez pas choisi une plage mais un seul module ; veuillez utiliser pour cela l&apos;option de retrait d&apos;un module !</translation>
    </message>
    <message>
        <source>The station is full: it holds a bus node and at most 64 modules, so the module was not copied.</source>
        <translation>La station est pleine : elle compte un coupleur de bus et au plus 64 modules, le module n&apos;a donc pas été copié.</translation>
    </message>
</context>
<context>
    <name>steptext</name>
    <message>
        <source>add %1</source>
        <translation>ajout de %1</translation>
    </message>
    <message>
        <source>remove position %1</source>
        <translation>retrait de la position %1</translation>
    </message>
    <message>
        <source>remove positions %1 to %2</source>
        <translation>retrait des positions %1 à %2</translation>
    </message>
    <message>
        <source>exchange of positions %1 and %2</source>
        <translation>échange des positions %1 et %2</translation>
    </message>
    <message>
        <source>move of position %1 before position %2</source>
        <translation>déplacement de la position %1 avant la position %2</translation>
    </message>
    <message>
        <source>move of position %1 after position %2</source>
        <translation>déplacement de la position %1 après la position %2</translation>
    </message>
    <message>
        <source>copy of position %1 before position %2</source>
        <translation>copie de la position %1 avant la position %2</translation>
    </message>
    <message>
        <source>copy of position %1 after position %2</source>
        <translation>copie de la position %1 après la position %2</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modification</translation>
    </message>
    <message>
        <source>wizard (%1, 1 module)</source>
        <translation>assistant (%1, 1 module)</translation>
    </message>
    <message>
        <source>wizard (%1, %2 modules)</source>
        <translation>assistant (%1, %2 modules)</translation>
    </message>
    <message>
        <source>bulk add</source>
        <translation>ajout multiple</translation>
    </message>
    <message>
        <source>tag of position %1, channel %2</source>
        <translation>mnémonique de la position %1, voie %2</translation>
    </message>
    <message>
        <source>tags of 1 channel</source>
        <translation>mnémoniques d&apos;une voie</translation>
    </message>
    <message>
        <source>tags of %1 channels</source>
        <translation>mnémoniques de %1 voies</translation>
    </message>
    <message>
        <source>new system</source>
        <translation>nouveau système</translation>
    </message>
    <message>
        <source>open of slot %1 &quot;%2&quot;</source>
        <translation>ouverture de l&apos;emplacement %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>base bytes</source>
        <translation>octets de base</translation>
    </message>
</context>
<context>
    <name>tavrix-cli</name>
    <message>
        <source>tavrix-cli: --lang %1: the languages are %2</source>
        <translation>tavrix-cli : --lang %1 : les langues sont %2</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (column %2); its cells are passed over</source>
        <translation>colonne inconnue &quot;%1&quot; (colonne %2) ; ses cellules sont ignorées</translation>
    </message>
    <message>
        <source>expected 11 to %1 tab-separated fields (name, network, nine counts and the header&apos;s columns), found %2</source>
        <translation>11 à %1 champs séparés par des tabulations attendus (nom, réseau, neuf quantités et les colonnes de l&apos;en-tête), %2 trouvés</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>le %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>a special row takes four fields &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot;: &quot;%1&quot;</source>
        <translation>une ligne spéciale a quatre champs &quot;QTÉ;ARTICLE;DÉSIGNATION;PRIX&quot; : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed	%1	%2	%3	%4
</source>
        <translation>Échec	%1	%2	%3	%4
</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is missing: looked for in the current directory %2 and in the data directory %3. Give another with --data FILE.</source>
        <translation>Le fichier de données &quot;%1&quot; est absent : cherché dans le dossier courant %2 et dans le dossier de données %3. Donnez-en un autre avec --data FICHIER.</translation>
    </message>
    <message>
        <source>--%1 takes at most %2 characters</source>
        <translation>--%1 prend au plus %2 caractères</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>expected 11 tab-separated fields (name, network, nine counts), found %1</source>
        <translation>11 champs séparés par des tabulations attendus (nom, réseau, neuf quantités), %1 trouvés</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>unknown network &quot;%1&quot;</source>
        <translation>réseau inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3: &quot;%4&quot;</source>
        <translation>%1 n&apos;est pas un nombre entier de %2 à %3 : &quot;%4&quot;</translation>
    </message>
    <message>
        <source>the station could not be made (%1)</source>
        <translation>la station n&apos;a pas pu être créée (%1)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Line	Name	Network	Modules	List price	Types
</source>
        <translation>Ligne	Nom	Réseau	Modules	Prix catalogue	Types
</translation>
    </message>
    <message>
        <source>Total				%1	
</source>
        <translation>Total				%1	
</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>
Common:
</source>
        <translation>
Commun :
</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is missing.</source>
        <translation>Le fichier de données &quot;%1&quot; est absent.</translation>
    </message>
    <message>
        <source>channels of %1 (0 to 350)</source>
        <translation>voies de %1 (0 à 350)</translation>
    </message>
    <message>
        <source>  --data FILE     the data file (default: Tavrix.dat in the current folder, else the one
                  in the user&apos;s data folder ~/.local/share/Velta/Tavrix, as the program
                  finds it), opened with the password of the program&apos;s settings
                  (DatabasePassword)
  --locale NAME   the locale of prices and decimals, such as de_DE or en_US (default: the
                  user&apos;s locale)
  --lang CODE     the language of the messages and the help: en, de, fr or nl (default:
                  the environment&apos;s, LANGUAGE or LC_MESSAGES)
  --help          this text
</source>
        <translation>  --data FICHIER  le fichier de données (par défaut : Tavrix.dat du dossier courant, sinon
                  celui du dossier de données de l&apos;utilisateur ~/.local/share/Velta/Tavrix,
                  comme le programme le trouve), ouvert avec le mot de passe des
                  paramètres du programme (DatabasePassword)
  --locale NOM    les paramètres régionaux des prix et des décimales, comme de_DE ou en_US
                  (par défaut : ceux de l&apos;utilisateur)
  --lang CODE     la langue des messages et de l&apos;aide : en, de, fr ou nl (par défaut :
                  celle de l&apos;environnement, LANGUAGE ou LC_MESSAGES)
  --help          ce texte
</translation>
    </message>
    <message>
        <source>The station (one of these; the default is the working configuration):
  --slot K        the saved configuration in slot K (1 to 10)
  --station LIST  bus node and modules by type, separated by commas (BN-PN,DI8,DO8);
                  each is added as a double click in the catalogue tree adds it, power
                  modules placed
  --network NAME and the counts below: the new-system wizard&apos;s station
</source>
        <translation>La station (l&apos;une de celles-ci ; par défaut la configuration de travail) :
  --slot K        la configuration enregistrée dans l&apos;emplacement K (1 à 10)
  --station LISTE coupleur de bus et modules par type, séparés par des virgules
                  (BN-PN,DI8,DO8) ; chacun est ajouté comme par un double-clic dans
                  l&apos;arbre du catalogue, modules d&apos;alimentation placés
  --network NOM et les quantités ci-dessous : la station de l&apos;assistant nouveau système
</translation>
    </message>
    <message>
        <source>Changing the data file (only when asked):
  --store         the station becomes the working configuration of the data file
  --save-slot K   the station is saved into slot K, as Save does in the program (the
                  station then is the working configuration too)
  --name TEXT     the slot&apos;s name with --save-slot (default: the name the slot has)
                  Both change a data file named Tavrix.dat only, the name the program
                  opens and locks; the command fails while a program holds it.
</source>
        <translation>Modifier le fichier de données (seulement sur demande) :
  --store         la station devient la configuration de travail du fichier de données
  --save-slot K   la station est enregistrée dans l&apos;emplacement K, comme Enregistrer dans
                  le programme (la station est alors aussi la configuration de travail)
  --name TEXTE    le nom de l&apos;emplacement avec --save-slot (par défaut : son nom actuel)
                  Les deux ne modifient qu&apos;un fichier de données nommé Tavrix.dat, le nom
                  que le programme ouvre et verrouille ; la commande échoue tant qu&apos;un
                  programme le tient.
</translation>
    </message>
    <message>
        <source>The BOM options:
  --option ID     tick the option row with this article id (repeatable)
  --special &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot;
                  a special row of the report (repeatable; the first replaces the
                  default row 1, the mounting rail); --no-specials: none
</source>
        <translation>Les options de la nomenclature :
  --option ID     cocher la ligne d&apos;option de cette référence (répétable)
  --special &quot;QTÉ;ARTICLE;DÉSIGNATION;PRIX&quot;
                  une ligne spéciale du rapport (répétable ; la première remplace la
                  ligne 1 par défaut, le rail de montage) ; --no-specials : aucune
</translation>
    </message>
    <message>
        <source>The project information of the report and the order list:
  --project TEXT  the project&apos;s name (default: Kest Tavrix)
  --customer TEXT the customer (default: Velta bv)
  --author TEXT   the author (default: Technical Product Support)
                  each at most 50 characters, as in the program&apos;s dialog
</source>
        <translation>Les informations du projet du rapport et de la liste de commande :
  --project TEXTE le nom du projet (par défaut : Kest Tavrix)
  --customer TEXTE le client (par défaut : Velta bv)
  --author TEXTE  l&apos;auteur (par défaut : Technical Product Support)
                  chacun au plus 50 caractères, comme dans le dialogue du programme
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli COMMAND [OPTIONS]  (tavrix-cli --help for the commands)</source>
        <translation>usage : tavrix-cli COMMANDE [OPTIONS]  (tavrix-cli --help pour les commandes)</translation>
    </message>
    <message>
        <source>tavrix-cli: the Tavrix configurator without a window. Builds stations and writes
their bill of material, report and picture with the program&apos;s own code.

usage: tavrix-cli COMMAND [OPTIONS]

Commands:
  wizard    build a station from channel counts (or add them with --bulk-add) and
            print its module types
  bom       the bill of material, byte for byte as the program writes Tavrix.csv
  report    the printed report as a PDF file
  order     the order list: each article with its quantity and prices, and the total
  picture   the station picture as a PNG file
  price     the station&apos;s list price
  panel     the info panel&apos;s five lists as tab-separated text
  slots     the ten saved configurations
  batch     one station per row of a file: a CSV, a PDF and a PNG each, and a summary
  channels  the channel list: addresses, tags and comments as xlsx, CSV, PLCopen XML
            or Structured Text
  drawing   the station on its mounting rail to scale, as a DXF or an SVG file
  markers   the markers of the modules and their channels for the label printer (CSV)

tavrix-cli COMMAND --help tells a command&apos;s options. Messages go to stderr; the exit
code is 0 on success, 1 when the command fails, 2 for a usage error.
</source>
        <translation>tavrix-cli : le configurateur Tavrix sans fenêtre. Construit des stations et écrit
leur nomenclature, leur rapport et leur image avec le code même du programme.

usage : tavrix-cli COMMANDE [OPTIONS]

Commandes :
  wizard    construire une station à partir de quantités de voies (ou les ajouter
            avec --bulk-add) et afficher ses types de modules
  bom       la nomenclature, octet pour octet comme le programme écrit Tavrix.csv
  report    le rapport imprimé en fichier PDF
  order     la liste de commande : chaque article avec sa quantité et ses prix, et le
            total
  picture   l&apos;image de la station en fichier PNG
  price     le prix catalogue de la station
  panel     les cinq listes du panneau d&apos;informations en texte séparé par tabulations
  slots     les dix configurations enregistrées
  batch     une station par ligne d&apos;un fichier : un CSV, un PDF et un PNG chacune, et
            un récapitulatif
  channels  la liste des voies : adresses, mnémoniques et commentaires en xlsx, CSV,
            PLCopen XML ou Structured Text
  drawing   la station sur son rail de montage à l&apos;échelle, en fichier DXF ou SVG
  markers   les repères des modules et de leurs voies pour l&apos;imprimante d&apos;étiquettes
            (CSV)

tavrix-cli COMMANDE --help donne les options d&apos;une commande. Les messages vont sur
stderr ; le code de sortie est 0 en cas de succès, 1 quand la commande échoue, 2 pour
une erreur d&apos;usage.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli wizard [--network NAME] [COUNTS] [--bulk-add [STATION]]
                         [--save-slot K [--name TEXT]] [--store]

Builds the new-system wizard&apos;s station for the network (Modbus TCP,
Profinet, Profibus, CANopen, DeviceNet, EtherCAT, or the bus node&apos;s type;
default: Profinet)
and the channel counts, power modules placed, and prints its types one
a line, the bus node first. A station past 64 modules is refused with
the program&apos;s message. With --bulk-add the counts are added behind the
last module of the station given by --slot or --station (default: the
working configuration).
</source>
        <translation>usage : tavrix-cli wizard [--network NOM] [QUANTITÉS] [--bulk-add [STATION]]
                          [--save-slot K [--name TEXTE]] [--store]

Construit la station de l&apos;assistant nouveau système pour le réseau (Modbus TCP,
Profinet, Profibus, CANopen, DeviceNet, EtherCAT, ou le type du coupleur de bus ;
par défaut : Profinet)
et les quantités de voies, modules d&apos;alimentation placés, et affiche ses types,
un par ligne, le coupleur de bus d&apos;abord. Une station de plus de 64 modules est
refusée avec le message du programme. Avec --bulk-add les quantités sont ajoutées
après le dernier module de la station donnée par --slot ou --station (par défaut :
la configuration de travail).
</translation>
    </message>
    <message>
        <source>Counts:
</source>
        <translation>Quantités :
</translation>
    </message>
    <message>
        <source>Common:
</source>
        <translation>Commun :
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli bom [STATION] [--out FILE] [--option ID]...

Writes the bill of material, the bytes the program writes into Tavrix.csv,
to FILE (default: standard output).
</source>
        <translation>usage : tavrix-cli bom [STATION] [--out FICHIER] [--option ID]...

Écrit la nomenclature, les octets que le programme écrit dans Tavrix.csv,
dans FICHIER (par défaut : la sortie standard).
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli report [STATION] --pdf FILE [--option ID]...

Writes the printed report&apos;s pages into a PDF file, laid out as the program
prints them.
</source>
        <translation>usage : tavrix-cli report [STATION] --pdf FICHIER [--option ID]...

Écrit les pages du rapport imprimé dans un fichier PDF, mises en page comme le
programme les imprime.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli order [STATION] --out FILE [--option ID]...

Writes the order list as the program&apos;s Report menu does: an Excel workbook,
or CSV for spreadsheets when FILE ends in .csv.
</source>
        <translation>usage : tavrix-cli order [STATION] --out FICHIER [--option ID]...

Écrit la liste de commande comme le menu Rapport du programme : un classeur Excel,
ou un CSV pour tableurs quand FICHIER finit par .csv.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli picture [STATION] --png FILE [--zoom P]

Writes the station picture as the program holds it into a PNG file; --zoom
10 to 100 as the zoom slider sets it.
</source>
        <translation>usage : tavrix-cli picture [STATION] --png FICHIER [--zoom P]

Écrit l&apos;image de la station telle que le programme la tient dans un fichier PNG ;
--zoom de 10 à 100 comme le règle le curseur de zoom.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli price [STATION]

Prints the station&apos;s list price as the program says it.
</source>
        <translation>usage : tavrix-cli price [STATION]

Affiche le prix catalogue de la station comme le programme l&apos;indique.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli panel [STATION] [--out FILE]

Prints the info panel&apos;s five lists as tab-separated lines: list, key, value.
</source>
        <translation>usage : tavrix-cli panel [STATION] [--out FICHIER]

Affiche les cinq listes du panneau d&apos;informations en lignes séparées par des
tabulations : liste, clé, valeur.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli slots

Prints the ten saved configurations, one a line: number, name, bus node and
module count, tab-separated.
</source>
        <translation>usage : tavrix-cli slots

Affiche les dix configurations enregistrées, une par ligne : numéro, nom, coupleur
de bus et nombre de modules, séparés par des tabulations.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli batch STATIONS.tsv --out DIR [--project TEXT] [--option ID]...

Reads one station a line, tab-separated: a name, the network, then the nine
counts in this order: DI_U DO_U DO_2A DO_REL AI_U AI_I AI_UPN AO_U AO_UPN.
Empty lines and lines beginning with # are passed over, as is a first line
beginning with &quot;name&quot;. For each station it writes LINE-NAME.csv, .pdf,
.png and .dxf, its channel list LINE-NAME-channels.csv and its markers
LINE-NAME-markers.csv into DIR, and summary.tsv for all of them. A line that
fails is said with its line number and the others are still made (exit code
1). Stations are made in parallel on the machine&apos;s cores.

The first line, beginning with &quot;name&quot;, may name optional columns after the
counts, in any order: project, customer, author (the project information),
options (article ids separated by commas) and specials (special rows
&quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot; separated by &quot;|&quot;). A row&apos;s cell replaces the
option given on the command line; an empty cell leaves it. Each file of a row
is written whole, and a row that fails leaves none: summary.tsv lists the
stations made, their total, then each line that failed and why.
</source>
        <translation>usage : tavrix-cli batch STATIONS.tsv --out DOSSIER [--project TEXTE] [--option ID]...

Lit une station par ligne, séparée par des tabulations : un nom, le réseau, puis
les neuf quantités dans cet ordre : DI_U DO_U DO_2A DO_REL AI_U AI_I AI_UPN AO_U
AO_UPN. Les lignes vides et celles qui commencent par # sont ignorées, ainsi
qu&apos;une première ligne commençant par &quot;name&quot;. Pour chaque station il écrit
LIGNE-NOM.csv, .pdf, .png et .dxf, sa liste des voies LIGNE-NOM-channels.csv et
ses repères LIGNE-NOM-markers.csv dans DOSSIER, et summary.tsv pour toutes. Une
ligne qui échoue est signalée avec son numéro et les autres sont tout de même
créées (code de sortie 1). Les stations sont créées en parallèle sur les cœurs de
la machine.

La première ligne, commençant par &quot;name&quot;, peut nommer des colonnes facultatives
après les quantités, dans n&apos;importe quel ordre : project, customer, author (les
informations du projet), options (références séparées par des virgules) et
specials (lignes spéciales &quot;QTÉ;ARTICLE;DÉSIGNATION;PRIX&quot; séparées par &quot;|&quot;). La
cellule d&apos;une ligne remplace l&apos;option de la ligne de commande ; une cellule vide la
laisse. Chaque fichier d&apos;une ligne est écrit en entier, et une ligne qui échoue
n&apos;en laisse aucun : summary.tsv liste les stations créées, leur total, puis chaque
ligne qui a échoué et pourquoi.
</translation>
    </message>
    <message>
        <source>batch-row: one station of a batch (used by batch itself).
</source>
        <translation>batch-row : une station d&apos;un lot (utilisé par batch lui-même).
</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-- is not an option of %1</source>
        <translation>-- n&apos;est pas une option de %1</translation>
    </message>
    <message>
        <source>--slot takes a slot number from 1 to 10</source>
        <translation>--slot prend un numéro d&apos;emplacement de 1 à 10</translation>
    </message>
    <message>
        <source>--station takes types separated by commas, none empty</source>
        <translation>--station prend des types séparés par des virgules, aucun vide</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3</source>
        <translation>%1 prend un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>--save-slot takes a slot number from 1 to 10</source>
        <translation>--save-slot prend un numéro d&apos;emplacement de 1 à 10</translation>
    </message>
    <message>
        <source>--special takes four fields &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot; separated by &quot;;&quot;</source>
        <translation>--special prend quatre champs &quot;QTÉ;ARTICLE;DÉSIGNATION;PRIX&quot; séparés par &quot;;&quot;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from 10 to 100</source>
        <translation>--zoom prend un pourcentage de 10 à 100</translation>
    </message>
    <message>
        <source>give the station as --slot, --station or the counts, not two</source>
        <translation>donnez la station par --slot, --station ou les quantités, pas deux</translation>
    </message>
    <message>
        <source>batch takes one file of stations</source>
        <translation>batch prend un fichier de stations</translation>
    </message>
    <message>
        <source>batch needs --out DIR</source>
        <translation>batch demande --out DOSSIER</translation>
    </message>
    <message>
        <source>the station takes types separated by commas, none empty</source>
        <translation>la station prend des types séparés par des virgules, aucun vide</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--slot and --station go with --bulk-add only</source>
        <translation>--slot et --station vont seulement avec --bulk-add</translation>
    </message>
    <message>
        <source>--bulk-add goes with the wizard command</source>
        <translation>--bulk-add va avec la commande wizard</translation>
    </message>
    <message>
        <source>--name goes with --save-slot</source>
        <translation>--name va avec --save-slot</translation>
    </message>
    <message>
        <source>order needs --out FILE (.xlsx or .csv)</source>
        <translation>order demande --out FICHIER (.xlsx ou .csv)</translation>
    </message>
    <message>
        <source>report needs --pdf FILE</source>
        <translation>report demande --pdf FICHIER</translation>
    </message>
    <message>
        <source>picture needs --png FILE</source>
        <translation>picture demande --png FICHIER</translation>
    </message>
    <message>
        <source>channels needs --out FILE (.xlsx, .csv, .xml or .st)</source>
        <translation>channels demande --out FICHIER (.xlsx, .csv, .xml ou .st)</translation>
    </message>
    <message>
        <source>batch-row needs --out DIR</source>
        <translation>batch-row demande --out DOSSIER</translation>
    </message>
    <message>
        <source>Cannot write the picture: %1</source>
        <translation>Impossible d&apos;écrire l&apos;image : %1</translation>
    </message>
    <message>
        <source>--store and --save-slot change a data file named &quot;%1&quot; only.</source>
        <translation>--store et --save-slot ne modifient qu&apos;un fichier de données nommé &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <source>Cannot read the data file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de données &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be opened.</source>
        <translation>Le fichier de données &quot;%1&quot; n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be opened: the data file has no such row.</source>
        <translation>L&apos;emplacement %1 ne peut pas être ouvert : le fichier de données n&apos;a pas cette ligne.</translation>
    </message>
    <message>
        <source>Error: %1 not found in the database.</source>
        <translation>Erreur : %1 introuvable dans la base de données.</translation>
    </message>
    <message>
        <source>No option row has the article id &quot;%1&quot;.</source>
        <translation>Aucune ligne d&apos;option n&apos;a la référence &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1			(no row)
</source>
        <translation>%1			(aucune ligne)
</translation>
    </message>
    <message>
        <source>The bill of material was not written: %1</source>
        <translation>La nomenclature n&apos;a pas été écrite : %1</translation>
    </message>
    <message>
        <source>The report was not printed.</source>
        <translation>Le rapport n&apos;a pas été imprimé.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open in another program: %2, process %3. Nothing was changed; close that program first.</source>
        <translation>Le fichier de données &quot;%1&quot; est ouvert dans un autre programme : %2, processus %3. Rien n&apos;a été modifié ; fermez d&apos;abord ce programme.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open in another program: %2, process %3 on %4. Nothing was changed; close that program first.</source>
        <translation>Le fichier de données &quot;%1&quot; est ouvert dans un autre programme : %2, processus %3 sur %4. Rien n&apos;a été modifié ; fermez d&apos;abord ce programme.</translation>
    </message>
    <message>
        <source>usage: tavrix-cli channels [STATION] --out FILE [--format xlsx|csv|plcopen|st]
                           [--tags FILE] [--input-base N] [--output-base N]
                           [--separator ;|,]

Writes the station&apos;s channel list, the files the program&apos;s Export channel list
writes: every channel of its input and output modules with its address in the
process image (laid out as the bus node&apos;s catalogue row says), its tag and its
comment. The format is the --format given, or FILE&apos;s extension: .xlsx, .csv
(UTF-8, --separator, default &quot;;&quot;), .xml (PLCopen XML) or .st (Structured Text).
STATION may also be given as a slot number or a list of types.
  --tags FILE     tags and comments read from a CSV or xlsx file first (columns
                  Position, Channel, Tag, Comment); a refused row is said with
                  its line and nothing is written
  --input-base N, --output-base N
                  the first byte of the input and the output image (default: the
                  station&apos;s, 0 unless set; with --store or --save-slot kept
                  with the station)

</source>
        <translation>usage : tavrix-cli channels [STATION] --out FICHIER [--format xlsx|csv|plcopen|st]
                            [--tags FICHIER] [--input-base N] [--output-base N]
                            [--separator ;|,]

Écrit la liste des voies de la station, les fichiers qu&apos;écrit &quot;Exporter la liste
des voies&quot; du programme : chaque voie de ses modules d&apos;entrée et de sortie avec son
adresse dans l&apos;image process (disposée comme le dit la ligne du catalogue du
coupleur de bus), son mnémonique et son commentaire. Le format est le --format
donné ou l&apos;extension du FICHIER : .xlsx, .csv (UTF-8, --separator, par défaut &quot;;&quot;),
.xml (PLCopen XML) ou .st (Structured Text).
STATION peut aussi être un numéro d&apos;emplacement ou une liste de types.
  --tags FICHIER  mnémoniques et commentaires lus d&apos;abord dans un fichier CSV ou xlsx
                  (colonnes Position, Channel, Tag, Comment) ; une ligne refusée est
                  signalée avec son numéro et rien n&apos;est écrit
  --input-base N, --output-base N
                  le premier octet de l&apos;image des entrées et des sorties (par défaut :
                  celui de la station, 0 s&apos;il n&apos;est pas fixé ; avec --store ou --save-slot,
                  gardé avec la station)

</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>The address &quot;%1&quot; is not opened: it is not a valid address. Only http, https and mailto addresses open.</source>
        <translation>L&apos;adresse &quot;%1&quot; n&apos;est pas ouverte : ce n&apos;est pas une adresse valide. Seules les adresses http, https et mailto s&apos;ouvrent.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: it has no scheme. Only http, https and mailto addresses open.</source>
        <translation>L&apos;adresse &quot;%1&quot; n&apos;est pas ouverte : elle n&apos;a pas de schéma. Seules les adresses http, https et mailto s&apos;ouvrent.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: its scheme &quot;%2:&quot; is not a web address. Only http, https and mailto addresses open.</source>
        <translation>L&apos;adresse &quot;%1&quot; n&apos;est pas ouverte : son schéma &quot;%2:&quot; n&apos;est pas une adresse web. Seules les adresses http, https et mailto s&apos;ouvrent.</translation>
    </message>
</context>
<context>
    <name>wholefile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>wizards</name>
    <message>
        <source>These counts need %1 modules, power modules included, but a system holds at most %2 modules.
Please lower the counts. The current system has not been changed.</source>
        <translation>Ces quantités demandent %1 modules, modules d&apos;alimentation compris, mais un système compte au plus %2 modules.
Veuillez réduire les quantités. Le système actuel n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but only %2 more fit: a system holds at most %3 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Ces quantités demandent %1 modules de plus, modules d&apos;alimentation compris, mais il n&apos;en tient plus que %2 : un système compte au plus %3 modules.
Veuillez réduire les quantités. Le système n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>These counts need 1 more module, power modules included, but the system is full: a system holds at most %1 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Ces quantités demandent 1 module de plus, module d&apos;alimentation compris, mais le système est plein : un système compte au plus %1 modules.
Veuillez réduire les quantités. Le système n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but the system is full: a system holds at most %2 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Ces quantités demandent %1 modules de plus, modules d&apos;alimentation compris, mais le système est plein : un système compte au plus %2 modules.
Veuillez réduire les quantités. Le système n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>DO relay</source>
        <translation>DO relais</translation>
    </message>
</context>
</TS>
