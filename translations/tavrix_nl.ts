<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BerekenVoeding</name>
    <message>
        <source>%1: the system supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation>%1: de systeemvoeding zou gedaald zijn tot %2 en de I/O-voeding tot %3, bij %4, positie %5</translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation>%1: de I/O-voeding zou gedaald zijn tot %2 en de I/O-voeding tot %3, bij %4, positie %5</translation>
    </message>
    <message>
        <source>%1: the system supply would have fallen to %2 at %3, position %4</source>
        <translation>%1: de systeemvoeding zou gedaald zijn tot %2, bij %3, positie %4</translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 at %3, position %4</source>
        <translation>%1: de I/O-voeding zou gedaald zijn tot %2, bij %3, positie %4</translation>
    </message>
</context>
<context>
    <name>CatalogusTree</name>
    <message>
        <source>Catalogue</source>
        <translation>Catalogus</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Padding</source>
        <translation>Opvulling</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitgang</translation>
    </message>
    <message>
        <source>%1%2.%3, %4 bits</source>
        <translation>%1%2.%3, %4 bits</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>Moduletype</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Gegevenstype</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaar</translation>
    </message>
    <message>
        <source>Modbus table</source>
        <translation>Modbus-tabel</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Register (1-based)</source>
        <translation>Register (vanaf 1)</translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>another program</source>
        <translation>een ander programma</translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation>Het gegevensbestand &quot;Tavrix.dat&quot; is geopend in een ander programma: %1, proces %2.
Twee programma&apos;s op één gegevensbestand overschrijven elkaars station en opgeslagen configuraties.
Het bestand toch openen? Nee sluit het programma af.</translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2 on %3.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation>Het gegevensbestand &quot;Tavrix.dat&quot; is geopend in een ander programma: %1, proces %2 op %3.
Twee programma&apos;s op één gegevensbestand overschrijven elkaars station en opgeslagen configuraties.
Het bestand toch openen? Nee sluit het programma af.</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Item</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nr of bits</source>
        <translation>Aantal bits</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Legend of the budget band</source>
        <translation>Legenda van de budgetband</translation>
    </message>
