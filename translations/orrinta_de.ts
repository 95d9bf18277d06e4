<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>Starting your document</source>
        <translation>Ihr Dokument beginnen</translation>
    </message>
    <message>
        <source>Title of HTML Document</source>
        <translation>Titel des HTML-Dokuments</translation>
    </message>
    <message>
        <source>Web Wizard</source>
        <translation>Web-Assistent</translation>
    </message>
    <message>
        <source>About Orrinta...</source>
        <translation>Über Orrinta...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Insert HyperText</source>
        <translation>Hypertext einfügen</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>MailTo:</source>
        <translation>MailTo:</translation>
    </message>
    <message>
        <source>Insert Inline Image</source>
        <translation>Inline-Bild einfügen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>UseMap - Client Side ImageMap</source>
        <translation>UseMap - clientseitige ImageMap</translation>
    </message>
    <message>
        <source>Background/BGColor</source>
        <translation>Hintergrund/BGColor</translation>
    </message>
    <message>
        <source>Background Sound</source>
        <translation>Hintergrundklang</translation>
    </message>
    <message>
        <source>Insert Embedded Item</source>
        <translation>Eingebettetes Objekt einfügen</translation>
    </message>
    <message>
        <source>Java Applet</source>
        <translation>Java-Applet</translation>
    </message>
    <message>
        <source>Applet Parameter</source>
        <translation>Applet-Parameter</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&lt;HR&gt; - Netscape</source>
        <translation>&lt;HR&gt; - Netscape</translation>
    </message>
    <message>
        <source>ToolBox</source>
        <translation>Werkzeugkasten</translation>
    </message>
    <message>
        <source>Toolbox Options</source>
        <translation>Werkzeugkasten-Optionen</translation>
    </message>
    <message>
        <source>Table Size</source>
        <translation>Tabellengröße</translation>
    </message>
    <message>
        <source>Table Maker</source>
        <translation>Tabellengenerator</translation>
    </message>
    <message>
        <source>Form Maker</source>
        <translation>Formulargenerator</translation>
    </message>
    <message>
        <source>Numbered (Ordered) List</source>
        <translation>Nummerierte (geordnete) Liste</translation>
    </message>
    <message>
        <source>Bulleted (Unordered) List</source>
        <translation>Aufzählung (ungeordnete Liste)</translation>
    </message>
    <message>
        <source>Descriptive List</source>
        <translation>Definitionsliste</translation>
    </message>
    <message>
        <source>Directory List</source>
        <translation>Verzeichnisliste</translation>
    </message>
    <message>
        <source>Interactive Menu</source>
        <translation>Interaktives Menü</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Favorite URL Settings</source>
        <translation>Favoriten-URLs einrichten</translation>
    </message>
    <message>
        <source>Vowels</source>
        <translation>Vokale</translation>
    </message>
    <message>
        <source>Various Characters</source>
        <translation>Verschiedene Zeichen</translation>
    </message>
    <message>
        <source>Math Symbols</source>
        <translation>Mathematische Zeichen</translation>
    </message>
</context>
<context>
    <name>EditTag</name>
    <message>
        <source>No dialog edits the tag at the caret</source>
        <translation>Kein Dialog bearbeitet das Tag an der Schreibmarke</translation>
    </message>
    <message>
        <source>Opens the tag at the caret in the &quot;%1&quot; dialog</source>
        <translation>Öffnet das Tag an der Schreibmarke im Dialog „%1“</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm)|*.htm</source>
        <translation>Alle Dateien (*.*)|*.*|Textdateien (*.txt)|*.txt|HTML-Dateien (*.htm)|*.htm</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>

The file is too large: a document can hold %1 MB at most.</source>
        <translation>

Die Datei ist zu groß: Ein Dokument fasst höchstens %1 MB.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Orrinta Template (*.ort)|*.ort</source>
        <translation>Orrinta-Vorlage (*.ort)|*.ort</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Insert File...</source>
        <translation>Datei einfügen...</translation>
    </message>
    <message>
        <source>Error encountered while trying to open file.  File could be too large or not a text file.</source>
        <translation>Beim Öffnen der Datei ist ein Fehler aufgetreten.  Die Datei ist vielleicht zu groß oder keine Textdatei.</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>The file holds %1 bytes after writing %2</source>
        <translation>Die Datei enthält nach dem Schreiben von %2 Bytes nur %1 Bytes</translation>
    </message>
    <message>
        <source>There is no folder for a safety copy of the old text.</source>
        <translation>Es gibt keinen Ordner für eine Sicherungskopie des alten Texts.</translation>
    </message>
    <message>
        <source>%1. The old text is kept in %2</source>
        <translation>%1. Der alte Text ist in %2 aufbewahrt</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a device, a pipe or a socket.</source>
        <translation>Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Browser statement not found in INI file.</source>
        <translation>Kein Browser-Eintrag in der INI-Datei gefunden.</translation>
    </message>
    <message>
        <source>Select the file/path of the browser you wish to use.</source>
        <translation>Wählen Sie die Datei bzw. den Pfad des gewünschten Browsers.</translation>
    </message>
    <message>
        <source>Select Browser...</source>
        <translation>Browser wählen...</translation>
    </message>
    <message>
        <source>Could not locate browser using the specified path/filename found in the INI file.  Check your Preference settings.  Would you like to view your settings now?</source>
        <translation>Der Browser wurde unter dem Pfad bzw. Dateinamen aus der INI-Datei nicht gefunden.  Prüfen Sie Ihre Voreinstellungen.  Möchten Sie die Einstellungen jetzt ansehen?</translation>
    </message>
    <message>
        <source>FTP Client statement not found in INI file.</source>
        <translation>Kein FTP-Programm-Eintrag in der INI-Datei gefunden.</translation>
    </message>
    <message>
        <source>Select the file/path of the FTP Client you wish to use.</source>
        <translation>Wählen Sie die Datei bzw. den Pfad des gewünschten FTP-Programms.</translation>
    </message>
    <message>
        <source>Select FTP Client...</source>
        <translation>FTP-Programm wählen...</translation>
    </message>
    <message>
        <source>Could not locate FTP Client using the specified path/filename found in the INI file.  Check your Preferences settings.  Would you like to view your settings now?</source>
        <translation>Das FTP-Programm wurde unter dem Pfad bzw. Dateinamen aus der INI-Datei nicht gefunden.  Prüfen Sie Ihre Voreinstellungen.  Möchten Sie die Einstellungen jetzt ansehen?</translation>
    </message>
    <message>
        <source>Image Mapper statement not found in INI file.</source>
        <translation>Kein Image-Mapper-Eintrag in der INI-Datei gefunden.</translation>
    </message>
    <message>
        <source>Select the file/path of the Image Mapper you wish to use.</source>
        <translation>Wählen Sie die Datei bzw. den Pfad des gewünschten Image-Mappers.</translation>
    </message>
    <message>
        <source>Select Image Mapper...</source>
        <translation>Image-Mapper wählen...</translation>
    </message>
    <message>
        <source>Could not locate Image Mapping software using the specified path/filename found in the INI file.  Check your Preference settings.  Would you like to view your settings now?</source>
        <translation>Das Image-Mapping-Programm wurde unter dem Pfad bzw. Dateinamen aus der INI-Datei nicht gefunden.  Prüfen Sie Ihre Voreinstellungen.  Möchten Sie die Einstellungen jetzt ansehen?</translation>
    </message>
    <message>
        <source>Program used to print documents not found in INI file.</source>
        <translation>Kein Eintrag für das Druckprogramm in der INI-Datei gefunden.</translation>
    </message>
    <message>
        <source>Select the file/path of the Printer program you wish to use.</source>
        <translation>Wählen Sie die Datei bzw. den Pfad des gewünschten Druckprogramms.</translation>
    </message>
    <message>
        <source>Select Printer Program...</source>
        <translation>Druckprogramm wählen...</translation>
    </message>
    <message>
        <source>Could not locate Printer program using the specified path/filename found in the INI file.  Check your Preferences settings.  Would you like to view your settings now?</source>
        <translation>Das Druckprogramm wurde unter dem Pfad bzw. Dateinamen aus der INI-Datei nicht gefunden.  Prüfen Sie Ihre Voreinstellungen.  Möchten Sie die Einstellungen jetzt ansehen?</translation>
    </message>
    <message>
        <source>Open a file in order to link to browser.</source>
        <translation>Öffnen Sie eine Datei, um sie im Browser anzuzeigen.</translation>
    </message>
    <message>
        <source>INI file not found.</source>
        <translation>INI-Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat</source>
        <translation>Alle Dateien (*.*)|*.*|EXE-Dateien (*.exe)|*.exe|BAT-Dateien (*.bat)|*.bat</translation>
    </message>
    <message>
        <source>Incorrect Browser path/filename</source>
        <translation>Falscher Pfad oder Dateiname des Browsers</translation>
    </message>
</context>
<context>
    <name>LeftoverCopies</name>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>
    the text before the save of %1</source>
        <translation>
    der Text vor dem Speichern von %1</translation>
    </message>
    <message>
        <source>
    the text being saved to %1</source>
        <translation>
    der Text, der nach %1 gespeichert wurde</translation>
    </message>
    <message>
        <source>A save that did not finish left these copies:

%1

Do you want to open them? They stay on disk either way: delete them once you have what you need from them.</source>
        <translation>Ein nicht beendetes Speichern hat diese Kopien hinterlassen:

%1

Möchten Sie sie öffnen? Sie bleiben in jedem Fall auf der Festplatte: Löschen Sie sie, sobald Sie daraus haben, was Sie brauchen.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Blank Sheet</source>
        <translation>&amp;Leeres Blatt</translation>
    </message>
    <message>
        <source>Starter &amp;Template</source>
        <translation>Start&amp;vorlage</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Insert File...</source>
        <translation>Datei &amp;einfügen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Weitersuche&amp;n</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>Go to &amp;Matching Tag</source>
        <translation>Zum &amp;passenden Tag</translation>
    </message>
    <message>
        <source>Select &amp;Element</source>
        <translation>Ele&amp;ment auswählen</translation>
    </message>
    <message>
        <source>Edit T&amp;ag...</source>
        <translation>&amp;Tag bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Selection to Entities</source>
        <translation>Auswahl &amp;zu Entitäten</translation>
    </message>
    <message>
        <source>Entities to C&amp;haracters</source>
        <translation>Entitäten zu Zei&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Voreinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Toolbox settings</source>
        <translation>&amp;Werkzeugkasten einrichten</translation>
    </message>
    <message>
        <source>&amp;Toolbox settings...</source>
        <translation>&amp;Werkzeugkasten einrichten...</translation>
    </message>
    <message>
        <source>&amp;Favorite URLs...</source>
        <translation>&amp;Favoriten-URLs...</translation>
    </message>
    <message>
        <source>&amp;Fonts...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>Screen Font&amp;Size</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Enlarge Font</source>
        <translation>Schrift &amp;vergrößern</translation>
    </message>
    <message>
        <source>&amp;Reduce Font</source>
        <translation>Schrift ve&amp;rkleinern</translation>
    </message>
    <message>
        <source>&amp;ToolBox</source>
        <translation>&amp;Werkzeugkasten</translation>
    </message>
    <message>
        <source>Syntax &amp;Colouring</source>
        <translation>Syntax&amp;hervorhebung</translation>
    </message>
    <message>
        <source>&amp;View INI File</source>
        <translation>&amp;INI-Datei anzeigen</translation>
    </message>
    <message>
        <source>Line &amp;Numbers</source>
        <translation>&amp;Zeilennummern</translation>
    </message>
    <message>
        <source>Fo&amp;lding</source>
        <translation>&amp;Falten</translation>
    </message>
    <message>
        <source>&amp;Auto-close Tags</source>
        <translation>Tags &amp;automatisch schließen</translation>
    </message>
    <message>
        <source>Chec&amp;k as You Type</source>
        <translation>Beim Tippen &amp;prüfen</translation>
    </message>
    <message>
        <source>Live &amp;Preview</source>
        <translation>&amp;Live-Vorschau</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>F&amp;unktionen</translation>
    </message>
    <message>
        <source>&amp;Link to Browser</source>
        <translation>Im &amp;Browser anzeigen</translation>
    </message>
    <message>
        <source>HTML &amp;Stripper</source>
        <translation>HTML-&amp;Entferner</translation>
    </message>
    <message>
        <source>Open &amp;Image Mapper</source>
        <translation>&amp;Image-Mapper öffnen</translation>
    </message>
    <message>
        <source>Open &amp;FTP Client</source>
        <translation>&amp;FTP-Programm öffnen</translation>
    </message>
    <message>
        <source>&amp;Check Page</source>
        <translation>Seite &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Cl&amp;ose All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;Web Wizard...</source>
        <translation>&amp;Web-Assistent...</translation>
    </message>
    <message>
        <source>&amp;Tutorial...</source>
        <translation>&amp;Einführung...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
</context>
<context>
    <name>NameOnlyIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Special file</source>
        <translation>Spezialdatei</translation>
    </message>
