<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BerekenVoeding</name>
    <message>
        <source>%1: the system supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation>%1: die Systemversorgung wäre auf %2 und die E/A-Versorgung auf %3 gefallen, bei %4, Position %5</translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation>%1: die E/A-Versorgung wäre auf %2 und die E/A-Versorgung auf %3 gefallen, bei %4, Position %5</translation>
    </message>
    <message>
        <source>%1: the system supply would have fallen to %2 at %3, position %4</source>
        <translation>%1: die Systemversorgung wäre auf %2 gefallen, bei %3, Position %4</translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 at %3, position %4</source>
        <translation>%1: die E/A-Versorgung wäre auf %2 gefallen, bei %3, Position %4</translation>
    </message>
</context>
<context>
    <name>CatalogusTree</name>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation>Die Datendatei &quot;Tavrix.dat&quot; ist in einem anderen Programm geöffnet: %1, Prozess %2.
Zwei Programme auf einer Datendatei überschreiben gegenseitig Station und gespeicherte Konfigurationen.
Die Datei trotzdem öffnen? Nein beendet das Programm.</translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2 on %3.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation>Die Datendatei &quot;Tavrix.dat&quot; ist in einem anderen Programm geöffnet: %1, Prozess %2 auf %3.
Zwei Programme auf einer Datendatei überschreiben gegenseitig Station und gespeicherte Konfigurationen.
Die Datei trotzdem öffnen? Nein beendet das Programm.</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Nr of bits</source>
        <translation>Anzahl Bits</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Legend of the budget band</source>
        <translation>Legende des Budgetbands</translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Report written to %1</source>
        <translation>Bericht geschrieben nach %1</translation>
    </message>
    <message>
        <source>Report sent to the printer %1</source>
        <translation>Bericht an den Drucker %1 gesendet</translation>
    </message>
    <message>
        <source>The printer could not begin the report.</source>
        <translation>Der Drucker konnte den Bericht nicht beginnen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: there is no such file.</source>
        <translation>&quot;%1&quot; konnte nicht geöffnet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: the desktop has no program for it.
(On Linux the package xdg-utils provides one.)</source>
        <translation>&quot;%1&quot; konnte nicht geöffnet werden: Der Desktop hat kein Programm dafür.
(Unter Linux stellt das Paket xdg-utils eines bereit.)</translation>
    </message>
</context>
<context>
    <name>RailBand</name>
    <message>
        <source>Budget along the rail</source>
        <translation>Budget entlang der Tragschiene</translation>
    </message>
    <message>
        <source>supply as full as at its feed</source>
        <translation>Versorgung so voll wie an der Einspeisung</translation>
    </message>
    <message>
        <source>half of the supply left</source>
        <translation>Hälfte der Versorgung übrig</translation>
    </message>
    <message>
        <source>supply used up</source>
        <translation>Versorgung aufgebraucht</translation>
    </message>
    <message>
        <source>supply fed afresh</source>
        <translation>Versorgung neu eingespeist</translation>
    </message>
    <message>
        <source>power module placed here</source>
        <translation>Einspeisemodul hier gesetzt</translation>
    </message>
    <message>
        <source>input bits used</source>
        <translation>belegte Eingangsbits</translation>
    </message>
    <message>
        <source>output bits used</source>
        <translation>belegte Ausgangsbits</translation>
    </message>
    <message>
        <source>system, I/O supply left; bits used</source>
        <translation>System-, E/A-Versorgung übrig; belegte Bits</translation>
    </message>
</context>
<context>
    <name>RailBudget</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Position %1, %2: </source>
        <translation>Position %1, %2: </translation>
    </message>
    <message>
        <source>system supply %1 left, I/O supply %2 left; %3 of %4 input bits and %5 of %6 output bits used</source>
        <translation>Systemversorgung %1 übrig, E/A-Versorgung %2 übrig; %3 von %4 Eingangsbits und %5 von %6 Ausgangsbits belegt</translation>
    </message>
    <message>
        <source>; feeds the system and the I/O supply</source>
        <translation>; speist die System- und die E/A-Versorgung</translation>
    </message>
    <message>
        <source>; feeds the system supply</source>
        <translation>; speist die Systemversorgung</translation>
    </message>
    <message>
        <source>; feeds the I/O supply</source>
        <translation>; speist die E/A-Versorgung</translation>
    </message>