</context>
<context>
    <name>PanelExport</name>
    <message>
        <source>DXF drawing (*.dxf)</source>
        <translation>DXF-tekening (*.dxf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Export rail drawing</source>
        <translation>Railtekening exporteren</translation>
    </message>
    <message>
        <source>Markers of modules and channels (*.csv)</source>
        <translation>Markeringen van modules en kanalen (*.csv)</translation>
    </message>
    <message>
        <source>Markers of modules only (*.csv)</source>
        <translation>Markeringen van alleen de modules (*.csv)</translation>
    </message>
    <message>
        <source>Export markers</source>
        <translation>Markeringen exporteren</translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Report written to %1</source>
        <translation>Rapport geschreven naar %1</translation>
    </message>
    <message>
        <source>Report sent to the printer %1</source>
        <translation>Rapport naar de printer %1 gestuurd</translation>
    </message>
    <message>
        <source>The printer could not begin the report.</source>
        <translation>De printer kon het rapport niet beginnen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: there is no such file.</source>
        <translation>&quot;%1&quot; kon niet worden geopend: dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: the desktop has no program for it.
(On Linux the package xdg-utils provides one.)</source>
        <translation>&quot;%1&quot; kon niet worden geopend: de desktop heeft er geen programma voor.
(Onder Linux levert het pakket xdg-utils er een.)</translation>
    </message>
</context>
<context>
    <name>RailBand</name>
    <message>
        <source>Budget along the rail</source>
        <translation>Budget langs de rail</translation>
    </message>
    <message>
        <source>supply as full as at its feed</source>
        <translation>voeding zo vol als bij de inspeising</translation>
    </message>
    <message>
        <source>half of the supply left</source>
        <translation>helft van de voeding over</translation>
    </message>
    <message>
        <source>supply used up</source>
        <translation>voeding opgebruikt</translation>
    </message>
    <message>
        <source>supply fed afresh</source>
        <translation>voeding opnieuw ingespeisd</translation>
    </message>
    <message>
        <source>power module placed here</source>
        <translation>voedingsmodule hier geplaatst</translation>
    </message>
    <message>
        <source>input bits used</source>
        <translation>gebruikte ingangsbits</translation>
    </message>
    <message>
        <source>output bits used</source>
        <translation>gebruikte uitgangsbits</translation>
    </message>
    <message>
        <source>system, I/O supply left; bits used</source>
        <translation>systeem-, I/O-voeding over; gebruikte bits</translation>
    </message>
</context>
<context>
    <name>RailBudget</name>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Position %1, %2: </source>
        <translation>Positie %1, %2: </translation>
    </message>
    <message>
        <source>system supply %1 left, I/O supply %2 left; %3 of %4 input bits and %5 of %6 output bits used</source>
        <translation>systeemvoeding %1 over, I/O-voeding %2 over; %3 van %4 ingangsbits en %5 van %6 uitgangsbits gebruikt</translation>
    </message>
    <message>
        <source>; feeds the system and the I/O supply</source>
        <translation>; voedt de systeem- en de I/O-voeding</translation>
    </message>
    <message>
        <source>; feeds the system supply</source>
        <translation>; voedt de systeemvoeding</translation>
    </message>
    <message>
        <source>; feeds the I/O supply</source>
        <translation>; voedt de I/O-voeding</translation>
    </message>
</context>
<context>
    <name>RailStrip</name>
    <message>
        <source>System supply left</source>
        <translation>Systeemvoeding over</translation>
    </message>
    <message>
        <source>I/O supply left</source>
        <translation>I/O-voeding over</translation>
    </message>
    <message>
        <source>Process image bits</source>
        <translation>Bits in het procesbeeld</translation>
    </message>
</context>
<context>
    <name>StationDocument</name>
    <message>
        <source>Bill of material written to %1</source>
        <translation>Stuklijst geschreven naar %1</translation>
    </message>
    <message>
        <source>Saved into slot %1 &quot;%2&quot;</source>
        <translation>Opgeslagen in geheugenplaats %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Order list written to %1</source>
        <translation>Bestellijst geschreven naar %1</translation>
    </message>
    <message>
        <source>The data file has no backup location ID%1.</source>
        <translation>Het gegevensbestand heeft geen geheugenplaats ID%1.</translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation>De twee configuraties bevatten dezelfde artikelen.</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator is a standalone edition.</source>
        <translation>De Velta Tavrix configurator is een zelfstandige editie.</translation>
    </message>
    <message>
        <source>This program is freeware and delivered as is.</source>
        <translation>Dit programma is freeware en wordt geleverd zoals het is.</translation>
    </message>
    <message>
        <source>We do not take any liability for the use of this program.</source>
        <translation>Wij aanvaarden geen aansprakelijkheid voor het gebruik van dit programma.</translation>
    </message>
    <message>
        <source>Any of the trademarks used in this program are the property of their respective owners.</source>
        <translation>Alle in dit programma gebruikte merken zijn eigendom van hun respectieve eigenaars.</translation>
    </message>
    <message>
        <source>If you agree to this, click on the yes button.</source>
        <translation>Als u hiermee akkoord gaat, klik dan op de knop Ja.</translation>
    </message>
    <message>
        <source>With the power modules it needs, the system would hold %1 modules, but a system holds at most %2 modules. The system has not been changed.</source>
        <translation>Met de voedingsmodules die het nodig heeft, zou het systeem %1 modules tellen, maar een systeem telt hoogstens %2 modules. Het systeem is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The command failed.</source>
        <translation>De opdracht is mislukt.</translation>
    </message>
    <message>
        <source>Position %1 (%2) has no channel %3: it has %4.</source>
        <translation>Positie %1 (%2) heeft geen kanaal %3: ze heeft er %4.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is the data file in use or its lock.</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gemaakt. Het is het gegevensbestand in gebruik of de vergrendeling ervan.</translation>
    </message>
    <message>
        <source>The input base byte %1 lies outside 0 to %2.</source>
        <translation>De beginbyte van de ingangen %1 ligt buiten 0 tot %2.</translation>
    </message>
    <message>
        <source>The output base byte %1 lies outside 0 to %2.</source>
        <translation>De beginbyte van de uitgangen %1 ligt buiten 0 tot %2.</translation>
    </message>
</context>
<context>
    <name>StationImage</name>
    <message>
        <source>Position %1: %2</source>
        <translation>Positie %1: %2</translation>
    </message>
    <message>
        <source>Position %1: %2, %3</source>
        <translation>Positie %1: %2, %3</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Positie %1</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is not open.</source>
        <translation>Het gegevensbestand &quot;Tavrix.dat&quot; is niet geopend.</translation>
    </message>
    <message>
        <source>The file &quot;Tavrix.dat&quot; is missing!
Please terminated the program and copy the file to the same map as the executable.</source>
        <translation>Het bestand &quot;Tavrix.dat&quot; ontbreekt!
Sluit het programma af en kopieer het bestand naar dezelfde map als het programma.</translation>
    </message>
    <message>
        <source>The setting DatabasePassword is empty: the data file &quot;Tavrix.dat&quot; cannot be opened without its password.</source>
        <translation>De instelling DatabasePassword is leeg: het gegevensbestand &quot;Tavrix.dat&quot; kan niet zonder zijn wachtwoord worden geopend.</translation>
    </message>
    <message>
        <source>No slot is current.</source>
        <translation>Er is geen actuele geheugenplaats.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator</source>
        <translation>De Velta Tavrix configurator</translation>
    </message>
    <message>
        <source>Comments : This program is deliverd as is. 
                    We do not take any liability for the use of this program.</source>
        <translation>Opmerkingen: dit programma wordt geleverd zoals het is. 
                    Wij aanvaarden geen aansprakelijkheid voor het gebruik van dit programma.</translation>
    </message>
    <message>
        <source>Author: Velta Technical Product Support</source>
        <translation>Auteur: Velta Technical Product Support</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>Dit programma is freeware.</translation>
    </message>
    <message>
        <source>First release: version 0.1, 2026-12-20</source>
        <translation>Eerste uitgave: versie 0.1, 2026-12-20</translation>
    </message>
    <message>
        <source>This release: version %1, 2026-12-20</source>
        <translation>Deze uitgave: versie %1, 2026-12-20</translation>
    </message>
    <message>
        <source>Contact: support@example.com</source>
        <translation>Contact: support@example.com</translation>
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
        <translation>Optiepagina&apos;s</translation>
    </message>
    <message>
        <source>Select options for the B.O.M.</source>
        <translation>Opties voor de stuklijst kiezen</translation>
    </message>
    <message>
        <source>Add Specials</source>
        <translation>Speciale regels toevoegen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>description</source>
        <translation>omschrijving</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Nr%1</source>
        <translation>Nr%1</translation>
    </message>
    <message>
        <source>Number Nr%1</source>
        <translation>Aantal Nr%1</translation>
    </message>
    <message>
        <source>Article number Nr%1</source>
        <translation>Artikelnummer Nr%1</translation>
    </message>
    <message>
        <source>description Nr%1</source>
        <translation>omschrijving Nr%1</translation>
    </message>
    <message>
        <source>Price Nr%1</source>
        <translation>Prijs Nr%1</translation>
    </message>
</context>
<context>
    <name>TChannels</name>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Shows the rows that hold this text in any column</source>
        <translation>Toont de regels die deze tekst in een kolom bevatten</translation>
    </message>
    <message>
        <source>The first byte of the input image</source>
        <translation>De eerste byte van het ingangsbeeld</translation>
    </message>
    <message>
        <source>The first byte of the output image</source>
        <translation>De eerste byte van het uitgangsbeeld</translation>
    </message>
    <message>
        <source>Export channel list...</source>
        <translation>Kanaallijst exporteren...</translation>
    </message>
    <message>
        <source>Import tags...</source>
        <translation>Tags importeren...</translation>
    </message>
    <message>
        <source>Input base byte</source>
        <translation>Beginbyte ingangen</translation>
    </message>
    <message>
        <source>Output base byte</source>
        <translation>Beginbyte uitgangen</translation>
    </message>
    <message>
        <source>per module</source>
        <translation>per module</translation>
    </message>
    <message>
        <source>analogue first</source>
        <translation>analoog eerst</translation>
    </message>
    <message>
        <source>Inputs: %1 bits used, %2 bits padding, %3 bytes. Outputs: %4 bits used, %5 bits padding, %6 bytes. Layout: %7.</source>
        <translation>Ingangen: %1 bits gebruikt, %2 bits opvulling, %3 bytes. Uitgangen: %4 bits gebruikt, %5 bits opvulling, %6 bytes. Indeling: %7.</translation>
    </message>
    <message>
        <source>Export channel list</source>
        <translation>Kanaallijst exporteren</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv);;PLCopen XML (*.xml);;Structured Text (*.st)</source>
        <translation>Excel-werkmap (*.xlsx);;CSV voor rekenbladen (*.csv);;PLCopen XML (*.xml);;Structured Text (*.st)</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Puntkomma (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Separator between the fields:</source>
        <translation>Scheidingsteken tussen de velden:</translation>
    </message>
    <message>
        <source>Import tags</source>
        <translation>Tags importeren</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.xlsx)</source>
        <translation>Kanaallijsten (*.csv *.xlsx)</translation>
    </message>
    <message>
        <source>These rows of the file are refused:
%1

Apply the other %2 changes?</source>
        <translation>Deze regels van het bestand worden geweigerd:
%1

De andere %2 wijzigingen toepassen?</translation>
    </message>
    <message>
        <source>The file changes no tag and no comment.</source>
        <translation>Het bestand wijzigt geen tag en geen commentaar.</translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Compare configurations</source>
        <translation>Configuraties vergelijken</translation>
    </message>
    <message>
        <source>Saved configuration:</source>
        <translation>Opgeslagen configuratie:</translation>
    </message>
    <message>
        <source>Saved configuration</source>
        <translation>Opgeslagen configuratie</translation>
    </message>
    <message>
        <source>compared with:</source>
        <translation>vergeleken met:</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Vergeleken met</translation>
    </message>
    <message>
        <source>Articles compared</source>
        <translation>Vergeleken artikelen</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Price difference</source>
        <translation>Prijsverschil</translation>
    </message>
    <message>
        <source>Export the difference...</source>
        <translation>Het verschil exporteren...</translation>
    </message>
    <message>
        <source>Current station</source>
        <translation>Huidig station</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (geheugenplaats %2)</translation>
    </message>
    <message>
        <source>No comparison.</source>
        <translation>Geen vergelijking.</translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation>De twee configuraties bevatten dezelfde artikelen.</translation>
    </message>
    <message>
        <source>Price difference: %1</source>
        <translation>Prijsverschil: %1</translation>
    </message>
    <message>
        <source>Export the difference as an order list</source>
        <translation>Het verschil als bestellijst exporteren</translation>
    </message>
</context>
<context>
    <name>TOpenBckUp</name>
    <message>
        <source>Open a backup configuration....</source>
        <translation>Een opgeslagen configuratie openen....</translation>
    </message>
    <message>
        <source>Select the configuration that you want to load.</source>
        <translation>Kies de configuratie die u wilt laden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Configuratie laden</translation>
    </message>
