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
    <name>content::ScrollingCredits</name>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
</TS>