</context>
<context>
    <name>ObsoleteMarkup</name>
    <message>
        <source>ABBR</source>
        <translation>ABBR</translation>
    </message>
    <message>
        <source>OBJECT, or a script</source>
        <translation>OBJECT oder ein Skript</translation>
    </message>
    <message>
        <source>CSS font-size, font-family and color on the page</source>
        <translation>CSS font-size, font-family und color auf der Seite</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>CSS font-size</source>
        <translation>CSS font-size</translation>
    </message>
    <message>
        <source>a CSS animation</source>
        <translation>eine CSS-Animation</translation>
    </message>
    <message>
        <source>CSS text-align: center, or margin: auto for a block</source>
        <translation>CSS text-align: center oder margin: auto für einen Block</translation>
    </message>
    <message>
        <source>UL</source>
        <translation>UL</translation>
    </message>
    <message>
        <source>CSS font-family and color</source>
        <translation>CSS font-family und color</translation>
    </message>
    <message>
        <source>IFRAME, or CSS layout</source>
        <translation>IFRAME oder ein CSS-Layout</translation>
    </message>
    <message>
        <source>a FORM with an INPUT field</source>
        <translation>ein FORM mit einem INPUT-Feld</translation>
    </message>
    <message>
        <source>PRE, with its text escaped</source>
        <translation>PRE, mit maskiertem Text</translation>
    </message>
    <message>
        <source>CSS columns</source>
        <translation>CSS columns</translation>
    </message>
    <message>
        <source>nothing (IDs need no counter)</source>
        <translation>nichts (IDs brauchen keinen Zähler)</translation>
    </message>
    <message>
        <source>CSS white-space: nowrap</source>
        <translation>CSS white-space: nowrap</translation>
    </message>
    <message>
        <source>fallback content inside OBJECT</source>
        <translation>Ersatzinhalt in OBJECT</translation>
    </message>
    <message>
        <source>nothing (frames are gone)</source>
        <translation>nichts (Frames gibt es nicht mehr)</translation>
    </message>
    <message>
        <source>PRE, with its text escaped (or serve the file as text/plain)</source>
        <translation>PRE, mit maskiertem Text (oder liefern Sie die Datei als text/plain aus)</translation>
    </message>
    <message>
        <source>CSS margin or padding</source>
        <translation>CSS margin oder padding</translation>
    </message>
    <message>
        <source>DEL for removed text, or S</source>
        <translation>DEL für entfernten Text oder S</translation>
    </message>
    <message>
        <source>CODE, KBD or SAMP, or CSS font-family: monospace</source>
        <translation>CODE, KBD oder SAMP oder CSS font-family: monospace</translation>
    </message>
    <message>
        <source>CSS text-align, or float for an image</source>
        <translation>CSS text-align oder float für ein Bild</translation>
    </message>
    <message>
        <source>CSS a:active { color }</source>
        <translation>CSS a:active { color }</translation>
    </message>
    <message>
        <source>CSS background-image</source>
        <translation>CSS background-image</translation>
    </message>
    <message>
        <source>CSS background-color</source>
        <translation>CSS background-color</translation>
    </message>
    <message>
        <source>CSS border</source>
        <translation>CSS border</translation>
    </message>
    <message>
        <source>CSS padding on the cells</source>
        <translation>CSS padding an den Zellen</translation>
    </message>
    <message>
        <source>CSS border-spacing</source>
        <translation>CSS border-spacing</translation>
    </message>
    <message>
        <source>CSS clear</source>
        <translation>CSS clear</translation>
    </message>
    <message>
        <source>CSS margin-left and margin-right</source>
        <translation>CSS margin-left und margin-right</translation>
    </message>
    <message>
        <source>nothing (or TYPE for a script that is not JavaScript)</source>
        <translation>nichts (oder TYPE für ein Skript, das kein JavaScript ist)</translation>
    </message>
    <message>
        <source>CSS a:link { color }</source>
        <translation>CSS a:link { color }</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>CSS border and background-color</source>
        <translation>CSS border und background-color</translation>
    </message>
    <message>
        <source>CSS height</source>
        <translation>CSS height</translation>
    </message>
    <message>
        <source>CSS color</source>
        <translation>CSS color</translation>
    </message>
    <message>
        <source>CSS vertical-align</source>
        <translation>CSS vertical-align</translation>
    </message>
    <message>
        <source>CSS a:visited { color }</source>
        <translation>CSS a:visited { color }</translation>
    </message>
    <message>
        <source>CSS margin-top and margin-bottom</source>
        <translation>CSS margin-top und margin-bottom</translation>
    </message>
    <message>
        <source>CSS width</source>
        <translation>CSS width</translation>
    </message>
    <message>
        <source>Obsolete in HTML today: instead of %1, %2.</source>
        <translation>In heutigem HTML veraltet: Statt %1 %2.</translation>
    </message>
    <message>
        <source>Obsolete in HTML today: %1.</source>
        <translation>In heutigem HTML veraltet: %1.</translation>
    </message>
    <message>
        <source>leave it out%1</source>
        <translation>lassen Sie es weg%1</translation>
    </message>
    <message>
        <source>use %1</source>
        <translation>verwenden Sie %1</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>The file was deleted or moved by another program. The text stays open; save it to keep it.</source>
        <translation>Die Datei wurde von einem anderen Programm gelöscht oder verschoben. Der Text bleibt geöffnet; speichern Sie ihn, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>The file was changed by another program. Do you want to reload it and lose your changes?</source>
        <translation>Die Datei wurde von einem anderen Programm geändert. Möchten Sie sie neu laden und Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The file was changed by another program. Do you want to reload it?</source>
        <translation>Die Datei wurde von einem anderen Programm geändert. Möchten Sie sie neu laden?</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened or saved. Do you want to overwrite it?</source>
        <translation>Die Datei wurde seit dem Öffnen oder Speichern von einem anderen Programm geändert. Möchten Sie sie überschreiben?</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source>&lt;%1&gt; is never closed. Add &lt;/%1&gt; where its content ends.</source>
        <translation>&lt;%1&gt; wird nie geschlossen. Fügen Sie &lt;/%1&gt; dort ein, wo sein Inhalt endet.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is still open where another element ends. Close &lt;/%1&gt; first: elements must nest.</source>
        <translation>&lt;%1&gt; ist noch offen, wo ein anderes Element endet. Schließen Sie zuerst &lt;/%1&gt;: Elemente müssen verschachtelt sein.</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; comes while an element opened inside &lt;%1&gt; is still open. Close the inner element first: elements must nest.</source>
        <translation>&lt;/%1&gt; steht da, wo ein in &lt;%1&gt; geöffnetes Element noch offen ist. Schließen Sie zuerst das innere Element: Elemente müssen verschachtelt sein.</translation>
    </message>
    <message>
        <source>Browsers drop this %3: it matches nothing open, or stands where it cannot be. Remove or move it.</source>
        <translation>Browser verwerfen dieses %3: Es passt zu nichts Offenem oder steht, wo es nicht stehen kann. Entfernen oder verschieben Sie es.</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; matches no open &lt;%1&gt;. Remove it, or add its start tag.</source>
        <translation>&lt;/%1&gt; passt zu keinem offenen &lt;%1&gt;. Entfernen Sie es oder fügen Sie sein Start-Tag ein.</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; stands where it cannot close anything. Remove it.</source>
        <translation>&lt;/%1&gt; steht, wo es nichts schließen kann. Entfernen Sie es.</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; has no &lt;%1&gt; before it. Add the start tag.</source>
        <translation>Vor &lt;/%1&gt; steht kein &lt;%1&gt;. Fügen Sie das Start-Tag ein.</translation>
    </message>
    <message>
        <source>The page ends inside a tag or an element. Close it.</source>
        <translation>Die Seite endet in einem Tag oder Element. Schließen Sie es.</translation>
    </message>
    <message>
        <source>Browsers add a &lt;%1&gt; here that the page lacks. Write it yourself, so the structure is the one you mean.</source>
        <translation>Browser fügen hier ein &lt;%1&gt; ein, das der Seite fehlt. Schreiben Sie es selbst, damit die Struktur die gemeinte ist.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is empty here. Remove it, or give it content.</source>
        <translation>&lt;%1&gt; ist hier leer. Entfernen Sie es oder geben Sie ihm Inhalt.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no HTML element. Correct its name, or remove it.</source>
        <translation>&lt;%1&gt; ist kein HTML-Element. Korrigieren Sie den Namen oder entfernen Sie es.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; was never part of standard HTML; browsers of today may ignore it.</source>
        <translation>&lt;%1&gt; war nie Teil von Standard-HTML; heutige Browser ignorieren es womöglich.</translation>
    </message>
    <message>
        <source>%2 is no attribute of &lt;%1&gt; in HTML. Remove it, or use a data-%2 attribute for your own data.</source>
        <translation>%2 ist in HTML kein Attribut von &lt;%1&gt;. Entfernen Sie es oder verwenden Sie für eigene Daten ein Attribut data-%2.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; needs a %2 attribute. Add it.</source>
        <translation>&lt;%1&gt; braucht ein Attribut %2. Fügen Sie es ein.</translation>
    </message>
    <message>
        <source>The tag gives the attribute %2 twice; browsers use the first. Keep one.</source>
        <translation>Das Tag nennt das Attribut %2 zweimal; Browser verwenden das erste. Behalten Sie eines.</translation>
    </message>
    <message>
        <source>The value of %2 is not in quotation marks. Quote it (%2=&quot;...&quot;), which is safe whatever the value holds.</source>
        <translation>Der Wert von %2 steht nicht in Anführungszeichen. Setzen Sie ihn in Anführungszeichen (%2=&quot;...&quot;); das ist bei jedem Wert sicher.</translation>
    </message>
    <message>
        <source>A value&apos;s closing quotation mark is missing. Add it.</source>
        <translation>Das schließende Anführungszeichen eines Werts fehlt. Fügen Sie es ein.</translation>
    </message>
    <message>
        <source>A bare &quot;&amp;&quot; stands in the text. Write &amp;amp; for it.</source>
        <translation>Im Text steht ein einzelnes „&amp;“. Schreiben Sie dafür &amp;amp;.</translation>
    </message>
    <message>
        <source>An unknown character reference. Correct its name, or write &amp;amp; for a bare &quot;&amp;&quot;.</source>
        <translation>Eine unbekannte Zeichenreferenz. Korrigieren Sie den Namen oder schreiben Sie &amp;amp; für ein einzelnes „&amp;“.</translation>
    </message>
    <message>
        <source>A character reference lacks its closing &quot;;&quot;. Add it.</source>
        <translation>Einer Zeichenreferenz fehlt das abschließende „;“. Fügen Sie es ein.</translation>
    </message>
    <message>
        <source>The page has no &lt;!DOCTYPE html&gt; line. Add it at the very top.</source>
        <translation>Die Seite hat keine Zeile &lt;!DOCTYPE html&gt;. Fügen Sie sie ganz oben ein.</translation>
    </message>
    <message>
        <source>The page has no TITLE. Add &lt;TITLE&gt; in the HEAD: browsers and search engines show it.</source>
        <translation>Die Seite hat keinen TITLE. Fügen Sie &lt;TITLE&gt; im HEAD ein: Browser und Suchmaschinen zeigen ihn.</translation>
    </message>
    <message>
        <source>Two elements have the same name or ID %2. Give each its own.</source>
        <translation>Zwei Elemente haben denselben Namen oder dieselbe ID %2. Geben Sie jedem einen eigenen.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; holds no content, yet here it has some. Remove the content or the end tag.</source>
        <translation>&lt;%1&gt; hat keinen Inhalt, hier aber doch. Entfernen Sie den Inhalt oder das End-Tag.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; may not stand inside another &lt;%1&gt;. Close the first before opening the next.</source>
        <translation>&lt;%1&gt; darf nicht in einem anderen &lt;%1&gt; stehen. Schließen Sie das erste, bevor Sie das nächste öffnen.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; inside another &lt;%1&gt; adds nothing. Remove one.</source>
        <translation>&lt;%1&gt; in einem anderen &lt;%1&gt; bewirkt nichts. Entfernen Sie eines.</translation>
    </message>
    <message>
        <source>%2 has a value it does not accept here. Correct it.</source>
        <translation>%2 hat hier einen Wert, den es nicht annimmt. Korrigieren Sie ihn.</translation>
    </message>
    <message>
        <source>This attribute&apos;s name is malformed. Correct it.</source>
        <translation>Der Name dieses Attributs ist fehlerhaft. Korrigieren Sie ihn.</translation>
    </message>
    <message>
        <source>The page has more than one &lt;%1&gt;. Keep one.</source>
        <translation>Die Seite hat mehr als ein &lt;%1&gt;. Behalten Sie eines.</translation>
    </message>
    <message>
        <source>Content follows the end of the BODY. Move it inside.</source>
        <translation>Nach dem Ende des BODY folgt Inhalt. Verschieben Sie ihn hinein.</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE&gt; must be the first thing on the page. Move it to the top.</source>
        <translation>&lt;!DOCTYPE&gt; muss als Erstes auf der Seite stehen. Verschieben Sie es nach oben.</translation>
    </message>
    <message>
        <source>A comment is malformed: &quot;--&quot; may stand only at its end. Correct it.</source>
        <translation>Ein Kommentar ist fehlerhaft: „--“ darf nur an seinem Ende stehen. Korrigieren Sie ihn.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is obsolete in HTML today. Instead, %2.</source>
        <translation>&lt;%1&gt; ist in heutigem HTML veraltet. Stattdessen %2.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is obsolete in HTML today; browsers may drop it.</source>
        <translation>&lt;%1&gt; ist in heutigem HTML veraltet; Browser verwerfen es womöglich.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is obsolete in HTML today: browsers may show it as plain text or not at all. Instead, %2.</source>
        <translation>&lt;%1&gt; ist in heutigem HTML veraltet: Browser zeigen es womöglich als reinen Text oder gar nicht. Stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 on &lt;%2&gt; is obsolete in HTML today. Instead, %3.</source>
        <translation>%1 an &lt;%2&gt; ist in heutigem HTML veraltet. Stattdessen %3.</translation>
    </message>
    <message>
        <source>A sound played through &lt;EMBED&gt; needs a plug-in browsers of today no longer have. Instead, use &lt;AUDIO SRC=&quot;...&quot; CONTROLS&gt;.</source>
        <translation>Ein über &lt;EMBED&gt; abgespielter Klang braucht ein Plug-in, das heutige Browser nicht mehr haben. Verwenden Sie stattdessen &lt;AUDIO SRC=&quot;...&quot; CONTROLS&gt;.</translation>
    </message>
    <message>
        <source>This image has no ALT text. Add ALT=&quot;...&quot; saying what it shows, for readers who cannot see it (ALT=&quot;&quot; for a mere decoration).</source>
        <translation>Dieses Bild hat keinen ALT-Text. Fügen Sie ALT=&quot;...&quot; ein, das sagt, was es zeigt, für Leser, die es nicht sehen können (ALT=&quot;&quot; für bloßen Schmuck).</translation>
    </message>
    <message>
        <source>The link leads nowhere: no element on this page has ID=&quot;%1&quot; and no anchor has NAME=&quot;%1&quot;. Add the target, or correct the name after &quot;#&quot;.</source>
        <translation>Der Link führt ins Leere: Kein Element dieser Seite hat ID=&quot;%1&quot; und kein Anker NAME=&quot;%1&quot;. Fügen Sie das Ziel ein oder korrigieren Sie den Namen nach „#“.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; that %2 names does not exist (looked for %3). Correct the name, or put the file there.</source>
        <translation>Die Datei „%1“, die %2 nennt, gibt es nicht (gesucht: %3). Korrigieren Sie den Namen oder legen Sie die Datei dorthin.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1 error</source>
        <comment>one</comment>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <comment>many</comment>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <comment>one</comment>
        <translation>%1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <comment>many</comment>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>%1 advice</source>
        <comment>one</comment>
        <translation>%1 Hinweis</translation>
    </message>
    <message>
        <source>%1 advice</source>
        <comment>many</comment>
        <translation>%1 Hinweise</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat</source>
        <translation>Alle Dateien (*.*)|*.*|EXE-Dateien (*.exe)|*.exe|BAT-Dateien (*.bat)|*.bat</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Working Directory:</source>
        <translation>Arbeitsverzeichnis:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Bildverzeichnis:</translation>
    </message>
    <message>
        <source>Working Font:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Fonts...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Browser Path:</source>
        <translation>Browser-Pfad:</translation>
    </message>
    <message>
        <source>ImageMapper Path:</source>
        <translation>Image-Mapper-Pfad:</translation>
    </message>
    <message>
        <source>FTP Client Path:</source>
        <translation>FTP-Programm-Pfad:</translation>
    </message>
    <message>
        <source>Document Start dialog box:</source>
        <translation>Dialog zum Dokumentbeginn:</translation>
    </message>
    <message>
        <source>On </source>
        <translation>Ein </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Browse For Browser...</source>
        <translation>Browser suchen...</translation>
    </message>
    <message>
        <source>Browse For ImageMapper...</source>
        <translation>Image-Mapper suchen...</translation>
    </message>
    <message>
        <source>Browse For FTP Client...</source>
        <translation>FTP-Programm suchen...</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder may not be written</source>
        <translation>ihr Ordner darf nicht beschrieben werden</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>ihr Ordner existiert nicht</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1, last changed %2</source>
        <translation>%1, zuletzt geändert %2</translation>
    </message>
    <message>
        <source>an unknown document</source>
        <translation>ein unbekanntes Dokument</translation>
    </message>
    <message>
        <source>%1 (%2, %3 bytes)</source>
        <translation>%1 (%2, %3 Bytes)</translation>
    </message>
    <message>
        <source>%1 is not a folder and cannot be made one</source>
        <translation>%1 ist kein Ordner und kann keiner werden</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>Unsaved changes are not being kept for recovery after a crash: %1.

Save your work often until this is put right.</source>
        <translation>Ungespeicherte Änderungen werden nicht für eine Wiederherstellung nach einem Absturz aufbewahrt: %1.

Speichern Sie Ihre Arbeit oft, bis das behoben ist.</translation>
    </message>
    <message>
        <source>These recovery records are damaged and could not be read; they are kept in %1:

%2</source>
        <translation>Diese Wiederherstellungsdaten sind beschädigt und konnten nicht gelesen werden; sie werden in %1 aufbewahrt:

%2</translation>
    </message>
    <message>
        <source>Orrinta ended without saving these documents. Their last changes can be recovered:

%1

Recover opens them with those changes; Discard drops them.</source>
        <translation>Orrinta wurde beendet, ohne diese Dokumente zu speichern. Ihre letzten Änderungen lassen sich wiederherstellen:

%1

