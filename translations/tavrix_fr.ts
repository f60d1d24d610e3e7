<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BerekenVoeding</name>
    <message>
        <source>%1: the system supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 and the I/O supply to %3 at %4, position %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the system supply would have fallen to %2 at %3, position %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the I/O supply would have fallen to %2 at %3, position %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogusTree</name>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is open in another program: %1, process %2 on %3.
Two programs on one data file overwrite each other&apos;s station and saved configurations.
Open the file anyway? No quits the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr of bits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Legend of the budget band</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUserInterface</name>
    <message>
        <source>Report written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report sent to the printer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not begin the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: the desktop has no program for it.
(On Linux the package xdg-utils provides one.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RailBand</name>
    <message>
        <source>Budget along the rail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>supply as full as at its feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>half of the supply left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>supply used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>supply fed afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power module placed here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input bits used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output bits used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system, I/O supply left; bits used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RailBudget</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1, %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system supply %1 left, I/O supply %2 left; %3 of %4 input bits and %5 of %6 output bits used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; feeds the system and the I/O supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; feeds the system supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; feeds the I/O supply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RailStrip</name>
    <message>
        <source>System supply left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O supply left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process image bits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationDocument</name>
    <message>
        <source>Bill of material written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved into slot %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order list written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file has no backup location ID%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator is a standalone edition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is freeware and delivered as is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We do not take any liability for the use of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of the trademarks used in this program are the property of their respective owners.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you agree to this, click on the yes button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the power modules it needs, the system would hold %1 modules, but a system holds at most %2 modules. The system has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The data file &quot;Tavrix.dat&quot; is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;Tavrix.dat&quot; is missing!
Please terminated the program and copy the file to the same map as the executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting DatabasePassword is empty: the data file &quot;Tavrix.dat&quot; cannot be opened without its password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slot is current.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments : This program is deliverd as is. 
                    We do not take any liability for the use of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author: Velta Technical Product Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First release: version 0.1, 2026-12-20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This release: version %1, 2026-12-20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: support@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBomOpt</name>
    <message>
        <source>Option pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select options for the B.O.M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Specials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Nr%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article number Nr%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description Nr%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price Nr%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Compare configurations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compared with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articles compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the difference...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No comparison.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two configurations hold the same articles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price difference: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the difference as an order list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpenBckUp</name>
    <message>
        <source>Open a backup configuration....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the configuration that you want to load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrjInfo</name>
    <message>
        <source>Project information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSaveBckUp</name>
    <message>
        <source>Save the active configuration to a backup location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the ID in which you want to save and give it a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name ID%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTavrix</name>
    <message>
        <source>Export order list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About|Shows the version of the program and where to reach its makers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget along the rail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget along the rail|Shows below the picture what is left of each supply and of the process image at every position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Position numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position numbers|Shows each position&apos;s number over the picture on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New system with the &amp;wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add multiple &amp;I/O...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with a saved configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo and redo the changes of the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select options for the &amp;B.O.M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate a CSV-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export order list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &amp;information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Velta T.P.S. website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Velta Webshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Kest website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information on item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiring diagram off the module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web. Technical docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a module from system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a range from the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange module with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut module and insert module before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut module and insert module after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy module and insert module before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy module and insert module after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the B.O.M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System list price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listprice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add multiple I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add multiple I/O to the system in one stroke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out slider, the range goes from 10% to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogue inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogue outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velta logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station picture area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the nodes whose type or text holds what is typed; Escape shows them all again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes at the next start of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV for spreadsheets (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Velta Tavrix configurator [beta version]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TToAddNew</name>
    <message>
        <source>To add new components to your remote I/O system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to add to your remote I/O system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the current configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWire</name>
    <message>
        <source>Wiring diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWizNew</name>
    <message>
        <source>Wizard new Remote I/O sytem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you need in your application ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new remote I/O system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bom::CsvExport</name>
    <message>
        <source>Error: %1 not found in the database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bom::ListPrice</name>
    <message>
        <source>The price of the system ex. options is € %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bom::OrderList</name>
    <message>
        <source>Special row %1: the quantity &quot;%2&quot; is not a whole number of 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special row %1: the price &quot;%2&quot; is not an amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit list price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bom::OrderWorkbook</name>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order list workbook cannot be made. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bom::Report</name>
    <message>
        <source>Project : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill of material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send yor request for quotation to;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical information can be obtained from;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>configs</name>
    <message>
        <source>The data file has no backup location ID%1.
The configuration has not been saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>datafilelocation</name>
    <message>
        <source>The directory cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample data file &quot;%1&quot; could not be copied there: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editing</name>
    <message>
        <source>Database error on field Module Width !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add a bus node first !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add modules any more...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Left mouse button pressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Exchange of a module activated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Cut and insert before activated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Cut and insert after activated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Copy and insert before activated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Copyy and insert after activated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Remove a range activated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete a Bus Node !
Just select a new Bus Node to replace this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete a coupler!
Just select a new field bus coupler to replace this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to remove a range. Do you really want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not select a range but just one module, please use the remove module option for this!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station is full: it holds a bus node and at most 64 modules, so the module was not copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavrix-cli</name>
    <message>
        <source>tavrix-cli: --lang %1: the languages are %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>undostep</name>
    <message>
        <source>add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove positions %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exchange of positions %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move of position %1 before position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move of position %1 after position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy of position %1 before position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy of position %1 after position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wizard (%1, 1 module)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wizard (%1, %2 modules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bulk add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open of slot %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save into slot %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>The address &quot;%1&quot; is not opened: it is not a valid address. Only http, https and mailto addresses open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: it has no scheme. Only http, https and mailto addresses open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not opened: its scheme &quot;%2:&quot; is not a web address. Only http, https and mailto addresses open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wholefile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wizards</name>
    <message>
        <source>These counts need %1 modules, power modules included, but a system holds at most %2 modules.
Please lower the counts. The current system has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but only %2 more fit: a system holds at most %3 modules.
Please lower the counts. The system has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These counts need 1 more module, power modules included, but the system is full: a system holds at most %1 modules.
Please lower the counts. The system has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These counts need %1 more modules, power modules included, but the system is full: a system holds at most %2 modules.
Please lower the counts. The system has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