</context>
<context>
    <name>TPrjInfo</name>
    <message>
        <source>Project information</source>
        <translation>Projectinformatie</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TSaveBckUp</name>
    <message>
        <source>Save the active configuration to a backup location...</source>
        <translation>De actieve configuratie in een geheugenplaats opslaan...</translation>
    </message>
    <message>
        <source>Select the ID in which you want to save and give it a name.</source>
        <translation>Kies de ID waarin u wilt opslaan en geef hem een naam.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>ID%1</source>
        <translation>ID%1</translation>
    </message>
    <message>
        <source>Name ID%1</source>
        <translation>Naam ID%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save the configuration.</source>
        <translation>De configuratie opslaan.</translation>
    </message>
</context>
<context>
    <name>TTavrix</name>
    <message>
        <source>Export order list</source>
        <translation>Bestellijst exporteren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nieuw|Een nieuw bestand maken</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Openen|Een bestand openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>O&amp;pslaan</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Opslaan|Het huidige bestand opslaan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Afsluiten|Het programma afsluiten</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>About|Shows the version of the program and where to reach its makers</source>
        <translation>Over|Toont de versie van het programma en hoe de makers te bereiken zijn</translation>
    </message>
    <message>
        <source>Budget along the rail</source>
        <translation>Budget langs de rail</translation>
    </message>
    <message>
        <source>Budget along the rail|Shows below the picture what is left of each supply and of the process image at every position</source>
        <translation>Budget langs de rail|Toont onder de afbeelding op elke positie wat er over is van elke voeding en van het procesbeeld</translation>
    </message>
    <message>
        <source>&amp;Position numbers</source>
        <translation>&amp;Positienummers</translation>
    </message>
    <message>
        <source>Position numbers|Shows each position&apos;s number over the picture on the screen</source>
        <translation>Positienummers|Toont het nummer van elke positie boven de afbeelding op het scherm</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Opdrachten voor het bestand</translation>
    </message>
    <message>
        <source>New system with the &amp;wizard...</source>
        <translation>Nieuw systeem met de &amp;wizard...</translation>
    </message>
    <message>
        <source>Add multiple &amp;I/O...</source>
        <translation>Meerdere &amp;I/O toevoegen...</translation>
    </message>
    <message>
        <source>Compare with a saved configuration...</source>
        <translation>Met een opgeslagen configuratie vergelijken...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Undo and redo the changes of the system</source>
        <translation>De wijzigingen van het systeem ongedaan maken en opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>Rapport af&amp;drukken</translation>
    </message>
    <message>
        <source>Select options for the &amp;B.O.M.</source>
        <translation>Opties voor de &amp;stuklijst kiezen</translation>
    </message>
    <message>
        <source>Generate a CSV-file</source>
        <translation>Een CSV-bestand aanmaken</translation>
    </message>
    <message>
        <source>Export order list...</source>
        <translation>Bestellijst exporteren...</translation>
    </message>
    <message>
        <source>Project &amp;information...</source>
        <translation>Project&amp;informatie...</translation>
    </message>
    <message>
        <source>&amp;List price</source>
        <translation>&amp;Lijstprijs</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Help-onderwerpen</translation>
    </message>
    <message>
        <source>How to&apos;s</source>
        <translation>Handleidingen</translation>
    </message>
    <message>
        <source>Goto Velta T.P.S. website</source>
        <translation>Naar de website van Velta T.P.S.</translation>
    </message>
    <message>
        <source>Goto Velta Webshop</source>
        <translation>Naar de Velta webshop</translation>
    </message>
    <message>
        <source>Goto Kest website</source>
        <translation>Naar de website van Kest</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Afbeelding naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Information on item</source>
        <translation>Informatie over het onderdeel</translation>
    </message>
    <message>
        <source>Wiring diagram off the module</source>
        <translation>Aansluitschema van de module</translation>
    </message>
    <message>
        <source>Web. Technical docs</source>
        <translation>Web: technische documentatie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add to system</source>
        <translation>Aan het systeem toevoegen</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alles uitklappen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Remove a module from system</source>
        <translation>Een module uit het systeem verwijderen</translation>
    </message>
    <message>
        <source>Remove a range from the system</source>
        <translation>Een reeks uit het systeem verwijderen</translation>
    </message>
    <message>
        <source>Exchange module with</source>
        <translation>Module verwisselen met</translation>
    </message>
    <message>
        <source>Cut module and insert module before</source>
        <translation>Module knippen en ervoor invoegen</translation>
    </message>
    <message>
        <source>Cut module and insert module after</source>
        <translation>Module knippen en erna invoegen</translation>
    </message>
    <message>
        <source>Copy module and insert module before</source>
        <translation>Module kopiëren en ervoor invoegen</translation>
    </message>
    <message>
        <source>Copy module and insert module after</source>
        <translation>Module kopiëren en erna invoegen</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New system</source>
        <translation>Nieuw systeem</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print the B.O.M.</source>
        <translation>De stuklijst afdrukken</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>De naam van het project invoeren</translation>
    </message>
    <message>
        <source>System list price</source>
        <translation>Lijstprijs van het systeem</translation>
    </message>
    <message>
        <source>Listprice</source>
        <translation>Lijstprijs</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>The wizard.</source>
        <translation>De wizard.</translation>
    </message>
    <message>
        <source>Add multiple I/O</source>
        <translation>Meerdere I/O toevoegen</translation>
    </message>
    <message>
        <source>Add multiple I/O to the system in one stroke.</source>
        <translation>Meerdere I/O in één keer aan het systeem toevoegen.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out slider, the range goes from 10% to 100%</source>
        <translation>Zoomschuif, het bereik loopt van 10% tot 100%</translation>
    </message>
    <message>
        <source>Editing state</source>
        <translation>Bewerkingstoestand</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Info panel</source>
        <translation>Infopaneel</translation>
    </message>
    <message>
        <source>Info pages</source>
        <translation>Infopagina&apos;s</translation>
    </message>
    <message>
        <source>System information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Digitale ingangen</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Digitale uitgangen</translation>
    </message>
    <message>
        <source>Analogue inputs</source>
        <translation>Analoge ingangen</translation>
    </message>
    <message>
        <source>Analogue outputs</source>
        <translation>Analoge uitgangen</translation>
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
        <translation>Velta-logo</translation>
    </message>
    <message>
        <source>Station picture area</source>
        <translation>Gebied van de stationsafbeelding</translation>
    </message>
    <message>
        <source>Station picture</source>
        <translation>Stationsafbeelding</translation>
    </message>
    <message>
        <source>Catalogue panel</source>
        <translation>Cataloguspaneel</translation>
    </message>
    <message>
        <source>Catalogue width</source>
        <translation>Breedte van de catalogus</translation>
    </message>
    <message>
        <source>Catalogue filter</source>
        <translation>Catalogusfilter</translation>
    </message>
    <message>
        <source>Filter the catalogue</source>
        <translation>De catalogus filteren</translation>
    </message>
    <message>
        <source>Shows only the nodes whose type or text holds what is typed; Escape shows them all again</source>
        <translation>Toont alleen de knooppunten waarvan het type of de tekst het getypte bevat; Escape toont ze weer allemaal</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niets ongedaan te maken</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niets opnieuw uit te voeren</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation>De taal van het programma vanaf de volgende start</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>The language changes at the next start of the program.</source>
        <translation>De taal verandert bij de volgende start van het programma.</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv)</source>
        <translation>Excel-werkmap (*.xlsx);;CSV voor rekenbladen (*.csv)</translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator [beta version]</source>
        <translation>De Velta Tavrix configurator [bètaversie]</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Opnie&amp;uw: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Opnieuw: %1</translation>
    </message>
    <message>
        <source>Export rail drawing...</source>
        <translation>Railtekening exporteren...</translation>
    </message>
    <message>
        <source>Export markers...</source>
        <translation>Markeringen exporteren...</translation>
    </message>
    <message>
        <source>Export channel list...</source>
        <translation>Kanaallijst exporteren...</translation>
    </message>
    <message>
        <source>Import tags...</source>
        <translation>Tags importeren...</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Left and Right choose a position, Enter shows its information, the context menu key its editing menu, Ctrl with it the item menu, Delete removes it, Escape ends a pending command</source>
        <translation>Links en Rechts kiezen een positie, Enter toont de informatie ervan, de contextmenutoets het bewerkingsmenu, met Ctrl het onderdeelmenu, Delete verwijdert ze, Escape beëindigt een lopende opdracht</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter wissen</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Meer menu&apos;s</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Meer gereedschappen</translation>
    </message>