Wiederherstellen öffnet sie mit diesen Änderungen; Verwerfen verwirft sie.</translation>
    </message>
    <message>
        <source>Orrinta ended without saving. %1</source>
        <translation>Orrinta wurde ohne Speichern beendet. %1</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Orrinta has completed searching the document.  A total of %1 replacements were made</source>
        <translation>Orrinta hat das Dokument durchsucht.  Insgesamt wurden %1 Ersetzungen vorgenommen</translation>
    </message>
    <message>
        <source>Orrinta has finished searching the document.</source>
        <translation>Orrinta hat das Dokument fertig durchsucht.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Working Directory statements not found in INI file.</source>
        <translation>Keine Einträge für das Arbeitsverzeichnis in der INI-Datei gefunden.</translation>
    </message>
    <message>
        <source>Image Directory statements not found in INI file.</source>
        <translation>Keine Einträge für das Bildverzeichnis in der INI-Datei gefunden.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved in %1: %2.

Changes to the settings are lost when Orrinta ends.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.

Änderungen an den Einstellungen gehen verloren, wenn Orrinta endet.</translation>
    </message>
</context>
<context>
    <name>Stripper</name>
    <message>
        <source>Save Stripped File As...</source>
        <translation>Bereinigte Datei speichern unter...</translation>
    </message>
    <message>
        <source>Error encountered while trying to open file.</source>
        <translation>Beim Öffnen der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Current Active Document has been stripped of its HTML code.  Would you like to view the stripped file?</source>
        <translation>Das aktive Dokument wurde von seinem HTML-Code befreit.  Möchten Sie die bereinigte Datei ansehen?</translation>
    </message>
    <message>
        <source>HTML Stripper</source>
        <translation>HTML-Entferner</translation>
    </message>
</context>
<context>
    <name>TagMenus</name>
    <message>
        <source>Please set the initial size of the Table in Rows and Columns.  You may resize the table while using Table Maker if you wish.</source>
        <translation>Bitte legen Sie die Anfangsgröße der Tabelle in Zeilen und Spalten fest.  Im Tabellengenerator können Sie die Größe später noch ändern.</translation>
    </message>
    <message>
        <source>&amp;Insert HTML</source>
        <translation>HTML &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Structure Tags</source>
        <translation>&amp;Struktur-Tags</translation>
    </message>
    <message>
        <source>&amp;Paragraph/Text Element Tags</source>
        <translation>&amp;Absatz-/Textelement-Tags</translation>
    </message>
    <message>
        <source>L&amp;ogical Style Tags</source>
        <translation>&amp;Logische Stil-Tags</translation>
    </message>
    <message>
        <source>Physical &amp;Style Tags</source>
        <translation>&amp;Physische Stil-Tags</translation>
    </message>
    <message>
        <source>Attri&amp;butes</source>
        <translation>Attri&amp;bute</translation>
    </message>
    <message>
        <source>&amp;Math Tags</source>
        <translation>&amp;Mathematik-Tags</translation>
    </message>
    <message>
        <source>Special &amp;Characters</source>
        <translation>Sonder&amp;zeichen</translation>
    </message>
    <message>
        <source>&amp;Anchor...</source>
        <translation>A&amp;nker...</translation>
    </message>
    <message>
        <source>&amp;Embedded Item...</source>
        <translation>&amp;Eingebettetes Objekt...</translation>
    </message>
    <message>
        <source>&amp;Form</source>
        <translation>&amp;Formular</translation>
    </message>
    <message>
        <source>H&amp;ypertext...</source>
        <translation>&amp;Hypertext...</translation>
    </message>
    <message>
        <source>&amp;Inline Image...</source>
        <translation>&amp;Grafik im Text...</translation>
    </message>
    <message>
        <source>&amp;Lists</source>
        <translation>L&amp;isten</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Banner</translation>
    </message>
    <message>
        <source>B&amp;ase</source>
        <translation>B&amp;ase</translation>
    </message>
    <message>
        <source>Bo&amp;dy</source>
        <translation>Bo&amp;dy</translation>
    </message>
    <message>
        <source>&amp;Head</source>
        <translation>&amp;Head</translation>
    </message>
    <message>
        <source>HT&amp;ML</source>
        <translation>HT&amp;ML</translation>
    </message>
    <message>
        <source>&amp;IsIndex</source>
        <translation>&amp;IsIndex</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Link</translation>
    </message>
    <message>
        <source>&amp;Nextid</source>
        <translation>&amp;Nextid</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>Hea&amp;dings</source>
        <translation>Übers&amp;chriften</translation>
    </message>
    <message>
        <source>&amp;Address - &lt;ADDRESS&gt;</source>
        <translation>&amp;Adresse - &lt;ADDRESS&gt;</translation>
    </message>
    <message>
        <source>Align&amp;ed Paragraph - &lt;P ALIGN=&gt;</source>
        <translation>A&amp;usgerichteter Absatz - &lt;P ALIGN=&gt;</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Block&amp;quote - &lt;BLOCKQUOTE&gt;</source>
        <translation>Zitat&amp;block - &lt;BLOCKQUOTE&gt;</translation>
    </message>
    <message>
        <source>B&amp;yline - &lt;BYLINE&gt;</source>
        <translation>Auto&amp;rzeile - &lt;BYLINE&gt;</translation>
    </message>
    <message>
        <source>&amp;Comment - &lt;!-- --&gt;</source>
        <translation>&amp;Kommentar - &lt;!-- --&gt;</translation>
    </message>
    <message>
        <source>&amp;Horizontal Rule - &lt;HR&gt;</source>
        <translation>&amp;Horizontale Linie - &lt;HR&gt;</translation>
    </message>
    <message>
        <source>Line &amp;Break - &lt;BR&gt;</source>
        <translation>&amp;Zeilenumbruch - &lt;BR&gt;</translation>
    </message>
    <message>
        <source>&amp;Listing - &lt;LISTING&gt;</source>
        <translation>&amp;Listing - &lt;LISTING&gt;</translation>
    </message>
    <message>
        <source>Li&amp;teral - &lt;LIT&gt;</source>
        <translation>Li&amp;teral - &lt;LIT&gt;</translation>
    </message>
    <message>
        <source>&amp;Paragraph - &lt;P&gt;</source>
        <translation>Ab&amp;satz - &lt;P&gt;</translation>
    </message>
    <message>
        <source>Plai&amp;ntext - &lt;PLAINTEXT&gt;</source>
        <translation>&amp;Nur Text - &lt;PLAINTEXT&gt;</translation>
    </message>
    <message>
        <source>P&amp;reformatted Text - &lt;PRE&gt;</source>
        <translation>&amp;Vorformatierter Text - &lt;PRE&gt;</translation>
    </message>
    <message>
        <source>T&amp;ab - &lt;TAB&gt;</source>
        <translation>Tabulat&amp;or - &lt;TAB&gt;</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation>&amp;ID</translation>
    </message>
    <message>
        <source>I&amp;ndent</source>
        <translation>&amp;Einzug</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>&amp;Abbreviation - &lt;ABBREV&gt;</source>
        <translation>&amp;Abkürzung - &lt;ABBREV&gt;</translation>
    </message>
    <message>
        <source>Acron&amp;ym - &lt;ACRONYM&gt;</source>
        <translation>Akron&amp;ym - &lt;ACRONYM&gt;</translation>
    </message>
    <message>
        <source>Ar&amp;gument - &lt;ARG&gt;</source>
        <translation>Ar&amp;gument - &lt;ARG&gt;</translation>
    </message>
    <message>
        <source>A&amp;uthor - &lt;AU&gt;</source>
        <translation>A&amp;utor - &lt;AU&gt;</translation>
    </message>
    <message>
        <source>C&amp;itation - &lt;CITE&gt;</source>
        <translation>Z&amp;itat - &lt;CITE&gt;</translation>
    </message>
    <message>
        <source>&amp;Code - &lt;CODE&gt;</source>
        <translation>&amp;Code - &lt;CODE&gt;</translation>
    </message>
    <message>
        <source>C&amp;redit - &lt;CREDIT&gt;</source>
        <translation>&amp;Quellenangabe - &lt;CREDIT&gt;</translation>
    </message>
    <message>
        <source>D&amp;efining Instance - &lt;DFN&gt;</source>
        <translation>&amp;Definition - &lt;DFN&gt;</translation>
    </message>
    <message>
        <source>&amp;Deleted Text - &lt;DEL&gt;</source>
        <translation>Ge&amp;löschter Text - &lt;DEL&gt;</translation>
    </message>
    <message>
        <source>E&amp;mphasis - &lt;EM&gt;</source>
        <translation>&amp;Hervorhebung - &lt;EM&gt;</translation>
    </message>
    <message>
        <source>&amp;Footnote - &lt;FN&gt;</source>
        <translation>&amp;Fußnote - &lt;FN&gt;</translation>
    </message>
    <message>
        <source>Inline &amp;Quote - &lt;Q&gt;</source>
        <translation>Zitat im &amp;Text - &lt;Q&gt;</translation>
    </message>
    <message>
        <source>&amp;Inserted Text - &lt;INS&gt;</source>
        <translation>&amp;Eingefügter Text - &lt;INS&gt;</translation>
    </message>
    <message>
        <source>&amp;Keyboard - &lt;KBD&gt;</source>
        <translation>Tastatu&amp;r - &lt;KBD&gt;</translation>
    </message>
    <message>
        <source>&amp;Note - &lt;NOTE CLASS=&gt;</source>
        <translation>&amp;Notiz - &lt;NOTE CLASS=&gt;</translation>
    </message>
    <message>
        <source>&amp;Person - &lt;PERSON&gt;</source>
        <translation>&amp;Person - &lt;PERSON&gt;</translation>
    </message>
    <message>
        <source>&amp;Sample - &lt;SAMP&gt;</source>
        <translation>&amp;Beispiel - &lt;SAMP&gt;</translation>
    </message>
    <message>
        <source>Stron&amp;g Emphasis - &lt;STRONG&gt;</source>
        <translation>&amp;Starke Hervorhebung - &lt;STRONG&gt;</translation>
    </message>
    <message>
        <source>&amp;Variable - &lt;VAR&gt;</source>
        <translation>&amp;Variable - &lt;VAR&gt;</translation>
    </message>
    <message>
        <source>&amp;Bold - &lt;B&gt;</source>
        <translation>&amp;Fett - &lt;B&gt;</translation>
    </message>
    <message>
        <source>&amp;Italic - &lt;I&gt;</source>
        <translation>&amp;Kursiv - &lt;I&gt;</translation>
    </message>
    <message>
        <source>St&amp;rikethrough - &lt;S&gt;</source>
        <translation>&amp;Durchgestrichen - &lt;S&gt;</translation>
    </message>
    <message>
        <source>&amp;Subscript - &lt;SUB&gt;</source>
        <translation>&amp;Tiefgestellt - &lt;SUB&gt;</translation>
    </message>
    <message>
        <source>Su&amp;perscript - &lt;SUP&gt;</source>
        <translation>&amp;Hochgestellt - &lt;SUP&gt;</translation>
    </message>
    <message>
        <source>&amp;Typewriter Text - &lt;TT&gt;</source>
        <translation>&amp;Schreibmaschinentext - &lt;TT&gt;</translation>
    </message>
    <message>
        <source>&amp;Underline - &lt;U&gt;</source>
        <translation>&amp;Unterstrichen - &lt;U&gt;</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Align</translation>
    </message>
    <message>
        <source>A&amp;lternate Text</source>
        <translation>A&amp;lternativtext</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Border</translation>
    </message>
    <message>
        <source>Cla&amp;ss</source>
        <translation>Cla&amp;ss</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Dingbat</source>
        <translation>&amp;Dingbat</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>Image&amp;Map</source>
        <translation>Image&amp;Map</translation>
    </message>
    <message>
        <source>&amp;Lang</source>
        <translation>&amp;Lang</translation>
    </message>
    <message>
        <source>&amp;NoShade</source>
        <translation>&amp;NoShade</translation>
    </message>
    <message>
        <source>NoWra&amp;p</source>
        <translation>NoWra&amp;p</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>&amp;Above - &lt;ABOVE&gt;</source>
        <translation>&amp;Above - &lt;ABOVE&gt;</translation>
    </message>
    <message>
        <source>Arra&amp;y - &lt;ARRAY&gt;</source>
        <translation>Arra&amp;y - &lt;ARRAY&gt;</translation>
    </message>
    <message>
        <source>A&amp;top - &lt;ATOP&gt;</source>
        <translation>A&amp;top - &lt;ATOP&gt;</translation>
    </message>
    <message>
        <source>&amp;Below - &lt;BELOW&gt;</source>
        <translation>&amp;Below - &lt;BELOW&gt;</translation>
    </message>
    <message>
        <source>Bo&amp;x - &lt;BOX&gt;</source>
        <translation>Bo&amp;x - &lt;BOX&gt;</translation>
    </message>
    <message>
        <source>&amp;Choose - &lt;CHOOSE&gt;</source>
        <translation>&amp;Choose - &lt;CHOOSE&gt;</translation>
    </message>
    <message>
        <source>&amp;Item - &lt;ITEM&gt;</source>
        <translation>&amp;Item - &lt;ITEM&gt;</translation>
    </message>
    <message>
        <source>&amp;Math - &lt;MATH&gt;</source>
        <translation>&amp;Math - &lt;MATH&gt;</translation>
    </message>
    <message>
        <source>&amp;Over- &lt;OVER&gt;</source>
        <translation>&amp;Over - &lt;OVER&gt;</translation>
    </message>
    <message>
        <source>&amp;Root - &lt;ROOT&gt;#&lt;OF&gt;</source>
        <translation>&amp;Root - &lt;ROOT&gt;#&lt;OF&gt;</translation>
    </message>
    <message>
        <source>Ro&amp;w - &lt;ROW&gt;</source>
        <translation>Ro&amp;w - &lt;ROW&gt;</translation>
    </message>
    <message>
        <source>S&amp;quare Root - &lt;SQRT&gt;</source>
        <translation>&amp;Quadratwurzel - &lt;SQRT&gt;</translation>
    </message>
    <message>
        <source>&amp;Subscript - _</source>
        <translation>Tief&amp;gestellt - _</translation>
    </message>
    <message>
        <source>Su&amp;perscript - ^</source>
        <translation>&amp;Hochgestellt - ^</translation>
    </message>
    <message>
        <source>T&amp;ext - &lt;TEXT&gt;</source>
        <translation>T&amp;ext - &lt;TEXT&gt;</translation>
    </message>
    <message>
        <source>&amp;Upright Font - &lt;T&gt;</source>
        <translation>&amp;Upright Font - &lt;T&gt;</translation>
    </message>
    <message>
        <source>Upright Bold &amp;Font - &lt;BT&gt;</source>
        <translation>Upright Bold &amp;Font - &lt;BT&gt;</translation>
    </message>
    <message>
        <source>&amp;Vowels...</source>
        <translation>&amp;Vokale...</translation>
    </message>
    <message>
        <source>V&amp;arious...</source>
        <translation>Ver&amp;schiedene...</translation>
    </message>
    <message>
        <source>&amp;Math Variables...</source>
        <translation>&amp;Mathematische Variablen...</translation>
    </message>
    <message>
        <source>&amp;Form Maker...</source>
        <translation>&amp;Formulargenerator...</translation>
    </message>
    <message>
        <source>&amp;Checked - &lt;CHECKED&gt;</source>
        <translation>&amp;Checked - &lt;CHECKED&gt;</translation>
    </message>
    <message>
        <source>C&amp;olumns - &lt;COLS=&gt;</source>
        <translation>C&amp;olumns - &lt;COLS=&gt;</translation>
    </message>
    <message>
        <source>&amp;Maxlength - &lt;MAXLENGTH=&gt;</source>
        <translation>&amp;Maxlength - &lt;MAXLENGTH=&gt;</translation>
    </message>
    <message>
        <source>M&amp;ultiple - &lt;MULTIPLE&gt;</source>
        <translation>M&amp;ultiple - &lt;MULTIPLE&gt;</translation>
    </message>
    <message>
        <source>&amp;Name - &lt;NAME=&gt;</source>
        <translation>&amp;Name - &lt;NAME=&gt;</translation>
    </message>
    <message>
        <source>O&amp;ption - &lt;OPTION&gt;</source>
        <translation>O&amp;ption - &lt;OPTION&gt;</translation>
    </message>
    <message>
        <source>&amp;Rows - &lt;ROWS=&gt;</source>
        <translation>&amp;Rows - &lt;ROWS=&gt;</translation>
    </message>
    <message>
        <source>Se&amp;lected - &lt;SELECTED&gt;</source>
        <translation>Se&amp;lected - &lt;SELECTED&gt;</translation>
    </message>
    <message>
        <source>Si&amp;ze - &lt;SIZE=&gt;</source>
        <translation>Si&amp;ze - &lt;SIZE=&gt;</translation>
    </message>
    <message>
        <source>&amp;Source - &lt;SRC=&gt;</source>
        <translation>&amp;Source - &lt;SRC=&gt;</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Checked</source>
        <translation>&amp;Checked</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>&amp;Hidden</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>S&amp;ubmit</source>
        <translation>S&amp;ubmit</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Text&amp;area</source>
        <translation>Text&amp;area</translation>
    </message>
    <message>
        <source>&amp;Value - &lt;VALUE=&gt;</source>
        <translation>&amp;Value - &lt;VALUE=&gt;</translation>
    </message>
    <message>
        <source>&amp;Bulleted List...</source>
        <translation>&amp;Aufzählung...</translation>
    </message>
    <message>
        <source>&amp;Descriptive List...</source>
        <translation>&amp;Definitionsliste...</translation>
    </message>
    <message>
        <source>Directory &amp;List...</source>
        <translation>&amp;Verzeichnisliste...</translation>
    </message>
    <message>
        <source>&amp;Interactive Menu...</source>
        <translation>&amp;Interaktives Menü...</translation>
    </message>
    <message>
        <source>&amp;Numbered List...</source>
        <translation>&amp;Nummerierte Liste...</translation>
    </message>
    <message>
        <source>Li&amp;st Item - &lt;LI&gt;</source>
        <translation>&amp;Listeneintrag - &lt;LI&gt;</translation>
    </message>
    <message>
        <source>&amp;Table Maker...</source>
        <translation>&amp;Tabellengenerator...</translation>
    </message>
    <message>
        <source>&amp;Border - &lt;BORDER&gt;</source>
        <translation>&amp;Rahmen - &lt;BORDER&gt;</translation>
    </message>
    <message>
        <source>&amp;Caption - &lt;CAPTION&gt;</source>
        <translation>&amp;Beschriftung - &lt;CAPTION&gt;</translation>
    </message>
    <message>
        <source>Cell &amp;Padding - &lt;CELLPADDING=&gt;</source>
        <translation>&amp;Innenabstand - &lt;CELLPADDING=&gt;</translation>
    </message>
    <message>
        <source>Cell &amp;Spacing - &lt;CELLSPACING=&gt;</source>
        <translation>Zell&amp;abstand - &lt;CELLSPACING=&gt;</translation>
    </message>
    <message>
        <source>C&amp;olumn Span - &lt;COLSPAN=&gt;</source>
        <translation>&amp;Spalten verbinden - &lt;COLSPAN=&gt;</translation>
    </message>
    <message>
        <source>&amp;Data - &lt;TD&gt;</source>
        <translation>&amp;Datenzelle - &lt;TD&gt;</translation>
    </message>
    <message>
        <source>&amp;Header - &lt;TH&gt;</source>
        <translation>&amp;Kopfzelle - &lt;TH&gt;</translation>
    </message>
    <message>
        <source>Hei&amp;ght - &lt;HEIGHT=&quot; &quot;&gt;</source>
        <translation>&amp;Höhe - &lt;HEIGHT=&quot; &quot;&gt;</translation>
    </message>
    <message>
        <source>&amp;Row - &lt;TR&gt;</source>
        <translation>&amp;Zeile - &lt;TR&gt;</translation>
    </message>
    <message>
        <source>Ro&amp;w Span - &lt;ROWSPAN=&gt;</source>
        <translation>Zeilen &amp;verbinden - &lt;ROWSPAN=&gt;</translation>
    </message>
    <message>
        <source>&amp;Width - &lt;WIDTH=&quot; &quot;&gt;</source>
        <translation>Br&amp;eite - &lt;WIDTH=&quot; &quot;&gt;</translation>
    </message>
    <message>
        <source>&amp;HTML Extensions</source>
        <translation>HTML-E&amp;rweiterungen</translation>
    </message>
    <message>
        <source>Background/BGc&amp;olor - &lt;BODY BACKGR...</source>
        <translation>Hintergrund/BGC&amp;olor - &lt;BODY BACKGR...</translation>
    </message>
    <message>
        <source>B&amp;aseFont - &lt;BASEFONT SIZE=&gt;</source>
        <translation>B&amp;aseFont - &lt;BASEFONT SIZE=&gt;</translation>
    </message>
    <message>
        <source>B&amp;link - &lt;BLINK&gt;</source>
        <translation>B&amp;linken - &lt;BLINK&gt;</translation>
    </message>
    <message>
        <source>&amp;Center - &lt;CENTER&gt;</source>
        <translation>Zen&amp;triert - &lt;CENTER&gt;</translation>
    </message>
    <message>
        <source>&amp;Font Size - &lt;FONT SIZE&gt;</source>
        <translation>&amp;Schriftgröße - &lt;FONT SIZE&gt;</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>&amp;Horizontal Rule - &lt;HR&gt;...</source>
        <translation>&amp;Horizontale Linie - &lt;HR&gt;...</translation>
    </message>
    <message>
        <source>&amp;MailTo - &lt;MAILTO&gt;...</source>
        <translation>&amp;MailTo - &lt;MAILTO&gt;...</translation>
    </message>
    <message>
        <source>&amp;No Break - &lt;NOBR&gt;</source>
        <translation>&amp;Kein Umbruch - &lt;NOBR&gt;</translation>
    </message>
    <message>
        <source>&amp;UseMap - Client SIde image Map</source>
        <translation>&amp;UseMap - clientseitige Image-Map</translation>
    </message>
    <message>
        <source>&amp;Word Break - &lt;WBR&gt;</source>
        <translation>&amp;Worttrennung - &lt;WBR&gt;</translation>
    </message>
    <message>
        <source>&amp;Internet Explorer Tags</source>
        <translation>&amp;Internet-Explorer-Tags</translation>
    </message>
    <message>
        <source>&amp;Java Tags</source>
        <translation>&amp;Java-Tags</translation>
    </message>
    <message>
        <source>Clear = &amp;left</source>
        <translation>Clear = &amp;left</translation>
    </message>
    <message>
        <source>Clear = &amp;right</source>
        <translation>Clear = &amp;right</translation>
    </message>
    <message>
        <source>Clear = &amp;all</source>
        <translation>Clear = &amp;all</translation>
    </message>
    <message>
        <source>&amp;BGSound...</source>
        <translation>&amp;BGSound...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>&amp;Marquee...</source>
        <translation>&amp;Marquee...</translation>
    </message>
    <message>
        <source>&amp;Animation Maker...</source>
        <translation>&amp;Animationsgenerator...</translation>
    </message>
    <message>
        <source>Apple&amp;t - &lt;APPLET&gt;...</source>
        <translation>Apple&amp;t - &lt;APPLET&gt;...</translation>
    </message>
    <message>
        <source>&amp;Parameter - &lt;PARAM&gt;...</source>
        <translation>&amp;Parameter - &lt;PARAM&gt;...</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Mapper</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Neu</translation>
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
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Descriptive List</source>
        <translation>Definitionsliste</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Line Break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Heading 1 - Large Font</source>
        <translation>Überschrift 1 - große Schrift</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6 - Small Font</source>
        <translation>Überschrift 6 - kleine Schrift</translation>
    </message>
    <message>
        <source>Insert Hypertext</source>
        <translation>Hypertext einfügen</translation>
    </message>
    <message>
        <source>Insert Inline Image</source>
        <translation>Inline-Bild einfügen</translation>
    </message>
    <message>
        <source>Insert Source and Destination Anchors</source>
        <translation>Quell- und Zielanker einfügen</translation>
    </message>
    <message>
        <source>Opens Table Maker</source>
        <translation>Öffnet den Tabellengenerator</translation>
    </message>
    <message>
        <source>Opens Form Maker</source>
        <translation>Öffnet den Formulargenerator</translation>
    </message>
    <message>
        <source>Opens Toolbox</source>
        <translation>Öffnet den Werkzeugkasten</translation>
    </message>
    <message>
        <source>Opens Browser to view document</source>
        <translation>Öffnet den Browser, um das Dokument anzusehen</translation>
    </message>
    <message>
        <source>Opens FTP Client software</source>
        <translation>Öffnet das FTP-Programm</translation>
    </message>
    <message>
        <source>Opens Image Mapping software</source>
        <translation>Öffnet das Image-Mapping-Programm</translation>
    </message>
    <message>
        <source>Checks the page for mistakes</source>
        <translation>Prüft die Seite auf Fehler</translation>
    </message>