</context>
<context>
    <name>RailStrip</name>
    <message>
        <source>System supply left</source>
        <translation>Systemversorgung übrig</translation>
    </message>
    <message>
        <source>I/O supply left</source>
        <translation>E/A-Versorgung übrig</translation>
    </message>
    <message>
        <source>Process image bits</source>
        <translation>Bits im Prozessabbild</translation>
    </message>
</context>
<context>
    <name>StationDocument</name>
    <message>
        <source>Bill of material written to %1</source>
        <translation>Stückliste geschrieben nach %1</translation>
    </message>
    <message>
        <source>Saved into slot %1 &quot;%2&quot;</source>
        <translation>Gespeichert in Speicherplatz %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Order list written to %1</source>
        <translation>Bestellliste geschrieben nach %1</translation>
    </message>
    <message>
        <source>The data file has no backup location ID%1.</source>
        <translation>Die Datendatei hat keinen Speicherplatz ID%1.</translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation>Die beiden Konfigurationen enthalten dieselben Artikel.</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator is a standalone edition.</source>
        <translation>Der Velta Tavrix Konfigurator ist eine eigenständige Ausgabe.</translation>
    </message>
    <message>
        <source>This program is freeware and delivered as is.</source>
        <translation>Dieses Programm ist Freeware und wird ohne Gewähr geliefert.</translation>
    </message>
    <message>
        <source>We do not take any liability for the use of this program.</source>
        <translation>Wir übernehmen keine Haftung für die Nutzung dieses Programms.</translation>
    </message>
    <message>
        <source>Any of the trademarks used in this program are the property of their respective owners.</source>
        <translation>Alle in diesem Programm verwendeten Marken sind Eigentum ihrer jeweiligen Inhaber.</translation>
    </message>
    <message>
        <source>If you agree to this, click on the yes button.</source>
        <translation>Wenn Sie damit einverstanden sind, klicken Sie auf Ja.</translation>
    </message>
    <message>
        <source>With the power modules it needs, the system would hold %1 modules, but a system holds at most %2 modules. The system has not been changed.</source>
        <translation>Mit den nötigen Einspeisemodulen hätte das System %1 Module, ein System hat aber höchstens %2 Module. Das System wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The command failed.</source>
        <translation>Der Befehl ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is not open.</source>
        <translation>Die Datendatei &quot;Tavrix.dat&quot; ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file &quot;Tavrix.dat&quot; is missing!
Please terminated the program and copy the file to the same map as the executable.</source>
        <translation>Die Datei &quot;Tavrix.dat&quot; fehlt!