</context>
<context>
    <name>TToAddNew</name>
    <message>
        <source>To add new components to your remote I/O system</source>
        <translation>Nieuwe componenten aan uw remote-I/O-systeem toevoegen</translation>
    </message>
    <message>
        <source>Slice module</source>
        <translation>Schijfmodule</translation>
    </message>
    <message>
        <source>What do you want to add to your remote I/O system</source>
        <translation>Wat wilt u aan uw remote-I/O-systeem toevoegen</translation>
    </message>
    <message>
        <source>Add to the current configuration</source>
        <translation>Aan de huidige configuratie toevoegen</translation>
    </message>
</context>
<context>
    <name>TWire</name>
    <message>
        <source>Wiring diagram</source>
        <translation>Aansluitschema</translation>
    </message>
</context>
<context>
    <name>TWizNew</name>
    <message>
        <source>Wizard new Remote I/O sytem</source>
        <translation>Wizard nieuw remote-I/O-systeem</translation>
    </message>
    <message>
        <source>What do you need in your application ?</source>
        <translation>Wat hebt u nodig in uw toepassing?</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Create a new remote I/O system</source>
        <translation>Een nieuw remote-I/O-systeem maken</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is the data file in use; nothing was written.</source>
        <translation>Het is het gegevensbestand in gebruik; er is niets geschreven.</translation>
    </message>
    <message>
        <source>It is the lock file of the data file in use; nothing was written.</source>
        <translation>Het is het vergrendelingsbestand van het gegevensbestand in gebruik; er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>bom::CsvExport</name>
    <message>
        <source>Error: %1 not found in the database.</source>
        <translation>Fout: %1 niet gevonden in de database.</translation>
    </message>
</context>
<context>
    <name>bom::ListPrice</name>
    <message>
        <source>The price of the system ex. options is € %1</source>
        <translation>De prijs van het systeem excl. opties is € %1</translation>
    </message>
</context>
<context>
    <name>bom::OrderList</name>
    <message>
        <source>Special row %1: the quantity &quot;%2&quot; is not a whole number of 0 or more.</source>
        <translation>Speciale regel %1: het aantal &quot;%2&quot; is geen geheel getal van 0 of meer.</translation>
    </message>
    <message>
        <source>Special row %1: the price &quot;%2&quot; is not an amount.</source>
        <translation>Speciale regel %1: de prijs &quot;%2&quot; is geen bedrag.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Article number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Leveranciersnummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Unit list price</source>
        <translation>Lijstprijs per stuk</translation>
    </message>
    <message>
        <source>Extended price</source>
        <translation>Totaalprijs</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>bom::OrderWorkbook</name>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The order list workbook cannot be made. %1</source>
        <translation>De werkmap van de bestellijst kan niet worden gemaakt. %1</translation>
    </message>
    <message>
        <source>Order list</source>
        <translation>Bestellijst</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
</context>
<context>
    <name>bom::Report</name>
    <message>
        <source>Project : </source>
        <translation>Project : </translation>
    </message>
    <message>
        <source>Customer : </source>
        <translation>Klant : </translation>
    </message>
    <message>
        <source>Author : </source>
        <translation>Auteur : </translation>
    </message>
    <message>
        <source>Bill of material</source>
        <translation>Stuklijst</translation>
    </message>
    <message>
        <source>Send yor request for quotation to;</source>
        <translation>Stuur uw offerteaanvraag naar:</translation>
    </message>
    <message>
        <source>Technical information can be obtained from;</source>
        <translation>Technische informatie is te verkrijgen bij:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
</context>
<context>
    <name>channelcommands</name>
    <message>
        <source>The channel list is written as .xlsx, .csv, .xml (PLCopen) or .st, not as &quot;%1&quot;.</source>
        <translation>De kanaallijst wordt geschreven als .xlsx, .csv, .xml (PLCopen) of .st, niet als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The station has no channel %1 at position %2.</source>
        <translation>Het station heeft geen kanaal %1 op positie %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden geopend. %2</translation>
    </message>
</context>
<context>
    <name>channels::ChannelList</name>
    <message>
        <source>The input base byte %1 lies outside 0 to %2.</source>
        <translation>De beginbyte van de ingangen %1 ligt buiten 0 tot %2.</translation>
    </message>
    <message>
        <source>The output base byte %1 lies outside 0 to %2.</source>
        <translation>De beginbyte van de uitgangen %1 ligt buiten 0 tot %2.</translation>
    </message>
    <message>
        <source>The input base byte %1 is odd; where word addresses count words, the base bytes must be even.</source>
        <translation>De beginbyte van de ingangen %1 is oneven; waar woordadressen woorden tellen, moeten de beginbytes even zijn.</translation>
    </message>
    <message>
        <source>The output base byte %1 is odd; where word addresses count words, the base bytes must be even.</source>
        <translation>De beginbyte van de uitgangen %1 is oneven; waar woordadressen woorden tellen, moeten de beginbytes even zijn.</translation>
    </message>
    <message>
        <source>The module %1 has more than %2 channels.</source>
        <translation>De module %1 heeft meer dan %2 kanalen.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitgang</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is the tag of %2 already.</source>
        <translation>De tag &quot;%1&quot; is al de tag van %2.</translation>
    </message>
    <message>
        <source>position %1, channel %2</source>
        <translation>positie %1, kanaal %2</translation>
    </message>
    <message>
        <source>Discrete input</source>
        <translation>Discrete input</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Input register</source>
        <translation>Input register</translation>
    </message>
    <message>
        <source>Holding register</source>
        <translation>Holding register</translation>
    </message>
</context>
<context>
    <name>channels::Export</name>
    <message>
        <source>The CSV separator must be &quot;;&quot; or &quot;,&quot;.</source>
        <translation>Het CSV-scheidingsteken moet &quot;;&quot; of &quot;,&quot; zijn.</translation>
    </message>
    <message>
        <source>The channel list workbook cannot be made. %1</source>
        <translation>De werkmap van de kanaallijst kan niet worden gemaakt. %1</translation>
    </message>
</context>
<context>
    <name>channels::TagImport</name>
    <message>
        <source>Tags are imported from a .csv or an .xlsx file, not from &quot;%1&quot;.</source>
        <translation>Tags worden geïmporteerd uit een .csv- of .xlsx-bestand, niet uit &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Het bestand bevat geen regels.</translation>
    </message>
    <message>
        <source>The first row of the file names no &quot;Position&quot;, &quot;Channel&quot; and &quot;Tag&quot; columns.</source>
        <translation>De eerste regel van het bestand noemt geen kolommen &quot;Position&quot;, &quot;Channel&quot; en &quot;Tag&quot;.</translation>
    </message>
    <message>
        <source>The station has no channel %1 at position %2.</source>
        <translation>Het station heeft geen kanaal %1 op positie %2.</translation>
    </message>
    <message>
        <source>The channel %1 at position %2 is named in a row above already.</source>
        <translation>Het kanaal %1 op positie %2 is al in een regel erboven genoemd.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is the tag of the channel %2 at position %3 already.</source>
        <translation>De tag &quot;%1&quot; is al de tag van kanaal %2 op positie %3.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>The file is no workbook that can be read: %1</source>
        <translation>Het bestand is geen leesbare werkmap: %1</translation>
    </message>