</context>
<context>
    <name>ToolboxOptionsDialog</name>
    <message>
        <source>Toolbox Options</source>
        <translation>Werkzeugkasten-Optionen</translation>
    </message>
    <message>
        <source>Type in the respective Button text and Insertted text in the appropriate boxes below to change buttons on the user-defined toolbox.</source>
        <translation>Geben Sie unten Beschriftung und eingefügten Text der Schaltflächen ein, um die eigenen Schaltflächen des Werkzeugkastens zu ändern.</translation>
    </message>
    <message>
        <source>Text on Button</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Inserted Text</source>
        <translation>Eingefügter Text</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Schaltfläche %1</translation>
    </message>
    <message>
        <source>Button %1, Text on Button</source>
        <translation>Schaltfläche %1, Beschriftung</translation>
    </message>
    <message>
        <source>Button %1, Inserted Text</source>
        <translation>Schaltfläche %1, eingefügter Text</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The %1 of Button %2 holds a line break, which the settings file cannot store. Remove it (write &lt;BR&gt; for a break in the page).</source>
        <translation>%1 von Schaltfläche %2 enthält einen Zeilenumbruch, den die Einstellungsdatei nicht speichern kann. Entfernen Sie ihn (schreiben Sie &lt;BR&gt; für einen Umbruch in der Seite).</translation>
    </message>
    <message>
        <source>text on the button</source>
        <translation>Die Beschriftung</translation>
    </message>
    <message>
        <source>inserted text</source>
        <translation>Der eingefügte Text</translation>
    </message>