Bitte beenden Sie das Programm und kopieren Sie die Datei in denselben Ordner wie das Programm.</translation>
    </message>
    <message>
        <source>The setting DatabasePassword is empty: the data file &quot;Tavrix.dat&quot; cannot be opened without its password.</source>
        <translation>Die Einstellung DatabasePassword ist leer: Die Datendatei &quot;Tavrix.dat&quot; lässt sich ohne ihr Passwort nicht öffnen.</translation>
    </message>
    <message>
        <source>No slot is current.</source>
        <translation>Kein Speicherplatz ist aktuell.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator</source>
        <translation>Der Velta Tavrix Konfigurator</translation>
    </message>
    <message>
        <source>Comments : This program is deliverd as is. 
                    We do not take any liability for the use of this program.</source>
        <translation>Hinweis: Dieses Programm wird ohne Gewähr geliefert.
                    Wir übernehmen keine Haftung für die Nutzung dieses Programms.</translation>
    </message>
    <message>
        <source>Author: Velta Technical Product Support</source>
        <translation>Autor: Velta Technical Product Support</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>Dieses Programm ist Freeware.</translation>
    </message>
    <message>
        <source>First release: version 0.1, 2026-12-20</source>
        <translation>Erste Ausgabe: Version 0.1, 2026-12-20</translation>
    </message>
    <message>
        <source>This release: version %1, 2026-12-20</source>
        <translation>Diese Ausgabe: Version %1, 2026-12-20</translation>
    </message>
    <message>
        <source>Contact: support@example.com</source>
        <translation>Kontakt: support@example.com</translation>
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
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Select options for the B.O.M.</source>
        <translation>Optionen für die Stückliste wählen</translation>
    </message>
    <message>
        <source>Add Specials</source>
        <translation>Sonderposten hinzufügen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Nr%1</source>
        <translation>Nr%1</translation>
    </message>
    <message>
        <source>Number Nr%1</source>
        <translation>Anzahl Nr%1</translation>
    </message>
    <message>
        <source>Article number Nr%1</source>
        <translation>Artikelnummer Nr%1</translation>
    </message>
    <message>
        <source>description Nr%1</source>
        <translation>Beschreibung Nr%1</translation>
    </message>
    <message>
        <source>Price Nr%1</source>
        <translation>Preis Nr%1</translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Compare configurations</source>
        <translation>Konfigurationen vergleichen</translation>
    </message>
    <message>
        <source>Saved configuration:</source>
        <translation>Gespeicherte Konfiguration:</translation>
    </message>
    <message>
        <source>Saved configuration</source>
        <translation>Gespeicherte Konfiguration</translation>
    </message>
    <message>
        <source>compared with:</source>
        <translation>verglichen mit:</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Verglichen mit</translation>
    </message>
    <message>
        <source>Articles compared</source>
        <translation>Verglichene Artikel</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Price difference</source>
        <translation>Preisdifferenz</translation>
    </message>
    <message>
        <source>Export the difference...</source>
        <translation>Differenz exportieren...</translation>
    </message>
    <message>
        <source>Current station</source>
        <translation>Aktuelle Station</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (Speicherplatz %2)</translation>
    </message>
    <message>
        <source>No comparison.</source>
        <translation>Kein Vergleich.</translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation>Die beiden Konfigurationen enthalten dieselben Artikel.</translation>
    </message>
    <message>
        <source>Price difference: %1</source>
        <translation>Preisdifferenz: %1</translation>
    </message>
    <message>
        <source>Export the difference as an order list</source>
        <translation>Die Differenz als Bestellliste exportieren</translation>
    </message>
</context>
<context>
    <name>TOpenBckUp</name>
    <message>
        <source>Open a backup configuration....</source>
        <translation>Gespeicherte Konfiguration öffnen....</translation>
    </message>
    <message>
        <source>Select the configuration that you want to load.</source>
        <translation>Wählen Sie die Konfiguration, die Sie laden möchten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
</context>
<context>
    <name>TPrjInfo</name>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSaveBckUp</name>
    <message>
        <source>Save the active configuration to a backup location...</source>
        <translation>Die aktive Konfiguration in einem Speicherplatz sichern...</translation>
    </message>
    <message>
        <source>Select the ID in which you want to save and give it a name.</source>
        <translation>Wählen Sie die ID, unter der Sie speichern möchten, und geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ID%1</source>
        <translation>ID%1</translation>
    </message>
    <message>
        <source>Name ID%1</source>
        <translation>Name ID%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save the configuration.</source>
        <translation>Konfiguration speichern.</translation>
    </message>
