<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/app/AboutBox.cpp" line="+35"/>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1 Team

Sr. Beta Tester
Pilot teachers</source>
        <extracomment>The credits, five centred lines in a small box; %1 is the maker&apos;s name.</extracomment>
        <translation>Entwickelt vom
%1-Team

Leitender Betatester
Pilotlehrkräfte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email Author</source>
        <translation>E-Mail an Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+155"/>
        <source>Quillory is already running on this test library but does not answer. Close that copy, or end it, and start Quillory again.</source>
        <translation>Quillory läuft bereits mit dieser Testsammlung, antwortet aber nicht. Schließen oder beenden Sie das laufende Quillory und starten Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <location filename="../src/library/BankImport.cpp" line="+48"/>
        <source>it holds no question with a single answer</source>
        <translation>sie enthält keine Frage mit einer einzigen Antwort</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/CardCommand.cpp" line="+56"/>
        <location line="+53"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+90"/>
        <location line="+3"/>
        <source>Game Cards</source>
        <translation>Bingokarten</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="+29"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+2"/>
        <source>writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--count must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--count muss eine ganze Zahl von 1 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print cards needs --output FILE.pdf</source>
        <translation>print cards braucht --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Writes N Game Cards (default 1), one per page, to FILE.pdf.</source>
        <translation>Schreibt N Bingokarten (Standard 1), eine pro Seite, nach FILE.pdf.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandParser.cpp" line="+64"/>
        <source>could not write to standard output: %1</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>could not write %1: %2</source>
        <extracomment>%1 is a file, or the words &quot;to standard output&quot;; %2 the reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (see quillory --help)</source>
        <translation>%1 (siehe quillory --help)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status: 0 done, 1 the test was refused or a file could not be written,
2 a bad argument.
</source>
        <translation>Rückgabewert: 0 erledigt, 1 der Test wurde abgelehnt oder eine Datei konnte
nicht geschrieben werden, 2 ein falsches Argument.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--%1 given twice</source>
        <translation>--%1 zweimal angegeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 (see quillory %2 --help)</source>
        <translation>%1 (siehe quillory %2 --help)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="+28"/>
        <source>Advances the test number and writes the test&apos;s Teacher&apos;s Crib to
PREFIX-teacher.pdf and one Student&apos;s Crib (or N copies) to
PREFIX-students.pdf, both from the same shuffle (a PREFIX ending in
.pdf loses it: week3.pdf writes week3-teacher.pdf).</source>
        <translation>Erhöht die Testnummer und schreibt das Lehrerblatt des Tests nach
PREFIX-teacher.pdf und ein Schülerblatt (oder N Exemplare) nach
PREFIX-students.pdf, beide aus derselben Mischung (ein PREFIX, das auf .pdf
endet, verliert es: week3.pdf schreibt week3-teacher.pdf).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test of the test library, in any letter case.</source>
        <translation>Der Test aus der Testsammlung, in beliebiger Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where the two PDF files go, each replaced whole or not at all.</source>
        <translation>Wohin die beiden PDF-Dateien gehen; jede wird ganz oder gar nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the user guide to FILE.pdf, as Print Help prints it.</source>
        <translation>Schreibt die Anleitung nach FILE.pdf, wie „Hilfe drucken“ sie druckt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Usage:
</source>
        <translation>Aufruf:
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start the desktop program</source>
        <translation>das Desktop-Programm starten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the options of a command</source>
        <translation>die Optionen eines Befehls zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
N is a whole number from %1 to %2. NAME is a test of the test library, in any
letter case.
</source>
        <translation>
N ist eine ganze Zahl von %1 bis %2. NAME ist ein Test der Testsammlung, in
beliebiger Groß- und Kleinschreibung.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version.</source>
        <translation>Die Version zeigen.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command&apos;s first word (print), %2 the words that may follow it.</extracomment>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not &apos;%2&apos;</source>
        <translation>%1, nicht „%2“</translation>
    </message>
    <message>
        <location filename="../src/cli/DrawingModule.cpp" line="+23"/>
        <source>cannot tell where the command line is installed</source>
        <translation>der Installationsort der Befehlszeile ist nicht feststellbar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot load the command line&apos;s drawing: %1</source>
        <translation>das Zeichenmodul der Befehlszeile kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no drawing in it</source>
        <translation>%1: enthält kein Zeichenmodul</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be run on this system</source>
        <translation>%1 kann auf diesem System nicht ausgeführt werden</translation>
    </message>
    <message>
        <location filename="../src/cli/GameCommands.cpp" line="+33"/>
        <source>game needs one test number N</source>
        <translation>game braucht genau eine Testnummer N</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a test number</source>
        <translation>„%1“ ist keine Testnummer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is no recorded game %1 (see quillory games)</source>
        <translation>es gibt kein aufgezeichnetes Spiel %1 (siehe quillory games)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Test Number %2, printed %3</source>
        <translation>%1, Testnummer %2, gedruckt am %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lists the games recorded by Print Cribs, newest first, one a line:
its test number, the date and time it was printed and the test&apos;s
name, separated by tabs.</source>
        <translation>Listet die mit „Blätter drucken“ aufgezeichneten Spiele, neueste zuerst,
eins pro Zeile: Testnummer, Datum und Uhrzeit des Drucks und Name des Tests,
durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prints the recorded game of test number N: a title line, then its
questions in calling order, one a line: question number, the number
to mark, the question and its answer, separated by tabs.</source>
        <translation>Gibt das aufgezeichnete Spiel mit der Testnummer N aus: eine Titelzeile,
