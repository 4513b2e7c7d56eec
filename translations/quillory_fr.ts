<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/app/AboutBox.cpp" line="+35"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1 Team

Sr. Beta Tester
Pilot teachers</source>
        <extracomment>The credits, five centred lines in a small box; %1 is the maker&apos;s name.</extracomment>
        <translation>Développé par
l’équipe %1

Bêta-testeur principal
Enseignants pilotes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email Author</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Voir le site web</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+155"/>
        <source>Quillory is already running on this test library but does not answer. Close that copy, or end it, and start Quillory again.</source>
        <translation>Quillory est déjà ouvert sur cette bibliothèque de tests mais ne répond pas. Fermez ou arrêtez l’autre copie, puis relancez Quillory.</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <location filename="../src/library/BankImport.cpp" line="+48"/>
        <source>it holds no question with a single answer</source>
        <translation>il ne contient aucune question à réponse unique</translation>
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
        <translation>Cartes de bingo</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="+29"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+2"/>
        <source>writing %1</source>
        <translation>écriture de %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--count must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--count doit être un nombre entier de 1 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print cards needs --output FILE.pdf</source>
        <translation>print cards demande --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Writes N Game Cards (default 1), one per page, to FILE.pdf.</source>
        <translation>Écrit N cartes de bingo (1 par défaut), une par page, dans FILE.pdf.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandParser.cpp" line="+64"/>
        <source>could not write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>could not write %1: %2</source>
        <extracomment>%1 is a file, or the words &quot;to standard output&quot;; %2 the reason.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to standard output</source>
        <translation>sur la sortie standard</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (see quillory --help)</source>
        <translation>%1 (voir quillory --help)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status: 0 done, 1 the test was refused or a file could not be written,
2 a bad argument.
</source>
        <translation>Code de sortie&#xa0;: 0 terminé, 1 le test a été refusé ou un fichier n’a pas pu
être écrit, 2 un argument incorrect.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--%1 given twice</source>
        <translation>--%1 donné deux fois</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argument inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 (see quillory %2 --help)</source>
        <translation>%1 (voir quillory %2 --help)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1</source>
        <translation>Usage&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="+28"/>
        <source>Advances the test number and writes the test&apos;s Teacher&apos;s Crib to
PREFIX-teacher.pdf and one Student&apos;s Crib (or N copies) to
PREFIX-students.pdf, both from the same shuffle (a PREFIX ending in
.pdf loses it: week3.pdf writes week3-teacher.pdf).</source>
        <translation>Fait avancer le numéro de test et écrit la fiche enseignant du test dans
