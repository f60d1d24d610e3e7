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
    <name>tavrix-cli</name>
    <message>
        <source>tavrix-cli: --lang %1: the languages are %2</source>
        <translation>tavrix-cli : --lang %1 : les langues sont %2</translation>
    </message>
</context>
<context>
    <name>undostep</name>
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
        <source>new system</source>
        <translation>nouveau système</translation>
    </message>
    <message>
        <source>open of slot %1 &quot;%2&quot;</source>
        <translation>ouverture de l&apos;emplacement %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>save into slot %1</source>
        <translation>enregistrement dans l&apos;emplacement %1</translation>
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
</context>
</TS>
