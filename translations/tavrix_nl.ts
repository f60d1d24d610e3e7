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
    <name>tavrix-cli</name>
    <message>
        <source>tavrix-cli: --lang %1: the languages are %2</source>
        <translation>tavrix-cli: --lang %1: de talen zijn %2</translation>
    </message>
</context>
<context>
    <name>undostep</name>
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
        <source>new system</source>
        <translation>nieuw systeem</translation>
    </message>
    <message>
        <source>open of slot %1 &quot;%2&quot;</source>
        <translation>openen van geheugenplaats %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>save into slot %1</source>
        <translation>opslaan in geheugenplaats %1</translation>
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
</context>
</TS>