PREFIX-teacher.pdf et une fiche élève (ou N exemplaires) dans
PREFIX-students.pdf, toutes deux issues du même tirage (un PREFIX qui se
termine par .pdf le perd&#xa0;: week3.pdf écrit week3-teacher.pdf).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test of the test library, in any letter case.</source>
        <translation>Le test de la bibliothèque de tests, en majuscules ou minuscules.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where the two PDF files go, each replaced whole or not at all.</source>
        <translation>L’emplacement des deux fichiers PDF, chacun remplacé en entier ou pas du tout.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the user guide to FILE.pdf, as Print Help prints it.</source>
        <translation>Écrit le guide d’utilisation dans FILE.pdf, comme l’imprime «&#xa0;Imprimer l’aide&#xa0;».</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Usage:
</source>
        <translation>Usage&#xa0;:
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start the desktop program</source>
        <translation>lancer le programme de bureau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the options of a command</source>
        <translation>afficher les options d’une commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
N is a whole number from %1 to %2. NAME is a test of the test library, in any
letter case.
</source>
        <translation>
N est un nombre entier de %1 à %2. NAME est un test de la bibliothèque de
tests, en majuscules ou minuscules.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command&apos;s first word (print), %2 the words that may follow it.</extracomment>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not &apos;%2&apos;</source>
        <translation>%1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/cli/DrawingModule.cpp" line="+23"/>
        <source>cannot tell where the command line is installed</source>
        <translation>impossible de savoir où la ligne de commande est installée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot load the command line&apos;s drawing: %1</source>
        <translation>impossible de charger le module de dessin de la ligne de commande&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no drawing in it</source>
        <translation>%1&#xa0;: aucun module de dessin à l’intérieur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be run on this system</source>
        <translation>%1 ne peut pas être exécuté sur ce système</translation>
    </message>
    <message>
        <location filename="../src/cli/GameCommands.cpp" line="+33"/>
        <source>game needs one test number N</source>
        <translation>game attend un seul numéro de test N</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a test number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro de test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is no recorded game %1 (see quillory games)</source>
        <translation>il n’y a pas de partie enregistrée %1 (voir quillory games)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Test Number %2, printed %3</source>
        <translation>%1, test n°&#xa0;%2, imprimé le %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lists the games recorded by Print Cribs, newest first, one a line:
its test number, the date and time it was printed and the test&apos;s
name, separated by tabs.</source>
        <translation>Liste les parties enregistrées par «&#xa0;Imprimer fiches&#xa0;», la plus récente en
premier, une par ligne&#xa0;: son numéro de test, la date et l’heure de
l’impression et le nom du test, séparés par des tabulations.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prints the recorded game of test number N: a title line, then its
questions in calling order, one a line: question number, the number
to mark, the question and its answer, separated by tabs.</source>
        <translation>Affiche la partie enregistrée du numéro de test N&#xa0;: une ligne de titre, puis
ses questions dans l’ordre d’appel, une par ligne&#xa0;: numéro de question,
numéro à cocher, question et réponse, séparés par des tabulations.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test number of a game, as quillory games lists it.</source>
        <translation>Le numéro de test d’une partie, tel que quillory games le liste.</translation>
    </message>
    <message>
        <location filename="../src/cli/LibraryCommands.cpp" line="+45"/>
        <location line="+14"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+74"/>
        <location line="+13"/>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>the test &quot;%1&quot; was in the test library but not in its index; it is listed again</source>
        <translation>le test «&#xa0;%1&#xa0;» était dans la bibliothèque de tests mais pas dans son index&#xa0;; il y est de nouveau listé</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>quillory: %1: the test &quot;%2&quot;: %3</source>
        <translation>quillory: %1&#xa0;: le test «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>import needs at least one FILE</source>
        <translation>import attend au moins un fichier FILE</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Lists the tests of the test library, one a line: its flag (Yes for a
valid test), a tab and its name.</source>
        <translation>Liste les tests de la bibliothèque de tests, un par ligne&#xa0;: son indicateur
(Yes pour un test valide), une tabulation et son nom.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Imports each file as a new test, as Load Test File does (exit status 1
when any file was refused).</source>
        <translation>Importe chaque fichier comme un nouveau test, comme «&#xa0;Charger un fichier&#xa0;»
(code de sortie 1 si un fichier a été refusé).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A text file of question, tab, answer lines; a .csv file of question, answer rows (separated by commas, semicolons or tabs); a question bank in Moodle XML (.xml) or GIFT (.gift, or a .txt that is plainly GIFT); a flash-card export with its #separator: or #html: header lines (.txt); or a spreadsheet (.xlsx, .ods): column A the question, column B the answer, each sheet a test.</source>
        <translation>Un fichier texte de lignes question, tabulation, réponse&#xa0;; un fichier .csv de lignes question, réponse (séparées par des virgules, des points-virgules ou des tabulations)&#xa0;; une banque de questions en Moodle XML (.xml) ou GIFT (.gift, ou un .txt qui est clairement du GIFT)&#xa0;; un export de cartes mémoire avec ses lignes d’en-tête #separator: ou #html: (.txt)&#xa0;; ou un classeur de tableur (.xlsx, .ods)&#xa0;: colonne A la question, colonne B la réponse, chaque feuille un test.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>Imported &quot;%1&quot; from %2</source>
        <translation>«&#xa0;%1&#xa0;» importé depuis %2</translation>
    </message>
    <message>
        <location filename="../src/cli/PrintOptions.cpp" line="+22"/>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--paper must be a paper size such as a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper doit être un format de papier comme a4 ou letter, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The paper: a4, letter, legal, a5 or any size of the system&apos;s paper table, in any letter case (default: PAPERSIZE, then /etc/papersize, then the locale&apos;s country).</source>
        <translation>Le papier&#xa0;: a4, letter, legal, a5 ou tout format de la table des papiers du système, en majuscules ou minuscules (par défaut&#xa0;: PAPERSIZE, puis /etc/papersize, puis le pays de la langue du système).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How many %1: a whole number from %2 to %3 (default 1).</source>
        <extracomment>%1 is what is counted (Game Cards, Student&apos;s Cribs).</extracomment>
        <translation>Nombre d’exemplaires (%1)&#xa0;: un nombre entier de %2 à %3 (1 par défaut).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file to write, replaced whole or not at all; - for standard output.</source>
        <translation>Le fichier PDF à écrire, remplacé en entier ou pas du tout&#xa0;; - pour la sortie standard.</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="-116"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="-15"/>
        <source>Student&apos;s Cribs</source>
        <translation>Fiches élève</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="-74"/>
        <source>print cribs needs --test NAME</source>
        <translation>print cribs demande --test NAME</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--students must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--students doit être un nombre entier de 1 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>print cribs needs --output PREFIX</source>
        <translation>print cribs demande --output PREFIX</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print cribs writes two files; --output - is for one</source>
        <translation>print cribs écrit deux fichiers&#xa0;; --output - ne vaut que pour un seul</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>there is no test named &quot;%1&quot; in the test library</source>
        <translation>il n’y a pas de test nommé «&#xa0;%1&#xa0;» dans la bibliothèque de tests</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>could not save the test number: %1</source>
        <translation>impossible d’enregistrer le numéro de test&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not write %1</source>
        <translation>impossible d’écrire %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>print help needs --output FILE.pdf</source>
        <translation>print help demande --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>no command %1 to draw</source>
        <translation>aucune commande %1 à dessiner</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/ProgressPrintDialog.cpp" line="+91"/>
        <source>%1: page %2 of %3</source>
        <extracomment>Progress on the terminal: what is drawn (Game Cards), the page, and of how many.</extracomment>
        <translation>%1&#xa0;: page %2 sur %3</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <location filename="../src/desktop/PlatformPartsLoaded.cpp" line="+28"/>
        <source>The platform module was not loaded: %1.</source>
        <translation>Le module de la plateforme n’a pas été chargé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not this version&apos;s module.</source>
        <translation>%1 n’est pas le module de cette version.</translation>
    </message>
    <message>
        <location filename="../src/platform/QtPrintDialog.cpp" line="+91"/>
        <source>The Game Cards could not be saved to %1. %2</source>
        <translation>Les cartes de bingo n’ont pas pu être enregistrées dans %1. %2</translation>
    </message>
    <message>
        <location filename="../src/seams/Browser.cpp" line="+50"/>
        <source>No mail program could be started. Write to: %1</source>
        <translation>Aucun logiciel de messagerie n’a pu être lancé. Écrivez à&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started. The address is: %1</source>
        <translation>Aucun navigateur web n’a pu être lancé. L’adresse est&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/seams/PlatformPrintDialog.cpp" line="+22"/>
        <source>The print dialog cannot open: Quillory could not load its printing part. %1</source>
        <translation>La boîte d’impression ne peut pas s’ouvrir&#xa0;: Quillory n’a pas pu charger son module d’impression. %1</translation>
    </message>
    <message>
        <location filename="../src/seams/Dialogs.cpp" line="+89"/>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location line="-34"/>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <location filename="../src/games/ClaimCheck.cpp" line="+44"/>
        <source>%1: called with question %2</source>
        <translation>%1&#xa0;: appelé avec la question %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not called yet</source>
        <translation>%1&#xa0;: pas encore appelé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not on the cards (they hold 1 to %2)</source>
        <translation>%1&#xa0;: absent des cartes (elles portent les numéros 1 à %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: typed more than once, checked once</source>
        <translation>%1&#xa0;: tapé plusieurs fois, vérifié une fois</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: not a number</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: pas un nombre</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Type the numbers the student marked, separated by spaces or commas.</source>
        <translation>Tapez les numéros que l’élève a cochés, séparés par des espaces ou des virgules.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No number from 1 to %1 was typed.</source>
        <translation>Aucun numéro de 1 à %1 n’a été tapé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not called yet: %1.</source>
        <translation>Pas encore appelés&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number was called.</source>
        <translation>Tous les numéros ont été appelés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number typed from 1 to %1 was called; the other entries are listed above.</source>
        <translation>Tous les numéros tapés de 1 à %1 ont été appelés&#xa0;; les autres saisies sont listées ci-dessus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Only the first %1 entries were checked.</source>
        <translation> Seules les %1 premières saisies ont été vérifiées.</translation>
    </message>
    <message>
        <location filename="../src/games/GamesFolder.cpp" line="+124"/>
        <source>The game could not be recorded for playing on the screen: %1</source>
        <translation>La partie n’a pas pu être enregistrée pour être jouée à l’écran&#xa0;: %1</translation>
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
        <translation>Aide de Quillory</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Start: %1 Length: %2</source>
        <translation>Début&#xa0;: %1 Longueur&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../src/printing/HelpText.cpp" line="+16"/>
        <source>Quillory lets you test a class on any subject in a way that is fun: the students play a bingo-style game while they answer your questions.</source>
        <extracomment>The user guide, one paragraph or list step at a time: name the buttons and menus as the windows&apos; translation does.</extracomment>
        <translation>Quillory vous permet d’interroger une classe dans n’importe quelle matière de façon ludique&#xa0;: les élèves jouent à un jeu de type bingo tout en répondant à vos questions.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When Quillory starts you see the Control Panel, a window you can move anywhere on the screen. Its table lists the tests you can use. The test &quot;Inventions&quot; is built in so that you can practice with it, and you can make as many tests of your own as you like.</source>
        <translation>Au démarrage de Quillory, vous voyez le tableau de bord, une fenêtre que vous pouvez déplacer n’importe où sur l’écran. Sa liste affiche les tests que vous pouvez utiliser. Le test «&#xa0;Inventions&#xa0;» est fourni pour que vous puissiez vous entraîner avec lui, et vous pouvez créer autant de tests que vous le souhaitez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Every test must have 25 questions and answers. Click a test in the table and its name appears in the field below the table, ready for printing cribs.</source>
        <translation>Chaque test doit comporter 25 questions et réponses. Cliquez sur un test dans la liste&#xa0;: son nom apparaît dans le champ sous la liste, prêt pour imprimer les fiches.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Teacher&apos;s Crib is one page titled with the test&apos;s name and test number. Across the top are the numbers 1 to 25 in random order: these are the numbers you call, from left to right. Below are four columns: question number, answer number, question and answer. The questions are shuffled, and the answers are shuffled again on their own. Read the questions from the top row down. For example, if row 1 asks a question whose answer number is 14, its answer stands in row 14; 14 is the first number across the top, and it is the number the students mark.</source>
        <translation>La fiche enseignant est une page portant le nom du test et son numéro de test. En haut figurent les numéros 1 à 25 dans un ordre aléatoire&#xa0;: ce sont les numéros que vous appelez, de gauche à droite. En dessous se trouvent quatre colonnes&#xa0;: numéro de question, numéro de réponse, question et réponse. Les questions sont mélangées, et les réponses sont à nouveau mélangées de leur côté. Lisez les questions de la première ligne vers le bas. Par exemple, si la ligne 1 pose une question dont le numéro de réponse est 14, sa réponse se trouve à la ligne 14&#xa0;; 14 est le premier numéro en haut, et c’est le numéro que les élèves cochent.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Student&apos;s Crib is the same page without the called numbers, and with the answer number column left blank. A student finds the answer to the question you read, writes the number of the answer&apos;s row in the blank, and marks that number on the game card.</source>
        <translation>La fiche élève est la même page, sans les numéros appelés et avec la colonne des numéros de réponse laissée vide. L’élève cherche la réponse à la question que vous lisez, écrit le numéro de la ligne de cette réponse dans la case vide et coche ce numéro sur sa carte de bingo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each Game Card holds four games. Each game is a 5 x 5 grid of the numbers 1 to 25 in random order, and every game on every card is unique.</source>
        <translation>Chaque carte de bingo contient quatre parties. Chaque partie est une grille de 5 x 5 avec les numéros 1 à 25 dans un ordre aléatoire, et chaque partie de chaque carte est unique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before you start, announce the winning pattern, for example an X, the four corners, or all the outside numbers.</source>
        <translation>Avant de commencer, annoncez la figure gagnante, par exemple un X, les quatre coins ou tous les numéros du bord.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a crib mode on the Control Panel. &quot;1 Teacher and 1 Student&quot; prints one teacher crib and one student crib for you to copy. &quot;1 Teacher and # Student&quot; prints one teacher crib and a student crib for every student: set the number of students, 10 to 99, before you press &quot;Print Cribs&quot;. Then set the number of game cards, 1 to 99, and press &quot;Print Cards&quot;. A number is set with the arrows beside it, or from the keyboard: Tab to the number, then Up and Down step it by one, Page Up and Page Down by ten.</source>
        <translation>Choisissez le type de fiches dans le tableau de bord. «&#xa0;1 enseignant et 1 élève&#xa0;» imprime une fiche enseignant et une fiche élève à photocopier. «&#xa0;1 enseignant et # élèves&#xa0;» imprime une fiche enseignant et une fiche élève par élève&#xa0;: réglez le nombre d’élèves, de 10 à 99, avant d’appuyer sur «&#xa0;Imprimer fiches&#xa0;». Réglez ensuite le nombre de cartes de bingo, de 1 à 99, et appuyez sur «&#xa0;Imprimer cartes&#xa0;». Un nombre se règle avec les flèches à côté de lui, ou au clavier&#xa0;: allez sur le nombre avec Tab, puis Flèche haut et Flèche bas le changent de un, Page haut et Page bas de dix.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To make a test, choose the menu &quot;Maintenance&quot;, item &quot;Show Maintenance&quot;, and in the Maintenance window:</source>
        <translation>Pour créer un test, choisissez le menu «&#xa0;Gestion&#xa0;», commande «&#xa0;Afficher la gestion&#xa0;», puis dans la fenêtre Gestion&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  1. Type a new, unique test name of at most 15 characters.</source>
        <translation>  1. Tapez un nom de test nouveau et unique, de 15 caractères au plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  2. Type a question of at most 39 characters.</source>
        <translation>  2. Tapez une question de 39 caractères au plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  3. Type its answer of at most 39 characters.</source>
        <translation>  3. Tapez sa réponse de 39 caractères au plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  4. Press the button &quot;Add Q/A&quot;.</source>
        <translation>  4. Appuyez sur le bouton «&#xa0;Ajouter Q/R&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  5. Repeat steps 2 to 4 until all 25 questions and answers are in.</source>
        <translation>  5. Répétez les étapes 2 à 4 jusqu’à ce que les 25 questions et réponses soient saisies.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  6. Press the button &quot;Save Test&quot;.</source>
        <translation>  6. Appuyez sur le bouton «&#xa0;Enregistrer&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may save a test before it is complete and work on it later. An incomplete test is not valid: it cannot make cribs, and it shows &quot;No&quot; in the column left of its name.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Vous pouvez enregistrer un test avant qu’il soit complet et le terminer plus tard. Un test incomplet n’est pas valide&#xa0;: il ne peut pas produire de fiches, et il affiche «&#xa0;No&#xa0;» dans la colonne à gauche de son nom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can also prepare a test in a text editor: one question, a tab and its answer on each line, each at most 39 characters. Save it as plain UTF-8 text with the suffix &quot;.txt&quot;; the file name without the suffix becomes the test name, at most 15 characters. Load it with the button &quot;Load Test File&quot; at the top right of the Maintenance window, or drop the file on that window. It also reads a spreadsheet&apos;s .csv file (cells separated by commas, semicolons or tabs), a question bank exported from Moodle (Moodle XML or GIFT) and flash cards exported as plain text, and tells you what it cut or left out: the questions past the 25th, and those without a single answer.</source>
        <translation>Vous pouvez aussi préparer un test dans un éditeur de texte&#xa0;: sur chaque ligne, une question, une tabulation et sa réponse, chacune de 39 caractères au plus. Enregistrez-le en texte brut UTF-8 avec l’extension «&#xa0;.txt&#xa0;»&#xa0;; le nom du fichier sans l’extension devient le nom du test, de 15 caractères au plus. Chargez-le avec le bouton «&#xa0;Charger un fichier&#xa0;» en haut à droite de la fenêtre Gestion, ou déposez le fichier sur cette fenêtre. Quillory lit aussi le fichier .csv d’un tableur (cellules séparées par des virgules, des points-virgules ou des tabulations), une banque de questions exportée de Moodle (Moodle XML ou GIFT) et des cartes mémoire exportées en texte brut, et vous indique ce qu’il a coupé ou laissé de côté&#xa0;: les questions au-delà de la 25e, et celles sans réponse unique.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A spreadsheet loads the same way: save it as &quot;.xlsx&quot; (Excel, LibreOffice, Google Sheets) or &quot;.ods&quot;, with each question in column A and its answer in column B from the first row; a heading row such as Question and Answer is skipped. A workbook with one sheet of questions becomes a test named after the file; with several, each sheet becomes a test named after the sheet. Quillory then says which tests it made and what it left out.</source>
        <translation>Un classeur de tableur se charge de la même façon&#xa0;: enregistrez-le en «&#xa0;.xlsx&#xa0;» (Excel, LibreOffice, Google Sheets) ou en «&#xa0;.ods&#xa0;», avec chaque question en colonne A et sa réponse en colonne B dès la première ligne&#xa0;; une ligne d’en-tête comme «&#xa0;Question&#xa0;» et «&#xa0;Answer&#xa0;» est ignorée. Un classeur ayant une seule feuille de questions devient un test portant le nom du fichier&#xa0;; s’il en a plusieurs, chaque feuille devient un test portant le nom de la feuille. Quillory indique ensuite quels tests il a créés et ce qu’il a laissé de côté.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To share a test, select it in the Maintenance window and choose the menu &quot;Maintenance&quot;, item &quot;Export Test...&quot;: it is saved as a .txt or .csv file that &quot;Load Test File&quot; reads back as the same test.</source>
        <translation>Pour partager un test, sélectionnez-le dans la fenêtre Gestion et choisissez le menu «&#xa0;Gestion&#xa0;», commande «&#xa0;Exporter le test...&#xa0;»&#xa0;: il est enregistré dans un fichier .txt ou .csv que «&#xa0;Charger un fichier&#xa0;» relit comme le même test.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To delete any test but the built-in one, select it and press the button &quot;Delete Test&quot; at the upper right of the Maintenance window.</source>
        <translation>Pour supprimer un test autre que le test fourni, sélectionnez-le et appuyez sur le bouton «&#xa0;Supprimer le test&#xa0;» en haut à droite de la fenêtre Gestion.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When you close the Maintenance window, the Control Panel&apos;s table shows all your tests. Only valid tests, marked &quot;Yes&quot;, can make cribs.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Quand vous fermez la fenêtre Gestion, la liste du tableau de bord affiche tous vos tests. Seuls les tests valides, marqués «&#xa0;Yes&#xa0;», peuvent produire des fiches.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Control Panel&apos;s settings and the tests you make in the Maintenance window are saved between runs, in the folder Quillory inside your preferences folder (on Linux usually ~/.config/Quillory).</source>
        <translation>Les réglages du tableau de bord et les tests que vous créez dans la fenêtre Gestion sont conservés d’une session à l’autre, dans le dossier Quillory de votre dossier de préférences (sous Linux, en général ~/.config/Quillory).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You can also play the game from the screen, for example on a projector. Quillory keeps every game whose Teacher&apos;s Crib it has printed, the last 100 of them. Choose File &gt; Play Game... to open the Play window on the latest game, or pick another from its list. It shows one question at a time: Space, Right or Page Down goes on, Left or Page Up goes back, as does a presenter remote. Press A to show the answer and the number to mark, which then lights up on the board of numbers. F11 or F5 fills the screen and Escape leaves it; B blanks the screen until you press any key. When a student calls &quot;Bingo!&quot;, press C (&quot;Check a claim&quot;) and type the numbers the student marked: Quillory tells you for each one whether it has been called, and with which question.</source>
        <translation>Vous pouvez aussi jouer la partie à l’écran, par exemple au vidéoprojecteur. Quillory garde chaque partie dont il a imprimé la fiche enseignant, les 100 dernières. Choisissez Fichier &gt; Jouer une partie... pour ouvrir la fenêtre de jeu sur la dernière partie, ou choisissez-en une autre dans sa liste. Elle affiche une question à la fois&#xa0;: Espace, Flèche droite ou Page bas avance, Flèche gauche ou Page haut recule, comme avec une télécommande de présentation. Appuyez sur A pour afficher la réponse et le numéro à cocher, qui s’allume alors sur le tableau des numéros. F11 ou F5 passe en plein écran et Escape en sort&#xa0;; B masque l’écran jusqu’à ce que vous appuyiez sur une touche. Quand un élève crie «&#xa0;Bingo&#xa0;!&#xa0;», appuyez sur C («&#xa0;Vérifier une annonce&#xa0;») et tapez les numéros que l’élève a cochés&#xa0;: Quillory vous indique pour chacun s’il a été appelé, et avec quelle question.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You can print this text with the menu item File &gt; Print Help.</source>
        <translation>Vous pouvez imprimer ce texte avec la commande de menu Fichier &gt; Imprimer l’aide.</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <location filename="../src/library/ImportNotes.cpp" line="+27"/>
        <source>Only the first %1 pairs were taken: the rest of the file was left out.</source>
        <translation>Seules les %1 premières paires ont été reprises&#xa0;: le reste du fichier a été laissé de côté.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is too large to be read to its end: only its beginning was read.</source>
        <translation>Le fichier est trop volumineux pour être lu jusqu’au bout&#xa0;: seul son début a été lu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 text longer than %1 characters was cut to %1.</source>
        <translation>1 texte de plus de %1 caractères a été coupé à %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 texts longer than %2 characters were cut to %2.</source>
        <translation>%1 textes de plus de %2 caractères ont été coupés à %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 question of a kind that has no single answer (such as essay, matching or true/false) was skipped.</source>
        <translation>1 question d’un type sans réponse unique (comme composition, appariement ou vrai/faux) a été ignorée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 questions of kinds that have no single answer (such as essay, matching or true/false) were skipped.</source>
        <translation>%1 questions de types sans réponse unique (comme composition, appariement ou vrai/faux) ont été ignorées.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <location filename="../src/library/DefaultTest.h" line="+26"/>
        <source>You cannot replace the Default Test!</source>
        <translation>Vous ne pouvez pas remplacer le test par défaut&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot delete the default Default Test!</source>
        <translation>Vous ne pouvez pas supprimer le test par défaut&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/library/FilePair.cpp" line="+366"/>
        <source>%1: the files were not written</source>
        <translation>%1&#xa0;: les fichiers n’ont pas été écrits</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryFolder.cpp" line="+48"/>
        <source>%1 is a link to another place, not a folder of the test library; nothing is written through it</source>
        <translation>%1 est un lien vers un autre emplacement, et non un dossier de la bibliothèque de tests&#xa0;; rien n’est écrit à travers lui</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be made</source>
        <translation>%1 n’a pas pu être créé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryLock.cpp" line="+22"/>
        <source>the test library</source>
        <translation>la bibliothèque de tests</translation>
    </message>
    <message>
        <location filename="../src/library/LockFile.cpp" line="+44"/>
        <location filename="../src/library/TextFiles.cpp" line="+243"/>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-2"/>
        <location line="+14"/>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-10"/>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="+2"/>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/library/TextFiles.cpp" line="-8"/>
        <location line="+16"/>
        <source>not a file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a program that keeps the lock file open</source>
        <translation>un programme qui garde le fichier de verrou ouvert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another copy of Quillory (process %1 on %2)</source>
        <translation>une autre copie de Quillory (processus %1 sur %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another copy of Quillory (process %1)</source>
        <translation>une autre copie de Quillory (processus %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 keeps %2 locked</source>
        <translation>%1 verrouille %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be locked: the lock file %2 is damaged (%3)</source>
        <translation>%1 ne peut pas être verrouillé&#xa0;: le fichier de verrou %2 est endommagé (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the lock file %2 cannot be read (%3)</source>
        <translation>%1 ne peut pas être verrouillé&#xa0;: le fichier de verrou %2 ne peut pas être lu (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the test library folder cannot be written (%2)</source>
        <translation>%1 ne peut pas être verrouillé&#xa0;: impossible d’écrire dans le dossier de la bibliothèque de tests (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 in its place, which cannot be removed: %2</source>
        <translation>à sa place se trouve %1, impossible à supprimer&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>another copy of Quillory</source>
        <translation>une autre copie de Quillory</translation>
    </message>
    <message>
        <location filename="../src/library/Module1.cpp" line="+69"/>
        <source>the test index could not be written: %1</source>
        <translation>l’index des tests n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

The file &quot;%1&quot; could not be put back as it was.</source>
        <translation>

Le fichier «&#xa0;%1&#xa0;» n’a pas pu être remis dans son état d’origine.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>a test named &quot;%1&quot; was added to the library meanwhile. Save again to replace it.</source>
        <translation>un test nommé «&#xa0;%1&#xa0;» a été ajouté à la bibliothèque entre-temps. Enregistrez à nouveau pour le remplacer.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The test &quot;%1&quot; was saved, but the old file &quot;%2&quot; could not be removed: %3</source>
        <translation>Le test «&#xa0;%1&#xa0;» a été enregistré, mais l’ancien fichier «&#xa0;%2&#xa0;» n’a pas pu être supprimé&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no such test to delete.</source>
        <translation>Ce test n’existe pas&#xa0;; il n’y a rien à supprimer.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test &quot;%1&quot; was deleted, but its file could not be removed: %2</source>
        <translation>Le test «&#xa0;%1&#xa0;» a été supprimé, mais son fichier n’a pas pu être effacé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.cpp" line="+231"/>
        <source>line %1 is longer than %2 bytes, so its answer cannot be read</source>
        <translation>la ligne %1 dépasse %2 octets, sa réponse ne peut donc pas être lue</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its first %1 lines run past %2 MB, far more than a test holds</source>
        <translation>ses %1 premières lignes dépassent %2 Mo, bien plus que ce que contient un test</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.h" line="+43"/>
        <source>not a text file</source>
        <translation>pas un fichier texte</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.cpp" line="+54"/>
        <source>The name &quot;%1&quot; cannot be used: its file, &quot;%2&quot;, is one of the test library&apos;s own files. Please choose another name.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé&#xa0;: son fichier, «&#xa0;%2&#xa0;», est l’un des fichiers propres à la bibliothèque de tests. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A test name cannot be used as a file name when it is empty, is &quot;.&quot; or &quot;..&quot;, or holds a slash, a backslash or a control character. Please choose another name.</source>
        <translation>Un nom de test ne peut pas servir de nom de fichier s’il est vide, s’il vaut «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;», ou s’il contient une barre oblique, une barre oblique inverse ou un caractère de contrôle. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The file of the test &quot;%1&quot; is missing, so no cribs can be made from it.</source>
        <translation>Le fichier du test «&#xa0;%1&#xa0;» est manquant&#xa0;: aucune fiche ne peut en être tirée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file of the test &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier du test «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test &quot;%1&quot; does not hold 25 questions and answers on its first 25 lines, so no cribs can be made from it.</source>
        <translation>Le test «&#xa0;%1&#xa0;» ne contient pas 25 questions et réponses sur ses 25 premières lignes&#xa0;: aucune fiche ne peut en être tirée.</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.h" line="+101"/>
        <source>Sorry, you can only make Cribs from a Valid Test!</source>
        <translation>Désolé, on ne peut imprimer des fiches qu’à partir d’un test valide&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.cpp" line="+21"/>
        <source>The test &quot;%1&quot; was not saved; the library is as it was.

Reason: %2</source>
        <translation>Le test «&#xa0;%1&#xa0;» n’a pas été enregistré&#xa0;; la bibliothèque est inchangée.

Raison&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its last four characters (&quot;.txt&quot;). Rename the file and try again.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne donne pas de nom de test&#xa0;: le test prend le nom du fichier sans ses quatre derniers caractères («&#xa0;.txt&#xa0;»). Renommez le fichier et réessayez.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être importé&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.h" line="+16"/>
        <source>That is the name of the default test.  Try another name.</source>
        <translation>C’est le nom du test par défaut. Essayez un autre nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That name has already been used.  Try another name.</source>
        <translation>Ce nom est déjà utilisé. Essayez un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.cpp" line="+63"/>
        <source>The test index %1 cannot be read: %2.</source>
        <translation>L’index des tests %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The test index %1 is damaged: it holds characters that no test name has.</source>
        <translation>L’index des tests %1 est endommagé&#xa0;: il contient des caractères qu’aucun nom de test ne comporte.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.h" line="+26"/>
        <source>There is no Test Index file!</source>
        <translation>Il n’y a pas de fichier d’index des tests&#xa0;!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The test index lists more than 10000 tests, more than Quillory can keep. It was left as it is, so that no test is lost from it.</source>
        <translation>L’index des tests liste plus de 10000 tests, plus que Quillory ne peut en gérer. Il a été laissé tel quel, pour qu’aucun test n’en soit perdu.</translation>
    </message>
    <message>
        <location filename="../src/library/TextFiles.cpp" line="-183"/>
        <location line="+13"/>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>%1 is %2, not a regular file, and is not replaced</source>
        <translation>%1 est %2 et non un fichier ordinaire&#xa0;; il n’est pas remplacé</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../src/maintenance/Maintenance.cpp" line="+30"/>
        <source>You cannot add questions and answers to the Default Test!</source>
        <translation>Vous ne pouvez pas ajouter de questions et réponses au test par défaut&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First, enter text into both question and answer fields!</source>
        <translation>Saisissez d’abord un texte dans les champs question et réponse&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot change questions and answers in the Default Test!</source>
        <translation>Vous ne pouvez pas modifier les questions et réponses du test par défaut&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both question and answer must have text!</source>
        <translation>La question et la réponse doivent toutes deux contenir du texte&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot delete questions and answers in the Default Test!</source>
        <translation>Vous ne pouvez pas supprimer les questions et réponses du test par défaut&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure that you want to delete that Question/Answer?</source>
        <translation>Voulez-vous vraiment supprimer cette question/réponse&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+35"/>
        <source>First, select a Test!</source>
        <translation>Sélectionnez d’abord un test&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First, select a question!</source>
        <translation>Sélectionnez d’abord une question&#xa0;!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quillory Maintenance</source>
        <translation>Quillory – Gestion des tests</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Valid</source>
        <extracomment>A column heading over the tests&apos; Yes/No flags: a narrow column.</extracomment>
        <translation>Valide</translation>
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
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Test</source>
        <translation>Supprimer le test</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>Test Name:</source>
        <translation>Nom du test&#xa0;:</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Save Test</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Info</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+44"/>
        <source>Current Question</source>
        <translation>Question en cours</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Current Answer</source>
        <translation>Réponse en cours</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+3"/>
        <source>Char Count:</source>
        <extracomment>How many characters the field above holds.</extracomment>
        <translation>Caractères&#xa0;:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+3"/>
        <source>(39 max)</source>
        <translation>(39 max.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Question / Answer Count:</source>
        <translation>Nb de questions/réponses&#xa0;:</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Add Q/A</source>
        <extracomment>Q/A: a question and its answer. Buttons of fixed width.</extracomment>
        <translation>Ajouter Q/R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Q/A</source>
        <translation>Supprimer Q/R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Q/A</source>
        <translation>Modifier Q/R</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question</source>
        <extracomment>The headings over the list&apos;s two columns.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question / Answer</source>
        <translation>Question / Réponse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Question Char Count:</source>
        <translation>Caractères de la question en cours&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Answer Char Count:</source>
        <translation>Caractères de la réponse en cours&#xa0;:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The test index could not be saved: </source>
        <translation>L’index des tests n’a pas pu être enregistré&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+2"/>
        <source>You have not prepared a test to add!</source>
        <translation>Vous n’avez pas préparé de test à ajouter&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already have a test with this name.  Do you want to replace it?</source>
        <translation>Vous avez déjà un test portant ce nom. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a Text file</source>
        <extracomment>The title of the file dialog that chooses a file to import.</extracomment>
        <translation>Choisir un fichier texte</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Are you sure that you want to delete test named %1 and its data?</source>
        <translation>Voulez-vous vraiment supprimer le test nommé %1 et ses données&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test &quot;%1&quot; was not deleted: the test index could not be saved: </source>
        <translation>Le test «&#xa0;%1&#xa0;» n’a pas été supprimé&#xa0;: l’index des tests n’a pas pu être enregistré&#xa0;: </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export Test</source>
        <translation>Exporter le test</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test &quot;%1&quot; was not exported.

Reason: %2</source>
        <translation>Le test «&#xa0;%1&#xa0;» n’a pas été exporté.

Raison&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test &quot;%1&quot; was exported to %2.</source>
        <translation>Le test «&#xa0;%1&#xa0;» a été exporté vers %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printcore/GameCardPdf.cpp" line="+201"/>
        <source>the maker line has a character the font cannot show</source>
        <translation>la ligne de l’auteur contient un caractère que la police ne peut pas afficher</translation>
    </message>
    <message>
        <location line="+219"/>
        <location line="+59"/>
        <source>the pages could not be packed</source>
        <translation>les pages n’ont pas pu être assemblées</translation>
    </message>
    <message>
        <location line="-56"/>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="+176"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+155"/>
        <source>no page was printed</source>
        <translation>aucune page n’a été imprimée</translation>
    </message>
    <message>
        <location filename="../src/printcore/PaperChoice.cpp" line="+174"/>
        <source>PAPERSIZE names &quot;%1&quot;</source>
        <translation>PAPERSIZE indique «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the paper file names &quot;%1&quot;</source>
        <translation>le fichier de papier indique «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1, a paper size the system&apos;s paper table does not have; the pages go on %2 instead</source>
        <translation>%1, un format que la table des papiers du système ne connaît pas&#xa0;; les pages sont imprimées sur %2 à la place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>scaled to fit %1</source>
        <translation>réduites pour tenir sur %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pages are designed upright: they print portrait, although landscape was chosen.</source>
        <translation>Les pages sont conçues en hauteur&#xa0;: elles s’impriment en portrait, bien que le paysage ait été choisi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pages are %1, a paper smaller than they are designed for.</source>
        <translation>Les pages sont %1, un papier plus petit que celui pour lequel elles sont conçues.</translation>
    </message>
    <message>
        <location filename="../src/printing/CribPages.cpp" line="+64"/>
        <source>Q#</source>
        <extracomment>A printed column heading, over the question numbers: a few characters.</extracomment>
        <translation>Q#</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A#</source>
        <extracomment>A printed column heading, over the answer numbers: a few characters.</extracomment>
        <translation>R#</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teacher Crib for Test Titled: %1, Test Number %2</source>
        <translation>Fiche enseignant du test&#xa0;: %1, test n°&#xa0;%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Called Number Order:</source>
        <extracomment>A printed heading, over the numbers the teacher calls in order.</extracomment>
        <translation>Ordre d’appel des numéros&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student Crib for Test Titled: %1, Test Number %2</source>
        <translation>Fiche élève du test&#xa0;: %1, test n°&#xa0;%2</translation>
    </message>
    <message>
        <location filename="../src/printing/HelpPages.cpp" line="+28"/>
        <source>page %1</source>
        <extracomment>The printed guide&apos;s page number, in its footer.</extracomment>
        <translation>page %1</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="-4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="-2"/>
        <source>nothing was printed</source>
        <translation>rien n’a été imprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the print job has not ended</source>
        <translation>la tâche d’impression n’est pas terminée</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+10"/>
        <source>the pages could not be drawn</source>
        <translation>les pages n’ont pas pu être dessinées</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+16"/>
        <source>the copies could not be written</source>
        <translation>les exemplaires n’ont pas pu être écrits</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the job is held for another writer</source>
        <translation>la tâche est réservée à un autre programme d’écriture</translation>
    </message>
    <message>
        <location filename="../src/printing/PrintRoutines.cpp" line="+22"/>
        <source>Teacher Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Fiche enseignant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Student Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Fiche élève&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game Cards</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Cartes de bingo</translation>
    </message>
    <message>
        <location filename="../src/printing/TextShaping.cpp" line="+586"/>
        <source>The test &quot;%1&quot; has characters that no installed font can print; they will be left blank: %2</source>
        <translation>Le test «&#xa0;%1&#xa0;» contient des caractères qu’aucune police installée ne peut imprimer&#xa0;; ils resteront blancs&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+6"/>
        <source>the pages could not be written as two files</source>
        <translation>les pages n’ont pas pu être écrites en deux fichiers</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/PrefsLock.cpp" line="+24"/>
        <source>the preferences</source>
        <translation>les préférences</translation>
    </message>
    <message>
        <location filename="../src/settings/TestNoClaim.cpp" line="+58"/>
        <source>the preferences file could not be written: %1</source>
        <translation>le fichier de préférences n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TestExport</name>
    <message>
        <location filename="../src/library/TestExport.cpp" line="+57"/>
        <source>The file of the test &quot;%1&quot; could not be read: %2</source>
        <translation>Le fichier du test «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; ends in neither .txt nor .csv: a test is exported as a .txt or a .csv file.</source>
        <translation>«&#xa0;%1&#xa0;» ne se termine ni par .txt ni par .csv&#xa0;: un test s’exporte en fichier .txt ou .csv.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <location filename="../src/library/TestImport.cpp" line="-32"/>
        <source>The test &quot;%1&quot; was imported.</source>
        <translation>Le test «&#xa0;%1&#xa0;» a été importé.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <location filename="../src/updatedocument/UpdateDocument.cpp" line="+70"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à jour est gratuite. Voulez-vous la télécharger automatiquement (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à jour est payante. Voulez-vous télécharger automatiquement la version d’essai (avec votre navigateur web)&#xa0;?</translation>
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
        <translation>Valide</translation>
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
        <translation>Test choisi&#xa0;:</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Crib Mode</source>
        <translation>Type de fiches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Teacher and 1 Student</source>
        <translation>1 enseignant et 1 élève</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Teacher and # Student</source>
        <extracomment># stands for the number of students set below.</extracomment>
        <translation>1 enseignant et # élèves</translation>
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
        <translation>Nb d’élèves&#xa0;:</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Print Cribs</source>
        <extracomment>A button of fixed width.</extracomment>
        <translation>Imprimer fiches</translation>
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
        <translation>Nb de cartes&#xa0;:</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Print Cards</source>
        <extracomment>A button of fixed width; it prints the Game Cards.</extracomment>
        <translation>Imprimer cartes</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Up and Down arrow keys step the number of students (10 - 99)</source>
        <translation>Flèche haut et Flèche bas changent le nombre d’élèves (10 - 99)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Up and Down arrow keys step the number of game cards (1 - 99)</source>
        <translation>Flèche haut et Flèche bas changent le nombre de cartes de bingo (1 - 99)</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>First, select a test!</source>
        <translation>Sélectionnez d’abord un test&#xa0;!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The cribs were not printed: the next test number could not be recorded, because %1.</source>
        <translation>Les fiches n’ont pas été imprimées&#xa0;: le numéro de test suivant n’a pas pu être enregistré. Raison&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../src/library/Workbook.cpp" line="+52"/>
        <source>it is too large to be a test: its parts would unpack to more than 20 MB, or it holds more than 1000 parts</source>
        <translation>il est trop volumineux pour être un test&#xa0;: ses parties dépasseraient 20 Mo une fois décompressées, ou il contient plus de 1000 parties</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is damaged or cut short</source>
        <translation>il est endommagé ou tronqué</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is protected with a password; save a copy without the password and import that</source>
        <translation>il est protégé par un mot de passe&#xa0;; enregistrez-en une copie sans mot de passe et importez-la</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a spreadsheet workbook (.xlsx or .ods), whatever its name says</source>
        <translation>il n’est pas un classeur de tableur (.xlsx ou .ods), quoi qu’en dise son nom</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is an older Excel workbook (.xls); save it as .xlsx and import that</source>
        <translation>il s’agit d’un ancien classeur Excel (.xls)&#xa0;; enregistrez-le en .xlsx et importez celui-ci</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it holds a document type declaration, which a workbook never has</source>
        <translation>il contient une déclaration de type de document, ce qu’un classeur n’a jamais</translation>
    </message>
</context>
<context>
    <name>WorkbookImport</name>
    <message>
        <location filename="../src/library/WorkbookImport.cpp" line="+84"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être importé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sheet &quot;%1&quot; holds no pairs and was skipped.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» ne contient aucune paire et a été ignorée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; holds no question and answer pairs: column A the question, column B the answer, from the first row.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne contient aucune paire question-réponse&#xa0;: colonne A la question, colonne B la réponse, dès la première ligne.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its extension. Rename the file and try again.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne donne pas de nom de test&#xa0;: le test prend le nom du fichier sans son extension. Renommez le fichier et réessayez.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheet &quot;%1&quot; was not imported: %2</source>
        <translation>La feuille «&#xa0;%1&#xa0;» n’a pas été importée&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: the rows past the 25th were left out.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: les lignes au-delà de la 25e ont été laissées de côté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: texts longer than 39 characters, cut to 39: %2.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: textes de plus de 39 caractères, coupés à 39&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Imported from &quot;%1&quot;: %2.</source>
        <translation>Importé depuis «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>quillory</name>
    <message>
        <location filename="../src/library/MoodleXml.cpp" line="+109"/>
        <source>it holds a document type declaration or entities, which are not read</source>
        <translation>il contient une déclaration de type de document ou des entités, qui ne sont pas lues</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is not a question export in Moodle XML</source>
        <translation>il n’est pas un export de questions en Moodle XML</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>it is larger than %1 MB before its first question</source>
        <translation>il dépasse %1 Mo avant sa première question</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not readable XML (line %1: %2)</source>
        <translation>il n’est pas du XML lisible (ligne %1&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it holds no question with a single answer</source>
        <translation>il ne contient aucune question à réponse unique</translation>
    </message>
</context>
<context>
    <name>quillory::MenuActions</name>
    <message>
        <location filename="../src/seams/MenuBars.cpp" line="+85"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Print Help</source>
        <translation>Imprimer l’aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play Game...</source>
        <translation>Jouer une partie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Maintenance</source>
        <translation>Afficher la gestion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Test...</source>
        <translation>Exporter le test...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Help</source>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Maintenance</source>
        <extracomment>A menu title: the test editor&apos;s menu.</extracomment>
        <translation>Gestion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Update</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>A menu title; keep the space at its end.</extracomment>
        <translation>Aide </translation>
    </message>
</context>
<context>
    <name>quillory::PlayBoard</name>
    <message>
        <location filename="../src/playwindow/PlayBoard.cpp" line="+22"/>
        <source>Called numbers</source>
        <translation>Numéros appelés</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1, called</source>
        <translation>%1, appelé</translation>
    </message>
</context>
<context>
    <name>quillory::PlayClaimDialog</name>
    <message>
        <location filename="../src/playwindow/PlayClaimDialog.cpp" line="+50"/>
        <source>Check a claim</source>
        <translation>Vérifier une annonce</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers the student marked (separated by spaces or commas):</source>
        <translation>&amp;Numéros cochés par l’élève (séparés par des espaces ou des virgules)&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers the student marked</source>
        <translation>Numéros cochés par l’élève</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each number checked</source>
        <translation>Vérification de chaque numéro</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quillory::PlayWindow</name>
    <message>
        <location filename="../src/playwindow/PlayWindow.cpp" line="+35"/>
        <source>No game has been printed yet.</source>
        <translation>Aucune partie n’a encore été imprimée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each game is kept here when Print Cribs prints its Teacher&apos;s Crib.</source>
        <translation>Chaque partie est gardée ici quand «&#xa0;Imprimer fiches&#xa0;» imprime sa fiche enseignant.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blank screen: press any key to go back</source>
        <translation>Écran masqué&#xa0;: appuyez sur une touche pour revenir</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Number %1: %2 (%3)</source>
        <extracomment>An entry of the list of games: the test number, the test&apos;s name, when it was printed.</extracomment>
        <translation>Test n°&#xa0;%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play Game</source>
        <translation>Jouer une partie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Game:</source>
        <translation>&amp;Partie&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&lt; Back</source>
        <translation>&lt; Précédente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left, Up, Page Up or Backspace</source>
        <translation>Flèche gauche, Flèche haut, Page haut ou Retour arrière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Answer</source>
        <extracomment>The tooltip of Show Answer: the key that does the same, which stays A.</extracomment>
        <translation>Afficher la réponse</translation>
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
        <translation>Suivante &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space, Right, Down, Page Down or Return</source>
        <translation>Espace, Flèche droite, Flèche bas, Page bas ou Entrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check a claim</source>
        <extracomment>The tooltip of Check a claim: the key that does the same, which stays C.</extracomment>
        <translation>Vérifier une annonce</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+248"/>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>F11 or F5; Escape leaves it</source>
        <translation>F11 ou F5&#xa0;; Escape pour en sortir</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1, Test Number %2</source>
        <translation>%1, test n°&#xa0;%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark %1</source>
        <extracomment>The number the students mark on their cards for the question shown.</extracomment>
        <translation>Cocher le %1</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Leave Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>quillory::SpellHighlighter</name>
    <message>
        <location filename="../src/widgets/SpellHighlighter.cpp" line="+233"/>
        <source>(no suggestions)</source>
        <translation>(aucune suggestion)</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/app/selfTest.cpp" line="+19"/>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/updatewindow/updateWindow.cpp" line="+29"/>
        <source>Update</source>
        <extracomment>The Update window&apos;s title.</extracomment>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking for update...</source>
        <translation>Recherche de mise à jour...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Vous utilisez la version actuelle. Aucune mise à jour n’est disponible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Une erreur de communication avec le site web s’est produite. Veuillez réessayer plus tard. (Code&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s answer is not an update document. Please try again later.</source>
        <translation>La réponse du serveur n’est pas un document de mise à jour. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>Nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to Website</source>
        <translation>Aller sur le site web</translation>
    </message>
</context>
</TS>