</context>
<context>
    <name>TTavrix</name>
    <message>
        <source>Export order list</source>
        <translation>Bestellliste exportieren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Neu|Eine neue Datei anlegen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Öffnen|Eine Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Speichern|Die aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Beenden|Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About|Shows the version of the program and where to reach its makers</source>
        <translation>Über|Zeigt die Version des Programms und wie seine Hersteller zu erreichen sind</translation>
    </message>
    <message>
        <source>Budget along the rail</source>
        <translation>Budget entlang der Tragschiene</translation>
    </message>
    <message>
        <source>Budget along the rail|Shows below the picture what is left of each supply and of the process image at every position</source>
        <translation>Budget entlang der Tragschiene|Zeigt unter dem Bild an jeder Position, was von jeder Versorgung und vom Prozessabbild übrig ist</translation>
    </message>
    <message>
        <source>&amp;Position numbers</source>
        <translation>&amp;Positionsnummern</translation>
    </message>
    <message>
        <source>Position numbers|Shows each position&apos;s number over the picture on the screen</source>
        <translation>Positionsnummern|Zeigt die Nummer jeder Position über dem Bild auf dem Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Befehle zur Datei</translation>
    </message>
    <message>
        <source>New system with the &amp;wizard...</source>
        <translation>Neues System mit dem &amp;Assistenten...</translation>
    </message>
    <message>
        <source>Add multiple &amp;I/O...</source>
        <translation>Mehrere &amp;E/A hinzufügen...</translation>
    </message>
    <message>
        <source>Compare with a saved configuration...</source>
        <translation>Mit einer gespeicherten Konfiguration vergleichen...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo and redo the changes of the system</source>
        <translation>Änderungen am System rückgängig machen und wiederholen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Be&amp;richt</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>Bericht &amp;drucken</translation>
    </message>
    <message>
        <source>Select options for the &amp;B.O.M.</source>
        <translation>Optionen für die &amp;Stückliste wählen</translation>
    </message>
    <message>
        <source>Generate a CSV-file</source>
        <translation>CSV-Datei erzeugen</translation>
    </message>
    <message>
        <source>Export order list...</source>
        <translation>Bestellliste exportieren...</translation>
    </message>
    <message>
        <source>Project &amp;information...</source>
        <translation>Projekt&amp;informationen...</translation>
    </message>
    <message>
        <source>&amp;List price</source>
        <translation>&amp;Listenpreis</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>How to&apos;s</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>Goto Velta T.P.S. website</source>
        <translation>Zur Website von Velta T.P.S.</translation>
    </message>
    <message>
        <source>Goto Velta Webshop</source>
        <translation>Zum Velta Webshop</translation>
    </message>
    <message>
        <source>Goto Kest website</source>
        <translation>Zur Website von Kest</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Information on item</source>
        <translation>Informationen zum Element</translation>
    </message>
    <message>
        <source>Wiring diagram off the module</source>
        <translation>Schaltbild des Moduls</translation>
    </message>
    <message>
        <source>Web. Technical docs</source>
        <translation>Web: Technische Unterlagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to system</source>
        <translation>Zum System hinzufügen</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remove a module from system</source>
        <translation>Ein Modul aus dem System entfernen</translation>
    </message>
    <message>
        <source>Remove a range from the system</source>
        <translation>Einen Bereich aus dem System entfernen</translation>
    </message>
    <message>
        <source>Exchange module with</source>
        <translation>Modul tauschen gegen</translation>
    </message>
    <message>
        <source>Cut module and insert module before</source>
        <translation>Modul ausschneiden und davor einfügen</translation>
    </message>
    <message>
        <source>Cut module and insert module after</source>
        <translation>Modul ausschneiden und danach einfügen</translation>
    </message>
    <message>
        <source>Copy module and insert module before</source>
        <translation>Modul kopieren und davor einfügen</translation>
    </message>
    <message>
        <source>Copy module and insert module after</source>
        <translation>Modul kopieren und danach einfügen</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New system</source>
        <translation>Neues System</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print the B.O.M.</source>
        <translation>Stückliste drucken</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Den Namen des Projekts eingeben</translation>
    </message>
    <message>
        <source>System list price</source>
        <translation>Listenpreis des Systems</translation>
    </message>
    <message>
        <source>Listprice</source>
        <translation>Listenpreis</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>The wizard.</source>
        <translation>Der Assistent.</translation>
    </message>
    <message>
        <source>Add multiple I/O</source>
        <translation>Mehrere E/A hinzufügen</translation>
    </message>
    <message>
        <source>Add multiple I/O to the system in one stroke.</source>
        <translation>Mehrere E/A in einem Zug zum System hinzufügen.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out slider, the range goes from 10% to 100%</source>
        <translation>Zoom-Regler, der Bereich geht von 10% bis 100%</translation>
    </message>
    <message>
        <source>Editing state</source>
        <translation>Bearbeitungszustand</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Info panel</source>
        <translation>Infofeld</translation>
    </message>
    <message>
        <source>Info pages</source>
        <translation>Infoseiten</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Digitale Eingänge</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Digitale Ausgänge</translation>
    </message>
    <message>
        <source>Analogue inputs</source>
        <translation>Analoge Eingänge</translation>
    </message>
    <message>
        <source>Analogue outputs</source>
        <translation>Analoge Ausgänge</translation>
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
        <translation>Velta Logo</translation>
    </message>
    <message>
        <source>Station picture area</source>
        <translation>Bereich des Stationsbilds</translation>
    </message>
    <message>
        <source>Station picture</source>
        <translation>Stationsbild</translation>
    </message>
    <message>
        <source>Catalogue panel</source>
        <translation>Katalogfeld</translation>
    </message>
    <message>
        <source>Catalogue width</source>
        <translation>Katalogbreite</translation>
    </message>
    <message>
        <source>Catalogue filter</source>
        <translation>Katalogfilter</translation>
    </message>
    <message>
        <source>Filter the catalogue</source>
        <translation>Den Katalog filtern</translation>
    </message>
    <message>
        <source>Shows only the nodes whose type or text holds what is typed; Escape shows them all again</source>
        <translation>Zeigt nur die Knoten, deren Typ oder Text das Eingegebene enthält; Escape zeigt wieder alle</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation>Die Sprache des Programms ab seinem nächsten Start</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The language changes at the next start of the program.</source>
        <translation>Die Sprache wechselt beim nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx);;CSV für Tabellenkalkulationen (*.csv)</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator [beta version]</source>
        <translation>Der Velta Tavrix Konfigurator [Betaversion]</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>TToAddNew</name>
    <message>
        <source>To add new components to your remote I/O system</source>
        <translation>Neue Komponenten zu Ihrem Remote-I/O-System hinzufügen</translation>
    </message>
    <message>
        <source>Slice module</source>
        <translation>Scheibenmodul</translation>
    </message>
    <message>
        <source>What do you want to add to your remote I/O system</source>
        <translation>Was möchten Sie zu Ihrem Remote-I/O-System hinzufügen?</translation>
    </message>
    <message>
        <source>Add to the current configuration</source>
        <translation>Zur aktuellen Konfiguration hinzufügen</translation>
    </message>