</context>
<context>
    <name>ToolboxPanels</name>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Indicates a stationary display on the browser screen</source>
        <translation>Kennzeichnet eine feststehende Anzeige im Browserfenster</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Indicates the full URL of the document</source>
        <translation>Gibt die vollständige URL des Dokuments an</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Indicates the body (the main text) of the HTML document</source>
        <translation>Kennzeichnet den Rumpf (den Haupttext) des HTML-Dokuments</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Indicates the head of the HTML document</source>
        <translation>Kennzeichnet den Kopf des HTML-Dokuments</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Indicates to the browser that the document is written in HTML</source>
        <translation>Teilt dem Browser mit, dass das Dokument in HTML geschrieben ist</translation>
    </message>
    <message>
        <source>IsIndex</source>
        <translation>IsIndex</translation>
    </message>
    <message>
        <source>Indicates the document is a gateway script allowing searches</source>
        <translation>Kennzeichnet das Dokument als Gateway-Skript, das Suchen erlaubt</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Indicates the relationship between this document and another</source>
        <translation>Gibt die Beziehung zwischen diesem und einem anderen Dokument an</translation>
    </message>
    <message>
        <source>NextID</source>
        <translation>NextID</translation>
    </message>
    <message>
        <source>Indicates the &apos;next&apos; document to this one (as if in a series)</source>
        <translation>Gibt das &apos;nächste&apos; Dokument nach diesem an (wie in einer Reihe)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Indicates the title of the document</source>
        <translation>Gibt den Titel des Dokuments an</translation>
    </message>
    <message>
        <source>&lt;ADDRESS&gt;  -  Address</source>
        <translation>&lt;ADDRESS&gt;  -  Adresse</translation>
    </message>
    <message>
        <source>Indicates address or other information about the author</source>
        <translation>Kennzeichnet die Adresse oder andere Angaben zum Autor</translation>
    </message>
    <message>
        <source>&lt;BLOCKQUOTE&gt; - Blockquote</source>
        <translation>&lt;BLOCKQUOTE&gt; - Zitatblock</translation>
    </message>
    <message>
        <source>Indicates that text is part of a quotation</source>
        <translation>Kennzeichnet Text als Teil eines Zitats</translation>
    </message>
    <message>
        <source>&lt;BR&gt;  -  Line Break</source>
        <translation>&lt;BR&gt;  -  Zeilenumbruch</translation>
    </message>
    <message>
        <source>Indicates a line break in text (like a carriage return)</source>
        <translation>Kennzeichnet einen Zeilenumbruch im Text (wie ein Wagenrücklauf)</translation>
    </message>
    <message>
        <source>&lt;!-- --&gt;  Comment</source>
        <translation>&lt;!-- --&gt;  Kommentar</translation>
    </message>
    <message>
        <source>Indicates that text is a comment (invisible on the Web page)</source>
        <translation>Kennzeichnet Text als Kommentar (auf der Webseite unsichtbar)</translation>
    </message>
    <message>
        <source>&lt;HR&gt;  -  Horizontal Rule</source>
        <translation>&lt;HR&gt;  -  Trennlinie</translation>
    </message>
    <message>
        <source>Inserts a horizontal rule</source>
        <translation>Fügt eine waagerechte Trennlinie ein</translation>
    </message>
    <message>
        <source>&lt;LISTING&gt;  -  Listing</source>
        <translation>&lt;LISTING&gt;  -  Listing</translation>
    </message>
    <message>
        <source>Indicates that text appears as an example computer listing</source>
        <translation>Zeigt Text wie ein Beispiel-Programmlisting an</translation>
    </message>
    <message>
        <source>&lt;P&gt;  -  Paragraph</source>
        <translation>&lt;P&gt;  -  Absatz</translation>
    </message>
    <message>
        <source>Indicates the beginning and end of a paragraph</source>
        <translation>Kennzeichnet Anfang und Ende eines Absatzes</translation>
    </message>
    <message>
        <source>&lt;PRE&gt;  -  Preformatted Text</source>
        <translation>&lt;PRE&gt;  -  Vorformatiert</translation>
    </message>
    <message>
        <source>Indicates that text appears as it is preformatted by the author</source>
        <translation>Zeigt Text so an, wie der Autor ihn vorformatiert hat</translation>
    </message>
    <message>
        <source>&lt;CODE&gt;  -  Code</source>
        <translation>&lt;CODE&gt;  -  Code</translation>
    </message>
    <message>
        <source>Indicates that text appears like a sample of code</source>
        <translation>Zeigt Text wie ein Stück Programmcode an</translation>
    </message>
    <message>
        <source>&lt;EM&gt;  -  Emphasis</source>
        <translation>&lt;EM&gt;  -  Betont</translation>
    </message>
    <message>
        <source>Indicates that text is to be emphasized (bold)</source>
        <translation>Kennzeichnet Text als betont (fett)</translation>
    </message>
    <message>
        <source>&lt;FN&gt;  -  Footnote </source>
        <translation>&lt;FN&gt;  -  Fußnote </translation>
    </message>
    <message>
        <source>Indicates that text is to appear like a footnote</source>
        <translation>Zeigt Text wie eine Fußnote an</translation>
    </message>
    <message>
        <source>&lt;Q&gt;  -  Inline Quote</source>
        <translation>&lt;Q&gt;  -  Zitat im Text</translation>
    </message>
    <message>
        <source>Text appears like a short quotation w/in a paragraph</source>
        <translation>Zeigt Text wie ein kurzes Zitat innerhalb eines Absatzes an</translation>
    </message>
    <message>
        <source>&lt;INS&gt;  -  Inserted Text</source>
        <translation>&lt;INS&gt;  -  Eingefügt</translation>
    </message>
    <message>
        <source>Indicates that text is to appear as inserted text</source>
        <translation>Zeigt Text als eingefügten Text an</translation>
    </message>
    <message>
        <source>&lt;KBD&gt;  -  Keyboard</source>
        <translation>&lt;KBD&gt;  -  Tastatur</translation>
    </message>
    <message>
        <source>Indicates that text appears to be input by a user</source>
        <translation>Zeigt Text wie eine Benutzereingabe an</translation>
    </message>
    <message>
        <source>&lt;SAMP&gt;  -  Sample</source>
        <translation>&lt;SAMP&gt;  -  Beispiel</translation>
    </message>
    <message>
        <source>Indicates that text appears like sample text</source>
        <translation>Zeigt Text wie Beispieltext an</translation>
    </message>
    <message>
        <source>&lt;STRONG&gt;  -  Strong Emphasis</source>
        <translation>&lt;STRONG&gt;  -  Stark betont</translation>
    </message>
    <message>
        <source>Indicates that text is to be strongly emphasized</source>
        <translation>Kennzeichnet Text als stark betont</translation>
    </message>
    <message>
        <source>&lt;VAR&gt;  -  Variable</source>
        <translation>&lt;VAR&gt;  -  Variable</translation>
    </message>
    <message>
        <source>Indicates that text is to represent the name of a variable</source>
        <translation>Kennzeichnet Text als Name einer Variablen</translation>
    </message>
    <message>
        <source>&lt;B&gt;  -  Bold</source>
        <translation>&lt;B&gt;  -  Fett</translation>
    </message>
    <message>
        <source>Indicates that text appears bolded</source>
        <translation>Zeigt Text fett an</translation>
    </message>
    <message>
        <source>&lt;I&gt;  -  Italic</source>
        <translation>&lt;I&gt;  -  Kursiv</translation>
    </message>
    <message>
        <source>Indicates that text appears italicized</source>
        <translation>Zeigt Text kursiv an</translation>
    </message>
    <message>
        <source>&lt;S&gt;  -  Strikethrough</source>
        <translation>&lt;S&gt;  -  Durchgestrichen</translation>
    </message>
    <message>
        <source>Indicates that text is to appear as strikethrough text</source>
        <translation>Zeigt Text durchgestrichen an</translation>
    </message>
    <message>
        <source>&lt;SUB&gt;  -  Subscript</source>
        <translation>&lt;SUB&gt;  -  Tiefgestellt</translation>
    </message>
    <message>
        <source>Indicates that text is a subscript</source>
        <translation>Zeigt Text tiefgestellt an</translation>
    </message>
    <message>
        <source>&lt;SUP&gt;  -  Superscript</source>
        <translation>&lt;SUP&gt;  -  Hochgestellt</translation>
    </message>
    <message>
        <source>Indicates that text is a superscript</source>
        <translation>Zeigt Text hochgestellt an</translation>
    </message>
    <message>
        <source>&lt;TT&gt; -  Typewriter Text</source>
        <translation>&lt;TT&gt; -  Schreibmaschine</translation>
    </message>
    <message>
        <source>Indicates that text is in monospaced typewriter font</source>
        <translation>Zeigt Text in nichtproportionaler Schreibmaschinenschrift an</translation>
    </message>
    <message>
        <source>&lt;U&gt;  -  Underline</source>
        <translation>&lt;U&gt;  -  Unterstrichen</translation>
    </message>
    <message>
        <source>Indicates that text appears underlined</source>
        <translation>Zeigt Text unterstrichen an</translation>
    </message>
    <message>
        <source>&lt;BLINK&gt;  -  Blink</source>
        <translation>&lt;BLINK&gt;  -  Blinken</translation>
    </message>
    <message>
        <source>Indicates that text blinks</source>
        <translation>Lässt Text blinken</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;  -  Center</source>
        <translation>&lt;CENTER&gt;  -  Zentriert</translation>
    </message>
    <message>
        <source>Indicates that text is centered</source>
        <translation>Zeigt Text zentriert an</translation>
    </message>
    <message>
        <source>&lt;HR&gt;...</source>
        <translation>&lt;HR&gt;...</translation>
    </message>
    <message>
        <source>Opens Netscape horizontal rule dialog box</source>
        <translation>Öffnet das Netscape-Dialogfeld für Trennlinien</translation>
    </message>
    <message>
        <source>Mailto...</source>
        <translation>Mailto...</translation>
    </message>
    <message>
        <source>Opens Netscape Mailto dialog box</source>
        <translation>Öffnet das Netscape-Dialogfeld für Mailto</translation>
    </message>
    <message>
        <source>&lt;NOBR&gt;  -  No Break</source>
        <translation>&lt;NOBR&gt;  -  Kein Umbruch</translation>
    </message>
    <message>
        <source>Indicates that text to be kept together on one line</source>
        <translation>Hält Text auf einer Zeile zusammen</translation>
    </message>
    <message>
        <source>&lt;WBR&gt;  -  Word Break</source>
        <translation>&lt;WBR&gt;  -  Worttrennung</translation>
    </message>
    <message>
        <source>Indicates an appropriate breaking point in text</source>
        <translation>Kennzeichnet eine geeignete Umbruchstelle im Text</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Displays borders around the table and its cells</source>
        <translation>Zeigt Rahmen um die Tabelle und ihre Zellen</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Assigns a caption to a table</source>
        <translation>Gibt einer Tabelle eine Beschriftung</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <source>Sets the amount of space between cell edges and cell contents</source>
        <translation>Legt den Abstand zwischen Zellenrand und Zelleninhalt fest</translation>
    </message>
    <message>
        <source>Cell Spacing</source>
        <translation>Zellenabstand</translation>
    </message>
    <message>
        <source>Sets the width of the shaded lines that separate table cells</source>
        <translation>Legt die Breite der schattierten Linien zwischen den Zellen fest</translation>
    </message>
    <message>
        <source>Column Span</source>
        <translation>Spalten verbinden</translation>
    </message>
    <message>
        <source>Defines the number of columns that a cell spans</source>
        <translation>Legt fest, über wie viele Spalten eine Zelle reicht</translation>
    </message>
    <message>
        <source>&lt;TD&gt;  -  Table Data</source>
        <translation>&lt;TD&gt;  -  Tabellenzelle</translation>
    </message>
    <message>
        <source>Defines a table cell containing data</source>
        <translation>Definiert eine Tabellenzelle mit Daten</translation>
    </message>
    <message>
        <source>&lt;TH&gt;  -  Table Header</source>
        <translation>&lt;TH&gt;  -  Kopfzelle</translation>
    </message>
    <message>
        <source>Defines a table cell containing a heading</source>
        <translation>Definiert eine Tabellenzelle mit einer Überschrift</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Indicates the height of the entire table</source>
        <translation>Gibt die Höhe der ganzen Tabelle an</translation>
    </message>
    <message>
        <source>&lt;TR&gt;  -  Table Row</source>
        <translation>&lt;TR&gt;  -  Tabellenzeile</translation>
    </message>
    <message>
        <source>Defines a table row</source>
        <translation>Definiert eine Tabellenzeile</translation>
    </message>
    <message>
        <source>Row Span</source>
        <translation>Zeilen verbinden</translation>
    </message>
    <message>
        <source>Defines the number of rows that a cell spans</source>
        <translation>Legt fest, über wie viele Zeilen eine Zelle reicht</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Defines the width of the entire table</source>
        <translation>Legt die Breite der ganzen Tabelle fest</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Angekreuzt</translation>
    </message>
    <message>
        <source>Indicates the initial value of a checkbox as being checked</source>
        <translation>Setzt ein Kontrollkästchen anfangs auf angekreuzt</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Defines the number of columns in a textarea box</source>
        <translation>Legt die Zahl der Spalten eines Textbereichs fest</translation>
    </message>
    <message>
        <source>MaxLength</source>
        <translation>Max. Länge</translation>
    </message>
    <message>
        <source>Defines the maximum number of characters that can be input</source>
        <translation>Legt die höchste Zahl eingebbarer Zeichen fest</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Indicates that more than one Option can be chosen</source>
        <translation>Erlaubt die Wahl mehrerer Optionen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Defines the symbolic name of the form field</source>
        <translation>Legt den symbolischen Namen des Formularfelds fest</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Defines the choices in a Select form element</source>
        <translation>Definiert die Auswahlmöglichkeiten eines Select-Elements</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Defines the number of rows in a textarea box</source>
        <translation>Legt die Zahl der Zeilen eines Textbereichs fest</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Indicates that an Option is initially selected</source>
        <translation>Wählt eine Option anfangs aus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Specifies the amount of display space for a form element</source>
        <translation>Legt den Anzeigeplatz eines Formularelements fest</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Defines the source of an image in the Image form element</source>
        <translation>Legt die Quelle des Bildes im Formularelement Image fest</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Defines the initial value of a form field</source>
        <translation>Legt den Anfangswert eines Formularfelds fest</translation>
    </message>
    <message>
        <source>Background/BGColor...</source>
        <translation>Hintergrund/BGColor...</translation>
    </message>
    <message>
        <source>Opens Netscape background settings dialog box</source>
        <translation>Öffnet das Netscape-Dialogfeld für den Hintergrund</translation>
    </message>
    <message>
        <source>BGSound...</source>
        <translation>BGSound...</translation>
    </message>
    <message>
        <source>Opens Internet Explorer background sound dialog box</source>
        <translation>Öffnet das Internet-Explorer-Dialogfeld für Hintergrundklänge</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Opens Internet Explorer Font settings dialog box</source>
        <translation>Öffnet das Internet-Explorer-Dialogfeld für Schriften</translation>
    </message>
    <message>
        <source>Java Applet...</source>
        <translation>Java-Applet...</translation>
    </message>
    <message>
        <source>Opens Java Applet settings dialog box</source>
        <translation>Öffnet das Dialogfeld für Java-Applets</translation>
    </message>
    <message>
        <source>Java Parameter...</source>
        <translation>Java-Parameter...</translation>
    </message>
    <message>
        <source>Opens Java Parameter settings dialog box</source>
        <translation>Öffnet das Dialogfeld für Java-Parameter</translation>
    </message>
    <message>
        <source>Marquee...</source>
        <translation>Laufschrift...</translation>
    </message>
    <message>
        <source>Opens Internet Explorer Marquee settings dialog box</source>
        <translation>Öffnet das Internet-Explorer-Dialogfeld für Laufschriften</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Displays toolbox of HTML Structure tags</source>
        <translation>Zeigt die Werkzeuge für HTML-Struktur-Tags</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Displays toolbox of HTML Paragraph tags</source>
        <translation>Zeigt die Werkzeuge für HTML-Absatz-Tags</translation>
    </message>
    <message>
        <source>Logical</source>
        <translation>Logisch</translation>
    </message>
    <message>
        <source>Displays toolbox of HTML Logical tags</source>
        <translation>Zeigt die Werkzeuge für logische HTML-Tags</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physisch</translation>
    </message>
    <message>
        <source>Displays toolbox of HTML Physical tags</source>
        <translation>Zeigt die Werkzeuge für physische HTML-Tags</translation>
    </message>
    <message>
        <source>Netscape</source>
        <translation>Netscape</translation>
    </message>
    <message>
        <source>Displays toolbox of Netscape Extensions to HTML</source>
        <translation>Zeigt die Werkzeuge für Netscape-Erweiterungen von HTML</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Displays toolbox of HTML 3.0 Table tags</source>
        <translation>Zeigt die Werkzeuge für Tabellen-Tags von HTML 3.0</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Displays toolbox of HTML Form tags</source>
        <translation>Zeigt die Werkzeuge für HTML-Formular-Tags</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Displays custom user-defined toolbox</source>
        <translation>Zeigt die eigenen, vom Benutzer festgelegten Werkzeuge</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Displays miscellaneous toolbox </source>
        <translation>Zeigt sonstige Werkzeuge </translation>
    </message>
</context>
<context>
    <name>TypingAids</name>
    <message>
        <source> (obsolete)</source>
        <translation> (veraltet)</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Go to Previous Web Wizard screen and insert &lt;HTML&gt;&lt;/HTML&gt; tags before inserting the Title.</source>
        <translation>Gehen Sie zum vorigen Schritt des Web-Assistenten und fügen Sie die Tags &lt;HTML&gt;&lt;/HTML&gt; ein, bevor Sie den Titel einfügen.</translation>
    </message>
    <message>
        <source>Go to Previous Web Wizard screen and insert &lt;HTML&gt;&lt;/HTML&gt; and &lt;HEAD&gt; tags before inserting the BODY tags.</source>
        <translation>Gehen Sie zum vorigen Schritt des Web-Assistenten und fügen Sie die Tags &lt;HTML&gt;&lt;/HTML&gt; und &lt;HEAD&gt; ein, bevor Sie die BODY-Tags einfügen.</translation>
    </message>
    <message>
        <source>Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.</source>
        <translation>Gehen Sie zu den vorigen Schritten des Web-Assistenten und fügen Sie die nötigen HTML-Tags ein, bevor Sie den Text einfügen.</translation>
    </message>
    <message>
        <source>Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.</source>
        <translation>Gehen Sie zu den vorigen Schritten des Web-Assistenten und fügen Sie die nötigen HTML-Tags ein, bevor Sie den Hypertext einfügen.</translation>
    </message>
    <message>
        <source>Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.</source>
        <translation>Gehen Sie zu den vorigen Schritten des Web-Assistenten und fügen Sie die nötigen HTML-Tags ein, bevor Sie das Bild einfügen.</translation>
    </message>
</context>
<context>
    <name>orr::document::CheckResultsPanel</name>
    <message>
        <source>Check results</source>
        <translation>Prüfergebnisse</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Line:Column</source>
        <translation>Zeile:Spalte</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>orr::document::DocumentWindow</name>
    <message>
        <source>Syntax colouring and folding start for this document when it is opened again.</source>
        <translation>Syntaxhervorhebung und Falten beginnen für dieses Dokument, wenn es erneut geöffnet wird.</translation>
    </message>
    <message>
        <source>Syntax colouring starts for this document when it is opened again.</source>
        <translation>Die Syntaxhervorhebung beginnt für dieses Dokument, wenn es erneut geöffnet wird.</translation>
    </message>
    <message>
        <source>Untitled:%1</source>
        <translation>Unbenannt:%1</translation>
    </message>
    <message>
        <source>Read only file.  Use Save As to save the file.</source>
        <translation>Schreibgeschützte Datei.  Speichern Sie sie mit „Speichern unter“.</translation>
    </message>
    <message>
        <source>Can&apos;t save file: %1

%2

The file was not saved.</source>
        <translation>Datei kann nicht gespeichert werden: %1

%2

Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>The text in [%1] has changed.
<byte value="xd"/>Do you want to save the changes?</source>
        <translation>Der Text in [%1] wurde geändert.
<byte value="xd"/>Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>orr::document::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation>Su&amp;chen nach:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>orr::document::PageChecker</name>
    <message>
        <source>Local files were not looked for: the page has never been saved, so it has no folder yet.</source>
        <translation>Lokale Dateien wurden nicht gesucht: Die Seite wurde nie gespeichert und hat daher noch keinen Ordner.</translation>
    </message>
    <message>
        <source>Only the first %1 results are listed.</source>
        <translation>Nur die ersten %1 Ergebnisse sind aufgeführt.</translation>
    </message>
    <message>
        <source>The text changed while it was being checked. The results shown are the earlier ones: choose Check Page (F9) to check it again.</source>
        <translation>Der Text wurde während der Prüfung geändert. Die gezeigten Ergebnisse sind die früheren: Wählen Sie „Seite prüfen“ (F9), um erneut zu prüfen.</translation>
    </message>
    <message>
        <source>This page is larger than %1 MB: checking as you type waits for Check Page (F9).</source>
        <translation>Diese Seite ist größer als %1 MB: Die Prüfung beim Tippen wartet auf „Seite prüfen“ (F9).</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