</context>
<context>
    <name>channels::tags</name>
    <message>
        <source>The tag is empty.</source>
        <translation>De tag is leeg.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is longer than %2 characters.</source>
        <translation>De tag &quot;%1&quot; is langer dan %2 tekens.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; does not begin with a letter or an underscore.</source>
        <translation>De tag &quot;%1&quot; begint niet met een letter of een underscore.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; holds &quot;%2&quot;: a tag holds only the letters A to Z, digits and underscores.</source>
        <translation>De tag &quot;%1&quot; bevat &quot;%2&quot;: een tag bevat alleen de letters A tot Z, cijfers en underscores.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; has an underscore that no letter or digit follows.</source>
        <translation>De tag &quot;%1&quot; heeft een underscore waarop geen letter of cijfer volgt.</translation>
    </message>
    <message>
        <source>The tag &quot;%1&quot; is a keyword of IEC 61131-3.</source>
        <translation>De tag &quot;%1&quot; is een sleutelwoord van IEC 61131-3.</translation>
    </message>
    <message>
        <source>The tag pattern &quot;%1&quot; has a &quot;{&quot; without its &quot;}&quot;.</source>
        <translation>Het tagpatroon &quot;%1&quot; heeft een &quot;{&quot; zonder zijn &quot;}&quot;.</translation>
    </message>
    <message>
        <source>The tag pattern &quot;%1&quot; names &quot;{%2}&quot;; the pattern knows {kind}, {dir}, {pos}, {ch} and {type}.</source>
        <translation>Het tagpatroon &quot;%1&quot; noemt &quot;{%2}&quot;; het patroon kent {kind}, {dir}, {pos}, {ch} en {type}.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>The channel list was not written.</source>
        <translation>De kanaallijst is niet geschreven.</translation>
    </message>
    <message>
        <source>--format takes xlsx, csv, plcopen or st</source>
        <translation>--format neemt xlsx, csv, plcopen of st</translation>
    </message>
    <message>
        <source>%1 takes a byte from 0 to %2</source>
        <translation>%1 neemt een byte van 0 tot %2</translation>
    </message>
    <message>
        <source>--separator takes &quot;;&quot; or &quot;,&quot;</source>
        <translation>--separator neemt &quot;;&quot; of &quot;,&quot;</translation>
    </message>
    <message>
        <source>usage: tavrix-cli drawing [STATION] --out FILE.dxf|FILE.svg

Writes the station on its mounting rail, in millimetres at 1:1, as the
Report menu&apos;s &quot;Export rail drawing...&quot; does: a DXF file (release 12) or,
for a name ending in .svg, an SVG file.
</source>
        <translation>gebruik: tavrix-cli drawing [STATION] --out BESTAND.dxf|BESTAND.svg

Schrijft het station op zijn montagerail, in millimeters op 1:1, zoals
&quot;Railtekening exporteren...&quot; in het menu Rapport: een DXF-bestand (release 12)
of, voor een naam op .svg, een SVG-bestand.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli markers [STATION] --out FILE.csv [--modules-only]

Writes the markers file as the Report menu&apos;s &quot;Export markers...&quot; does: one
row per module and, unless --modules-only, one per channel.
</source>
        <translation>gebruik: tavrix-cli markers [STATION] --out BESTAND.csv [--modules-only]

Schrijft het markeringsbestand zoals &quot;Markeringen exporteren...&quot; in het menu
Rapport: een regel per module en, zonder --modules-only, een per kanaal.
</translation>
    </message>
    <message>
        <source>drawing needs --out FILE.dxf or --out FILE.svg</source>
        <translation>drawing heeft --out BESTAND.dxf of --out BESTAND.svg nodig</translation>
    </message>
    <message>
        <source>markers needs --out FILE.csv</source>
        <translation>markers heeft --out BESTAND.csv nodig</translation>
    </message>
</context>
<context>
    <name>configs</name>
    <message>
        <source>The data file has no backup location ID%1.
The configuration has not been saved.</source>
        <translation>Het gegevensbestand heeft geen geheugenplaats ID%1.
De configuratie is niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>datafilelocation</name>
    <message>
        <source>The directory cannot be made.</source>
        <translation>De map kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The sample data file &quot;%1&quot; could not be copied there: %2</source>
        <translation>Het voorbeeldgegevensbestand &quot;%1&quot; kon daar niet naartoe worden gekopieerd: %2</translation>
    </message>
</context>
<context>
    <name>editing</name>
    <message>
        <source>Database error on field Module Width !</source>
        <translation>Databasefout in het veld Module Width!</translation>
    </message>
    <message>
        <source>Please add a bus node first !</source>
        <translation>Voeg eerst een buskoppelaar toe!</translation>
    </message>
    <message>
        <source>You can not add modules any more...</source>
        <translation>U kunt geen modules meer toevoegen...</translation>
    </message>
    <message>
        <source>  Left mouse button pressed.</source>
        <translation>  Linkermuisknop ingedrukt.</translation>
    </message>
    <message>
        <source>  Exchange of a module activated...</source>
        <translation>  Verwisselen van een module geactiveerd...</translation>
    </message>
    <message>
        <source>  Cut and insert before activated...</source>
        <translation>  Knippen en ervoor invoegen geactiveerd...</translation>
    </message>
    <message>
        <source>  Cut and insert after activated...</source>
        <translation>  Knippen en erna invoegen geactiveerd...</translation>
    </message>
    <message>
        <source>  Copy and insert before activated...</source>
        <translation>  Kopiëren en ervoor invoegen geactiveerd...</translation>
    </message>
    <message>
        <source>  Copyy and insert after activated...</source>
        <translation>  Kopiëren en erna invoegen geactiveerd...</translation>
    </message>
    <message>
        <source>  Remove a range activated...</source>
        <translation>  Verwijderen van een reeks geactiveerd...</translation>
    </message>
    <message>
        <source>You can not delete a Bus Node !
Just select a new Bus Node to replace this one.</source>
        <translation>U kunt een buskoppelaar niet verwijderen!
Kies gewoon een nieuwe buskoppelaar om deze te vervangen.</translation>
    </message>
    <message>
        <source>You can not delete a coupler!
Just select a new field bus coupler to replace this one.</source>
        <translation>U kunt een koppelaar niet verwijderen!
Kies gewoon een nieuwe veldbuskoppelaar om deze te vervangen.</translation>
    </message>
    <message>
        <source>You are about to remove a range. Do you really want to continue?</source>
        <translation>U staat op het punt een reeks te verwijderen. Wilt u echt doorgaan?</translation>
    </message>
    <message>
        <source>You did not select a range but just one module, please use the remove module option for this!</source>
        <translation>U hebt geen reeks gekozen maar één module; gebruik hiervoor de optie om een module te verwijderen!</translation>
    </message>
    <message>
        <source>The station is full: it holds a bus node and at most 64 modules, so the module was not copied.</source>
        <translation>Het station is vol: het telt een buskoppelaar en hoogstens 64 modules, dus de module is niet gekopieerd.</translation>
    </message>