</context>
<context>
    <name>TWire</name>
    <message>
        <source>Wiring diagram</source>
        <translation>Schaltbild</translation>
    </message>
</context>
<context>
    <name>TWizNew</name>
    <message>
        <source>Wizard new Remote I/O sytem</source>
        <translation>Assistent: neues Remote-I/O-System</translation>
    </message>
    <message>
        <source>What do you need in your application ?</source>
        <translation>Was brauchen Sie in Ihrer Anwendung?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Create a new remote I/O system</source>
        <translation>Ein neues Remote-I/O-System anlegen</translation>
    </message>
</context>
<context>
    <name>bom::CsvExport</name>
    <message>
        <source>Error: %1 not found in the database.</source>
        <translation>Fehler: %1 nicht in der Datenbank gefunden.</translation>
    </message>
</context>
<context>
    <name>bom::ListPrice</name>
    <message>
        <source>The price of the system ex. options is € %1</source>
        <translation>Der Preis des Systems ohne Optionen ist € %1</translation>
    </message>
</context>
<context>
    <name>bom::OrderList</name>
    <message>
        <source>Special row %1: the quantity &quot;%2&quot; is not a whole number of 0 or more.</source>
        <translation>Sonderposten %1: Die Anzahl &quot;%2&quot; ist keine ganze Zahl ab 0.</translation>
    </message>
    <message>
        <source>Special row %1: the price &quot;%2&quot; is not an amount.</source>
        <translation>Sonderposten %1: Der Preis &quot;%2&quot; ist kein Betrag.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Lieferantennummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Unit list price</source>
        <translation>Listenpreis je Stück</translation>
    </message>
    <message>
        <source>Extended price</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>bom::OrderWorkbook</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The order list workbook cannot be made. %1</source>
        <translation>Die Arbeitsmappe der Bestellliste kann nicht erstellt werden. %1</translation>
    </message>
    <message>
        <source>Order list</source>
        <translation>Bestellliste</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Kein Speicher mehr frei.</translation>
    </message>
