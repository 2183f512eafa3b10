<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Empty slot %1</source>
        <translation>Leerer Platz %1</translation>
    </message>
    <message>
        <source>Slot %1 caption</source>
        <translation>Platz %1 Beschriftung</translation>
    </message>
    <message>
        <source>Slot %1 program</source>
        <translation>Platz %1 Programm</translation>
    </message>
    <message>
        <source>Slot %1 folder</source>
        <translation>Platz %1 Ordner</translation>
    </message>
    <message>
        <source>Dockrunner, on a grey zigzag shape</source>
        <translation>Dockrunner, auf einer grauen Zickzackform</translation>
    </message>
</context>
<context>
    <name>AtomicSave</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>A small program launcher: 16 buttons for your programs, 8 for the desktop&apos;s tools,
and a list of web sites. F10 opens the page area. A second start with the same
data folder brings the running launcher to the front instead.</source>
        <translation>Ein kleiner Programmstarter: 16 Knöpfe für Ihre Programme, 8 für die Werkzeuge
des Desktops und eine Liste von Webseiten. F10 öffnet den Seitenbereich. Ein
zweiter Start mit demselben Datenordner holt den laufenden Starter nach vorn.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep the data files (dockrun.kjt, Dockrun.pmj) in &lt;folder&gt;, created if missing.</source>
        <translation>Die Datendateien (dockrun.kjt, Dockrun.pmj) in &lt;Ordner&gt; ablegen, der angelegt wird, wenn er fehlt.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Keep the data files in $XDG_CONFIG_HOME/dockrunner (~/.config/dockrunner).
Without either option they are kept in the current folder.</source>
        <translation>Die Datendateien in $XDG_CONFIG_HOME/dockrunner (~/.config/dockrunner) ablegen.
Ohne eine der beiden Optionen liegen sie im aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--data-dir and --data-dir-xdg cannot be used together.</source>
        <translation>--data-dir und --data-dir-xdg schließen einander aus.</translation>
    </message>
    <message>
        <source>--data-dir is given more than once.</source>
        <translation>--data-dir ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir braucht einen Ordner.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 was not saved: it could not be read when Dockrunner started, so it is left as it was</source>
        <translation>%1 wurde nicht gespeichert: Sie war beim Start von Dockrunner nicht lesbar und bleibt daher, wie sie war</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot use %1 as the data folder: it is not a folder.</source>
        <translation>%1 kann nicht als Datenordner dienen: es ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot create the data folder %1: %2.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>it is not a valid desktop entry: %1</source>
        <translation>er ist kein gültiger Desktop-Eintrag: %1</translation>
    </message>
    <message>
        <source>it is not a valid desktop entry: it has no [Desktop Entry] group with a Type</source>
        <translation>er ist kein gültiger Desktop-Eintrag: Ihm fehlt eine Gruppe [Desktop Entry] mit einem Type</translation>
    </message>
    <message>
        <source>the entry is hidden (Hidden=true), as good as deleted</source>
        <translation>der Eintrag ist verborgen (Hidden=true), so gut wie gelöscht</translation>
    </message>
    <message>
        <source>the entry is not an application&apos;s (Type=%1)</source>
        <translation>der Eintrag gehört zu keiner Anwendung (Type=%1)</translation>
    </message>
    <message>
        <source>the program it needs (TryExec=%1) is not installed</source>
        <translation>das Programm, das er braucht (TryExec=%1), ist nicht installiert</translation>
    </message>
    <message>
        <source>the entry has no Exec line</source>
        <translation>der Eintrag hat keine Exec-Zeile</translation>
    </message>
    <message>
        <source>the program it runs (%1) is not installed</source>
        <translation>das Programm, das er startet (%1), ist nicht installiert</translation>
    </message>
    <message>
        <source>GIO cannot read it as an application</source>
        <translation>GIO kann ihn nicht als Anwendung lesen</translation>
    </message>
    <message>
        <source>Cannot start the desktop entry &quot;%1&quot;: %2.</source>
        <translation>Der Desktop-Eintrag „%1“ kann nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read the desktop entry &quot;%1&quot;: GIO cannot be loaded: %2.</source>
        <translation>Der Desktop-Eintrag „%1“ kann nicht gelesen werden: GIO kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot start the desktop entry &quot;%1&quot;: there is no such file.</source>
        <translation>Der Desktop-Eintrag „%1“ kann nicht gestartet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot find the desktop entry &quot;%1&quot; in the applications folders of XDG_DATA_HOME and XDG_DATA_DIRS (a hidden entry, or one whose program is not installed, counts as none).</source>
        <translation>Der Desktop-Eintrag „%1“ ist in den Anwendungsordnern von XDG_DATA_HOME und XDG_DATA_DIRS nicht zu finden (ein verborgener Eintrag oder einer, dessen Programm nicht installiert ist, zählt nicht).</translation>
    </message>
    <message>
        <source>Cannot start the desktop entry &quot;%1&quot;: the entry is hidden (Hidden=true), as good as deleted.</source>
        <translation>Der Desktop-Eintrag „%1“ kann nicht gestartet werden: Der Eintrag ist verborgen (Hidden=true), so gut wie gelöscht.</translation>
    </message>
    <message>
        <source>Cannot start the desktop entry &quot;%1&quot;: the entry has no Exec line.</source>
        <translation>Der Desktop-Eintrag „%1“ kann nicht gestartet werden: Der Eintrag hat keine Exec-Zeile.</translation>
    </message>
    <message>
        <source>No desktop entry runs &quot;%1&quot;.</source>
        <translation>Kein Desktop-Eintrag startet „%1“.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gestartet werden: %2.</translation>
    </message>