</context>
<context>
    <name>steptext</name>
    <message>
        <source>add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
    <message>
        <source>remove position %1</source>
        <translation>positie %1 verwijderen</translation>
    </message>
    <message>
        <source>remove positions %1 to %2</source>
        <translation>posities %1 tot %2 verwijderen</translation>
    </message>
    <message>
        <source>exchange of positions %1 and %2</source>
        <translation>verwisselen van posities %1 en %2</translation>
    </message>
    <message>
        <source>move of position %1 before position %2</source>
        <translation>verplaatsen van positie %1 voor positie %2</translation>
    </message>
    <message>
        <source>move of position %1 after position %2</source>
        <translation>verplaatsen van positie %1 na positie %2</translation>
    </message>
    <message>
        <source>copy of position %1 before position %2</source>
        <translation>kopiëren van positie %1 voor positie %2</translation>
    </message>
    <message>
        <source>copy of position %1 after position %2</source>
        <translation>kopiëren van positie %1 na positie %2</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>bewerking</translation>
    </message>
    <message>
        <source>wizard (%1, 1 module)</source>
        <translation>wizard (%1, 1 module)</translation>
    </message>
    <message>
        <source>wizard (%1, %2 modules)</source>
        <translation>wizard (%1, %2 modules)</translation>
    </message>
    <message>
        <source>bulk add</source>
        <translation>meerdere toevoegen</translation>
    </message>
    <message>
        <source>tag of position %1, channel %2</source>
        <translation>tag van positie %1, kanaal %2</translation>
    </message>
    <message>
        <source>tags of 1 channel</source>
        <translation>tags van 1 kanaal</translation>
    </message>
    <message>
        <source>tags of %1 channels</source>
        <translation>tags van %1 kanalen</translation>
    </message>
    <message>
        <source>new system</source>
        <translation>nieuw systeem</translation>
    </message>
    <message>
        <source>open of slot %1 &quot;%2&quot;</source>
        <translation>openen van geheugenplaats %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>base bytes</source>
        <translation>beginbytes</translation>
    </message>
</context>
<context>
    <name>tavrix-cli</name>
    <message>
        <source>tavrix-cli: --lang %1: the languages are %2</source>
        <translation>tavrix-cli: --lang %1: de talen zijn %2</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (column %2); its cells are passed over</source>
        <translation>onbekende kolom &quot;%1&quot; (kolom %2); de cellen ervan worden overgeslagen</translation>
    </message>
    <message>
        <source>expected 11 to %1 tab-separated fields (name, network, nine counts and the header&apos;s columns), found %2</source>
        <translation>verwacht 11 tot %1 door tabs gescheiden velden (naam, netwerk, negen aantallen en de kolommen van de kopregel), gevonden %2</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>de %1 is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>a special row takes four fields &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot;: &quot;%1&quot;</source>
        <translation>een speciale regel heeft vier velden &quot;AANTAL;ARTIKEL;OMSCHRIJVING;PRIJS&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed	%1	%2	%3	%4
</source>
        <translation>Mislukt	%1	%2	%3	%4
</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is missing: looked for in the current directory %2 and in the data directory %3. Give another with --data FILE.</source>
        <translation>Het gegevensbestand &quot;%1&quot; ontbreekt: gezocht in de huidige map %2 en in de gegevensmap %3. Geef een ander op met --data BESTAND.</translation>
    </message>
    <message>
        <source>--%1 takes at most %2 characters</source>
        <translation>--%1 neemt hoogstens %2 tekens</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>een ander programma</translation>
    </message>
    <message>
        <source>expected 11 tab-separated fields (name, network, nine counts), found %1</source>
        <translation>verwacht 11 door tabs gescheiden velden (naam, netwerk, negen aantallen), gevonden %1</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>de naam is leeg</translation>
    </message>
    <message>
        <source>unknown network &quot;%1&quot;</source>
        <translation>onbekend netwerk &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3: &quot;%4&quot;</source>
        <translation>%1 is geen geheel getal van %2 tot %3: &quot;%4&quot;</translation>
    </message>
    <message>
        <source>the station could not be made (%1)</source>
        <translation>het station kon niet worden gemaakt (%1)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;.</source>
        <translation>De map &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Line	Name	Network	Modules	List price	Types
</source>
        <translation>Regel	Naam	Netwerk	Modules	Lijstprijs	Types
</translation>
    </message>
    <message>
        <source>Total				%1	
</source>
        <translation>Totaal				%1	
</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gemaakt. %2</translation>
    </message>
    <message>
        <source>
Common:
</source>
        <translation>
Algemeen:
</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is missing.</source>
        <translation>Het gegevensbestand &quot;%1&quot; ontbreekt.</translation>
    </message>
    <message>
        <source>channels of %1 (0 to 350)</source>
        <translation>kanalen van %1 (0 tot 350)</translation>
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
        <translation>  --data BESTAND  het gegevensbestand (standaard: Tavrix.dat in de huidige map, anders dat
                  in de gegevensmap van de gebruiker ~/.local/share/Velta/Tavrix, zoals het
                  programma het vindt), geopend met het wachtwoord uit de instellingen
                  van het programma (DatabasePassword)
  --locale NAAM   de landinstelling van prijzen en decimalen, zoals de_DE of en_US
                  (standaard: die van de gebruiker)
  --lang CODE     de taal van de meldingen en de hulp: en, de, fr of nl (standaard: die
                  van de omgeving, LANGUAGE of LC_MESSAGES)
  --help          deze tekst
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
        <translation>Het station (een van deze; standaard de werkconfiguratie):
  --slot K        de opgeslagen configuratie in geheugenplaats K (1 tot 10)
  --station LIJST buskoppelaar en modules op type, gescheiden door komma&apos;s
                  (BN-PN,DI8,DO8); elk wordt toegevoegd zoals een dubbelklik in de
                  catalogusboom het toevoegt, voedingsmodules geplaatst
  --network NAAM en de aantallen hieronder: het station van de wizard nieuw systeem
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
        <translation>Het gegevensbestand wijzigen (alleen op verzoek):
  --store         het station wordt de werkconfiguratie van het gegevensbestand
  --save-slot K   het station wordt opgeslagen in geheugenplaats K, zoals Opslaan in het
                  programma (het station is dan ook de werkconfiguratie)
  --name TEKST    de naam van de geheugenplaats bij --save-slot (standaard: de huidige)
                  Beide wijzigen alleen een gegevensbestand met de naam Tavrix.dat, de
                  naam die het programma opent en vergrendelt; de opdracht mislukt zolang
                  een programma het vasthoudt.
</translation>
    </message>
    <message>
        <source>The BOM options:
  --option ID     tick the option row with this article id (repeatable)
  --special &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot;
                  a special row of the report (repeatable; the first replaces the
                  default row 1, the mounting rail); --no-specials: none
</source>
        <translation>De opties van de stuklijst:
  --option ID     de optieregel met dit artikel-id aanvinken (herhaalbaar)
  --special &quot;AANTAL;ARTIKEL;OMSCHRIJVING;PRIJS&quot;
                  een speciale regel van het rapport (herhaalbaar; de eerste vervangt
                  standaardregel 1, de montagerail); --no-specials: geen
</translation>
    </message>
    <message>
        <source>The project information of the report and the order list:
  --project TEXT  the project&apos;s name (default: Kest Tavrix)
  --customer TEXT the customer (default: Velta bv)
  --author TEXT   the author (default: Technical Product Support)
                  each at most 50 characters, as in the program&apos;s dialog
</source>
        <translation>De projectinformatie van het rapport en de bestellijst:
  --project TEKST de naam van het project (standaard: Kest Tavrix)
  --customer TEKST de klant (standaard: Velta bv)
  --author TEKST  de auteur (standaard: Technical Product Support)
                  elk hoogstens 50 tekens, zoals in het dialoogvenster van het programma
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli COMMAND [OPTIONS]  (tavrix-cli --help for the commands)</source>
        <translation>gebruik: tavrix-cli OPDRACHT [OPTIES]  (tavrix-cli --help voor de opdrachten)</translation>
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
        <translation>tavrix-cli: de Tavrix configurator zonder venster. Bouwt stations en schrijft hun