</context>
<context>
    <name>bom::Report</name>
    <message>
        <source>Project : </source>
        <translation>Projekt : </translation>
    </message>
    <message>
        <source>Customer : </source>
        <translation>Kunde : </translation>
    </message>
    <message>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <source>Bill of material</source>
        <translation>Stückliste</translation>
    </message>
    <message>
        <source>Send yor request for quotation to;</source>
        <translation>Senden Sie Ihre Angebotsanfrage an:</translation>
    </message>
    <message>
        <source>Technical information can be obtained from;</source>
        <translation>Technische Auskünfte erhalten Sie von:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>configs</name>
    <message>
        <source>The data file has no backup location ID%1.
The configuration has not been saved.</source>
        <translation>Die Datendatei hat keinen Speicherplatz ID%1.
Die Konfiguration wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>datafilelocation</name>
    <message>
        <source>The directory cannot be made.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The sample data file &quot;%1&quot; could not be copied there: %2</source>
        <translation>Die Beispiel-Datendatei &quot;%1&quot; konnte nicht dorthin kopiert werden: %2</translation>
    </message>
</context>
<context>
    <name>editing</name>
    <message>
        <source>Database error on field Module Width !</source>
        <translation>Datenbankfehler im Feld Module Width!</translation>
    </message>
    <message>
        <source>Please add a bus node first !</source>
        <translation>Bitte zuerst einen Buskoppler hinzufügen!</translation>
    </message>
    <message>
        <source>You can not add modules any more...</source>
        <translation>Sie können keine Module mehr hinzufügen...</translation>
    </message>
    <message>
        <source>  Left mouse button pressed.</source>
        <translation>  Linke Maustaste gedrückt.</translation>
    </message>
    <message>
        <source>  Exchange of a module activated...</source>
        <translation>  Tausch eines Moduls aktiviert...</translation>
    </message>
    <message>
        <source>  Cut and insert before activated...</source>
        <translation>  Ausschneiden und davor einfügen aktiviert...</translation>
    </message>
    <message>
        <source>  Cut and insert after activated...</source>
        <translation>  Ausschneiden und danach einfügen aktiviert...</translation>
    </message>
    <message>
        <source>  Copy and insert before activated...</source>
        <translation>  Kopieren und davor einfügen aktiviert...</translation>
    </message>
    <message>
        <source>  Copyy and insert after activated...</source>
        <translation>  Kopieren und danach einfügen aktiviert...</translation>
    </message>
    <message>
        <source>  Remove a range activated...</source>
        <translation>  Entfernen eines Bereichs aktiviert...</translation>
    </message>
    <message>
        <source>You can not delete a Bus Node !
Just select a new Bus Node to replace this one.</source>
        <translation>Sie können einen Buskoppler nicht löschen!
Wählen Sie einfach einen neuen Buskoppler, der diesen ersetzt.</translation>
    </message>
    <message>
        <source>You can not delete a coupler!
Just select a new field bus coupler to replace this one.</source>
        <translation>Sie können einen Koppler nicht löschen!
Wählen Sie einfach einen neuen Feldbuskoppler, der diesen ersetzt.</translation>
    </message>
    <message>
        <source>You are about to remove a range. Do you really want to continue?</source>
        <translation>Sie sind dabei, einen Bereich zu entfernen. Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>You did not select a range but just one module, please use the remove module option for this!</source>
        <translation>Sie haben keinen Bereich gewählt, sondern nur ein Modul; bitte verwenden Sie dafür &quot;Ein Modul aus dem System entfernen&quot;!</translation>
    </message>
    <message>
        <source>The station is full: it holds a bus node and at most 64 modules, so the module was not copied.</source>
        <translation>Die Station ist voll: Sie hat einen Buskoppler und höchstens 64 Module, daher wurde das Modul nicht kopiert.</translation>
    </message>
</context>
<context>
    <name>tavrix-cli</name>
    <message>
        <source>tavrix-cli: --lang %1: the languages are %2</source>
        <translation>tavrix-cli: --lang %1: die Sprachen sind %2</translation>
    </message>