</context>
<context>
    <name>orr::document::ReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>A&amp;lle ersetzen</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Re&amp;place:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>orr::document::SearchDialog</name>
    <message>
        <source>Match &amp;Case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>A&amp;ufwärts</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;bwärts</translation>
    </message>
</context>
<context>
    <name>orr::preview::PreviewEngine</name>
    <message>
        <source>The live preview does not run as root: the page engine&apos;s sandbox cannot start for the root user. Run Orrinta as an ordinary user to see the preview.</source>
        <translation>Die Live-Vorschau läuft nicht als root: Die Sandbox der Seiten-Engine kann für den Benutzer root nicht starten. Starten Sie Orrinta als gewöhnlicher Benutzer, um die Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>The live preview cannot start here: the page engine&apos;s sandbox needs user namespaces, which this system does not allow ordinary users.</source>
        <translation>Die Live-Vorschau kann hier nicht starten: Die Sandbox der Seiten-Engine braucht User-Namespaces, die dieses System gewöhnlichen Benutzern nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>orr::preview::PreviewPane</name>
    <message>
        <source>Allow Remote Content</source>
        <translation>Fremde Inhalte erlauben</translation>
    </message>
    <message>
        <source>This document has never been saved: images, style sheets and links with relative addresses have no folder to load from.</source>
        <translation>Dieses Dokument wurde nie gespeichert: Bilder, Stylesheets und Links mit relativen Adressen haben keinen Ordner, aus dem sie laden können.</translation>
    </message>
    <message>
        <source>This page asks for content from other sites (%1). It is not loaded until you allow it.</source>
        <translation>Diese Seite fordert Inhalte von anderen Websites an (%1). Sie werden erst geladen, wenn Sie es erlauben.</translation>
    </message>
</context>
<context>
    <name>orr::shell::AboutDialog</name>
    <message>
        <source>About Orrinta...</source>
        <translation>Über Orrinta...</translation>
    </message>
    <message>
        <source>Orrinta Version 5.0a</source>
        <translation>Orrinta Version 5.0a</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>orr::shell::MainWindow</name>
    <message>
        <source>Results of the page check</source>
        <translation>Ergebnisse der Seitenprüfung</translation>
    </message>
    <message>
        <source>Check Results</source>
        <translation>Prüfergebnisse</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Z. %1, Sp. %2</translation>
    </message>
</context>
<context>
    <name>orr::shell::StartDialog</name>
    <message>
        <source>Starting your document</source>
        <translation>Ihr Dokument beginnen</translation>
    </message>
    <message>
        <source>Would you like to...</source>
        <translation>Möchten Sie...</translation>
    </message>
    <message>
        <source>Start a New HTML Document?</source>
        <translation>ein neues HTML-Dokument beginnen?</translation>
    </message>
    <message>
        <source>Open an Existing HTML Document?</source>
        <translation>ein vorhandenes HTML-Dokument öffnen?</translation>
    </message>
</context>
<context>
    <name>orr::shell::TitleDialog</name>
    <message>
        <source>Title of HTML Document</source>
        <translation>Titel des HTML-Dokuments</translation>
    </message>
    <message>
        <source>&amp;Enter the Title of your HTML document:</source>
        <translation>&amp;Geben Sie den Titel Ihres HTML-Dokuments ein:</translation>
    </message>
    <message>
        <source>&amp;Next...</source>
        <translation>&amp;Weiter...</translation>
    </message>