stuklijst, rapport en afbeelding met de eigen code van het programma.

gebruik: tavrix-cli OPDRACHT [OPTIES]

Opdrachten:
  wizard    een station bouwen uit aantallen kanalen (of ze toevoegen met --bulk-add)
            en de moduletypes ervan tonen
  bom       de stuklijst, byte voor byte zoals het programma Tavrix.csv schrijft
  report    het afgedrukte rapport als PDF-bestand
  order     de bestellijst: elk artikel met aantal en prijzen, en het totaal
  picture   de stationsafbeelding als PNG-bestand
  price     de lijstprijs van het station
  panel     de vijf lijsten van het infopaneel als door tabs gescheiden tekst
  slots     de tien opgeslagen configuraties
  batch     een station per regel van een bestand: elk een CSV, een PDF en een PNG, en
            een overzicht
  channels  de kanaallijst: adressen, tags en commentaren als xlsx, CSV, PLCopen XML
            of Structured Text
  drawing   het station op zijn montagerail op schaal, als DXF- of SVG-bestand
  markers   de markeringen van de modules en hun kanalen voor de labelprinter (CSV)

tavrix-cli OPDRACHT --help noemt de opties van een opdracht. Meldingen gaan naar
stderr; de afsluitcode is 0 bij succes, 1 als de opdracht mislukt, 2 bij een
gebruiksfout.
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
        <translation>gebruik: tavrix-cli wizard [--network NAAM] [AANTALLEN] [--bulk-add [STATION]]
                           [--save-slot K [--name TEKST]] [--store]

Bouwt het station van de wizard nieuw systeem voor het netwerk (Modbus TCP,
Profinet, Profibus, CANopen, DeviceNet, EtherCAT, of het type van de
buskoppelaar; standaard: Profinet)
en de aantallen kanalen, voedingsmodules geplaatst, en toont de types, een per
regel, de buskoppelaar eerst. Een station van meer dan 64 modules wordt geweigerd
met de melding van het programma. Met --bulk-add worden de aantallen toegevoegd
achter de laatste module van het station dat --slot of --station opgeeft
(standaard: de werkconfiguratie).
</translation>
    </message>
    <message>
        <source>Counts:
</source>
        <translation>Aantallen:
</translation>
    </message>
    <message>
        <source>Common:
</source>
        <translation>Algemeen:
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli bom [STATION] [--out FILE] [--option ID]...

Writes the bill of material, the bytes the program writes into Tavrix.csv,
to FILE (default: standard output).
</source>
        <translation>gebruik: tavrix-cli bom [STATION] [--out BESTAND] [--option ID]...

Schrijft de stuklijst, de bytes die het programma in Tavrix.csv schrijft,
naar BESTAND (standaard: de standaarduitvoer).
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli report [STATION] --pdf FILE [--option ID]...

Writes the printed report&apos;s pages into a PDF file, laid out as the program
prints them.
</source>
        <translation>gebruik: tavrix-cli report [STATION] --pdf BESTAND [--option ID]...

Schrijft de pagina&apos;s van het afgedrukte rapport in een PDF-bestand, opgemaakt zoals
het programma ze afdrukt.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli order [STATION] --out FILE [--option ID]...

Writes the order list as the program&apos;s Report menu does: an Excel workbook,
or CSV for spreadsheets when FILE ends in .csv.
</source>
        <translation>gebruik: tavrix-cli order [STATION] --out BESTAND [--option ID]...

Schrijft de bestellijst zoals het menu Rapport van het programma: een Excel-werkmap,
of CSV voor rekenbladen als BESTAND op .csv eindigt.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli picture [STATION] --png FILE [--zoom P]

Writes the station picture as the program holds it into a PNG file; --zoom
10 to 100 as the zoom slider sets it.
</source>
        <translation>gebruik: tavrix-cli picture [STATION] --png BESTAND [--zoom P]

Schrijft de stationsafbeelding zoals het programma die heeft in een PNG-bestand;
--zoom 10 tot 100 zoals de zoomschuif die instelt.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli price [STATION]

Prints the station&apos;s list price as the program says it.
</source>
        <translation>gebruik: tavrix-cli price [STATION]

Toont de lijstprijs van het station zoals het programma die noemt.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli panel [STATION] [--out FILE]

Prints the info panel&apos;s five lists as tab-separated lines: list, key, value.
</source>
        <translation>gebruik: tavrix-cli panel [STATION] [--out BESTAND]

Toont de vijf lijsten van het infopaneel als door tabs gescheiden regels: lijst,
sleutel, waarde.
</translation>
    </message>
    <message>
        <source>usage: tavrix-cli slots

Prints the ten saved configurations, one a line: number, name, bus node and
module count, tab-separated.
</source>
        <translation>gebruik: tavrix-cli slots

Toont de tien opgeslagen configuraties, een per regel: nummer, naam, buskoppelaar
en aantal modules, gescheiden door tabs.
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
        <translation>gebruik: tavrix-cli batch STATIONS.tsv --out MAP [--project TEKST] [--option ID]...

Leest een station per regel, gescheiden door tabs: een naam, het netwerk, dan de
negen aantallen in deze volgorde: DI_U DO_U DO_2A DO_REL AI_U AI_I AI_UPN AO_U
AO_UPN. Lege regels en regels die met # beginnen worden overgeslagen, net als een
eerste regel die met &quot;name&quot; begint. Voor elk station schrijft het REGEL-NAAM.csv,
.pdf, .png en .dxf, zijn kanaallijst REGEL-NAAM-channels.csv en zijn markeringen
REGEL-NAAM-markers.csv in MAP, en summary.tsv voor allemaal. Een regel die mislukt
wordt met zijn nummer gemeld en de andere worden toch gemaakt (afsluitcode 1). De
stations worden parallel op de kernen van de machine gemaakt.

De eerste regel, die met &quot;name&quot; begint, kan na de aantallen optionele kolommen
noemen, in willekeurige volgorde: project, customer, author (de projectinformatie),
options (artikel-id&apos;s gescheiden door komma&apos;s) en specials (speciale regels
&quot;AANTAL;ARTIKEL;OMSCHRIJVING;PRIJS&quot; gescheiden door &quot;|&quot;). De cel van een regel
vervangt de optie van de opdrachtregel; een lege cel laat die staan. Elk bestand van
een regel wordt in zijn geheel geschreven, en een regel die mislukt laat er geen
achter: summary.tsv noemt de gemaakte stations, hun totaal, en dan elke mislukte
regel en waarom.
</translation>
    </message>
    <message>
        <source>batch-row: one station of a batch (used by batch itself).
</source>
        <translation>batch-row: een station van een batch (gebruikt door batch zelf).