</context>
<context>
    <name>undostep</name>
    <message>
        <source>add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>remove position %1</source>
        <translation>Position %1 entfernen</translation>
    </message>
    <message>
        <source>remove positions %1 to %2</source>
        <translation>Positionen %1 bis %2 entfernen</translation>
    </message>
    <message>
        <source>exchange of positions %1 and %2</source>
        <translation>Tausch der Positionen %1 und %2</translation>
    </message>
    <message>
        <source>move of position %1 before position %2</source>
        <translation>Verschieben von Position %1 vor Position %2</translation>
    </message>
    <message>
        <source>move of position %1 after position %2</source>
        <translation>Verschieben von Position %1 hinter Position %2</translation>
    </message>
    <message>
        <source>copy of position %1 before position %2</source>
        <translation>Kopieren von Position %1 vor Position %2</translation>
    </message>
    <message>
        <source>copy of position %1 after position %2</source>
        <translation>Kopieren von Position %1 hinter Position %2</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>wizard (%1, 1 module)</source>
        <translation>Assistent (%1, 1 Modul)</translation>
    </message>
    <message>
        <source>wizard (%1, %2 modules)</source>
        <translation>Assistent (%1, %2 Module)</translation>
    </message>
    <message>
        <source>bulk add</source>
        <translation>Mehrfach hinzufügen</translation>
    </message>
    <message>
        <source>new system</source>
        <translation>neues System</translation>
    </message>
    <message>
        <source>open of slot %1 &quot;%2&quot;</source>
        <translation>Öffnen von Speicherplatz %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>save into slot %1</source>
        <translation>Speichern in Speicherplatz %1</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>The address &quot;%1&quot; is not opened: it is not a valid address. Only http, https and mailto addresses open.</source>
        <translation>Die Adresse &quot;%1&quot; wird nicht geöffnet: Sie ist keine gültige Adresse. Nur http-, https- und mailto-Adressen werden geöffnet.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: it has no scheme. Only http, https and mailto addresses open.</source>
        <translation>Die Adresse &quot;%1&quot; wird nicht geöffnet: Sie hat kein Schema. Nur http-, https- und mailto-Adressen werden geöffnet.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: its scheme &quot;%2:&quot; is not a web address. Only http, https and mailto addresses open.</source>
        <translation>Die Adresse &quot;%1&quot; wird nicht geöffnet: Ihr Schema &quot;%2:&quot; ist keine Webadresse. Nur http-, https- und mailto-Adressen werden geöffnet.</translation>
    </message>
</context>
<context>
    <name>wholefile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
</context>
<context>
    <name>wizards</name>
    <message>
        <source>These counts need %1 modules, power modules included, but a system holds at most %2 modules.
Please lower the counts. The current system has not been changed.</source>
        <translation>Diese Anzahlen brauchen %1 Module, Einspeisemodule eingeschlossen, ein System hat aber höchstens %2 Module.
Bitte verringern Sie die Anzahlen. Das aktuelle System wurde nicht geändert.</translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but only %2 more fit: a system holds at most %3 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Diese Anzahlen brauchen %1 weitere Module, Einspeisemodule eingeschlossen, es passen aber nur noch %2: Ein System hat höchstens %3 Module.
Bitte verringern Sie die Anzahlen. Das System wurde nicht geändert.</translation>
    </message>
    <message>
        <source>These counts need 1 more module, power modules included, but the system is full: a system holds at most %1 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Diese Anzahlen brauchen 1 weiteres Modul, Einspeisemodule eingeschlossen, das System ist aber voll: Ein System hat höchstens %1 Module.
Bitte verringern Sie die Anzahlen. Das System wurde nicht geändert.</translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but the system is full: a system holds at most %2 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Diese Anzahlen brauchen %1 weitere Module, Einspeisemodule eingeschlossen, das System ist aber voll: Ein System hat höchstens %2 Module.
Bitte verringern Sie die Anzahlen. Das System wurde nicht geändert.</translation>
    </message>
</context>
</TS>
