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
    <name>ChannelTable</name>
    <message>
        <source>Padding</source>
        <translation>Füllbits</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>%1%2.%3, %4 bits</source>
        <translation>%1%2.%3, %4 Bits</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>Modultyp</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Variablenname</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Modbus table</source>
        <translation>Modbus-Tabelle</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Register (1-based)</source>
        <translation>Register (ab 1)</translation>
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
    <name>PanelExport</name>
    <message>
        <source>DXF drawing (*.dxf)</source>
        <translation>DXF-Zeichnung (*.dxf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Export rail drawing</source>
        <translation>Tragschienenzeichnung exportieren</translation>
    </message>
    <message>
        <source>Markers of modules and channels (*.csv)</source>
        <translation>Beschriftungen der Module und Kanäle (*.csv)</translation>
    </message>
    <message>
        <source>Markers of modules only (*.csv)</source>
        <translation>Beschriftungen nur der Module (*.csv)</translation>
    </message>
    <message>
        <source>Export markers</source>
        <translation>Beschriftungen exportieren</translation>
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
    <message>
        <source>Position %1 (%2) has no channel %3: it has %4.</source>
        <translation>Position %1 (%2) hat keinen Kanal %3: Sie hat %4.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is the data file in use or its lock.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. Sie ist die verwendete Datendatei oder deren Sperre.</translation>
    </message>
    <message>
        <source>The input base byte %1 lies outside 0 to %2.</source>
        <translation>Das Anfangsbyte der Eingänge %1 liegt außerhalb von 0 bis %2.</translation>
    </message>
    <message>
        <source>The output base byte %1 lies outside 0 to %2.</source>
        <translation>Das Anfangsbyte der Ausgänge %1 liegt außerhalb von 0 bis %2.</translation>
    </message>
</context>
<context>
    <name>StationImage</name>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>Position %1: %2, %3</source>
        <translation>Position %1: %2, %3</translation>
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
    <name>TChannels</name>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Shows the rows that hold this text in any column</source>
        <translation>Zeigt die Zeilen, die diesen Text in einer Spalte enthalten</translation>
    </message>
    <message>
        <source>The first byte of the input image</source>
        <translation>Das erste Byte des Eingangsabbilds</translation>
    </message>
    <message>
        <source>The first byte of the output image</source>
        <translation>Das erste Byte des Ausgangsabbilds</translation>
    </message>
    <message>
        <source>Export channel list...</source>
        <translation>Kanalliste exportieren...</translation>
    </message>
    <message>
        <source>Import tags...</source>
        <translation>Variablennamen importieren...</translation>
    </message>
    <message>
        <source>Input base byte</source>
        <translation>Anfangsbyte Eingänge</translation>
    </message>
    <message>
        <source>Output base byte</source>
        <translation>Anfangsbyte Ausgänge</translation>
    </message>
    <message>
        <source>per module</source>
        <translation>je Modul</translation>
    </message>
    <message>
        <source>analogue first</source>
        <translation>analog zuerst</translation>
    </message>
    <message>
        <source>Inputs: %1 bits used, %2 bits padding, %3 bytes. Outputs: %4 bits used, %5 bits padding, %6 bytes. Layout: %7.</source>
        <translation>Eingänge: %1 Bits belegt, %2 Füllbits, %3 Bytes. Ausgänge: %4 Bits belegt, %5 Füllbits, %6 Bytes. Aufteilung: %7.</translation>
    </message>
    <message>
        <source>Export channel list</source>
        <translation>Kanalliste exportieren</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv);;PLCopen XML (*.xml);;Structured Text (*.st)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx);;CSV für Tabellenkalkulationen (*.csv);;PLCopen XML (*.xml);;Structured Text (*.st)</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Separator between the fields:</source>
        <translation>Trennzeichen zwischen den Feldern:</translation>
    </message>
    <message>
        <source>Import tags</source>
        <translation>Variablennamen importieren</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.xlsx)</source>
        <translation>Kanallisten (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>These rows of the file are refused:
%1

Apply the other %2 changes?</source>
        <translation>Diese Zeilen der Datei werden abgewiesen:
%1

Die übrigen %2 Änderungen übernehmen?</translation>
    </message>
    <message>
        <source>The file changes no tag and no comment.</source>
        <translation>Die Datei ändert keinen Variablennamen und keinen Kommentar.</translation>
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
    <message>
        <source>Export rail drawing...</source>
        <translation>Tragschienenzeichnung exportieren...</translation>
    </message>
    <message>
        <source>Export markers...</source>
        <translation>Beschriftungen exportieren...</translation>
    </message>
    <message>
        <source>Export channel list...</source>
        <translation>Kanalliste exportieren...</translation>
    </message>
    <message>
        <source>Import tags...</source>
        <translation>Variablennamen importieren...</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Left and Right choose a position, Enter shows its information, the context menu key its editing menu, Ctrl with it the item menu, Delete removes it, Escape ends a pending command</source>
        <translation>Links und Rechts wählen eine Position, Enter zeigt ihre Informationen, die Kontextmenütaste ihr Bearbeitungsmenü, mit Strg das Elementmenü, Entf entfernt sie, Escape beendet einen laufenden Befehl</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Weitere Menüs</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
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
    <name>WholeFile</name>
    <message>
        <source>It is the data file in use; nothing was written.</source>
        <translation>Sie ist die verwendete Datendatei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>It is the lock file of the data file in use; nothing was written.</source>
        <translation>Sie ist die Sperrdatei der verwendeten Datendatei; es wurde nichts geschrieben.</translation>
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
    <name>channelcommands</name>
    <message>
        <source>The channel list is written as .xlsx, .csv, .xml (PLCopen) or .st, not as &quot;%1&quot;.</source>
        <translation>Die Kanalliste wird als .xlsx, .csv, .xml (PLCopen) oder .st geschrieben, nicht als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The station has no channel %1 at position %2.</source>
        <translation>Die Station hat keinen Kanal %1 an Position %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>channels::ChannelList</name>
    <message>
        <source>The input base byte %1 lies outside 0 to %2.</source>
        <translation>Das Anfangsbyte der Eingänge %1 liegt außerhalb von 0 bis %2.</translation>
    </message>
    <message>
        <source>The output base byte %1 lies outside 0 to %2.</source>
        <translation>Das Anfangsbyte der Ausgänge %1 liegt außerhalb von 0 bis %2.</translation>
    </message>
    <message>
        <source>The input base byte %1 is odd; where word addresses count words, the base bytes must be even.</source>
        <translation>Das Anfangsbyte der Eingänge %1 ist ungerade; wo Wortadressen Wörter zählen, müssen die Anfangsbytes gerade sein.</translation>
    </message>
    <message>
        <source>The output base byte %1 is odd; where word addresses count words, the base bytes must be even.</source>
        <translation>Das Anfangsbyte der Ausgänge %1 ist ungerade; wo Wortadressen Wörter zählen, müssen die Anfangsbytes gerade sein.</translation>
    </message>
    <message>
        <source>The module %1 has more than %2 channels.</source>
        <translation>Das Modul %1 hat mehr als %2 Kanäle.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is the tag of %2 already.</source>
        <translation>Der Variablenname &quot;%1&quot; ist bereits der von %2.</translation>
    </message>
    <message>
        <source>position %1, channel %2</source>
        <translation>Position %1, Kanal %2</translation>
    </message>
    <message>
        <source>Discrete input</source>
        <translation>Discrete Input</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Input register</source>
        <translation>Input Register</translation>
    </message>
    <message>
        <source>Holding register</source>
        <translation>Holding Register</translation>
    </message>
</context>
<context>
    <name>channels::Export</name>
    <message>
        <source>The CSV separator must be &quot;;&quot; or &quot;,&quot;.</source>
        <translation>Das CSV-Trennzeichen muss &quot;;&quot; oder &quot;,&quot; sein.</translation>
    </message>
    <message>
        <source>The channel list workbook cannot be made. %1</source>
        <translation>Die Arbeitsmappe der Kanalliste kann nicht erstellt werden. %1</translation>
    </message>
</context>
<context>
    <name>channels::TagImport</name>
    <message>
        <source>Tags are imported from a .csv or an .xlsx file, not from &quot;%1&quot;.</source>
        <translation>Variablennamen werden aus einer .csv- oder .xlsx-Datei importiert, nicht aus &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Die Datei enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>The first row of the file names no &quot;Position&quot;, &quot;Channel&quot; and &quot;Tag&quot; columns.</source>
        <translation>Die erste Zeile der Datei nennt keine Spalten &quot;Position&quot;, &quot;Channel&quot; und &quot;Tag&quot;.</translation>
    </message>
    <message>
        <source>The station has no channel %1 at position %2.</source>
        <translation>Die Station hat keinen Kanal %1 an Position %2.</translation>
    </message>
    <message>
        <source>The channel %1 at position %2 is named in a row above already.</source>
        <translation>Der Kanal %1 an Position %2 ist bereits in einer Zeile darüber genannt.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is the tag of the channel %2 at position %3 already.</source>
        <translation>Der Variablenname &quot;%1&quot; ist bereits der des Kanals %2 an Position %3.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file is no workbook that can be read: %1</source>
        <translation>Die Datei ist keine lesbare Arbeitsmappe: %1</translation>
    </message>
</context>
<context>
    <name>channels::tags</name>
    <message>
        <source>The tag is empty.</source>
        <translation>Der Variablenname ist leer.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Der Variablenname &quot;%1&quot; ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; does not begin with a letter or an underscore.</source>
        <translation>Der Variablenname &quot;%1&quot; beginnt nicht mit einem Buchstaben oder Unterstrich.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; holds &quot;%2&quot;: a tag holds only the letters A to Z, digits and underscores.</source>
        <translation>Der Variablenname &quot;%1&quot; enthält &quot;%2&quot;: Ein Variablenname enthält nur die Buchstaben A bis Z, Ziffern und Unterstriche.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; has an underscore that no letter or digit follows.</source>
        <translation>Der Variablenname &quot;%1&quot; hat einen Unterstrich, dem kein Buchstabe und keine Ziffer folgt.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is a keyword of IEC 61131-3.</source>
        <translation>Der Variablenname &quot;%1&quot; ist ein Schlüsselwort der IEC 61131-3.</translation>
    </message>
    <message>
        <source>The tag pattern &quot;%1&quot; has a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>Das Namensmuster &quot;%1&quot; hat ein &quot;{&quot; ohne sein &quot;}&quot;.</translation>
    </message>
    <message>
        <source>The tag pattern &quot;%1&quot; names &quot;{%2}&quot;; the pattern knows {kind}, {dir}, {pos}, {ch} and {type}.</source>
        <translation>Das Namensmuster &quot;%1&quot; nennt &quot;{%2}&quot;; das Muster kennt {kind}, {dir}, {pos}, {ch} und {type}.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>The channel list was not written.</source>
        <translation>Die Kanalliste wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>--format takes xlsx, csv, plcopen or st</source>
        <translation>--format nimmt xlsx, csv, plcopen oder st</translation>
    </message>
    <message>
        <source>%1 takes a byte from 0 to %2</source>
        <translation>%1 nimmt ein Byte von 0 bis %2</translation>
    </message>
    <message>
        <source>--separator takes &quot;;&quot; or &quot;,&quot;</source>
        <translation>--separator nimmt &quot;;&quot; oder &quot;,&quot;</translation>
    </message>
    <message>
        <source>usage: tavrix-cli drawing [STATION] --out FILE.dxf|FILE.svg

Writes the station on its mounting rail, in millimetres at 1:1, as the
Report menu&apos;s &quot;Export rail drawing...&quot; does: a DXF file (release 12) or,
for a name ending in .svg, an SVG file.
</source>
        <translation>Aufruf: tavrix-cli drawing [STATION] --out DATEI.dxf|DATEI.svg

Schreibt die Station auf ihrer Tragschiene in Millimetern im Maßstab 1:1, wie
&quot;Tragschienenzeichnung exportieren...&quot; im Menü Bericht: eine DXF-Datei
(Release 12) oder, für einen Namen auf .svg, eine SVG-Datei.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli markers [STATION] --out FILE.csv [--modules-only]

Writes the markers file as the Report menu&apos;s &quot;Export markers...&quot; does: one
row per module and, unless --modules-only, one per channel.
</source>
        <translation>Aufruf: tavrix-cli markers [STATION] --out DATEI.csv [--modules-only]

Schreibt die Beschriftungsdatei wie &quot;Beschriftungen exportieren...&quot; im Menü
Bericht: eine Zeile je Modul und, ohne --modules-only, eine je Kanal.
</translation>
    </message>
    <message>
        <source>drawing needs --out FILE.dxf or --out FILE.svg</source>
        <translation>drawing braucht --out DATEI.dxf oder --out DATEI.svg</translation>
    </message>
    <message>
        <source>markers needs --out FILE.csv</source>
        <translation>markers braucht --out DATEI.csv</translation>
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
    <name>steptext</name>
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
        <source>tag of position %1, channel %2</source>
        <translation>Variablenname von Position %1, Kanal %2</translation>
    </message>
    <message>
        <source>tags of 1 channel</source>
        <translation>Variablennamen von 1 Kanal</translation>
    </message>
    <message>
        <source>tags of %1 channels</source>
        <translation>Variablennamen von %1 Kanälen</translation>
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
        <source>base bytes</source>
        <translation>Anfangsbytes</translation>
    </message>
</context>
<context>
    <name>tavrix-cli</name>
    <message>
        <source>tavrix-cli: --lang %1: the languages are %2</source>
        <translation>tavrix-cli: --lang %1: die Sprachen sind %2</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (column %2); its cells are passed over</source>
        <translation>unbekannte Spalte &quot;%1&quot; (Spalte %2); ihre Zellen werden übergangen</translation>
    </message>
    <message>
        <source>expected 11 to %1 tab-separated fields (name, network, nine counts and the header&apos;s columns), found %2</source>
        <translation>erwartet 11 bis %1 durch Tabulatoren getrennte Felder (Name, Netzwerk, neun Anzahlen und die Spalten der Kopfzeile), gefunden %2</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>a special row takes four fields &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot;: &quot;%1&quot;</source>
        <translation>ein Sonderposten hat vier Felder &quot;ANZAHL;ARTIKEL;BESCHREIBUNG;PREIS&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed	%1	%2	%3	%4
</source>
        <translation>Fehlgeschlagen	%1	%2	%3	%4
</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is missing: looked for in the current directory %2 and in the data directory %3. Give another with --data FILE.</source>
        <translation>Die Datendatei &quot;%1&quot; fehlt: gesucht im aktuellen Ordner %2 und im Datenordner %3. Geben Sie eine andere mit --data DATEI an.</translation>
    </message>
    <message>
        <source>--%1 takes at most %2 characters</source>
        <translation>--%1 nimmt höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>expected 11 tab-separated fields (name, network, nine counts), found %1</source>
        <translation>erwartet 11 durch Tabulatoren getrennte Felder (Name, Netzwerk, neun Anzahlen), gefunden %1</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>unknown network &quot;%1&quot;</source>
        <translation>unbekanntes Netzwerk &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3: &quot;%4&quot;</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3: &quot;%4&quot;</translation>
    </message>
    <message>
        <source>the station could not be made (%1)</source>
        <translation>die Station konnte nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Line	Name	Network	Modules	List price	Types
</source>
        <translation>Zeile	Name	Netzwerk	Module	Listenpreis	Typen
</translation>
    </message>
    <message>
        <source>Total				%1	
</source>
        <translation>Summe				%1	
</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>
Common:
</source>
        <translation>
Allgemein:
</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is missing.</source>
        <translation>Die Datendatei &quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <source>channels of %1 (0 to 350)</source>
        <translation>Kanäle von %1 (0 bis 350)</translation>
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
        <translation>  --data DATEI    die Datendatei (Vorgabe: Tavrix.dat im aktuellen Ordner, sonst die im
                  Datenordner des Benutzers ~/.local/share/Velta/Tavrix, wie das Programm
                  sie findet), geöffnet mit dem Passwort aus den Einstellungen des
                  Programms (DatabasePassword)
  --locale NAME   das Gebietsschema der Preise und Dezimalzahlen, etwa de_DE oder en_US
                  (Vorgabe: das des Benutzers)
  --lang CODE     die Sprache der Meldungen und der Hilfe: en, de, fr oder nl (Vorgabe:
                  die der Umgebung, LANGUAGE oder LC_MESSAGES)
  --help          dieser Text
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
        <translation>Die Station (eines davon; Vorgabe ist die Arbeitskonfiguration):
  --slot K        die gespeicherte Konfiguration im Speicherplatz K (1 bis 10)
  --station LISTE Buskoppler und Module nach Typ, durch Kommas getrennt (BN-PN,DI8,DO8);
                  jedes wird hinzugefügt wie mit einem Doppelklick im Katalogbaum,
                  Einspeisemodule gesetzt
  --network NAME und die Anzahlen unten: die Station des Assistenten für neue Systeme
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
        <translation>Ändern der Datendatei (nur auf Verlangen):
  --store         die Station wird die Arbeitskonfiguration der Datendatei
  --save-slot K   die Station wird im Speicherplatz K gespeichert, wie Speichern im
                  Programm (die Station ist dann auch die Arbeitskonfiguration)
  --name TEXT     der Name des Speicherplatzes mit --save-slot (Vorgabe: sein bisheriger)
                  Beide ändern nur eine Datendatei namens Tavrix.dat, den Namen, den das
                  Programm öffnet und sperrt; der Befehl schlägt fehl, solange ein
                  Programm sie hält.
</translation>
    </message>
    <message>
        <source>The BOM options:
  --option ID     tick the option row with this article id (repeatable)
  --special &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot;
                  a special row of the report (repeatable; the first replaces the
                  default row 1, the mounting rail); --no-specials: none
</source>
        <translation>Die Optionen der Stückliste:
  --option ID     die Optionszeile mit dieser Artikel-ID ankreuzen (wiederholbar)
  --special &quot;ANZAHL;ARTIKEL;BESCHREIBUNG;PREIS&quot;
                  ein Sonderposten des Berichts (wiederholbar; der erste ersetzt die
                  Vorgabezeile 1, die Tragschiene); --no-specials: keine
</translation>
    </message>
    <message>
        <source>The project information of the report and the order list:
  --project TEXT  the project&apos;s name (default: Kest Tavrix)
  --customer TEXT the customer (default: Velta bv)
  --author TEXT   the author (default: Technical Product Support)
                  each at most 50 characters, as in the program&apos;s dialog
</source>
        <translation>Die Projektinformationen des Berichts und der Bestellliste:
  --project TEXT  der Name des Projekts (Vorgabe: Kest Tavrix)
  --customer TEXT der Kunde (Vorgabe: Velta bv)
  --author TEXT   der Autor (Vorgabe: Technical Product Support)
                  je höchstens 50 Zeichen, wie im Dialog des Programms
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli COMMAND [OPTIONS]  (tavrix-cli --help for the commands)</source>
        <translation>Aufruf: tavrix-cli BEFEHL [OPTIONEN]  (tavrix-cli --help für die Befehle)</translation>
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
        <translation>tavrix-cli: der Tavrix Konfigurator ohne Fenster. Baut Stationen und schreibt
ihre Stückliste, ihren Bericht und ihr Bild mit dem Code des Programms selbst.

Aufruf: tavrix-cli BEFEHL [OPTIONEN]

Befehle:
  wizard    eine Station aus Kanalanzahlen bauen (oder sie mit --bulk-add hinzufügen)
            und ihre Modultypen ausgeben
  bom       die Stückliste, Byte für Byte so, wie das Programm Tavrix.csv schreibt
  report    der gedruckte Bericht als PDF-Datei
  order     die Bestellliste: jeder Artikel mit Anzahl und Preisen, und die Summe
  picture   das Stationsbild als PNG-Datei
  price     der Listenpreis der Station
  panel     die fünf Listen des Infofelds als durch Tabulatoren getrennter Text
  slots     die zehn gespeicherten Konfigurationen
  batch     eine Station je Zeile einer Datei: je eine CSV, ein PDF und ein PNG, und
            eine Übersicht
  channels  die Kanalliste: Adressen, Variablennamen und Kommentare als xlsx, CSV,
            PLCopen XML oder Structured Text
  drawing   die Station auf ihrer Tragschiene maßstäblich, als DXF- oder SVG-Datei
  markers   die Beschriftungen der Module und ihrer Kanäle für den Etikettendrucker (CSV)

tavrix-cli BEFEHL --help nennt die Optionen eines Befehls. Meldungen gehen nach
stderr; der Exit-Code ist 0 bei Erfolg, 1 wenn der Befehl fehlschlägt, 2 bei einem
Aufruffehler.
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
        <translation>Aufruf: tavrix-cli wizard [--network NAME] [ANZAHLEN] [--bulk-add [STATION]]
                          [--save-slot K [--name TEXT]] [--store]

Baut die Station des Assistenten für neue Systeme für das Netzwerk (Modbus TCP,
Profinet, Profibus, CANopen, DeviceNet, EtherCAT oder der Typ des Buskopplers;
Vorgabe: Profinet)
und die Kanalanzahlen, Einspeisemodule gesetzt, und gibt ihre Typen aus, einen
je Zeile, den Buskoppler zuerst. Eine Station über 64 Module wird mit der Meldung
des Programms abgewiesen. Mit --bulk-add werden die Anzahlen hinter dem letzten
Modul der mit --slot oder --station angegebenen Station hinzugefügt (Vorgabe: die
Arbeitskonfiguration).
</translation>
    </message>
    <message>
        <source>Counts:
</source>
        <translation>Anzahlen:
</translation>
    </message>
    <message>
        <source>Common:
</source>
        <translation>Allgemein:
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli bom [STATION] [--out FILE] [--option ID]...

Writes the bill of material, the bytes the program writes into Tavrix.csv,
to FILE (default: standard output).
</source>
        <translation>Aufruf: tavrix-cli bom [STATION] [--out DATEI] [--option ID]...

Schreibt die Stückliste, die Bytes, die das Programm in Tavrix.csv schreibt,
in DATEI (Vorgabe: Standardausgabe).
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli report [STATION] --pdf FILE [--option ID]...

Writes the printed report&apos;s pages into a PDF file, laid out as the program
prints them.
</source>
        <translation>Aufruf: tavrix-cli report [STATION] --pdf DATEI [--option ID]...

Schreibt die Seiten des gedruckten Berichts in eine PDF-Datei, gesetzt wie das
Programm sie druckt.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli order [STATION] --out FILE [--option ID]...

Writes the order list as the program&apos;s Report menu does: an Excel workbook,
or CSV for spreadsheets when FILE ends in .csv.
</source>
        <translation>Aufruf: tavrix-cli order [STATION] --out DATEI [--option ID]...

Schreibt die Bestellliste wie das Menü Bericht des Programms: eine Excel-
Arbeitsmappe oder CSV für Tabellenkalkulationen, wenn DATEI auf .csv endet.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli picture [STATION] --png FILE [--zoom P]

Writes the station picture as the program holds it into a PNG file; --zoom
10 to 100 as the zoom slider sets it.
</source>
        <translation>Aufruf: tavrix-cli picture [STATION] --png DATEI [--zoom P]

Schreibt das Stationsbild, wie das Programm es hält, in eine PNG-Datei; --zoom
10 bis 100, wie der Zoom-Regler ihn setzt.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli price [STATION]

Prints the station&apos;s list price as the program says it.
</source>
        <translation>Aufruf: tavrix-cli price [STATION]

Gibt den Listenpreis der Station aus, wie das Programm ihn nennt.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli panel [STATION] [--out FILE]

Prints the info panel&apos;s five lists as tab-separated lines: list, key, value.
</source>
        <translation>Aufruf: tavrix-cli panel [STATION] [--out DATEI]

Gibt die fünf Listen des Infofelds als durch Tabulatoren getrennte Zeilen aus:
Liste, Schlüssel, Wert.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli slots

Prints the ten saved configurations, one a line: number, name, bus node and
module count, tab-separated.
</source>
        <translation>Aufruf: tavrix-cli slots

Gibt die zehn gespeicherten Konfigurationen aus, eine je Zeile: Nummer, Name,
Buskoppler und Modulanzahl, durch Tabulatoren getrennt.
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
        <translation>Aufruf: tavrix-cli batch STATIONEN.tsv --out ORDNER [--project TEXT] [--option ID]...

Liest eine Station je Zeile, durch Tabulatoren getrennt: einen Namen, das
Netzwerk, dann die neun Anzahlen in dieser Folge: DI_U DO_U DO_2A DO_REL AI_U
AI_I AI_UPN AO_U AO_UPN. Leere Zeilen und Zeilen, die mit # beginnen, werden
übergangen, ebenso eine erste Zeile, die mit &quot;name&quot; beginnt. Für jede Station
schreibt er ZEILE-NAME.csv, .pdf, .png und .dxf, ihre Kanalliste
ZEILE-NAME-channels.csv und ihre Beschriftungen ZEILE-NAME-markers.csv in ORDNER,
und summary.tsv für alle. Eine Zeile, die fehlschlägt, wird mit ihrer Nummer
genannt, und die anderen werden trotzdem erstellt (Exit-Code 1). Die Stationen
werden parallel auf den Kernen des Rechners erstellt.

Die erste Zeile, die mit &quot;name&quot; beginnt, kann nach den Anzahlen weitere Spalten
in beliebiger Folge nennen: project, customer, author (die Projektinformationen),
options (Artikel-IDs, durch Kommas getrennt) und specials (Sonderposten
&quot;ANZAHL;ARTIKEL;BESCHREIBUNG;PREIS&quot;, durch &quot;|&quot; getrennt). Die Zelle einer Zeile
ersetzt die Option der Befehlszeile; eine leere Zelle lässt sie. Jede Datei einer
Zeile wird ganz geschrieben, und eine Zeile, die fehlschlägt, hinterlässt keine:
summary.tsv nennt die erstellten Stationen, ihre Summe, dann jede fehlgeschlagene
Zeile und warum.
</translation>
    </message>
    <message>
        <source>batch-row: one station of a batch (used by batch itself).
</source>
        <translation>batch-row: eine Station eines Stapels (von batch selbst verwendet).
</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 ist keine Option von %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-- is not an option of %1</source>
        <translation>-- ist keine Option von %1</translation>
    </message>
    <message>
        <source>--slot takes a slot number from 1 to 10</source>
        <translation>--slot nimmt eine Speicherplatznummer von 1 bis 10</translation>
    </message>
    <message>
        <source>--station takes types separated by commas, none empty</source>
        <translation>--station nimmt durch Kommas getrennte Typen, keiner leer</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3</source>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>--save-slot takes a slot number from 1 to 10</source>
        <translation>--save-slot nimmt eine Speicherplatznummer von 1 bis 10</translation>
    </message>
    <message>
        <source>--special takes four fields &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot; separated by &quot;;&quot;</source>
        <translation>--special nimmt vier durch &quot;;&quot; getrennte Felder &quot;ANZAHL;ARTIKEL;BESCHREIBUNG;PREIS&quot;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from 10 to 100</source>
        <translation>--zoom nimmt einen Prozentwert von 10 bis 100</translation>
    </message>
    <message>
        <source>give the station as --slot, --station or the counts, not two</source>
        <translation>geben Sie die Station als --slot, --station oder die Anzahlen an, nicht zwei davon</translation>
    </message>
    <message>
        <source>batch takes one file of stations</source>
        <translation>batch nimmt eine Datei von Stationen</translation>
    </message>
    <message>
        <source>batch needs --out DIR</source>
        <translation>batch braucht --out ORDNER</translation>
    </message>
    <message>
        <source>the station takes types separated by commas, none empty</source>
        <translation>die Station nimmt durch Kommas getrennte Typen, keiner leer</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--slot and --station go with --bulk-add only</source>
        <translation>--slot und --station gehören nur zu --bulk-add</translation>
    </message>
    <message>
        <source>--bulk-add goes with the wizard command</source>
        <translation>--bulk-add gehört zum Befehl wizard</translation>
    </message>
    <message>
        <source>--name goes with --save-slot</source>
        <translation>--name gehört zu --save-slot</translation>
    </message>
    <message>
        <source>order needs --out FILE (.xlsx or .csv)</source>
        <translation>order braucht --out DATEI (.xlsx oder .csv)</translation>
    </message>
    <message>
        <source>report needs --pdf FILE</source>
        <translation>report braucht --pdf DATEI</translation>
    </message>
    <message>
        <source>picture needs --png FILE</source>
        <translation>picture braucht --png DATEI</translation>
    </message>
    <message>
        <source>channels needs --out FILE (.xlsx, .csv, .xml or .st)</source>
        <translation>channels braucht --out DATEI (.xlsx, .csv, .xml oder .st)</translation>
    </message>
    <message>
        <source>batch-row needs --out DIR</source>
        <translation>batch-row braucht --out ORDNER</translation>
    </message>
    <message>
        <source>Cannot write the picture: %1</source>
        <translation>Das Bild kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>--store and --save-slot change a data file named &quot;%1&quot; only.</source>
        <translation>--store und --save-slot ändern nur eine Datendatei namens &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Ein temporärer Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the data file &quot;%1&quot;: %2</source>
        <translation>Die Datendatei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be opened.</source>
        <translation>Die Datendatei &quot;%1&quot; konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be opened: the data file has no such row.</source>
        <translation>Speicherplatz %1 kann nicht geöffnet werden: Die Datendatei hat keine solche Zeile.</translation>
    </message>
    <message>
        <source>Error: %1 not found in the database.</source>
        <translation>Fehler: %1 nicht in der Datenbank gefunden.</translation>
    </message>
    <message>
        <source>No option row has the article id &quot;%1&quot;.</source>
        <translation>Keine Optionszeile hat die Artikel-ID &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1			(no row)
</source>
        <translation>%1			(keine Zeile)
</translation>
    </message>
    <message>
        <source>The bill of material was not written: %1</source>
        <translation>Die Stückliste wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The report was not printed.</source>
        <translation>Der Bericht wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open in another program: %2, process %3. Nothing was changed; close that program first.</source>
        <translation>Die Datendatei &quot;%1&quot; ist in einem anderen Programm geöffnet: %2, Prozess %3. Es wurde nichts geändert; schließen Sie zuerst dieses Programm.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open in another program: %2, process %3 on %4. Nothing was changed; close that program first.</source>
        <translation>Die Datendatei &quot;%1&quot; ist in einem anderen Programm geöffnet: %2, Prozess %3 auf %4. Es wurde nichts geändert; schließen Sie zuerst dieses Programm.</translation>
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
        <translation>Aufruf: tavrix-cli channels [STATION] --out DATEI [--format xlsx|csv|plcopen|st]
                           [--tags DATEI] [--input-base N] [--output-base N]
                           [--separator ;|,]

Schreibt die Kanalliste der Station, die Dateien von &quot;Kanalliste exportieren&quot;
des Programms: jeden Kanal ihrer Ein- und Ausgangsmodule mit seiner Adresse im
Prozessabbild (aufgeteilt, wie es die Katalogzeile des Buskopplers sagt), seinem
Variablennamen und seinem Kommentar. Das Format ist das angegebene --format oder
die Endung der DATEI: .xlsx, .csv (UTF-8, --separator, Vorgabe &quot;;&quot;), .xml
(PLCopen XML) oder .st (Structured Text).
STATION kann auch als Speicherplatznummer oder als Liste von Typen angegeben werden.
  --tags DATEI    zuerst Variablennamen und Kommentare aus einer CSV- oder xlsx-Datei
                  lesen (Spalten Position, Channel, Tag, Comment); eine abgewiesene
                  Zeile wird mit ihrer Nummer genannt und nichts geschrieben
  --input-base N, --output-base N
                  das erste Byte des Eingangs- und des Ausgangsabbilds (Vorgabe: das der
                  Station, 0, solange nicht gesetzt; mit --store oder --save-slot mit der
                  Station gespeichert)

</translation>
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
    <message>
        <source>DO relay</source>
        <translation>DO Relais</translation>
    </message>
</context>
</TS>