</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 is geen optie van %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht opgegeven</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdracht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-- is not an option of %1</source>
        <translation>-- is geen optie van %1</translation>
    </message>
    <message>
        <source>--slot takes a slot number from 1 to 10</source>
        <translation>--slot neemt een geheugenplaatsnummer van 1 tot 10</translation>
    </message>
    <message>
        <source>--station takes types separated by commas, none empty</source>
        <translation>--station neemt types gescheiden door komma&apos;s, geen leeg</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3</source>
        <translation>%1 neemt een geheel getal van %2 tot %3</translation>
    </message>
    <message>
        <source>--save-slot takes a slot number from 1 to 10</source>
        <translation>--save-slot neemt een geheugenplaatsnummer van 1 tot 10</translation>
    </message>
    <message>
        <source>--special takes four fields &quot;QTY;ARTICLE;DESCRIPTION;PRICE&quot; separated by &quot;;&quot;</source>
        <translation>--special neemt vier velden &quot;AANTAL;ARTIKEL;OMSCHRIJVING;PRIJS&quot; gescheiden door &quot;;&quot;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from 10 to 100</source>
        <translation>--zoom neemt een percentage van 10 tot 100</translation>
    </message>
    <message>
        <source>give the station as --slot, --station or the counts, not two</source>
        <translation>geef het station op als --slot, --station of de aantallen, niet twee</translation>
    </message>
    <message>
        <source>batch takes one file of stations</source>
        <translation>batch neemt een bestand met stations</translation>
    </message>
    <message>
        <source>batch needs --out DIR</source>
        <translation>batch heeft --out MAP nodig</translation>
    </message>
    <message>
        <source>the station takes types separated by commas, none empty</source>
        <translation>het station neemt types gescheiden door komma&apos;s, geen leeg</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>onverwacht argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--slot and --station go with --bulk-add only</source>
        <translation>--slot en --station horen alleen bij --bulk-add</translation>
    </message>
    <message>
        <source>--bulk-add goes with the wizard command</source>
        <translation>--bulk-add hoort bij de opdracht wizard</translation>
    </message>
    <message>
        <source>--name goes with --save-slot</source>
        <translation>--name hoort bij --save-slot</translation>
    </message>
    <message>
        <source>order needs --out FILE (.xlsx or .csv)</source>
        <translation>order heeft --out BESTAND nodig (.xlsx of .csv)</translation>
    </message>
    <message>
        <source>report needs --pdf FILE</source>
        <translation>report heeft --pdf BESTAND nodig</translation>
    </message>
    <message>
        <source>picture needs --png FILE</source>
        <translation>picture heeft --png BESTAND nodig</translation>
    </message>
    <message>
        <source>channels needs --out FILE (.xlsx, .csv, .xml or .st)</source>
        <translation>channels heeft --out BESTAND nodig (.xlsx, .csv, .xml of .st)</translation>
    </message>
    <message>
        <source>batch-row needs --out DIR</source>
        <translation>batch-row heeft --out MAP nodig</translation>
    </message>
    <message>
        <source>Cannot write the picture: %1</source>
        <translation>De afbeelding kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>--store and --save-slot change a data file named &quot;%1&quot; only.</source>
        <translation>--store en --save-slot wijzigen alleen een gegevensbestand met de naam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Er kan geen tijdelijke map worden gemaakt: %1</translation>
    </message>
    <message>
        <source>Cannot read the data file &quot;%1&quot;: %2</source>
        <translation>Het gegevensbestand &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be opened.</source>
        <translation>Het gegevensbestand &quot;%1&quot; kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be opened: the data file has no such row.</source>
        <translation>Geheugenplaats %1 kan niet worden geopend: het gegevensbestand heeft zo&apos;n regel niet.</translation>
    </message>
    <message>
        <source>Error: %1 not found in the database.</source>
        <translation>Fout: %1 niet gevonden in de database.</translation>
    </message>
    <message>
        <source>No option row has the article id &quot;%1&quot;.</source>
        <translation>Geen optieregel heeft het artikel-id &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1			(no row)
</source>
        <translation>%1			(geen regel)
</translation>
    </message>
    <message>
        <source>The bill of material was not written: %1</source>
        <translation>De stuklijst is niet geschreven: %1</translation>
    </message>
    <message>
        <source>The report was not printed.</source>
        <translation>Het rapport is niet afgedrukt.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open in another program: %2, process %3. Nothing was changed; close that program first.</source>
        <translation>Het gegevensbestand &quot;%1&quot; is geopend in een ander programma: %2, proces %3. Er is niets gewijzigd; sluit eerst dat programma.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open in another program: %2, process %3 on %4. Nothing was changed; close that program first.</source>
        <translation>Het gegevensbestand &quot;%1&quot; is geopend in een ander programma: %2, proces %3 op %4. Er is niets gewijzigd; sluit eerst dat programma.</translation>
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
        <translation>gebruik: tavrix-cli channels [STATION] --out BESTAND [--format xlsx|csv|plcopen|st]
                             [--tags BESTAND] [--input-base N] [--output-base N]
                             [--separator ;|,]

Schrijft de kanaallijst van het station, de bestanden die &quot;Kanaallijst exporteren&quot;
van het programma schrijft: elk kanaal van zijn in- en uitgangsmodules met zijn adres
in het procesbeeld (ingedeeld zoals de catalogusregel van de buskoppelaar zegt), zijn
tag en zijn commentaar. Het formaat is het opgegeven --format of de extensie van
BESTAND: .xlsx, .csv (UTF-8, --separator, standaard &quot;;&quot;), .xml (PLCopen XML) of .st
(Structured Text).
STATION kan ook als geheugenplaatsnummer of als lijst van types worden opgegeven.
  --tags BESTAND  tags en commentaren eerst gelezen uit een CSV- of xlsx-bestand
                  (kolommen Position, Channel, Tag, Comment); een geweigerde regel
                  wordt met zijn nummer gemeld en er wordt niets geschreven
  --input-base N, --output-base N
                  de eerste byte van het ingangs- en het uitgangsbeeld (standaard: die van
                  het station, 0 zolang niet ingesteld; met --store of --save-slot bij het
                  station bewaard)

</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>The address &quot;%1&quot; is not opened: it is not a valid address. Only http, https and mailto addresses open.</source>
        <translation>Het adres &quot;%1&quot; wordt niet geopend: het is geen geldig adres. Alleen http-, https- en mailto-adressen worden geopend.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: it has no scheme. Only http, https and mailto addresses open.</source>
        <translation>Het adres &quot;%1&quot; wordt niet geopend: het heeft geen schema. Alleen http-, https- en mailto-adressen worden geopend.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: its scheme &quot;%2:&quot; is not a web address. Only http, https and mailto addresses open.</source>
        <translation>Het adres &quot;%1&quot; wordt niet geopend: het schema &quot;%2:&quot; is geen webadres. Alleen http-, https- en mailto-adressen worden geopend.</translation>
    </message>
</context>
<context>
    <name>wholefile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gemaakt. %2</translation>
    </message>
</context>
<context>
    <name>wizards</name>
    <message>
        <source>These counts need %1 modules, power modules included, but a system holds at most %2 modules.
Please lower the counts. The current system has not been changed.</source>
        <translation>Deze aantallen vragen %1 modules, voedingsmodules inbegrepen, maar een systeem telt hoogstens %2 modules.
Verlaag de aantallen. Het huidige systeem is niet gewijzigd.</translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but only %2 more fit: a system holds at most %3 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Deze aantallen vragen %1 modules meer, voedingsmodules inbegrepen, maar er passen er nog maar %2 bij: een systeem telt hoogstens %3 modules.
Verlaag de aantallen. Het systeem is niet gewijzigd.</translation>
    </message>
    <message>
        <source>These counts need 1 more module, power modules included, but the system is full: a system holds at most %1 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Deze aantallen vragen 1 module meer, voedingsmodules inbegrepen, maar het systeem is vol: een systeem telt hoogstens %1 modules.
Verlaag de aantallen. Het systeem is niet gewijzigd.</translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but the system is full: a system holds at most %2 modules.
Please lower the counts. The system has not been changed.</source>
        <translation>Deze aantallen vragen %1 modules meer, voedingsmodules inbegrepen, maar het systeem is vol: een systeem telt hoogstens %2 modules.
Verlaag de aantallen. Het systeem is niet gewijzigd.</translation>
    </message>
    <message>
        <source>DO relay</source>
        <translation>DO relais</translation>
    </message>
</context>
</TS>