</context>
<context>
    <name>orr::shell::WebWizard</name>
    <message>
        <source>All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg</source>
        <translation>Alle Dateien (*.*)|*.*|GIF-Dateien (*.gif)|*.gif|BMP-Dateien (*.bmp)|*.bmp|JPEG-Dateien (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>Web Wizard</source>
        <translation>Web-Assistent</translation>
    </message>
    <message>
        <source>Web Wizard!</source>
        <translation>Web-Assistent!</translation>
    </message>
    <message>
        <source>Welcome to Web Wizard.  The easy way to create simple Web pages.

Each of the next screens explains one part of a Web page and has a button that writes that part into your new document. Use the buttons in order, screen by screen. Click Next to begin.</source>
        <translation>Willkommen beim Web-Assistenten.  So erstellen Sie ganz leicht einfache Webseiten.

Jeder der folgenden Schritte erklärt einen Teil einer Webseite und hat eine Schaltfläche, die diesen Teil in Ihr neues Dokument schreibt. Verwenden Sie die Schaltflächen der Reihe nach, Schritt für Schritt. Klicken Sie auf Weiter, um zu beginnen.</translation>
    </message>
    <message>
        <source>Every Web page begins with the &lt;HTML&gt; tag and ends with the &lt;/HTML&gt; tag. Everything else on the page goes between the two.

Click the button to start your page with them.</source>
        <translation>Jede Webseite beginnt mit dem Tag &lt;HTML&gt; und endet mit dem Tag &lt;/HTML&gt;. Alles andere auf der Seite steht zwischen den beiden.

Klicken Sie auf die Schaltfläche, um Ihre Seite damit zu beginnen.</translation>
    </message>
    <message>
        <source>&amp;Insert &lt;HTML&gt; Tag</source>
        <translation>&lt;HTML&gt;-Tag &amp;einfügen</translation>
    </message>
    <message>
        <source>The HEAD element comes first inside &lt;HTML&gt;. It holds the TITLE of the page, which the browser shows in its title bar and in its bookmarks.

Type the title of your page in the box below, then click the button.</source>
        <translation>Das Element HEAD steht zuerst in &lt;HTML&gt;. Es enthält den TITLE der Seite, den der Browser in seiner Titelleiste und in seinen Lesezeichen zeigt.

Geben Sie den Titel Ihrer Seite in das Feld unten ein und klicken Sie dann auf die Schaltfläche.</translation>
    </message>
    <message>
        <source>&amp;Insert &lt;HEAD&gt; Tag and Title</source>
        <translation>&lt;HEAD&gt;-Tag und Titel &amp;einfügen</translation>
    </message>
    <message>
        <source>The BODY element follows the head. Everything between &lt;BODY&gt; and &lt;/BODY&gt; is the visible part of the page: its text, links and images.

Click the button to add the BODY tags.</source>
        <translation>Das Element BODY folgt auf den Kopf. Alles zwischen &lt;BODY&gt; und &lt;/BODY&gt; ist der sichtbare Teil der Seite: ihr Text, ihre Links und Bilder.

Klicken Sie auf die Schaltfläche, um die BODY-Tags einzufügen.</translation>
    </message>
    <message>
        <source>&amp;Insert &lt;BODY&gt; tags</source>
        <translation>&lt;BODY&gt;-Tags &amp;einfügen</translation>
    </message>
    <message>
        <source>Type a sentence or paragraph that you would like to appear in your Web page.</source>
        <translation>Geben Sie einen Satz oder Absatz ein, der auf Ihrer Webseite erscheinen soll.</translation>
    </message>
    <message>
        <source>&amp;Insert Text into Document</source>
        <translation>Text in das Dokument &amp;einfügen</translation>
    </message>
    <message>
        <source>Hypertext is text that leads to another page when it is clicked. The A element with HREF names the address of that page: &lt;A HREF=&quot;address&quot;&gt;words&lt;/A&gt;.

Type the words to click and the address of the Web site they lead to.</source>
        <translation>Hypertext ist Text, der beim Anklicken zu einer anderen Seite führt. Das Element A mit HREF nennt die Adresse dieser Seite: &lt;A HREF=&quot;adresse&quot;&gt;Wörter&lt;/A&gt;.

Geben Sie die anzuklickenden Wörter und die Adresse der Website ein, zu der sie führen.</translation>
    </message>
    <message>
        <source>Hypertext:</source>
        <translation>Hypertext:</translation>
    </message>
    <message>
        <source>Web Site URL:</source>
        <translation>URL der Website:</translation>
    </message>
    <message>
        <source>&amp;Insert Hypertext Code</source>
        <translation>Hypertext-Code &amp;einfügen</translation>
    </message>
    <message>
        <source>Inline images are pictures shown within the page. The IMG element with SRC names the picture&apos;s file: &lt;IMG SRC=&quot;picture.gif&quot;&gt;.

Type the file name of an image, or click Browse to pick one.</source>
        <translation>Grafiken im Text sind Bilder, die in der Seite gezeigt werden. Das Element IMG mit SRC nennt die Datei des Bildes: &lt;IMG SRC=&quot;bild.gif&quot;&gt;.

Geben Sie den Dateinamen eines Bildes ein oder klicken Sie auf Durchsuchen, um eines zu wählen.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Insert Image Code</source>
        <translation>Bild-Code &amp;einfügen</translation>
    </message>
    <message>
        <source>Congratulations!!!  You have created a simple Web page for yourself.

Click Exit to close the wizard, then save your page and look at it in your browser. You can go on editing it like any other document.</source>
        <translation>Herzlichen Glückwunsch!!!  Sie haben sich eine einfache Webseite erstellt.

Klicken Sie auf Beenden, um den Assistenten zu schließen, speichern Sie dann Ihre Seite und sehen Sie sie sich im Browser an. Sie können sie wie jedes andere Dokument weiter bearbeiten.</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Previous</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>orr::tags::AlignPreviewBox</name>
    <message>
        <source>Red box is an existing image or object on the same line.</source>
        <translation>Rotes Feld: ein vorhandenes Bild oder Objekt in derselben Zeile.</translation>
    </message>
    <message>
        <source>Blue box is new inserted image.</source>
        <translation>Blaues Feld: das neu eingefügte Bild.</translation>
    </message>
</context>
<context>
    <name>orr::tags::AnchorDialog</name>
    <message>
        <source>Use: To link from a specific location in &quot;source&quot; document A (your document) to a specific point in a &quot;destination&quot; document B. The specific destination point could also be at a location in the source document A (your document). </source>
        <translation>Zweck: Eine Stelle im „Quelldokument“ A (Ihrem Dokument) mit einer bestimmten Stelle im „Zieldokument“ B verknüpfen. Die Zielstelle kann auch im Quelldokument A (Ihrem Dokument) liegen. </translation>
    </message>
    <message>
        <source>-In the Hyperlink text box, enter the text or inline image filename that will be hyperlinked to the Destination point in the target Document B.
-In the next box enter the Destination Document Name and the Destination Anchor Name in the displayed format.  Remember the # sign between the document name and anchor name.
-When the hyperlink text is selected by someone browsing your Web site, they will be linked to the Destination point in the Destination Document. </source>
        <translation>-Geben Sie im Feld für den Hyperlink den Text oder den Dateinamen des Inline-Bildes ein, der mit der Zielstelle im Zieldokument B verknüpft wird.
-Geben Sie im nächsten Feld den Namen des Zieldokuments und den Namen des Zielankers im angezeigten Format ein.  Denken Sie an das Zeichen # zwischen Dokumentname und Ankername.
-Wer beim Besuch Ihrer Website den Hyperlinktext wählt, gelangt zur Zielstelle im Zieldokument. </translation>
    </message>
    <message>
        <source>In the above box, enter the anchor name that will serve as a bookmark in the destination document</source>
        <translation>Geben Sie im Feld oben den Ankernamen ein, der im Zieldokument als Lesezeichen dient</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Choose:</source>
        <translation>Wählen Sie:</translation>
    </message>
    <message>
        <source>Enter Source Anchor Name in the</source>
        <translation>Namen des Quellankers eingeben im</translation>
    </message>
    <message>
        <source>Enter Destination Anchor Name in the</source>
        <translation>Namen des Zielankers eingeben im</translation>
    </message>
    <message>
        <source>Enter Source Anchor Name in the Source Document A</source>
        <translation>Namen des Quellankers eingeben im Quelldokument A</translation>
    </message>
    <message>
        <source>Enter Destination Anchor Name in the Destination Document B</source>
        <translation>Namen des Zielankers eingeben im Zieldokument B</translation>
    </message>
    <message>
        <source>Source Document A</source>
        <translation>Quelldokument A</translation>
    </message>
    <message>
        <source>Destination Document B</source>
        <translation>Zieldokument B</translation>
    </message>
    <message>
        <source>Hyperlinked Graphic</source>
        <translation>Verknüpfte Grafik</translation>
    </message>
    <message>
        <source>Enter Hyperlink text or graphic</source>
        <translation>Hyperlinktext oder Grafik eingeben</translation>
    </message>
    <message>
        <source>Enter Destination Anchor text:</source>
        <translation>Text des Zielankers eingeben:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Hilfe:</translation>
    </message>
    <message>
        <source>Enter Document name and Destination Anchor Name:</source>
        <translation>Dokumentname und Namen des Zielankers eingeben:</translation>
    </message>
</context>
<context>
    <name>orr::tags::AppletDialog</name>
    <message>
        <source>Aligns the top of the applet with the top of the tallest item (image, text, etc.) in the line.</source>
        <translation>Richtet die Oberkante des Applets an der Oberkante des höchsten Elements (Bild, Text usw.) der Zeile aus.</translation>
    </message>
    <message>
        <source>Aligns the bottom of the applet with the baseline of the text.</source>
        <translation>Richtet die Unterkante des Applets an der Grundlinie des Textes aus.</translation>
    </message>
    <message>
        <source>Aligns the middle of the applet with the middle of the baseline text.</source>
        <translation>Richtet die Mitte des Applets an der Mitte des Textes auf der Grundlinie aus.</translation>
    </message>
    <message>
        <source>Aligns the top of the applet with the top of the tallest text in the line.</source>
        <translation>Richtet die Oberkante des Applets an der Oberkante des höchsten Textes der Zeile aus.</translation>
    </message>
    <message>
        <source>Aligns the bottom of the applet with the bottom of the lowest item in the line.</source>
        <translation>Richtet die Unterkante des Applets an der Unterkante des tiefsten Elements der Zeile aus.</translation>
    </message>
    <message>
        <source>Aligns the middle of the applet with the middle of the largest item in the line.</source>
        <translation>Richtet die Mitte des Applets an der Mitte des größten Elements der Zeile aus.</translation>
    </message>
    <message>
        <source>Aligns applet to the left margin and wraps multiple lines of text next to (to the right of) the image.</source>
        <translation>Richtet das Applet am linken Rand aus; mehrere Textzeilen fließen neben (rechts von) ihm.</translation>
    </message>
    <message>
        <source>Aligns applet to the right margin and wraps multiple lines of text next to (to the left of) the image.</source>
        <translation>Richtet das Applet am rechten Rand aus; mehrere Textzeilen fließen neben (links von) ihm.</translation>
    </message>
    <message>
        <source>Java Applet</source>
        <translation>Java-Applet</translation>
    </message>
    <message>
        <source>Enter name of Java Applet:</source>
        <translation>Name des Java-Applets:</translation>
    </message>
    <message>
        <source>ALTernative text for browsers not supporting Java:</source>
        <translation>ALTernativer Text für Browser ohne Java:</translation>
    </message>
    <message>
        <source>Codebase (Applet directory):</source>
        <translation>Codebase (Applet-Verzeichnis):</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Vspace:</source>
        <translation>V-Abstand:</translation>
    </message>
    <message>
        <source>Hspace:</source>
        <translation>H-Abstand:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Align Preview:</source>
        <translation>Vorschau der Ausrichtung:</translation>
    </message>
    <message>
        <source>Blue box is Java Applet.</source>
        <translation>Blaues Feld: das Java-Applet.</translation>
    </message>
    <message>
        <source>Applet</source>
        <translation>Applet</translation>
    </message>
</context>
<context>
    <name>orr::tags::BgSoundDialog</name>
    <message>
        <source>Background Sound</source>
        <translation>Hintergrundklang</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au</source>
        <translation>Alle Dateien (*.*)|*.*|WAV-Dateien (*.wav)|*.wav|AU-Dateien (*.au)|*.au</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Enter the filename of the background sound:</source>
        <translation>Dateiname des Hintergrundklangs:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Wiederholen:</translation>
    </message>
</context>
<context>
    <name>orr::tags::BodyBuilder</name>
    <message>
        <source>This document has no &lt;BODY tag for the attributes.</source>
        <translation>Dieses Dokument hat kein &lt;BODY-Tag für die Attribute.</translation>
    </message>
</context>
<context>
    <name>orr::tags::BodyDialog</name>
    <message>
        <source>All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg</source>
        <translation>Alle Dateien (*.*)|*.*|GIF-Dateien (*.gif)|*.gif|BMP-Dateien (*.bmp)|*.bmp|JPEG-Dateien (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>Background/BGColor</source>
        <translation>Hintergrund/BGColor</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Link Color:</source>
        <translation>Linkfarbe:</translation>
    </message>
    <message>
        <source>Visited Link Color:</source>
        <translation>Farbe besuchter Links:</translation>
    </message>
    <message>
        <source>Active Link Color:</source>
        <translation>Farbe aktiver Links:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Enter graphic filename for background:</source>
        <translation>Dateiname der Hintergrundgrafik:</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Großbuchstaben</translation>
    </message>
</context>
<context>
    <name>orr::tags::ColourField</name>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Wählen...</translation>
    </message>
</context>
<context>
    <name>orr::tags::EmbedDialog</name>
    <message>
        <source>Insert Embedded Item</source>
        <translation>Eingebettetes Objekt einfügen</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg</source>
        <translation>Alle Dateien (*.*)|*.*|GIF-Dateien (*.gif)|*.gif|BMP-Dateien (*.bmp)|*.bmp|JPEG-Dateien (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Enter filename of item to embed in the box below:</source>
        <translation>Dateiname des einzubettenden Objekts:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>orr::tags::FieldPieces</name>
    <message>
        <source>Favorite URL %1, empty</source>
        <translation>Favoriten-URL %1, leer</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>orr::tags::FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Add Font...</source>
        <translation>Schrift &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Font Face:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Schriftfarbe:</translation>
    </message>
</context>
<context>
    <name>orr::tags::FontRuleBuilders</name>
    <message>
        <source>Please enter Font Face in the box below.</source>
        <translation>Bitte geben Sie im Feld unten eine Schriftart ein.</translation>
    </message>
</context>
<context>
    <name>orr::tags::ImageBuilder</name>
    <message>
        <source>Please enter text to be linked in the box below.</source>
        <translation>Bitte geben Sie im Feld unten den zu verknüpfenden Text ein.</translation>
    </message>
    <message>
        <source>Please enter URL or the filename of an External image or Sound to be linked in the appropriate box</source>
        <translation>Bitte geben Sie im passenden Feld die URL oder den Dateinamen eines externen Bildes oder Klangs ein, der verknüpft werden soll</translation>
    </message>
    <message>
        <source>This is neighboring text.</source>
        <translation>Dies ist benachbarter Text.</translation>
    </message>
    <message>
        <source>Aligns the bottom of the image with the baseline of the text.</source>
        <translation>Richtet die Unterkante des Bildes an der Grundlinie des Textes aus.</translation>
    </message>
    <message>
        <source>Aligns the top of the image with the top of the tallest item (image, text, etc.) in the line.</source>
        <translation>Richtet die Oberkante des Bildes an der Oberkante des höchsten Elements (Bild, Text usw.) der Zeile aus.</translation>
    </message>
    <message>
        <source>Aligns the middle of the image with the middle of the baseline text.</source>
        <translation>Richtet die Mitte des Bildes an der Mitte des Textes auf der Grundlinie aus.</translation>
    </message>
    <message>
        <source>Aligns the top of the image with the top of the tallest text in the line.</source>
        <translation>Richtet die Oberkante des Bildes an der Oberkante des höchsten Textes der Zeile aus.</translation>
    </message>
    <message>
        <source>Aligns the bottom of the image with the bottom of the lowest item in the line.</source>
        <translation>Richtet die Unterkante des Bildes an der Unterkante des tiefsten Elements der Zeile aus.</translation>
    </message>
    <message>
        <source>Aligns the middle of the image with the middle of the largest item in the line.</source>
        <translation>Richtet die Mitte des Bildes an der Mitte des größten Elements der Zeile aus.</translation>
    </message>
    <message>
        <source>This is neighboring text and more text.</source>
        <translation>Dies ist benachbarter Text und noch mehr Text.</translation>
    </message>
    <message>
        <source>Aligns image to the left margin and wraps multiple lines of text next to (to the right of) the image.</source>
        <translation>Richtet das Bild am linken Rand aus; mehrere Textzeilen fließen neben (rechts von) dem Bild.</translation>
    </message>
    <message>
        <source>Aligns image to the right margin and wraps multiple lines of text next to (to the left of) the image.</source>
        <translation>Richtet das Bild am rechten Rand aus; mehrere Textzeilen fließen neben (links von) dem Bild.</translation>
    </message>
    <message>
        <source>Please enter filename of Video clip.</source>
        <translation>Bitte geben Sie den Dateinamen des Videoclips ein.</translation>
    </message>
</context>
<context>
    <name>orr::tags::ImageDialog</name>
    <message>
        <source>All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg</source>
        <translation>Alle Dateien (*.*)|*.*|GIF-Dateien (*.gif)|*.gif|BMP-Dateien (*.bmp)|*.bmp|JPEG-Dateien (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|AU Files (*.au)|*.au|HTML Files (*.htm)|*.htm</source>
        <translation>Alle Dateien (*.*)|*.*|GIF-Dateien (*.gif)|*.gif|BMP-Dateien (*.bmp)|*.bmp|AU-Dateien (*.au)|*.au|HTML-Dateien (*.htm)|*.htm</translation>
    </message>
    <message>
        <source>Insert Inline Image</source>
        <translation>Inline-Bild einfügen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildart</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Abbildung</translation>
    </message>
    <message>
        <source>&amp;Video...</source>
        <translation>&amp;Video...</translation>
    </message>
    <message>
        <source>Netscape extensions are in red.</source>
        <translation>Netscape-Erweiterungen sind rot.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Enter filename of Inline Image:</source>
        <translation>Dateiname des Inline-Bildes:</translation>
    </message>
    <message>
        <source>Enter ALTernative text to replace image in text browsers:</source>
        <translation>ALTernativer Text anstelle des Bildes in Textbrowsern:</translation>
    </message>
    <message>
        <source>Directory where image will reside:</source>
        <translation>Verzeichnis, in dem das Bild liegen wird:</translation>
    </message>
    <message>
        <source>ISMAP - Server Side ImageMap</source>
        <translation>ISMAP - serverseitige ImageMap</translation>
    </message>
    <message>
        <source>USEMAP - Client Side ImageMap</source>
        <translation>USEMAP - clientseitige ImageMap</translation>
    </message>
    <message>
        <source>Map name:</source>
        <translation>Map-Name:</translation>
    </message>
    <message>
        <source>Height </source>
        <translation>Höhe </translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Hspace </source>
        <translation>H-Abst. </translation>
    </message>
    <message>
        <source>Vspace</source>
        <translation>V-Abst.</translation>
    </message>
    <message>
        <source>Border </source>
        <translation>Rahmen </translation>
    </message>
    <message>
        <source>Si&amp;ze from File</source>
        <translation>&amp;Größe aus Datei</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Align Preview:</source>
        <translation>Vorschau der Ausrichtung:</translation>
    </message>
    <message>
        <source>Link Inline Image to &amp;URL, External image, ImageMap file or Sound file, etc.  Enter</source>
        <translation>Inline-Bild mit &amp;URL, externem Bild, ImageMap-Datei, Klangdatei usw. verknüpfen.  Geben Sie</translation>
    </message>
    <message>
        <source>Link Inline Image to URL, External image, ImageMap file or Sound file, etc.  Enter appropriate item below:</source>
        <translation>Inline-Bild mit URL, externem Bild, ImageMap-Datei, Klangdatei usw. verknüpfen.  Geben Sie unten das passende Ziel ein:</translation>
    </message>
    <message>
        <source>appropriate item below:</source>
        <translation>unten das passende Ziel ein:</translation>
    </message>
    <message>
        <source>URL, External image, ImageMap file or Sound file</source>
        <translation>URL, externes Bild, ImageMap-Datei oder Klangdatei</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
</context>
<context>
    <name>orr::tags::ImageMapDialog</name>
    <message>
        <source>UseMap - Client Side ImageMap</source>
        <translation>UseMap - clientseitige ImageMap</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Map-Name:</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>Link to URL:</source>
        <translation>Link zur URL:</translation>
    </message>
    <message>
        <source>Target frame:</source>
        <translation>Zielframe:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Enter a name for your image map.</source>
        <translation>Geben Sie einen Namen für Ihre ImageMap ein.</translation>
    </message>
</context>
<context>
    <name>orr::tags::ImageSize</name>
    <message>
        <source>The size of %1 cannot be read.</source>
        <translation>Die Größe von %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>No image %1 was found.</source>
        <translation>Kein Bild %1 gefunden.</translation>
    </message>
</context>
<context>
    <name>orr::tags::LinkBuilder</name>
    <message>
        <source>Please enter text to be linked in the box below.</source>
        <translation>Bitte geben Sie im Feld unten den zu verknüpfenden Text ein.</translation>
    </message>
    <message>
        <source>Please enter Web site to be linked in the appropriate box</source>
        <translation>Bitte geben Sie im passenden Feld die zu verknüpfende Website ein</translation>
    </message>
    <message>
        <source>Please enter Anchor text to be linked in the appropriate box</source>
        <translation>Bitte geben Sie im passenden Feld den zu verknüpfenden Ankertext ein</translation>
    </message>
    <message>
        <source>Please enter Text to link to your Email Address in the box below.</source>
        <translation>Bitte geben Sie im Feld unten den Text ein, der auf Ihre E-Mail-Adresse verweist.</translation>
    </message>
    <message>
        <source>Please enter Email Address in the box below.</source>
        <translation>Bitte geben Sie im Feld unten die E-Mail-Adresse ein.</translation>
    </message>
</context>
<context>
    <name>orr::tags::LinkTextDialog</name>
    <message>
        <source>Insert HyperText</source>
        <translation>Hypertext einfügen</translation>
    </message>
    <message>
        <source>Enter text to be hyperlinked below:</source>
        <translation>Text, der als Hyperlink dient:</translation>
    </message>
    <message>
        <source>Enter URL, Anchor, Sound file or External Image to link to:</source>
        <translation>URL, Anker, Klangdatei oder externes Bild als Linkziel:</translation>
    </message>
</context>
<context>
    <name>orr::tags::MailtoDialog</name>
    <message>
        <source>MailTo:</source>
        <translation>MailTo:</translation>
    </message>
    <message>
        <source>Enter Email Address here:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Enter text that will precede your email address:</source>
        <translation>Text vor Ihrer E-Mail-Adresse:</translation>
    </message>
</context>
<context>
    <name>orr::tags::MapAreaBuilder</name>
    <message>
        <source>Circle center X-coordinate:</source>
        <translation>X-Koordinate des Kreismittelpunkts:</translation>
    </message>
    <message>
        <source>Circle center Y-coordinate:</source>
        <translation>Y-Koordinate des Kreismittelpunkts:</translation>
    </message>
    <message>
        <source>Circle radius:</source>
        <translation>Kreisradius:</translation>
    </message>
    <message>
        <source>Upper left X-coordinate:</source>
        <translation>X-Koordinate oben links:</translation>
    </message>
    <message>
        <source>Upper left Y-coordinate:</source>
        <translation>Y-Koordinate oben links:</translation>
    </message>
    <message>
        <source>Lower right X-coordinate:</source>
        <translation>X-Koordinate unten rechts:</translation>
    </message>
    <message>
        <source>Lower right Y-coordinate:</source>
        <translation>Y-Koordinate unten rechts:</translation>
    </message>
    <message>
        <source>First vertex X-coordinate:</source>
        <translation>X-Koordinate der ersten Ecke:</translation>
    </message>
    <message>
        <source>First vertex Y-coordinate:</source>
        <translation>Y-Koordinate der ersten Ecke:</translation>
    </message>
    <message>
        <source>Second vertex X-coordinate:</source>
        <translation>X-Koordinate der zweiten Ecke:</translation>
    </message>
    <message>
        <source>Second vertex Y-coordinate:</source>
        <translation>Y-Koordinate der zweiten Ecke:</translation>
    </message>
    <message>
        <source>Third vertex X-coordinate:</source>
        <translation>X-Koordinate der dritten Ecke:</translation>
    </message>
    <message>
        <source>Third vertex Y-coordinate:</source>
        <translation>Y-Koordinate der dritten Ecke:</translation>
    </message>
    <message>
        <source>Enter URL to link image area to.</source>
        <translation>Geben Sie die URL ein, mit der der Bildbereich verknüpft wird.</translation>
    </message>
    <message>
        <source>Enter a name for your image map.</source>
        <translation>Geben Sie einen Namen für Ihre ImageMap ein.</translation>
    </message>
    <message>
        <source>Choose the shape of the image area.</source>
        <translation>Wählen Sie die Form des Bildbereichs.</translation>
    </message>
</context>
<context>
    <name>orr::tags::MarqueeDialog</name>
    <message>
        <source>Marquee</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Enter text you wish to scroll in your marquee:</source>
        <translation>Text, der in der Laufschrift laufen soll:</translation>
    </message>
    <message>
        <source>The items below are all optional attributes.</source>
        <translation>Die folgenden Angaben sind alle optionale Attribute.</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <translation>Verhalten:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Vspace:</source>
        <translation>V-Abstand:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Hspace:</source>
        <translation>H-Abstand:</translation>
    </message>
    <message>
        <source>ScrollAmount:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>ScrollDelay:</source>
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
</context>
<context>
    <name>orr::tags::MultimediaBuilders</name>
    <message>
        <source>Please enter sound filename in the box below.</source>
        <translation>Bitte geben Sie im Feld unten den Dateinamen des Klangs ein.</translation>
    </message>
    <message>
        <source>Please enter item to be embedded in the box below.</source>
        <translation>Bitte geben Sie im Feld unten das einzubettende Objekt ein.</translation>
    </message>
    <message>
        <source>Please enter Applet name in the box below.</source>
        <translation>Bitte geben Sie im Feld unten den Namen des Applets ein.</translation>
    </message>
    <message>
        <source>Please enter text to be marqueed in the box below.</source>
        <translation>Bitte geben Sie im Feld unten den Text der Laufschrift ein.</translation>
    </message>
</context>
<context>
    <name>orr::tags::ParamDialog</name>
    <message>
        <source>Applet Parameter</source>
        <translation>Applet-Parameter</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>orr::tags::RuleDialog</name>
    <message>
        <source>&lt;HR&gt; - Netscape</source>
        <translation>&lt;HR&gt; - Netscape</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>No Shading</source>
        <translation>Ohne Schattierung</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
</context>
<context>
    <name>orr::tags::TagDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>orr::tags::VideoDialog</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|AVI Files (*.avi)|*.avi</source>
        <translation>Alle Dateien (*.*)|*.*|AVI-Dateien (*.avi)|*.avi</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Enter filename of Video Clip:</source>
        <translation>Dateiname des Videoclips:</translation>
    </message>
    <message>
        <source>Directory where clip will reside:</source>
        <translation>Verzeichnis, in dem der Clip liegen wird:</translation>
    </message>
    <message>
        <source>In the Inline Image dialog box, be sure to include the filename for a graphic that will replace the video in browsers that don&apos;t support video.</source>
        <translation>Geben Sie im Dialogfeld „Inline-Bild einfügen“ unbedingt auch den Dateinamen einer Grafik an, die das Video in Browsern ohne Videounterstützung ersetzt.</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>&amp;VCR Controls  </source>
        <translation>&amp;Steuerelemente  </translation>
    </message>
</context>
<context>
    <name>orr::toolbox::DescriptiveListDialog</name>
    <message>
        <source>Descriptive List</source>
        <translation>Definitionsliste</translation>
    </message>
    <message>
        <source>Add &amp;Last Topic and Text</source>
        <translation>&amp;Letzten Begriff und Text hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Done/Cancel</source>
        <translation>&amp;Fertig/Abbrechen</translation>
    </message>
    <message>
        <source>Enter Descriptive List Topic and List Text</source>
        <translation>Begriff und Text der Definitionsliste eingeben</translation>
    </message>
    <message>
        <source>Descriptive List Topic:</source>
        <translation>Begriff:</translation>
    </message>
    <message>
        <source>List Text to follow List Topic:</source>
        <translation>Text, der auf den Begriff folgt:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Type the first topic and its text and press &quot;Insert 1st Topic and Text&quot;: this writes the start of the list with that entry. Add each further entry with &quot;Add Topic and Text&quot;. &quot;Add Last Topic and Text&quot; writes the last entry, ends the list and closes the dialog. &quot;Done/Cancel&quot; closes without writing.</source>
        <translation>Geben Sie den ersten Begriff und seinen Text ein und wählen Sie „Ersten Begriff und Text einfügen“: Das schreibt den Anfang der Liste mit diesem Eintrag. Jeden weiteren Eintrag fügen Sie mit „Begriff und Text hinzufügen“ an. „Letzten Begriff und Text hinzufügen“ schreibt den letzten Eintrag, beendet die Liste und schließt das Dialogfeld. „Fertig/Abbrechen“ schließt, ohne etwas zu schreiben.</translation>
    </message>
    <message>
        <source>&amp;Insert 1st Topic and Text</source>
        <translation>&amp;Ersten Begriff und Text einfügen</translation>
    </message>
    <message>
        <source>&amp;Add Topic and Text</source>
        <translation>Begriff und Text &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Change the topic and its text and press &quot;OK&quot;: the entry is written back in its list, the other entries as they are. Empty both boxes to take the entry out of the list. &quot;Done/Cancel&quot; closes without writing.</source>
        <translation>Ändern Sie den Begriff und seinen Text und wählen Sie „OK“: Der Eintrag wird in seine Liste zurückgeschrieben, die anderen Einträge bleiben, wie sie sind. Leeren Sie beide Felder, um den Eintrag aus der Liste zu nehmen. „Fertig/Abbrechen“ schließt, ohne etwas zu schreiben.</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::DirectoryDialog</name>
    <message>
        <source>Choose Directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Pfad:</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message>
        <source>Drive not ready.</source>
        <translation>Laufwerk nicht bereit.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::EntityPickerDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Click here if you want to insert more than one character.</source>
        <translation>Ankreuzen, um mehr als ein Zeichen einzufügen.</translation>
    </message>
    <message>
        <source>Vowels</source>
        <translation>Vokale</translation>
    </message>
    <message>
        <source>Various Characters</source>
        <translation>Verschiedene Zeichen</translation>
    </message>
    <message>
        <source>Math Symbols</source>
        <translation>Mathematische Zeichen</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::FavouriteUrlsDialog</name>
    <message>
        <source>Favorite URL Settings</source>
        <translation>Favoriten-URLs einrichten</translation>
    </message>
    <message>
        <source>Favorite URLs</source>
        <translation>Favoriten-URLs</translation>
    </message>
    <message>
        <source>Select a URL or empty space above, type a new URL in the text box below and click the &apos;Replace/Insert URL&apos; button.  Click OK when finished.</source>
        <translation>Wählen Sie oben eine URL oder eine leere Zeile, geben Sie unten eine neue URL ein und klicken Sie auf „URL ersetzen/einfügen“.  Klicken Sie auf OK, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <source>New URL</source>
        <translation>Neue URL</translation>
    </message>
    <message>
        <source>&amp;Replace/Insert URL</source>
        <translation>URL &amp;ersetzen/einfügen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::FormElementDialog</name>
    <message>
        <source>Form Maker</source>
        <translation>Formulargenerator</translation>
    </message>
    <message>
        <source>&amp;Done with Form</source>
        <translation>&amp;Formular fertig</translation>
    </message>
    <message>
        <source>Form Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Form Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Input Type:</source>
        <translation>Eingabetyp:</translation>
    </message>
    <message>
        <source>Form Text:</source>
        <translation>Formulartext:</translation>
    </message>
    <message>
        <source>Insert Form &amp;Method/Action</source>
        <translation>&amp;Methode/Aktion einfügen</translation>
    </message>
    <message>
        <source>Insert Form &amp;Input Line</source>
        <translation>&amp;Eingabezeile einfügen</translation>
    </message>
    <message>
        <source>Insert &amp;Option</source>
        <translation>&amp;Option einfügen</translation>
    </message>
    <message>
        <source>Done with &amp;Select</source>
        <translation>Aus&amp;wahl fertig</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>MaxLength:</source>
        <translation>Max. Länge:</translation>
    </message>
    <message>
        <source>Checked:</source>
        <translation>Angekreuzt:</translation>
    </message>
    <message>
        <source>Src:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Preview/Example</source>
        <translation>Vorschau/Beispiel</translation>
    </message>
    <message>
        <source>34 Dover Road
New York, NY 00000</source>
        <translation>Musterstraße 34
12345 Musterstadt</translation>
    </message>
    <message>
        <source>Chocolate Cake</source>
        <translation>Schokoladenkuchen</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Apfelkuchen</translation>
    </message>
    <message>
        <source>Oatmeal Cookies</source>
        <translation>Haferkekse</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Naturwissenschaft</translation>
    </message>
    <message>
        <source>Strawberry Ice Cream</source>
        <translation>Erdbeereis</translation>
    </message>
    <message>
        <source>Submit!</source>
        <translation>Absenden!</translation>
    </message>
    <message>
        <source>Reset!</source>
        <translation>Zurücksetzen!</translation>
    </message>
    <message>
        <source>Maxlength:</source>
        <translation>Max. Länge:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Mehrfach:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Option:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Ausgewählt:</translation>
    </message>
    <message>
        <source>Please choose an Input Type.</source>
        <translation>Bitte wählen Sie einen Eingabetyp.</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::FormElementText</name>
    <message>
        <source>Please enter required attribute.</source>
        <translation>Bitte geben Sie das erforderliche Attribut ein.</translation>
    </message>
    <message>
        <source>Please enter Name text.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>Choose a Form Method.</source>
        <translation>Wählen Sie eine Methode für das Formular.</translation>
    </message>
    <message>
        <source>Input a Form Action in the text box.</source>
        <translation>Geben Sie im Textfeld eine Aktion für das Formular ein.</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Enter your address:</source>
        <translation>Ihre Adresse:</translation>
    </message>
    <message>
        <source>Which do you like better?</source>
        <translation>Was mögen Sie lieber?</translation>
    </message>
    <message>
        <source>Press this button to submit this form!</source>
        <translation>Diese Schaltfläche sendet das Formular ab!</translation>
    </message>
    <message>
        <source>Click this to reset all form values to zero.</source>
        <translation>Diese Schaltfläche setzt alle Formularwerte zurück.</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::ItemListDialog</name>
    <message>
        <source>Numbered (Ordered) List</source>
        <translation>Nummerierte (geordnete) Liste</translation>
    </message>
    <message>
        <source>Enter text for each numbered list item:</source>
        <translation>Text jedes Eintrags der nummerierten Liste:</translation>
    </message>
    <message>
        <source>numbered</source>
        <extracomment>the list the help text speaks of: &quot;Type the first %1 item&quot;</extracomment>
        <translation>der nummerierten Liste</translation>
    </message>
    <message>
        <source>Bulleted (Unordered) List</source>
        <translation>Aufzählung (ungeordnete Liste)</translation>
    </message>
    <message>
        <source>Enter text for each bulleted list item:</source>
        <translation>Text jedes Eintrags der Aufzählung:</translation>
    </message>
    <message>
        <source>bulleted</source>
        <extracomment>the list the help text speaks of: &quot;Type the first %1 item&quot;</extracomment>
        <translation>der Aufzählung</translation>
    </message>
    <message>
        <source>Directory List</source>
        <translation>Verzeichnisliste</translation>
    </message>
    <message>
        <source>Enter text for each Directory List item:</source>
        <translation>Text jedes Eintrags der Verzeichnisliste:</translation>
    </message>
    <message>
        <source>directory</source>
        <extracomment>the list the help text speaks of: &quot;Type the first %1 item&quot;</extracomment>
        <translation>der Verzeichnisliste</translation>
    </message>
    <message>
        <source>Interactive Menu</source>
        <translation>Interaktives Menü</translation>
    </message>
    <message>
        <source>Enter text for each Interactive menu item:</source>
        <translation>Text jedes Eintrags des interaktiven Menüs:</translation>
    </message>
    <message>
        <source>menu</source>
        <extracomment>the list the help text speaks of: &quot;Type the first %1 item&quot;</extracomment>
        <translation>des Menüs</translation>
    </message>
    <message>
        <source>Type the first %1 item and press &quot;Insert 1st List Item&quot;: this writes the start of the list with that item. Type each further item and press &quot;Add a List Item&quot;. Type the last item and press &quot;Add Last List Item&quot;: this also ends the list and closes the dialog. &quot;Done/Cancel&quot; closes without writing, when you have added items to a list written earlier.</source>
        <translation>Geben Sie den ersten Eintrag %1 ein und wählen Sie „Ersten Eintrag einfügen“: Das schreibt den Anfang der Liste mit diesem Eintrag. Geben Sie jeden weiteren Eintrag ein und wählen Sie „Eintrag hinzufügen“. Geben Sie den letzten Eintrag ein und wählen Sie „Letzten Eintrag hinzufügen“: Das beendet auch die Liste und schließt das Dialogfeld. „Fertig/Abbrechen“ schließt, ohne etwas zu schreiben, wenn Sie einer früher geschriebenen Liste Einträge angefügt haben.</translation>
    </message>
    <message>
        <source>Add &amp;Last List Item</source>
        <translation>&amp;Letzten Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Done/Cancel</source>
        <translation>&amp;Fertig/Abbrechen</translation>
    </message>
    <message>
        <source>Capital Letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Small Letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Large Roman Numerals</source>
        <translation>Große römische Ziffern</translation>
    </message>
    <message>
        <source>Small Roman Numerals</source>
        <translation>Kleine römische Ziffern</translation>
    </message>
    <message>
        <source>Numbers(default)</source>
        <translation>Zahlen (Standard)</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Insert 1st List Item</source>
        <translation>&amp;Ersten Eintrag einfügen</translation>
    </message>
    <message>
        <source>&amp;Add a List Item</source>
        <translation>Eintrag &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Netscape Type</source>
        <translation>Netscape-Typ</translation>
    </message>
    <message>
        <source>Start=</source>
        <translation>Start=</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::ListText</name>
    <message>
        <source>Please enter text for a Numbered List item.</source>
        <translation>Bitte geben Sie Text für einen Eintrag der nummerierten Liste ein.</translation>
    </message>
    <message>
        <source>Please enter text for a Bulleted List item.</source>
        <translation>Bitte geben Sie Text für einen Eintrag der Aufzählung ein.</translation>
    </message>
    <message>
        <source>Please enter text for an Directory List item.</source>
        <translation>Bitte geben Sie Text für einen Eintrag der Verzeichnisliste ein.</translation>
    </message>
    <message>
        <source>Please enter text for an Interactive Menu item.</source>
        <translation>Bitte geben Sie Text für einen Eintrag des interaktiven Menüs ein.</translation>
    </message>
    <message>
        <source>The Netscape Start value must be equal to or greater than 1.</source>
        <translation>Der Netscape-Startwert muss 1 oder größer sein.</translation>
    </message>
    <message>
        <source>Please enter text for a Descriptive list Topic.</source>
        <translation>Bitte geben Sie Text für einen Begriff der beschreibenden Liste ein.</translation>
    </message>
    <message>
        <source>Please enter text for the Descriptive list Text.</source>
        <translation>Bitte geben Sie den Text zum Begriff der beschreibenden Liste ein.</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::TableDialog</name>
    <message>
        <source>All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg</source>
        <translation>Alle Dateien (*.*)|*.*|GIF-Dateien (*.gif)|*.gif|BMP-Dateien (*.bmp)|*.bmp|JPEG-Dateien (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>Table Maker</source>
        <translation>Tabellengenerator</translation>
    </message>
    <message>
        <source>Insert &amp;Table Into Document</source>
        <translation>&amp;Tabelle in Dokument einfügen</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>&amp;Browse for Image...</source>
        <translation>&amp;Bild suchen...</translation>
    </message>
    <message>
        <source>Enter/view contents of the selected cell in the text box below:</source>
        <translation>Inhalt der gewählten Zelle im Textfeld unten eingeben oder ansehen:</translation>
    </message>
    <message>
        <source>Netscape extensions are noted in red.</source>
        <translation>Netscape-Erweiterungen sind rot markiert.</translation>
    </message>
    <message>
        <source>Change size of Table:</source>
        <translation>Größe der Tabelle ändern:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Cell Properties</source>
        <translation>Zelleneigenschaften</translation>
    </message>
    <message>
        <source>Insert this information for EACH CELL that you insert into the table.  These are OPTIONAL attributes.</source>
        <translation>Diese Angaben gelten für JEDE ZELLE, die Sie in die Tabelle einfügen.  Es sind OPTIONALE Attribute.</translation>
    </message>
    <message>
        <source>Column Span:</source>
        <translation>Spalten verbinden:</translation>
    </message>
    <message>
        <source>Row Span:</source>
        <translation>Zeilen verbinden:</translation>
    </message>
    <message>
        <source>Horizontal Align:</source>
        <translation>Horizontal ausrichten:</translation>
    </message>
    <message>
        <source>Vertical Align:</source>
        <translation>Vertikal ausrichten:</translation>
    </message>
    <message>
        <source>Table Header</source>
        <translation>Kopfzelle</translation>
    </message>
    <message>
        <source>&amp;Insert Cell Into Table Above</source>
        <translation>&amp;Zelle in Tabelle oben einfügen</translation>
    </message>
    <message>
        <source>Table Properties</source>
        <translation>Tabelleneigenschaften</translation>
    </message>
    <message>
        <source>Insert this information ONCE for each table you wish to create.</source>
        <translation>Diese Angaben gelten EINMAL für jede Tabelle, die Sie erstellen.</translation>
    </message>
    <message>
        <source>Table Caption</source>
        <translation>Tabellenbeschriftung</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Border Size:</source>
        <translation>Rahmenbreite:</translation>
    </message>
    <message>
        <source>Table Width:</source>
        <translation>Tabellenbreite:</translation>
    </message>
    <message>
        <source>Table Height:</source>
        <translation>Tabellenhöhe:</translation>
    </message>
    <message>
        <source>Cell Spacing:</source>
        <translation>Zellenabstand:</translation>
    </message>
    <message>
        <source>Cell Padding:</source>
        <translation>Innenabstand:</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::TableSizeDialog</name>
    <message>
        <source>Table Size</source>
        <translation>Tabellengröße</translation>
    </message>
    <message>
        <source>Enter the number of Rows and Columns in your Table:</source>
        <translation>Geben Sie die Zahl der Zeilen und Spalten Ihrer Tabelle ein:</translation>
    </message>
    <message>
        <source># of Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source># of Columns:</source>
        <translation>Spalten:</translation>
    </message>
</context>
<context>
    <name>orr::toolbox::ToolboxWindow</name>
    <message>
        <source>ToolBox</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Insert Paragraph</source>
        <translation>Absatz einfügen</translation>
    </message>
    <message>
        <source>Insert Horizontal Rule</source>
        <translation>Trennlinie einfügen</translation>
    </message>
    <message>
        <source>Insert Line Break</source>
        <translation>Zeilenumbruch einfügen</translation>
    </message>
    <message>
        <source>Button %1, not set</source>
        <translation>Schaltfläche %1, nicht belegt</translation>
    </message>
</context>
<context>
    <name>orr::ui::HelpWindow</name>
    <message>
        <source>Orrinta Help</source>
        <translation>Orrinta-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the page you saw before (Alt+Left)</source>
        <translation>Zurück zur vorher gezeigten Seite (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Wieder vorwärts (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The list of all help topics</source>
        <translation>Die Liste aller Hilfethemen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
</TS>