dann seine Fragen in Aufrufreihenfolge, eine pro Zeile: Fragenummer, die
anzukreuzende Zahl, die Frage und ihre Antwort, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test number of a game, as quillory games lists it.</source>
        <translation>Die Testnummer eines Spiels, wie quillory games sie auflistet.</translation>
    </message>
    <message>
        <location filename="../src/cli/LibraryCommands.cpp" line="+45"/>
        <location line="+14"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+74"/>
        <location line="+13"/>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>the test &quot;%1&quot; was in the test library but not in its index; it is listed again</source>
        <translation>der Test „%1“ war in der Testsammlung, aber nicht in ihrem Verzeichnis; er wird wieder aufgeführt</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>quillory: %1: the test &quot;%2&quot;: %3</source>
        <translation>quillory: %1: der Test „%2“: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>import needs at least one FILE</source>
        <translation>import braucht mindestens eine Datei FILE</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Lists the tests of the test library, one a line: its flag (Yes for a
valid test), a tab and its name.</source>
        <translation>Listet die Tests der Testsammlung, einen pro Zeile: seine Kennung (Yes für
einen gültigen Test), ein Tabulator und sein Name.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Imports each file as a new test, as Load Test File does (exit status 1
when any file was refused).</source>
        <translation>Importiert jede Datei als neuen Test, wie „Testdatei laden“ (Rückgabewert 1,
wenn eine Datei abgelehnt wurde).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A text file of question, tab, answer lines; a .csv file of question, answer rows (separated by commas, semicolons or tabs); a question bank in Moodle XML (.xml) or GIFT (.gift, or a .txt that is plainly GIFT); a flash-card export with its #separator: or #html: header lines (.txt); or a spreadsheet (.xlsx, .ods): column A the question, column B the answer, each sheet a test.</source>
        <translation>Eine Textdatei mit Zeilen aus Frage, Tabulator, Antwort; eine .csv-Datei mit Zeilen aus Frage, Antwort (getrennt durch Kommas, Semikolons oder Tabulatoren); eine Fragensammlung in Moodle XML (.xml) oder GIFT (.gift, oder eine .txt, die eindeutig GIFT ist); ein Karteikarten-Export mit seinen Kopfzeilen #separator: oder #html: (.txt); oder eine Tabelle (.xlsx, .ods): Spalte A die Frage, Spalte B die Antwort, jedes Tabellenblatt ein Test.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>Imported &quot;%1&quot; from %2</source>
        <translation>„%1“ aus %2 importiert</translation>
    </message>
    <message>
        <location filename="../src/cli/PrintOptions.cpp" line="+22"/>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--paper must be a paper size such as a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper muss ein Papierformat wie a4 oder letter sein, nicht „%1“</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The paper: a4, letter, legal, a5 or any size of the system&apos;s paper table, in any letter case (default: PAPERSIZE, then /etc/papersize, then the locale&apos;s country).</source>
        <translation>Das Papier: a4, letter, legal, a5 oder ein beliebiges Format der Papiertabelle des Systems, in beliebiger Groß- und Kleinschreibung (Standard: PAPERSIZE, dann /etc/papersize, dann das Land des Gebietsschemas).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How many %1: a whole number from %2 to %3 (default 1).</source>
        <extracomment>%1 is what is counted (Game Cards, Student&apos;s Cribs).</extracomment>
        <translation>Wie viele %1: eine ganze Zahl von %2 bis %3 (Standard 1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file to write, replaced whole or not at all; - for standard output.</source>
        <translation>Die zu schreibende PDF-Datei, ganz oder gar nicht ersetzt; - für die Standardausgabe.</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="-116"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="-15"/>
        <source>Student&apos;s Cribs</source>
        <translation>Schülerblätter</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="-74"/>
        <source>print cribs needs --test NAME</source>
        <translation>print cribs braucht --test NAME</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--students must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--students muss eine ganze Zahl von 1 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>print cribs needs --output PREFIX</source>
        <translation>print cribs braucht --output PREFIX</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print cribs writes two files; --output - is for one</source>
        <translation>print cribs schreibt zwei Dateien; --output - ist für eine</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>there is no test named &quot;%1&quot; in the test library</source>
        <translation>in der Testsammlung gibt es keinen Test namens „%1“</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>could not save the test number: %1</source>
        <translation>die Testnummer konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>print help needs --output FILE.pdf</source>
        <translation>print help braucht --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>no command %1 to draw</source>
        <translation>kein Befehl %1 zum Zeichnen</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/ProgressPrintDialog.cpp" line="+91"/>
        <source>%1: page %2 of %3</source>
        <extracomment>Progress on the terminal: what is drawn (Game Cards), the page, and of how many.</extracomment>
        <translation>%1: Seite %2 von %3</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <location filename="../src/desktop/PlatformPartsLoaded.cpp" line="+28"/>
        <source>The platform module was not loaded: %1.</source>
        <translation>Das Plattformmodul wurde nicht geladen: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not this version&apos;s module.</source>
        <translation>%1 ist nicht das Modul dieser Version.</translation>
    </message>
    <message>
        <location filename="../src/platform/QtPrintDialog.cpp" line="+91"/>
        <source>The Game Cards could not be saved to %1. %2</source>
        <translation>Die Bingokarten konnten nicht unter %1 gespeichert werden. %2</translation>
    </message>
    <message>
        <location filename="../src/seams/Browser.cpp" line="+50"/>
        <source>No mail program could be started. Write to: %1</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Schreiben Sie an: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started. The address is: %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Adresse lautet: %1</translation>
    </message>
    <message>
        <location filename="../src/seams/PlatformPrintDialog.cpp" line="+22"/>
        <source>The print dialog cannot open: Quillory could not load its printing part. %1</source>
        <translation>Der Druckdialog kann nicht geöffnet werden: Quillory konnte seinen Druckteil nicht laden. %1</translation>
    </message>
    <message>
        <location filename="../src/seams/Dialogs.cpp" line="+89"/>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location line="-34"/>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <location filename="../src/games/ClaimCheck.cpp" line="+44"/>
        <source>%1: called with question %2</source>
        <translation>%1: aufgerufen bei Frage %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not called yet</source>
        <translation>%1: noch nicht aufgerufen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not on the cards (they hold 1 to %2)</source>
        <translation>%1: nicht auf den Karten (sie enthalten 1 bis %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: typed more than once, checked once</source>
        <translation>%1: mehrfach eingegeben, einmal geprüft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: not a number</source>
        <translation>„%1“: keine Zahl</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Type the numbers the student marked, separated by spaces or commas.</source>
        <translation>Geben Sie die Zahlen ein, die der Schüler angekreuzt hat, getrennt durch Leerzeichen oder Kommas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No number from 1 to %1 was typed.</source>
        <translation>Es wurde keine Zahl von 1 bis %1 eingegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not called yet: %1.</source>
        <translation>Noch nicht aufgerufen: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number was called.</source>
        <translation>Jede Zahl wurde aufgerufen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number typed from 1 to %1 was called; the other entries are listed above.</source>
        <translation>Jede eingegebene Zahl von 1 bis %1 wurde aufgerufen; die übrigen Eingaben stehen oben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Only the first %1 entries were checked.</source>
        <translation> Nur die ersten %1 Eingaben wurden geprüft.</translation>
    </message>
    <message>
        <location filename="../src/games/GamesFolder.cpp" line="+124"/>
        <source>The game could not be recorded for playing on the screen: %1</source>
        <translation>Das Spiel konnte nicht zum Spielen am Bildschirm aufgezeichnet werden: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/app/Help.cpp" line="+72"/>
        <location line="+10"/>
        <location line="+46"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="-28"/>
        <source>Quillory Help</source>
        <translation>Quillory-Hilfe</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Start: %1 Length: %2</source>
        <translation>Anfang: %1 Länge: %2</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../src/printing/HelpText.cpp" line="+16"/>
        <source>Quillory lets you test a class on any subject in a way that is fun: the students play a bingo-style game while they answer your questions.</source>
        <extracomment>The user guide, one paragraph or list step at a time: name the buttons and menus as the windows&apos; translation does.</extracomment>
        <translation>Mit Quillory prüfen Sie eine Klasse in jedem Fach auf spielerische Weise: Die Schüler spielen ein Bingo-Spiel, während sie Ihre Fragen beantworten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When Quillory starts you see the Control Panel, a window you can move anywhere on the screen. Its table lists the tests you can use. The test &quot;Inventions&quot; is built in so that you can practice with it, and you can make as many tests of your own as you like.</source>
        <translation>Beim Start von Quillory sehen Sie das Bedienfeld, ein Fenster, das Sie überallhin auf dem Bildschirm verschieben können. Seine Tabelle listet die Tests, die Sie verwenden können. Der Test „Inventions“ ist eingebaut, damit Sie damit üben können, und Sie können beliebig viele eigene Tests anlegen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Every test must have 25 questions and answers. Click a test in the table and its name appears in the field below the table, ready for printing cribs.</source>
        <translation>Jeder Test muss 25 Fragen und Antworten haben. Klicken Sie einen Test in der Tabelle an; sein Name erscheint im Feld unter der Tabelle, bereit zum Drucken der Blätter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Teacher&apos;s Crib is one page titled with the test&apos;s name and test number. Across the top are the numbers 1 to 25 in random order: these are the numbers you call, from left to right. Below are four columns: question number, answer number, question and answer. The questions are shuffled, and the answers are shuffled again on their own. Read the questions from the top row down. For example, if row 1 asks a question whose answer number is 14, its answer stands in row 14; 14 is the first number across the top, and it is the number the students mark.</source>
        <translation>Das Lehrerblatt ist eine Seite mit dem Namen und der Testnummer des Tests als Titel. Oben stehen die Zahlen 1 bis 25 in zufälliger Reihenfolge: Das sind die Zahlen, die Sie von links nach rechts aufrufen. Darunter stehen vier Spalten: Fragenummer, Antwortnummer, Frage und Antwort. Die Fragen sind gemischt, und die Antworten sind noch einmal für sich gemischt. Lesen Sie die Fragen von der obersten Zeile an nach unten vor. Ein Beispiel: Stellt Zeile 1 eine Frage mit der Antwortnummer 14, steht ihre Antwort in Zeile 14; 14 ist die erste Zahl oben, und diese Zahl kreuzen die Schüler an.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Student&apos;s Crib is the same page without the called numbers, and with the answer number column left blank. A student finds the answer to the question you read, writes the number of the answer&apos;s row in the blank, and marks that number on the game card.</source>
        <translation>Das Schülerblatt ist dieselbe Seite ohne die aufgerufenen Zahlen und mit leerer Spalte für die Antwortnummer. Ein Schüler sucht die Antwort auf die vorgelesene Frage, schreibt die Zeilennummer der Antwort in die Lücke und kreuzt diese Zahl auf der Bingokarte an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each Game Card holds four games. Each game is a 5 x 5 grid of the numbers 1 to 25 in random order, and every game on every card is unique.</source>
        <translation>Jede Bingokarte enthält vier Spiele. Jedes Spiel ist ein 5 x 5-Raster der Zahlen 1 bis 25 in zufälliger Reihenfolge, und jedes Spiel auf jeder Karte ist einmalig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before you start, announce the winning pattern, for example an X, the four corners, or all the outside numbers.</source>
        <translation>Geben Sie vor dem Start das Gewinnmuster bekannt, zum Beispiel ein X, die vier Ecken oder alle äußeren Zahlen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a crib mode on the Control Panel. &quot;1 Teacher and 1 Student&quot; prints one teacher crib and one student crib for you to copy. &quot;1 Teacher and # Student&quot; prints one teacher crib and a student crib for every student: set the number of students, 10 to 99, before you press &quot;Print Cribs&quot;. Then set the number of game cards, 1 to 99, and press &quot;Print Cards&quot;. A number is set with the arrows beside it, or from the keyboard: Tab to the number, then Up and Down step it by one, Page Up and Page Down by ten.</source>
        <translation>Wählen Sie im Bedienfeld unter „Blätter“, was gedruckt wird. „1 Lehrer und 1 Schüler“ druckt ein Lehrerblatt und ein Schülerblatt zum Kopieren. „1 Lehrer und # Schüler“ druckt ein Lehrerblatt und für jeden Schüler ein Schülerblatt: Stellen Sie die Schülerzahl, 10 bis 99, ein, bevor Sie „Blätter drucken“ drücken. Stellen Sie dann die Kartenzahl, 1 bis 99, ein und drücken Sie „Karten drucken“. Eine Zahl stellen Sie mit den Pfeilen daneben ein oder über die Tastatur: Gehen Sie mit Tab zur Zahl, dann ändern Pfeil hoch und Pfeil runter sie um eins, Bild auf und Bild ab um zehn.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To make a test, choose the menu &quot;Maintenance&quot;, item &quot;Show Maintenance&quot;, and in the Maintenance window:</source>
        <translation>Um einen Test anzulegen, wählen Sie das Menü „Verwaltung“, Eintrag „Verwaltung zeigen“, und gehen Sie im Verwaltungsfenster so vor:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  1. Type a new, unique test name of at most 15 characters.</source>
        <translation>  1. Geben Sie einen neuen, eindeutigen Testnamen mit höchstens 15 Zeichen ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  2. Type a question of at most 39 characters.</source>
        <translation>  2. Geben Sie eine Frage mit höchstens 39 Zeichen ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  3. Type its answer of at most 39 characters.</source>
        <translation>  3. Geben Sie ihre Antwort mit höchstens 39 Zeichen ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  4. Press the button &quot;Add Q/A&quot;.</source>
        <translation>  4. Drücken Sie die Schaltfläche „F/A hinzufügen“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  5. Repeat steps 2 to 4 until all 25 questions and answers are in.</source>
        <translation>  5. Wiederholen Sie die Schritte 2 bis 4, bis alle 25 Fragen und Antworten eingegeben sind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  6. Press the button &quot;Save Test&quot;.</source>
        <translation>  6. Drücken Sie die Schaltfläche „Test speichern“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may save a test before it is complete and work on it later. An incomplete test is not valid: it cannot make cribs, and it shows &quot;No&quot; in the column left of its name.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Sie können einen Test speichern, bevor er vollständig ist, und später daran weiterarbeiten. Ein unvollständiger Test ist nicht gültig: Aus ihm lassen sich keine Blätter drucken, und er zeigt „No“ in der Spalte links von seinem Namen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can also prepare a test in a text editor: one question, a tab and its answer on each line, each at most 39 characters. Save it as plain UTF-8 text with the suffix &quot;.txt&quot;; the file name without the suffix becomes the test name, at most 15 characters. Load it with the button &quot;Load Test File&quot; at the top right of the Maintenance window, or drop the file on that window. It also reads a spreadsheet&apos;s .csv file (cells separated by commas, semicolons or tabs), a question bank exported from Moodle (Moodle XML or GIFT) and flash cards exported as plain text, and tells you what it cut or left out: the questions past the 25th, and those without a single answer.</source>
        <translation>Sie können einen Test auch in einem Texteditor vorbereiten: in jeder Zeile eine Frage, ein Tabulator und ihre Antwort, jede mit höchstens 39 Zeichen. Speichern Sie ihn als reinen UTF-8-Text mit der Endung „.txt“; der Dateiname ohne die Endung wird zum Testnamen, mit höchstens 15 Zeichen. Laden Sie ihn mit der Schaltfläche „Testdatei laden“ oben rechts im Verwaltungsfenster, oder ziehen Sie die Datei auf dieses Fenster. Quillory liest auch die .csv-Datei einer Tabelle (Zellen getrennt durch Kommas, Semikolons oder Tabulatoren), eine aus Moodle exportierte Fragensammlung (Moodle XML oder GIFT) und als reiner Text exportierte Karteikarten, und es sagt Ihnen, was es gekürzt oder weggelassen hat: die Fragen nach der 25. und die ohne eine einzige Antwort.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A spreadsheet loads the same way: save it as &quot;.xlsx&quot; (Excel, LibreOffice, Google Sheets) or &quot;.ods&quot;, with each question in column A and its answer in column B from the first row; a heading row such as Question and Answer is skipped. A workbook with one sheet of questions becomes a test named after the file; with several, each sheet becomes a test named after the sheet. Quillory then says which tests it made and what it left out.</source>
        <translation>Eine Tabelle wird ebenso geladen: Speichern Sie sie als „.xlsx“ (Excel, LibreOffice, Google Sheets) oder „.ods“, mit jeder Frage in Spalte A und ihrer Antwort in Spalte B ab der ersten Zeile; eine Überschriftenzeile wie „Question“ und „Answer“ wird übersprungen. Eine Arbeitsmappe mit einem Tabellenblatt voller Fragen wird zu einem Test mit dem Namen der Datei; bei mehreren wird jedes Tabellenblatt zu einem Test mit dem Namen des Blatts. Quillory sagt dann, welche Tests es angelegt und was es weggelassen hat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To share a test, select it in the Maintenance window and choose the menu &quot;Maintenance&quot;, item &quot;Export Test...&quot;: it is saved as a .txt or .csv file that &quot;Load Test File&quot; reads back as the same test.</source>
        <translation>Um einen Test weiterzugeben, wählen Sie ihn im Verwaltungsfenster aus und wählen Sie das Menü „Verwaltung“, Eintrag „Test exportieren...“: Er wird als .txt- oder .csv-Datei gespeichert, die „Testdatei laden“ wieder als denselben Test einliest.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To delete any test but the built-in one, select it and press the button &quot;Delete Test&quot; at the upper right of the Maintenance window.</source>
        <translation>Um einen Test außer dem eingebauten zu löschen, wählen Sie ihn aus und drücken Sie die Schaltfläche „Test löschen“ oben rechts im Verwaltungsfenster.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When you close the Maintenance window, the Control Panel&apos;s table shows all your tests. Only valid tests, marked &quot;Yes&quot;, can make cribs.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Wenn Sie das Verwaltungsfenster schließen, zeigt die Tabelle des Bedienfelds alle Ihre Tests. Nur gültige Tests, markiert mit „Yes“, können Blätter drucken.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Control Panel&apos;s settings and the tests you make in the Maintenance window are saved between runs, in the folder Quillory inside your preferences folder (on Linux usually ~/.config/Quillory).</source>
        <translation>Die Einstellungen des Bedienfelds und die Tests, die Sie im Verwaltungsfenster anlegen, bleiben zwischen den Sitzungen erhalten, im Ordner Quillory in Ihrem Einstellungsordner (unter Linux meist ~/.config/Quillory).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You can also play the game from the screen, for example on a projector. Quillory keeps every game whose Teacher&apos;s Crib it has printed, the last 100 of them. Choose File &gt; Play Game... to open the Play window on the latest game, or pick another from its list. It shows one question at a time: Space, Right or Page Down goes on, Left or Page Up goes back, as does a presenter remote. Press A to show the answer and the number to mark, which then lights up on the board of numbers. F11 or F5 fills the screen and Escape leaves it; B blanks the screen until you press any key. When a student calls &quot;Bingo!&quot;, press C (&quot;Check a claim&quot;) and type the numbers the student marked: Quillory tells you for each one whether it has been called, and with which question.</source>
        <translation>Sie können das Spiel auch am Bildschirm spielen, zum Beispiel mit einem Beamer. Quillory bewahrt jedes Spiel auf, dessen Lehrerblatt es gedruckt hat, die letzten 100 davon. Wählen Sie Datei &gt; Spiel starten..., um das Spielfenster mit dem neuesten Spiel zu öffnen, oder wählen Sie ein anderes aus seiner Liste. Es zeigt eine Frage nach der anderen: Leertaste, Pfeil rechts oder Bild ab gehen weiter, Pfeil links oder Bild auf gehen zurück; ein Presenter funktioniert ebenso. Drücken Sie A, um die Antwort und die anzukreuzende Zahl zu zeigen, die dann auf der Zahlentafel aufleuchtet. F11 oder F5 schaltet auf Vollbild, Escape verlässt es; B schaltet den Bildschirm dunkel, bis Sie eine beliebige Taste drücken. Ruft ein Schüler „Bingo!“, drücken Sie C („Meldung prüfen“) und geben Sie die Zahlen ein, die der Schüler angekreuzt hat: Quillory sagt Ihnen für jede, ob sie aufgerufen wurde und bei welcher Frage.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You can print this text with the menu item File &gt; Print Help.</source>
        <translation>Sie können diesen Text mit dem Menüeintrag Datei &gt; Hilfe drucken ausdrucken.</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <location filename="../src/library/ImportNotes.cpp" line="+27"/>
        <source>Only the first %1 pairs were taken: the rest of the file was left out.</source>
        <translation>Nur die ersten %1 Paare wurden übernommen: Der Rest der Datei wurde weggelassen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is too large to be read to its end: only its beginning was read.</source>
        <translation>Die Datei ist zu groß, um bis zum Ende gelesen zu werden: Nur ihr Anfang wurde gelesen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 text longer than %1 characters was cut to %1.</source>
        <translation>1 Text mit mehr als %1 Zeichen wurde auf %1 gekürzt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 texts longer than %2 characters were cut to %2.</source>
        <translation>%1 Texte mit mehr als %2 Zeichen wurden auf %2 gekürzt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 question of a kind that has no single answer (such as essay, matching or true/false) was skipped.</source>
        <translation>1 Frage einer Art ohne eine einzige Antwort (etwa Freitext, Zuordnung oder Wahr/Falsch) wurde übersprungen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 questions of kinds that have no single answer (such as essay, matching or true/false) were skipped.</source>
        <translation>%1 Fragen von Arten ohne eine einzige Antwort (etwa Freitext, Zuordnung oder Wahr/Falsch) wurden übersprungen.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <location filename="../src/library/DefaultTest.h" line="+26"/>
        <source>You cannot replace the Default Test!</source>
        <translation>Den Standardtest können Sie nicht ersetzen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot delete the default Default Test!</source>
        <translation>Den Standardtest können Sie nicht löschen!</translation>
    </message>
    <message>
        <location filename="../src/library/FilePair.cpp" line="+366"/>
        <source>%1: the files were not written</source>
        <translation>%1: Die Dateien wurden nicht geschrieben</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryFolder.cpp" line="+48"/>
        <source>%1 is a link to another place, not a folder of the test library; nothing is written through it</source>
        <translation>%1 ist ein Link auf einen anderen Ort, kein Ordner der Testsammlung; über ihn wird nichts geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be made</source>
        <translation>%1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryLock.cpp" line="+22"/>
        <source>the test library</source>
        <translation>die Testsammlung</translation>
    </message>
    <message>
        <location filename="../src/library/LockFile.cpp" line="+44"/>
        <location filename="../src/library/TextFiles.cpp" line="+243"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-2"/>
        <location line="+14"/>
        <source>a link</source>
        <translation>ein Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-10"/>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="+2"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/library/TextFiles.cpp" line="-8"/>
        <location line="+16"/>
        <source>not a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a program that keeps the lock file open</source>
        <translation>ein Programm, das die Sperrdatei offen hält</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another copy of Quillory (process %1 on %2)</source>
        <translation>ein anderes laufendes Quillory (Prozess %1 auf %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another copy of Quillory (process %1)</source>
        <translation>ein anderes laufendes Quillory (Prozess %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 keeps %2 locked</source>
        <translation>%1 hält %2 gesperrt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be locked: the lock file %2 is damaged (%3)</source>
        <translation>%1 kann nicht gesperrt werden: Die Sperrdatei %2 ist beschädigt (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the lock file %2 cannot be read (%3)</source>
        <translation>%1 kann nicht gesperrt werden: Die Sperrdatei %2 kann nicht gelesen werden (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the test library folder cannot be written (%2)</source>
        <translation>%1 kann nicht gesperrt werden: In den Ordner der Testsammlung kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 in its place, which cannot be removed: %2</source>
        <translation>an ihrer Stelle steht %1, nicht entfernbar: %2</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>another copy of Quillory</source>
        <translation>ein anderes laufendes Quillory</translation>
    </message>
    <message>
        <location filename="../src/library/Module1.cpp" line="+69"/>
        <source>the test index could not be written: %1</source>
        <translation>das Testverzeichnis konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

The file &quot;%1&quot; could not be put back as it was.</source>
        <translation>

Die Datei „%1“ konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>a test named &quot;%1&quot; was added to the library meanwhile. Save again to replace it.</source>
        <translation>ein Test namens „%1“ wurde inzwischen zur Testsammlung hinzugefügt. Speichern Sie erneut, um ihn zu ersetzen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The test &quot;%1&quot; was saved, but the old file &quot;%2&quot; could not be removed: %3</source>
        <translation>Der Test „%1“ wurde gespeichert, aber die alte Datei „%2“ konnte nicht entfernt werden: %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no such test to delete.</source>
        <translation>Diesen Test gibt es nicht; es gibt nichts zu löschen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test &quot;%1&quot; was deleted, but its file could not be removed: %2</source>
        <translation>Der Test „%1“ wurde gelöscht, aber seine Datei konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.cpp" line="+231"/>
        <source>line %1 is longer than %2 bytes, so its answer cannot be read</source>
        <translation>Zeile %1 ist länger als %2 Bytes, daher kann ihre Antwort nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its first %1 lines run past %2 MB, far more than a test holds</source>
        <translation>ihre ersten %1 Zeilen sind größer als %2 MB, weit mehr, als ein Test enthält</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.h" line="+43"/>
        <source>not a text file</source>
        <translation>keine Textdatei</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.cpp" line="+54"/>
        <source>The name &quot;%1&quot; cannot be used: its file, &quot;%2&quot;, is one of the test library&apos;s own files. Please choose another name.</source>
        <translation>Der Name „%1“ kann nicht verwendet werden: Seine Datei, „%2“, ist eine der eigenen Dateien der Testsammlung. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A test name cannot be used as a file name when it is empty, is &quot;.&quot; or &quot;..&quot;, or holds a slash, a backslash or a control character. Please choose another name.</source>
        <translation>Ein Testname kann nicht als Dateiname dienen, wenn er leer ist, „.“ oder „..“ lautet oder einen Schrägstrich, einen umgekehrten Schrägstrich oder ein Steuerzeichen enthält. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The file of the test &quot;%1&quot; is missing, so no cribs can be made from it.</source>
        <translation>Die Datei des Tests „%1“ fehlt, daher lassen sich aus ihm keine Blätter drucken.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file of the test &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Datei des Tests „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test &quot;%1&quot; does not hold 25 questions and answers on its first 25 lines, so no cribs can be made from it.</source>
        <translation>Der Test „%1“ enthält in seinen ersten 25 Zeilen keine 25 Fragen und Antworten, daher lassen sich aus ihm keine Blätter drucken.</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.h" line="+101"/>
        <source>Sorry, you can only make Cribs from a Valid Test!</source>
        <translation>Leider lassen sich Blätter nur aus einem gültigen Test drucken!</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.cpp" line="+21"/>
        <source>The test &quot;%1&quot; was not saved; the library is as it was.

Reason: %2</source>
        <translation>Der Test „%1“ wurde nicht gespeichert; die Testsammlung ist unverändert.

Grund: %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its last four characters (&quot;.txt&quot;). Rename the file and try again.</source>
        <translation>Die Datei „%1“ ergibt keinen Testnamen: Der Test erhält den Dateinamen ohne seine letzten vier Zeichen („.txt“). Benennen Sie die Datei um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>Die Datei „%1“ konnte nicht importiert werden: %2.</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.h" line="+16"/>
        <source>That is the name of the default test.  Try another name.</source>
        <translation>Das ist der Name des Standardtests. Versuchen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That name has already been used.  Try another name.</source>
        <translation>Dieser Name ist bereits vergeben. Versuchen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.cpp" line="+63"/>
        <source>The test index %1 cannot be read: %2.</source>
        <translation>Das Testverzeichnis %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The test index %1 is damaged: it holds characters that no test name has.</source>
        <translation>Das Testverzeichnis %1 ist beschädigt: Es enthält Zeichen, die kein Testname hat.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.h" line="+26"/>
        <source>There is no Test Index file!</source>
        <translation>Es gibt keine Testverzeichnis-Datei!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The test index lists more than 10000 tests, more than Quillory can keep. It was left as it is, so that no test is lost from it.</source>
        <translation>Das Testverzeichnis listet mehr als 10000 Tests, mehr als Quillory verwalten kann. Es wurde unverändert gelassen, damit kein Test daraus verloren geht.</translation>
    </message>
    <message>
        <location filename="../src/library/TextFiles.cpp" line="-183"/>
        <location line="+13"/>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>%1 is %2, not a regular file, and is not replaced</source>
        <translation>%1 ist %2, keine reguläre Datei, und wird nicht ersetzt</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../src/maintenance/Maintenance.cpp" line="+30"/>
        <source>You cannot add questions and answers to the Default Test!</source>
        <translation>Zum Standardtest können Sie keine Fragen und Antworten hinzufügen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First, enter text into both question and answer fields!</source>
        <translation>Geben Sie zuerst Text in das Frage- und das Antwortfeld ein!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot change questions and answers in the Default Test!</source>
        <translation>Im Standardtest können Sie keine Fragen und Antworten ändern!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both question and answer must have text!</source>
        <translation>Frage und Antwort müssen beide Text enthalten!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot delete questions and answers in the Default Test!</source>
        <translation>Im Standardtest können Sie keine Fragen und Antworten löschen!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure that you want to delete that Question/Answer?</source>
        <translation>Möchten Sie diese Frage/Antwort wirklich löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+35"/>
        <source>First, select a Test!</source>
        <translation>Wählen Sie zuerst einen Test!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First, select a question!</source>
        <translation>Wählen Sie zuerst eine Frage!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quillory Maintenance</source>
        <translation>Quillory-Verwaltung</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Valid</source>
        <extracomment>A column heading over the tests&apos; Yes/No flags: a narrow column.</extracomment>
        <translation>Gültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Load Test File</source>
        <translation>Testdatei laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Test</source>
        <translation>Test löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>Test Name:</source>
        <translation>Testname:</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Save Test</source>
        <translation>Test speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Info</source>
        <translation>Felder leeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+44"/>
        <source>Current Question</source>
        <translation>Aktuelle Frage</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Current Answer</source>
        <translation>Aktuelle Antwort</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+3"/>
        <source>Char Count:</source>
        <extracomment>How many characters the field above holds.</extracomment>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+3"/>
        <source>(39 max)</source>
        <translation>(max. 39)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Question / Answer Count:</source>
        <translation>Anzahl Fragen/Antworten:</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Add Q/A</source>
        <extracomment>Q/A: a question and its answer. Buttons of fixed width.</extracomment>
        <translation>F/A hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Q/A</source>
        <translation>F/A löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Q/A</source>
        <translation>F/A ändern</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question</source>
        <extracomment>The headings over the list&apos;s two columns.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question / Answer</source>
        <translation>Frage / Antwort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Question Char Count:</source>
        <translation>Zeichen der aktuellen Frage:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Answer Char Count:</source>
        <translation>Zeichen der aktuellen Antwort:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The test index could not be saved: </source>
        <translation>Das Testverzeichnis konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+2"/>
        <source>You have not prepared a test to add!</source>
        <translation>Sie haben keinen Test zum Hinzufügen vorbereitet!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already have a test with this name.  Do you want to replace it?</source>
        <translation>Es gibt bereits einen Test mit diesem Namen. Möchten Sie ihn ersetzen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a Text file</source>
        <extracomment>The title of the file dialog that chooses a file to import.</extracomment>
        <translation>Textdatei auswählen</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Are you sure that you want to delete test named %1 and its data?</source>
        <translation>Möchten Sie den Test %1 und seine Daten wirklich löschen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test &quot;%1&quot; was not deleted: the test index could not be saved: </source>
        <translation>Der Test „%1“ wurde nicht gelöscht: Das Testverzeichnis konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export Test</source>
        <translation>Test exportieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test &quot;%1&quot; was not exported.

Reason: %2</source>
        <translation>Der Test „%1“ wurde nicht exportiert.

Grund: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test &quot;%1&quot; was exported to %2.</source>
        <translation>Der Test „%1“ wurde nach %2 exportiert.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printcore/GameCardPdf.cpp" line="+201"/>
        <source>the maker line has a character the font cannot show</source>
        <translation>die Urheberzeile enthält ein Zeichen, das die Schrift nicht darstellen kann</translation>
    </message>
    <message>
        <location line="+219"/>
        <location line="+59"/>
        <source>the pages could not be packed</source>
        <translation>die Seiten konnten nicht zusammengestellt werden</translation>
    </message>
    <message>
        <location line="-56"/>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="+176"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+155"/>
        <source>no page was printed</source>
        <translation>es wurde keine Seite gedruckt</translation>
    </message>
    <message>
        <location filename="../src/printcore/PaperChoice.cpp" line="+174"/>
        <source>PAPERSIZE names &quot;%1&quot;</source>
        <translation>PAPERSIZE nennt „%1“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the paper file names &quot;%1&quot;</source>
        <translation>die Papierdatei nennt „%1“</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1, a paper size the system&apos;s paper table does not have; the pages go on %2 instead</source>
        <translation>%1, ein Papierformat, das die Papiertabelle des Systems nicht kennt; die Seiten werden stattdessen auf %2 gedruckt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>scaled to fit %1</source>
        <translation>auf %1 verkleinert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pages are designed upright: they print portrait, although landscape was chosen.</source>
        <translation>Die Seiten sind hochkant gestaltet: Sie werden im Hochformat gedruckt, obwohl Querformat gewählt wurde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pages are %1, a paper smaller than they are designed for.</source>
        <translation>Die Seiten sind %1, ein kleineres Papier als das, für das sie gestaltet sind.</translation>
    </message>
    <message>
        <location filename="../src/printing/CribPages.cpp" line="+64"/>
        <source>Q#</source>
        <extracomment>A printed column heading, over the question numbers: a few characters.</extracomment>
        <translation>F#</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A#</source>
        <extracomment>A printed column heading, over the answer numbers: a few characters.</extracomment>
        <translation>A#</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>Antwort</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teacher Crib for Test Titled: %1, Test Number %2</source>
        <translation>Lehrerblatt für den Test: %1, Testnummer %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Called Number Order:</source>
        <extracomment>A printed heading, over the numbers the teacher calls in order.</extracomment>
        <translation>Reihenfolge der Aufrufe:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student Crib for Test Titled: %1, Test Number %2</source>
        <translation>Schülerblatt für den Test: %1, Testnummer %2</translation>
    </message>
    <message>
        <location filename="../src/printing/HelpPages.cpp" line="+28"/>
        <source>page %1</source>
        <extracomment>The printed guide&apos;s page number, in its footer.</extracomment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="-4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="-2"/>
        <source>nothing was printed</source>
        <translation>es wurde nichts gedruckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the print job has not ended</source>
        <translation>der Druckauftrag ist nicht beendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+10"/>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+16"/>
        <source>the copies could not be written</source>
        <translation>die Exemplare konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the job is held for another writer</source>
        <translation>der Auftrag wird für einen anderen Schreiber zurückgehalten</translation>
    </message>
    <message>
        <location filename="../src/printing/PrintRoutines.cpp" line="+22"/>
        <source>Teacher Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Lehrerblatt: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Student Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Schülerblatt: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game Cards</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Bingokarten</translation>
    </message>
    <message>
        <location filename="../src/printing/TextShaping.cpp" line="+586"/>
        <source>The test &quot;%1&quot; has characters that no installed font can print; they will be left blank: %2</source>
        <translation>Der Test „%1“ enthält Zeichen, die keine installierte Schrift drucken kann; sie bleiben leer: %2</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+6"/>
        <source>the pages could not be written as two files</source>
        <translation>die Seiten konnten nicht als zwei Dateien geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/PrefsLock.cpp" line="+24"/>
        <source>the preferences</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/settings/TestNoClaim.cpp" line="+58"/>
        <source>the preferences file could not be written: %1</source>
        <translation>die Einstellungsdatei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TestExport</name>
    <message>
        <location filename="../src/library/TestExport.cpp" line="+57"/>
        <source>The file of the test &quot;%1&quot; could not be read: %2</source>
        <translation>Die Datei des Tests „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; ends in neither .txt nor .csv: a test is exported as a .txt or a .csv file.</source>
        <translation>„%1“ endet weder auf .txt noch auf .csv: Ein Test wird als .txt- oder .csv-Datei exportiert.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <location filename="../src/library/TestImport.cpp" line="-32"/>
        <source>The test &quot;%1&quot; was imported.</source>
        <translation>Der Test „%1“ wurde importiert.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <location filename="../src/updatedocument/UpdateDocument.cpp" line="+70"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Version %1 ist jetzt verfügbar. (Sie verwenden Version %2.) Diese Aktualisierung ist kostenlos. Möchten Sie sie automatisch herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Version %1 ist jetzt verfügbar. (Sie verwenden Version %2.) Diese Aktualisierung ist kostenpflichtig. Möchten Sie die Testversion automatisch herunterladen (mit Ihrem Webbrowser)?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <location filename="../src/panel/Window1.cpp" line="+79"/>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Valid</source>
        <extracomment>A column heading over the tests&apos; Yes/No flags: a narrow column.</extracomment>
        <translation>Gültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+29"/>
        <source>Selected Test:</source>
        <translation>Gewählter Test:</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Crib Mode</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Teacher and 1 Student</source>
        <translation>1 Lehrer und 1 Schüler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Teacher and # Student</source>
        <extracomment># stands for the number of students set below.</extracomment>
        <translation>1 Lehrer und # Schüler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(10 - 99)</source>
        <translation>(10 - 99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <location line="+2"/>
        <source># Students:</source>
        <translation>Schülerzahl:</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Print Cribs</source>
        <extracomment>A button of fixed width.</extracomment>
        <translation>Blätter drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(1 - 99)</source>
        <translation>(1 - 99)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <location line="+2"/>
        <source># Game Cards:</source>
        <translation>Kartenzahl:</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Print Cards</source>
        <extracomment>A button of fixed width; it prints the Game Cards.</extracomment>
        <translation>Karten drucken</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Up and Down arrow keys step the number of students (10 - 99)</source>
        <translation>Pfeil hoch und Pfeil runter ändern die Schülerzahl (10 - 99)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Up and Down arrow keys step the number of game cards (1 - 99)</source>
        <translation>Pfeil hoch und Pfeil runter ändern die Zahl der Bingokarten (1 - 99)</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>First, select a test!</source>
        <translation>Wählen Sie zuerst einen Test!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The cribs were not printed: the next test number could not be recorded, because %1.</source>
        <translation>Die Blätter wurden nicht gedruckt: Die nächste Testnummer konnte nicht gespeichert werden. Grund: %1.</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../src/library/Workbook.cpp" line="+52"/>
        <source>it is too large to be a test: its parts would unpack to more than 20 MB, or it holds more than 1000 parts</source>
        <translation>sie ist zu groß für einen Test: Ihre Teile wären entpackt größer als 20 MB, oder sie enthält mehr als 1000 Teile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is damaged or cut short</source>
        <translation>sie ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is protected with a password; save a copy without the password and import that</source>
        <translation>sie ist mit einem Kennwort geschützt; speichern Sie eine Kopie ohne Kennwort und importieren Sie diese</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a spreadsheet workbook (.xlsx or .ods), whatever its name says</source>
        <translation>sie ist keine Arbeitsmappe einer Tabellenkalkulation (.xlsx oder .ods), was auch immer ihr Name sagt</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is an older Excel workbook (.xls); save it as .xlsx and import that</source>
        <translation>sie ist eine ältere Excel-Arbeitsmappe (.xls); speichern Sie sie als .xlsx und importieren Sie diese</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it holds a document type declaration, which a workbook never has</source>
        <translation>sie enthält eine Dokumenttyp-Deklaration, die eine Arbeitsmappe nie hat</translation>
    </message>
</context>
<context>
    <name>WorkbookImport</name>
    <message>
        <location filename="../src/library/WorkbookImport.cpp" line="+84"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>Die Datei „%1“ konnte nicht importiert werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sheet &quot;%1&quot; holds no pairs and was skipped.</source>
        <translation>Das Tabellenblatt „%1“ enthält keine Paare und wurde übersprungen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; holds no question and answer pairs: column A the question, column B the answer, from the first row.</source>
        <translation>Die Datei „%1“ enthält keine Frage-Antwort-Paare: Spalte A die Frage, Spalte B die Antwort, ab der ersten Zeile.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its extension. Rename the file and try again.</source>
        <translation>Die Datei „%1“ ergibt keinen Testnamen: Der Test erhält den Dateinamen ohne seine Endung. Benennen Sie die Datei um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheet &quot;%1&quot; was not imported: %2</source>
        <translation>Das Tabellenblatt „%1“ wurde nicht importiert: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: the rows past the 25th were left out.</source>
        <translation>„%1“: Die Zeilen nach der 25. wurden weggelassen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: texts longer than 39 characters, cut to 39: %2.</source>
        <translation>„%1“: Texte mit mehr als 39 Zeichen, auf 39 gekürzt: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Imported from &quot;%1&quot;: %2.</source>
        <translation>Importiert aus „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>quillory</name>
    <message>
        <location filename="../src/library/MoodleXml.cpp" line="+109"/>
        <source>it holds a document type declaration or entities, which are not read</source>
        <translation>sie enthält eine Dokumenttyp-Deklaration oder Entitäten, die nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is not a question export in Moodle XML</source>
        <translation>sie ist kein Fragenexport in Moodle XML</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>it is larger than %1 MB before its first question</source>
        <translation>sie ist vor ihrer ersten Frage größer als %1 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not readable XML (line %1: %2)</source>
        <translation>sie ist kein lesbares XML (Zeile %1: %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it holds no question with a single answer</source>
        <translation>sie enthält keine Frage mit einer einzigen Antwort</translation>
    </message>
</context>
<context>
    <name>quillory::MenuActions</name>
    <message>
        <location filename="../src/seams/MenuBars.cpp" line="+85"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play Game...</source>
        <translation>Spiel starten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Maintenance</source>
        <translation>Verwaltung zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Test...</source>
        <translation>Test exportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Help</source>
        <translation>Hilfe zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Maintenance</source>
        <extracomment>A menu title: the test editor&apos;s menu.</extracomment>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>A menu title; keep the space at its end.</extracomment>
        <translation>Hilfe </translation>
    </message>
</context>
<context>
    <name>quillory::PlayBoard</name>
    <message>
        <location filename="../src/playwindow/PlayBoard.cpp" line="+22"/>
        <source>Called numbers</source>
        <translation>Aufgerufene Zahlen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1, called</source>
        <translation>%1, aufgerufen</translation>
    </message>
</context>
<context>
    <name>quillory::PlayClaimDialog</name>
    <message>
        <location filename="../src/playwindow/PlayClaimDialog.cpp" line="+50"/>
        <source>Check a claim</source>
        <translation>Meldung prüfen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers the student marked (separated by spaces or commas):</source>
        <translation>Vom Schüler angekreuzte &amp;Zahlen (getrennt durch Leerzeichen oder Kommas):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers the student marked</source>
        <translation>Vom Schüler angekreuzte Zahlen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each number checked</source>
        <translation>Prüfung jeder Zahl</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>quillory::PlayWindow</name>
    <message>
        <location filename="../src/playwindow/PlayWindow.cpp" line="+35"/>
        <source>No game has been printed yet.</source>
        <translation>Es wurde noch kein Spiel gedruckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each game is kept here when Print Cribs prints its Teacher&apos;s Crib.</source>
        <translation>Jedes Spiel wird hier aufbewahrt, sobald „Blätter drucken“ sein Lehrerblatt druckt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blank screen: press any key to go back</source>
        <translation>Bildschirm dunkel: Eine beliebige Taste führt zurück</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Number %1: %2 (%3)</source>
        <extracomment>An entry of the list of games: the test number, the test&apos;s name, when it was printed.</extracomment>
        <translation>Testnummer %1: %2 (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play Game</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Game:</source>
        <translation>&amp;Spiel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left, Up, Page Up or Backspace</source>
        <translation>Pfeil links, Pfeil hoch, Bild auf oder Rücktaste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Answer</source>
        <extracomment>The tooltip of Show Answer: the key that does the same, which stays A.</extracomment>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <comment>key</comment>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C</source>
        <comment>key</comment>
        <translation>C</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space, Right, Down, Page Down or Return</source>
        <translation>Leertaste, Pfeil rechts, Pfeil runter, Bild ab oder Eingabetaste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check a claim</source>
        <extracomment>The tooltip of Check a claim: the key that does the same, which stays C.</extracomment>
        <translation>Meldung prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+248"/>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>F11 or F5; Escape leaves it</source>
        <translation>F11 oder F5; Escape verlässt es</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1, Test Number %2</source>
        <translation>%1, Testnummer %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark %1</source>
        <extracomment>The number the students mark on their cards for the question shown.</extracomment>
        <translation>%1 ankreuzen</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Leave Full Screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
</context>
<context>
    <name>quillory::SpellHighlighter</name>
    <message>
        <location filename="../src/widgets/SpellHighlighter.cpp" line="+233"/>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/app/selfTest.cpp" line="+19"/>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/updatewindow/updateWindow.cpp" line="+29"/>
        <source>Update</source>
        <extracomment>The Update window&apos;s title.</extracomment>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking for update...</source>
        <translation>Suche nach Aktualisierung...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Sie verwenden die aktuelle Version. Es ist keine Aktualisierung verfügbar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut. (Code: %1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s answer is not an update document. Please try again later.</source>
        <translation>Die Antwort des Servers ist kein Aktualisierungsdokument. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
</context>
</TS>
