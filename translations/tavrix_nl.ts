<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CatalogusTree</name>
    <message>
        <source>Catalogue</source>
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
</context>
<context>
    <name>TBomOpt</name>
    <message>
        <source>Option pages</source>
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
</context>
</TS>