</context>
<context>
    <name>DetachedProcess</name>
    <message>
        <source>Cannot start &quot;%1&quot;: cannot enter the folder &quot;%2&quot;: %3.</source>
        <translation>„%1“ kann nicht gestartet werden: Der Ordner „%2“ ist nicht zugänglich: %3.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: no new process: %2.</source>
        <translation>„%1“ kann nicht gestartet werden: kein neuer Prozess: %2.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gestartet werden: %2.</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>the hand-over socket is served by another user</source>
        <translation>der Socket für die Übergabe gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der Zeit</translation>
    </message>
    <message>
        <source>the socket path %1 is too long</source>
        <translation>der Socket-Pfad %1 ist zu lang</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user&apos;s</source>
        <translation>%1 ist kein Socket dieses Benutzers</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>The Dockrunner developers</source>
        <translation>Die Dockrunner-Entwickler</translation>
    </message>
    <message>
        <source>Dockrunner is a Program to tidy up your Desktop.</source>
        <translation>Dockrunner räumt Ihren Desktop auf.</translation>
    </message>
    <message>
        <source>The right-hand Panel has some pre-set</source>
        <translation>Die rechte Leiste hat einige fest</translation>
    </message>
    <message>
        <source>Windows stuff.</source>
        <translation>eingestellte Windows-Helfer.</translation>
    </message>
    <message>
        <source>The left-hand Panel has 16 buttons that can</source>
        <translation>Die linke Leiste hat 16 Knöpfe, die Ihre</translation>
    </message>
    <message>
        <source>be set to run your favourite programs.</source>
        <translation>Lieblingsprogramme starten können.</translation>
    </message>
    <message>
        <source>Click on Configure to set-up your choices.</source>
        <translation>Unter Konfigurieren legen Sie sie fest.</translation>
    </message>
    <message>
        <source>In each left hand box type in the program&apos;s name.</source>
        <translation>Ins linke Feld kommt der Name des Programms,</translation>
    </message>
    <message>
        <source>in the middle box type in the executable filename</source>
        <translation>ins mittlere Feld der Name der Programmdatei,</translation>
    </message>
    <message>
        <source>in the right hand box type in the folder where the</source>
        <translation>ins rechte Feld der Ordner, in dem die</translation>
    </message>
    <message>
        <source>executable file is kept.    as an example...</source>
        <translation>Programmdatei liegt.    Zum Beispiel ...</translation>
    </message>
    <message>
        <source>You Might</source>
        <translation>Sie könnten</translation>
    </message>
    <message>
        <source>Type  Notepad  in the left hand box.</source>
        <translation>Notepad  ins linke Feld schreiben,</translation>
    </message>
    <message>
        <source>Type  Notepad.exe  in the middle box.</source>
        <translation>Notepad.exe  ins mittlere Feld,</translation>
    </message>
    <message>
        <source>Type  c:\windows   in the right hand box.</source>
        <translation>c:\windows   ins rechte Feld.</translation>
    </message>
    <message>
        <source>All entries are saved automatically and only need</source>
        <translation>Alle Eingaben werden von selbst gespeichert</translation>
    </message>
    <message>
        <source>be done once.</source>
        <translation>und sind nur einmal nötig.</translation>
    </message>
    <message>
        <source>Once a Button is set - clicking on it sends </source>
        <translation>Ist ein Knopf belegt, schickt ein Klick darauf </translation>
    </message>
    <message>
        <source>Dockrunner to the Taskbar while the chosen</source>
        <translation>Dockrunner in die Taskleiste, während das</translation>
    </message>
    <message>
        <source>program runs.</source>
        <translation>gewählte Programm läuft.</translation>
    </message>
    <message>
        <source>In the Web Sites Page -  my own site is entered </source>
        <translation>Auf der Seite Webseiten steht  meine eigene Seite </translation>
    </message>
    <message>
        <source>as an example.</source>
        <translation>als Beispiel.</translation>
    </message>
    <message>
        <source>Type or Paste your own Website choices in</source>
        <translation>Tippen oder fügen Sie Ihre Webseiten ein,</translation>
    </message>
    <message>
        <source>without the Http://www. prefix which is included</source>
        <translation>ohne das Http://www. davor, das von selbst</translation>
    </message>
    <message>
        <source>automatically.  Double click an entry to make it</source>
        <translation>dazukommt.  Ein Doppelklick auf einen Eintrag</translation>
    </message>
    <message>
        <source>available for selection.</source>
        <translation>macht ihn wählbar.</translation>
    </message>
    <message>
        <source>Click on the Button to start your browser and go </source>
        <translation>Ein Klick auf den Knopf startet den Browser </translation>
    </message>
    <message>
        <source>to your chosen Website.</source>
        <translation>und öffnet die gewählte Webseite.</translation>
    </message>
    <message>
        <source>Enjoy and Use at your own risk.</source>
        <translation>Viel Spaß! Benutzung auf eigene Gefahr.</translation>
    </message>
</context>
<context>
    <name>LaunchPlanner</name>
    <message>
        <source>Cannot find &quot;%1&quot;. Looked %2. Make sure you typed the name correctly, and then try again.</source>
        <translation>„%1“ wurde nicht gefunden. Gesucht %2. Prüfen Sie die Schreibweise des Namens und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>There is no file name to open.</source>
        <translation>Es gibt keinen Dateinamen zum Öffnen.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>„%1“ kann nicht geöffnet werden: Den Ordner „%2“ gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>for &quot;%1&quot;</source>
        <translation>nach „%1“</translation>
    </message>
    <message>
        <source>in the folder &quot;%1&quot; and on PATH</source>
        <translation>im Ordner „%1“ und im PATH</translation>
    </message>
    <message>
        <source>on PATH</source>
        <translation>im PATH</translation>
    </message>
    <message>
        <source>No program is installed to stand in for &quot;%1&quot;. Looked on PATH for: %2.</source>
        <translation>Kein Programm, das für „%1“ einspringen kann, ist installiert. Im PATH gesucht nach: %2.</translation>
    </message>
    <message>
        <source>the desktop entry %1</source>
        <translation>der Desktop-Eintrag %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>öffnet %1</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>in &quot;%1&quot;</source>
        <translation>in „%1“</translation>
    </message>
    <message>
        <source>in no folder</source>
        <translation>in keinem Ordner</translation>
    </message>
    <message>
        <source>open &quot;%1&quot; %2</source>
        <translation>„%1“ öffnen %2</translation>
    </message>
    <message>
        <source> with &quot;%1&quot;</source>
        <translation> mit &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a valid web address.</source>
        <translation>„%1“ kann nicht geöffnet werden: Das ist keine gültige Webadresse.</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>Keine Anwendung konnte gestartet werden, um „%1“ zu öffnen.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Konfigurieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Web Sites</source>
        <translation>&amp;Webseiten</translation>
    </message>
    <message>
        <source>Close &amp;up</source>
        <translation>&amp;Zuklappen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>NotePad</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Windows
Explorer</source>
        <translation>Windows
Explorer</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Internet
Explorer</source>
        <translation>Internet
Explorer</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Character
Map</source>
        <translation>Zeichen-
tabelle</translation>
    </message>
    <message>
        <source>On Screen
Keyboard</source>
        <translation>Bildschirm-
tastatur</translation>
    </message>
    <message>
        <source>Control
Panel</source>
        <translation>System-
steuerung</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users may reach %1 (mode %2)</source>
        <translation>andere Benutzer können %1 erreichen (Modus %2)</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>SlotCommandLine</name>
    <message>
        <source>a double quote is not closed</source>
        <translation>ein doppeltes Anführungszeichen ist nicht geschlossen</translation>
    </message>
</context>
<context>
    <name>SlotCommands</name>
    <message>
        <source>Drop on slot %1</source>
        <translation>Ablegen auf Platz %1</translation>
    </message>
</context>
<context>
    <name>SlotHints</name>
    <message>
        <source>an empty slot: click to fill it in on &quot;%1&quot;</source>
        <translation>ein leerer Platz: Klicken, um ihn unter „%1“ auszufüllen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a slot&apos;s key: what it does</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 here: %2</source>
        <comment>a Windows tool&apos;s file: what stands in for it</comment>
        <translation>%1 hier: %2</translation>
    </message>
</context>
<context>
    <name>SlotHistory</name>
    <message>
        <source>Clear slot %1</source>
        <translation>Platz %1 leeren</translation>
    </message>
    <message>
        <source>Move slot %1 to %2</source>
        <translation>Platz %1 nach %2 verschieben</translation>
    </message>
</context>
<context>
    <name>SlotMenu</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Open its &amp;folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>F10 to Open</source>
        <translation>F10 zum Öffnen</translation>
    </message>
    <message>
        <source>Close up</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Click to GoTo<byte value="xd"/>
Website</source>
        <translation>Klicken, um die<byte value="xd"/>
Webseite zu öffnen</translation>
    </message>
</context>
<context>
    <name>content::ScrollingCredits</name>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>another Dockrunner holds this data folder but cannot be reached (%1); if none is running, remove %2 from the data folder</source>
        <translation>ein anderer Dockrunner hält diesen Datenordner, ist aber nicht erreichbar (%1); wenn keiner läuft, entfernen Sie %2 aus dem Datenordner</translation>
    </message>
</context>
</TS>
