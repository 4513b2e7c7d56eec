<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/app/AboutBox.cpp" line="+35"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1 Team

Sr. Beta Tester
Pilot teachers</source>
        <extracomment>The credits, five centred lines in a small box; %1 is the maker&apos;s name.</extracomment>
        <translation>Desarrollado por
el equipo de %1

Probador beta sénior
Profesores piloto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Ir al sitio web</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+155"/>
        <source>Quillory is already running on this test library but does not answer. Close that copy, or end it, and start Quillory again.</source>
        <translation>Quillory ya está abierto con esta biblioteca de pruebas, pero no responde. Cierre esa copia, o termínela, y vuelva a abrir Quillory.</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <location filename="../src/library/BankImport.cpp" line="+48"/>
        <source>it holds no question with a single answer</source>
        <translation>no contiene ninguna pregunta con una sola respuesta</translation>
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
        <translation>Cartones de juego</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="+29"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+2"/>
        <source>writing %1</source>
        <translation>escribiendo %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--count must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--count debe ser un número entero de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print cards needs --output FILE.pdf</source>
        <translation>print cards necesita --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Writes N Game Cards (default 1), one per page, to FILE.pdf.</source>
        <translation>Escribe N cartones de juego (1 si no se indica), uno por página, en FILE.pdf.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandParser.cpp" line="+64"/>
        <source>could not write to standard output: %1</source>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>could not write %1: %2</source>
        <extracomment>%1 is a file, or the words &quot;to standard output&quot;; %2 the reason.</extracomment>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to standard output</source>
        <translation>en la salida estándar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (see quillory --help)</source>
        <translation>%1 (consulte quillory --help)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status: 0 done, 1 the test was refused or a file could not be written,
2 a bad argument.
</source>
        <translation>Estado de salida: 0 correcto, 1 la prueba fue rechazada o no se pudo escribir
un archivo, 2 un argumento incorrecto.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--%1 given twice</source>
        <translation>--%1 aparece dos veces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argumento desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 (see quillory %2 --help)</source>
        <translation>%1 (consulte quillory %2 --help)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="+28"/>
        <source>Advances the test number and writes the test&apos;s Teacher&apos;s Crib to
PREFIX-teacher.pdf and one Student&apos;s Crib (or N copies) to
PREFIX-students.pdf, both from the same shuffle (a PREFIX ending in
.pdf loses it: week3.pdf writes week3-teacher.pdf).</source>
        <translation>Avanza el número de prueba y escribe la Hoja del profesor de la prueba en
PREFIX-teacher.pdf y una Hoja del alumno (o N copias) en
PREFIX-students.pdf, ambas de la misma mezcla (un PREFIX que termina en
.pdf lo pierde: week3.pdf escribe week3-teacher.pdf).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test of the test library, in any letter case.</source>
        <translation>La prueba de la biblioteca de pruebas, en mayúsculas o minúsculas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where the two PDF files go, each replaced whole or not at all.</source>
        <translation>Dónde van los dos archivos PDF; cada uno se reemplaza entero o queda intacto.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the user guide to FILE.pdf, as Print Help prints it.</source>
        <translation>Escribe la guía del usuario en FILE.pdf, tal como la imprime Imprimir ayuda.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Usage:
</source>
        <translation>Uso:
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start the desktop program</source>
        <translation>abre el programa de escritorio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help</source>
        <translation>muestra esta ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version</source>
        <translation>muestra la versión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the options of a command</source>
        <translation>muestra las opciones de una orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
N is a whole number from %1 to %2. NAME is a test of the test library, in any
letter case.
</source>
        <translation>
N es un número entero de %1 a %2. NAME es una prueba de la biblioteca de
pruebas, en mayúsculas o minúsculas.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command&apos;s first word (print), %2 the words that may follow it.</extracomment>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not &apos;%2&apos;</source>
        <translation>%1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/DrawingModule.cpp" line="+23"/>
        <source>cannot tell where the command line is installed</source>
        <translation>no se sabe dónde está instalada la línea de comandos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot load the command line&apos;s drawing: %1</source>
        <translation>no se puede cargar el módulo de dibujo de la línea de comandos: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no drawing in it</source>
        <translation>%1: no contiene el módulo de dibujo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be run on this system</source>
        <translation>%1 no se puede ejecutar en este sistema</translation>
    </message>
    <message>
        <location filename="../src/cli/GameCommands.cpp" line="+33"/>
        <source>game needs one test number N</source>
        <translation>game necesita un número de prueba N</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a test number</source>
        <translation>&apos;%1&apos; no es un número de prueba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is no recorded game %1 (see quillory games)</source>
        <translation>no hay ninguna partida registrada con el número %1 (consulte quillory games)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Test Number %2, printed %3</source>
        <translation>%1, prueba n.º %2, impresión: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lists the games recorded by Print Cribs, newest first, one a line:
its test number, the date and time it was printed and the test&apos;s
name, separated by tabs.</source>
        <translation>Lista las partidas registradas por Imprimir hojas, de la más reciente a la
más antigua, una por línea: su número de prueba, la fecha y hora en que se
imprimió y el nombre de la prueba, separados por tabuladores.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prints the recorded game of test number N: a title line, then its
questions in calling order, one a line: question number, the number
to mark, the question and its answer, separated by tabs.</source>
        <translation>Muestra la partida registrada con el número de prueba N: una línea de
título y luego sus preguntas en el orden en que se cantan, una por línea:
número de pregunta, número que se marca, pregunta y respuesta, separados
por tabuladores.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test number of a game, as quillory games lists it.</source>
        <translation>El número de prueba de una partida, tal como lo lista quillory games.</translation>
    </message>
    <message>
        <location filename="../src/cli/LibraryCommands.cpp" line="+45"/>
        <location line="+14"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+74"/>
        <location line="+13"/>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>the test &quot;%1&quot; was in the test library but not in its index; it is listed again</source>
        <translation>la prueba &quot;%1&quot; estaba en la biblioteca de pruebas pero no en su índice; se vuelve a listar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>quillory: %1: the test &quot;%2&quot;: %3</source>
        <translation>quillory: %1: la prueba &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>import needs at least one FILE</source>
        <translation>import necesita al menos un FILE</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Lists the tests of the test library, one a line: its flag (Yes for a
valid test), a tab and its name.</source>
        <translation>Lista las pruebas de la biblioteca de pruebas, una por línea: su marca (Yes
si la prueba es válida), un tabulador y su nombre.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Imports each file as a new test, as Load Test File does (exit status 1
when any file was refused).</source>
        <translation>Importa cada archivo como una prueba nueva, como hace Cargar archivo
(estado de salida 1 si se rechazó algún archivo).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A text file of question, tab, answer lines; a .csv file of question, answer rows (separated by commas, semicolons or tabs); a question bank in Moodle XML (.xml) or GIFT (.gift, or a .txt that is plainly GIFT); a flash-card export with its #separator: or #html: header lines (.txt); or a spreadsheet (.xlsx, .ods): column A the question, column B the answer, each sheet a test.</source>
        <translation>Un archivo de texto con líneas de pregunta, tabulador y respuesta; un archivo .csv con filas de pregunta y respuesta (separadas por comas, puntos y coma o tabuladores); un banco de preguntas en Moodle XML (.xml) o GIFT (.gift, o un .txt que sea claramente GIFT); una exportación de tarjetas de estudio con sus líneas de cabecera #separator: o #html: (.txt); o una hoja de cálculo (.xlsx, .ods): en la columna A la pregunta, en la columna B la respuesta, cada hoja una prueba.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>Imported &quot;%1&quot; from %2</source>
        <translation>Se importó &quot;%1&quot; desde %2</translation>
    </message>
    <message>
        <location filename="../src/cli/PrintOptions.cpp" line="+22"/>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--paper must be a paper size such as a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper debe ser un tamaño de papel como a4 o letter, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The paper: a4, letter, legal, a5 or any size of the system&apos;s paper table, in any letter case (default: PAPERSIZE, then /etc/papersize, then the locale&apos;s country).</source>
        <translation>El papel: a4, letter, legal, a5 o cualquier tamaño de la tabla de papeles del sistema, en mayúsculas o minúsculas (si no se indica: PAPERSIZE, luego /etc/papersize, luego el país de la configuración regional).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How many %1: a whole number from %2 to %3 (default 1).</source>
        <extracomment>%1 is what is counted (Game Cards, Student&apos;s Cribs).</extracomment>
        <translation>Cantidad de %1: un número entero de %2 a %3 (1 si no se indica).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file to write, replaced whole or not at all; - for standard output.</source>
        <translation>El archivo PDF que se escribe (se reemplaza entero o queda intacto); - para la salida estándar.</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="-116"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="-15"/>
        <source>Student&apos;s Cribs</source>
        <translation>Hojas del alumno</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="-74"/>
        <source>print cribs needs --test NAME</source>
        <translation>print cribs necesita --test NAME</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--students must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--students debe ser un número entero de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>print cribs needs --output PREFIX</source>
        <translation>print cribs necesita --output PREFIX</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print cribs writes two files; --output - is for one</source>
        <translation>print cribs escribe dos archivos; --output - es para uno</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>there is no test named &quot;%1&quot; in the test library</source>
        <translation>no hay ninguna prueba llamada &quot;%1&quot; en la biblioteca de pruebas</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>could not save the test number: %1</source>
        <translation>no se pudo guardar el número de prueba: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not write %1</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>print help needs --output FILE.pdf</source>
        <translation>print help necesita --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>no command %1 to draw</source>
        <translation>no hay ninguna orden %1 que dibujar</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/ProgressPrintDialog.cpp" line="+91"/>
        <source>%1: page %2 of %3</source>
        <extracomment>Progress on the terminal: what is drawn (Game Cards), the page, and of how many.</extracomment>
        <translation>%1: página %2 de %3</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <location filename="../src/desktop/PlatformPartsLoaded.cpp" line="+28"/>
        <source>The platform module was not loaded: %1.</source>
        <translation>No se cargó el módulo de la plataforma: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not this version&apos;s module.</source>
        <translation>%1 no es el módulo de esta versión.</translation>
    </message>
    <message>
        <location filename="../src/platform/QtPrintDialog.cpp" line="+91"/>
        <source>The Game Cards could not be saved to %1. %2</source>
        <translation>No se pudieron guardar los cartones de juego en %1. %2</translation>
    </message>
    <message>
        <location filename="../src/seams/Browser.cpp" line="+50"/>
        <source>No mail program could be started. Write to: %1</source>
        <translation>No se pudo abrir ningún programa de correo. Escriba a: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started. The address is: %1</source>
        <translation>No se pudo abrir ningún navegador web. La dirección es: %1</translation>
    </message>
    <message>
        <location filename="../src/seams/PlatformPrintDialog.cpp" line="+22"/>
        <source>The print dialog cannot open: Quillory could not load its printing part. %1</source>
        <translation>El diálogo de impresión no se puede abrir: Quillory no pudo cargar su módulo de impresión. %1</translation>
    </message>
    <message>
        <location filename="../src/seams/Dialogs.cpp" line="+89"/>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location line="-34"/>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <location filename="../src/games/ClaimCheck.cpp" line="+44"/>
        <source>%1: called with question %2</source>
        <translation>%1: cantado con la pregunta %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not called yet</source>
        <translation>%1: aún no cantado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not on the cards (they hold 1 to %2)</source>
        <translation>%1: no está en los cartones (van del 1 al %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: typed more than once, checked once</source>
        <translation>%1: escrito más de una vez, comprobado una vez</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: not a number</source>
        <translation>&quot;%1&quot;: no es un número</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Type the numbers the student marked, separated by spaces or commas.</source>
        <translation>Escriba los números que marcó el alumno, separados por espacios o comas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No number from 1 to %1 was typed.</source>
        <translation>No se escribió ningún número del 1 al %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not called yet: %1.</source>
        <translation>Aún no cantados: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number was called.</source>
        <translation>Todos los números se han cantado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number typed from 1 to %1 was called; the other entries are listed above.</source>
        <translation>Todos los números escritos del 1 al %1 se han cantado; las demás entradas se listan arriba.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Only the first %1 entries were checked.</source>
        <translation> Solo se comprobaron las primeras %1 entradas.</translation>
    </message>
    <message>
        <location filename="../src/games/GamesFolder.cpp" line="+124"/>
        <source>The game could not be recorded for playing on the screen: %1</source>
        <translation>No se pudo registrar la partida para jugarla en pantalla: %1</translation>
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
        <translation>Ayuda de Quillory</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Start: %1 Length: %2</source>
        <translation>Inicio: %1 Longitud: %2</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../src/printing/HelpText.cpp" line="+16"/>
        <source>Quillory lets you test a class on any subject in a way that is fun: the students play a bingo-style game while they answer your questions.</source>
        <extracomment>The user guide, one paragraph or list step at a time: name the buttons and menus as the windows&apos; translation does.</extracomment>
        <translation>Quillory le permite evaluar a una clase en cualquier asignatura de una forma divertida: los alumnos juegan a un juego tipo bingo mientras responden a sus preguntas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When Quillory starts you see the Control Panel, a window you can move anywhere on the screen. Its table lists the tests you can use. The test &quot;Inventions&quot; is built in so that you can practice with it, and you can make as many tests of your own as you like.</source>
        <translation>Al abrir Quillory verá el Panel de control, una ventana que puede mover a cualquier lugar de la pantalla. Su tabla lista las pruebas que puede usar. La prueba &quot;Inventions&quot; viene incluida para que pueda practicar con ella, y puede crear tantas pruebas propias como quiera.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Every test must have 25 questions and answers. Click a test in the table and its name appears in the field below the table, ready for printing cribs.</source>
        <translation>Cada prueba debe tener 25 preguntas y respuestas. Haga clic en una prueba de la tabla y su nombre aparecerá en el campo debajo de la tabla, lista para imprimir hojas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Teacher&apos;s Crib is one page titled with the test&apos;s name and test number. Across the top are the numbers 1 to 25 in random order: these are the numbers you call, from left to right. Below are four columns: question number, answer number, question and answer. The questions are shuffled, and the answers are shuffled again on their own. Read the questions from the top row down. For example, if row 1 asks a question whose answer number is 14, its answer stands in row 14; 14 is the first number across the top, and it is the number the students mark.</source>
        <translation>La Hoja del profesor es una página con el nombre y el número de la prueba como título. En la parte superior están los números del 1 al 25 en orden aleatorio: son los números que usted canta, de izquierda a derecha. Debajo hay cuatro columnas: número de pregunta, número de respuesta, pregunta y respuesta. Las preguntas están mezcladas, y las respuestas se vuelven a mezclar por separado. Lea las preguntas de la fila superior hacia abajo. Por ejemplo, si la fila 1 hace una pregunta cuyo número de respuesta es 14, su respuesta está en la fila 14; 14 es el primer número de la parte superior, y es el número que marcan los alumnos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Student&apos;s Crib is the same page without the called numbers, and with the answer number column left blank. A student finds the answer to the question you read, writes the number of the answer&apos;s row in the blank, and marks that number on the game card.</source>
        <translation>La Hoja del alumno es la misma página sin los números cantados y con la columna del número de respuesta en blanco. El alumno busca la respuesta a la pregunta que usted lee, escribe en el espacio en blanco el número de la fila de la respuesta y marca ese número en su cartón.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each Game Card holds four games. Each game is a 5 x 5 grid of the numbers 1 to 25 in random order, and every game on every card is unique.</source>
        <translation>Cada cartón de juego tiene cuatro partidas. Cada partida es una cuadrícula de 5 x 5 con los números del 1 al 25 en orden aleatorio, y todas las partidas de todos los cartones son distintas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before you start, announce the winning pattern, for example an X, the four corners, or all the outside numbers.</source>
        <translation>Antes de empezar, anuncie la figura ganadora, por ejemplo una X, las cuatro esquinas o todos los números del borde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a crib mode on the Control Panel. &quot;1 Teacher and 1 Student&quot; prints one teacher crib and one student crib for you to copy. &quot;1 Teacher and # Student&quot; prints one teacher crib and a student crib for every student: set the number of students, 10 to 99, before you press &quot;Print Cribs&quot;. Then set the number of game cards, 1 to 99, and press &quot;Print Cards&quot;. A number is set with the arrows beside it, or from the keyboard: Tab to the number, then Up and Down step it by one, Page Up and Page Down by ten.</source>
        <translation>Elija un tipo de hojas en el Panel de control. &quot;1 profesor y 1 alumno&quot; imprime una hoja del profesor y una hoja del alumno para fotocopiar. &quot;1 profesor y # alumnos&quot; imprime una hoja del profesor y una hoja del alumno para cada alumno: indique el número de alumnos, de 10 a 99, antes de presionar &quot;Imprimir hojas&quot;. Luego indique el número de cartones, de 1 a 99, y presione &quot;Imprimir cartones&quot;. Un número se cambia con las flechas que tiene al lado o con el teclado: vaya al número con Tab; luego Arriba y Abajo lo cambian de uno en uno, y Re Pág y Av Pág de diez en diez.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To make a test, choose the menu &quot;Maintenance&quot;, item &quot;Show Maintenance&quot;, and in the Maintenance window:</source>
        <translation>Para crear una prueba, elija el menú &quot;Mantenimiento&quot;, opción &quot;Mostrar Mantenimiento&quot;, y en la ventana Mantenimiento:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  1. Type a new, unique test name of at most 15 characters.</source>
        <translation>  1. Escriba un nombre de prueba nuevo, que no exista ya, de 15 caracteres como máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  2. Type a question of at most 39 characters.</source>
        <translation>  2. Escriba una pregunta de 39 caracteres como máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  3. Type its answer of at most 39 characters.</source>
        <translation>  3. Escriba su respuesta de 39 caracteres como máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  4. Press the button &quot;Add Q/A&quot;.</source>
        <translation>  4. Presione el botón &quot;Añadir P/R&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  5. Repeat steps 2 to 4 until all 25 questions and answers are in.</source>
        <translation>  5. Repita los pasos 2 a 4 hasta tener las 25 preguntas y respuestas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  6. Press the button &quot;Save Test&quot;.</source>
        <translation>  6. Presione el botón &quot;Guardar&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may save a test before it is complete and work on it later. An incomplete test is not valid: it cannot make cribs, and it shows &quot;No&quot; in the column left of its name.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Puede guardar una prueba antes de completarla y seguir con ella más tarde. Una prueba incompleta no es válida: no sirve para hacer hojas y muestra &quot;No&quot; en la columna a la izquierda de su nombre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can also prepare a test in a text editor: one question, a tab and its answer on each line, each at most 39 characters. Save it as plain UTF-8 text with the suffix &quot;.txt&quot;; the file name without the suffix becomes the test name, at most 15 characters. Load it with the button &quot;Load Test File&quot; at the top right of the Maintenance window, or drop the file on that window. It also reads a spreadsheet&apos;s .csv file (cells separated by commas, semicolons or tabs), a question bank exported from Moodle (Moodle XML or GIFT) and flash cards exported as plain text, and tells you what it cut or left out: the questions past the 25th, and those without a single answer.</source>
        <translation>También puede preparar una prueba en un editor de texto: en cada línea una pregunta, un tabulador y su respuesta, cada una de 39 caracteres como máximo. Guárdela como texto sin formato UTF-8 con la extensión &quot;.txt&quot;; el nombre del archivo sin la extensión pasa a ser el nombre de la prueba, de 15 caracteres como máximo. Cárguela con el botón &quot;Cargar archivo&quot;, arriba a la derecha de la ventana Mantenimiento, o suelte el archivo sobre esa ventana. También lee el archivo .csv de una hoja de cálculo (celdas separadas por comas, puntos y coma o tabuladores), un banco de preguntas exportado de Moodle (Moodle XML o GIFT) y tarjetas de estudio exportadas como texto sin formato, y le indica lo que recortó u omitió: las preguntas posteriores a la 25.ª y las que no tienen una sola respuesta.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A spreadsheet loads the same way: save it as &quot;.xlsx&quot; (Excel, LibreOffice, Google Sheets) or &quot;.ods&quot;, with each question in column A and its answer in column B from the first row; a heading row such as Question and Answer is skipped. A workbook with one sheet of questions becomes a test named after the file; with several, each sheet becomes a test named after the sheet. Quillory then says which tests it made and what it left out.</source>
        <translation>Una hoja de cálculo se carga del mismo modo: guárdela como &quot;.xlsx&quot; (Excel, LibreOffice, Google Sheets) o &quot;.ods&quot;, con cada pregunta en la columna A y su respuesta en la columna B desde la primera fila; una fila de encabezado como Question y Answer se omite. Un libro con una sola hoja de preguntas se convierte en una prueba con el nombre del archivo; con varias, cada hoja se convierte en una prueba con el nombre de la hoja. Después Quillory indica qué pruebas creó y qué dejó fuera.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To share a test, select it in the Maintenance window and choose the menu &quot;Maintenance&quot;, item &quot;Export Test...&quot;: it is saved as a .txt or .csv file that &quot;Load Test File&quot; reads back as the same test.</source>
        <translation>Para compartir una prueba, selecciónela en la ventana Mantenimiento y elija el menú &quot;Mantenimiento&quot;, opción &quot;Exportar prueba...&quot;: se guarda como un archivo .txt o .csv que &quot;Cargar archivo&quot; vuelve a leer como la misma prueba.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To delete any test but the built-in one, select it and press the button &quot;Delete Test&quot; at the upper right of the Maintenance window.</source>
        <translation>Para eliminar cualquier prueba salvo la incluida, selecciónela y presione el botón &quot;Eliminar prueba&quot;, arriba a la derecha de la ventana Mantenimiento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When you close the Maintenance window, the Control Panel&apos;s table shows all your tests. Only valid tests, marked &quot;Yes&quot;, can make cribs.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Al cerrar la ventana Mantenimiento, la tabla del Panel de control muestra todas sus pruebas. Solo las pruebas válidas, marcadas con &quot;Yes&quot;, sirven para hacer hojas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Control Panel&apos;s settings and the tests you make in the Maintenance window are saved between runs, in the folder Quillory inside your preferences folder (on Linux usually ~/.config/Quillory).</source>
        <translation>La configuración del Panel de control y las pruebas que crea en la ventana Mantenimiento se conservan de una sesión a otra, en la carpeta Quillory dentro de su carpeta de preferencias (en Linux, normalmente ~/.config/Quillory).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You can also play the game from the screen, for example on a projector. Quillory keeps every game whose Teacher&apos;s Crib it has printed, the last 100 of them. Choose File &gt; Play Game... to open the Play window on the latest game, or pick another from its list. It shows one question at a time: Space, Right or Page Down goes on, Left or Page Up goes back, as does a presenter remote. Press A to show the answer and the number to mark, which then lights up on the board of numbers. F11 or F5 fills the screen and Escape leaves it; B blanks the screen until you press any key. When a student calls &quot;Bingo!&quot;, press C (&quot;Check a claim&quot;) and type the numbers the student marked: Quillory tells you for each one whether it has been called, and with which question.</source>
        <translation>También puede jugar la partida en la pantalla, por ejemplo con un proyector. Quillory guarda cada partida cuya Hoja del profesor ha impreso, las 100 últimas. Elija Archivo &gt; Jugar partida... para abrir la ventana Jugar partida con la partida más reciente, o elija otra de su lista. Muestra una pregunta cada vez: Espacio, Derecha o Av Pág avanza; Izquierda o Re Pág retrocede, igual que un control remoto de presentaciones. Presione A para mostrar la respuesta y el número que se marca, que entonces se ilumina en el tablero de números. F11 o F5 pone la pantalla completa y Esc la quita; B deja la pantalla en blanco hasta que presione cualquier tecla. Cuando un alumno cante &quot;¡Bingo!&quot;, presione C (botón &quot;Comprobar&quot;) y escriba los números que marcó el alumno: Quillory le indica para cada uno si ya se cantó y con qué pregunta.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You can print this text with the menu item File &gt; Print Help.</source>
        <translation>Puede imprimir este texto con la opción del menú Archivo &gt; Imprimir ayuda.</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <location filename="../src/library/ImportNotes.cpp" line="+27"/>
        <source>Only the first %1 pairs were taken: the rest of the file was left out.</source>
        <translation>Solo se tomaron los primeros %1 pares: el resto del archivo se omitió.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is too large to be read to its end: only its beginning was read.</source>
        <translation>El archivo es demasiado grande para leerlo hasta el final: solo se leyó su comienzo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 text longer than %1 characters was cut to %1.</source>
        <translation>1 texto de más de %1 caracteres se recortó a %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 texts longer than %2 characters were cut to %2.</source>
        <translation>%1 textos de más de %2 caracteres se recortaron a %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 question of a kind that has no single answer (such as essay, matching or true/false) was skipped.</source>
        <translation>Se omitió 1 pregunta de un tipo que no tiene una sola respuesta (como ensayo, emparejamiento o verdadero/falso).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 questions of kinds that have no single answer (such as essay, matching or true/false) were skipped.</source>
        <translation>Se omitieron %1 preguntas de tipos que no tienen una sola respuesta (como ensayo, emparejamiento o verdadero/falso).</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <location filename="../src/library/DefaultTest.h" line="+26"/>
        <source>You cannot replace the Default Test!</source>
        <translation>¡No se puede reemplazar la prueba predeterminada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot delete the default Default Test!</source>
        <translation>¡No se puede eliminar la prueba predeterminada!</translation>
    </message>
    <message>
        <location filename="../src/library/FilePair.cpp" line="+366"/>
        <source>%1: the files were not written</source>
        <translation>%1: no se escribieron los archivos</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryFolder.cpp" line="+48"/>
        <source>%1 is a link to another place, not a folder of the test library; nothing is written through it</source>
        <translation>%1 es un enlace a otro lugar, no una carpeta de la biblioteca de pruebas; no se escribe nada a través de él</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be made</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryLock.cpp" line="+22"/>
        <source>the test library</source>
        <translation>la biblioteca de pruebas</translation>
    </message>
    <message>
        <location filename="../src/library/LockFile.cpp" line="+44"/>
        <location filename="../src/library/TextFiles.cpp" line="+243"/>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-2"/>
        <location line="+14"/>
        <source>a link</source>
        <translation>un enlace</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-10"/>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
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
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/library/TextFiles.cpp" line="-8"/>
        <location line="+16"/>
        <source>not a file</source>
        <translation>otra cosa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a program that keeps the lock file open</source>
        <translation>un programa que mantiene abierto el archivo de bloqueo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another copy of Quillory (process %1 on %2)</source>
        <translation>otra copia de Quillory (proceso %1 en %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another copy of Quillory (process %1)</source>
        <translation>otra copia de Quillory (proceso %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 keeps %2 locked</source>
        <translation>%1 bloquea %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be locked: the lock file %2 is damaged (%3)</source>
        <translation>no se puede bloquear %1: el archivo de bloqueo %2 está dañado (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the lock file %2 cannot be read (%3)</source>
        <translation>no se puede bloquear %1: el archivo de bloqueo %2 no se puede leer (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the test library folder cannot be written (%2)</source>
        <translation>no se puede bloquear %1: no se puede escribir en la carpeta de la biblioteca de pruebas (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 in its place, which cannot be removed: %2</source>
        <translation>%1 en su lugar, imposible de quitar: %2</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>another copy of Quillory</source>
        <translation>otra copia de Quillory</translation>
    </message>
    <message>
        <location filename="../src/library/Module1.cpp" line="+69"/>
        <source>the test index could not be written: %1</source>
        <translation>no se pudo escribir el índice de pruebas: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

The file &quot;%1&quot; could not be put back as it was.</source>
        <translation>

No se pudo devolver el archivo &quot;%1&quot; a su estado anterior.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>a test named &quot;%1&quot; was added to the library meanwhile. Save again to replace it.</source>
        <translation>mientras tanto se añadió a la biblioteca una prueba llamada &quot;%1&quot;. Guarde de nuevo para reemplazarla.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The test &quot;%1&quot; was saved, but the old file &quot;%2&quot; could not be removed: %3</source>
        <translation>La prueba &quot;%1&quot; se guardó, pero no se pudo eliminar el archivo antiguo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no such test to delete.</source>
        <translation>No existe esa prueba para eliminar.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test &quot;%1&quot; was deleted, but its file could not be removed: %2</source>
        <translation>La prueba &quot;%1&quot; se eliminó, pero no se pudo quitar su archivo: %2</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.cpp" line="+231"/>
        <source>line %1 is longer than %2 bytes, so its answer cannot be read</source>
        <translation>la línea %1 tiene más de %2 bytes, así que no se puede leer su respuesta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its first %1 lines run past %2 MB, far more than a test holds</source>
        <translation>sus primeras %1 líneas pasan de %2 MB, mucho más de lo que cabe en una prueba</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.h" line="+43"/>
        <source>not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.cpp" line="+54"/>
        <source>The name &quot;%1&quot; cannot be used: its file, &quot;%2&quot;, is one of the test library&apos;s own files. Please choose another name.</source>
        <translation>El nombre &quot;%1&quot; no se puede usar: su archivo, &quot;%2&quot;, es uno de los archivos propios de la biblioteca de pruebas. Elija otro nombre.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A test name cannot be used as a file name when it is empty, is &quot;.&quot; or &quot;..&quot;, or holds a slash, a backslash or a control character. Please choose another name.</source>
        <translation>Un nombre de prueba no se puede usar como nombre de archivo si está vacío, si es &quot;.&quot; o &quot;..&quot;, o si contiene una barra, una barra invertida o un carácter de control. Elija otro nombre.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The file of the test &quot;%1&quot; is missing, so no cribs can be made from it.</source>
        <translation>Falta el archivo de la prueba &quot;%1&quot;, así que no se pueden hacer hojas con ella.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file of the test &quot;%1&quot; cannot be read: %2.</source>
        <translation>El archivo de la prueba &quot;%1&quot; no se puede leer: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test &quot;%1&quot; does not hold 25 questions and answers on its first 25 lines, so no cribs can be made from it.</source>
        <translation>La prueba &quot;%1&quot; no tiene 25 preguntas y respuestas en sus primeras 25 líneas, así que no se pueden hacer hojas con ella.</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.h" line="+101"/>
        <source>Sorry, you can only make Cribs from a Valid Test!</source>
        <translation>¡Lo sentimos, solo se pueden hacer hojas con una prueba válida!</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.cpp" line="+21"/>
        <source>The test &quot;%1&quot; was not saved; the library is as it was.

Reason: %2</source>
        <translation>La prueba &quot;%1&quot; no se guardó; la biblioteca quedó como estaba.

Motivo: %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its last four characters (&quot;.txt&quot;). Rename the file and try again.</source>
        <translation>El archivo &quot;%1&quot; no da ningún nombre de prueba: la prueba toma el nombre del archivo sin sus últimos cuatro caracteres (&quot;.txt&quot;). Cambie el nombre del archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>No se pudo importar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.h" line="+16"/>
        <source>That is the name of the default test.  Try another name.</source>
        <translation>Ese es el nombre de la prueba predeterminada. Elija otro nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That name has already been used.  Try another name.</source>
        <translation>Ese nombre ya está en uso. Elija otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.cpp" line="+63"/>
        <source>The test index %1 cannot be read: %2.</source>
        <translation>El índice de pruebas %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The test index %1 is damaged: it holds characters that no test name has.</source>
        <translation>El índice de pruebas %1 está dañado: contiene caracteres que ningún nombre de prueba tiene.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.h" line="+26"/>
        <source>There is no Test Index file!</source>
        <translation>¡No existe el archivo del índice de pruebas!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The test index lists more than 10000 tests, more than Quillory can keep. It was left as it is, so that no test is lost from it.</source>
        <translation>El índice de pruebas lista más de 10000 pruebas, más de las que Quillory puede conservar. Se dejó tal como estaba, para que no se pierda ninguna prueba.</translation>
    </message>
    <message>
        <location filename="../src/library/TextFiles.cpp" line="-183"/>
        <location line="+13"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>%1 is %2, not a regular file, and is not replaced</source>
        <translation>%1 es %2, no un archivo normal, y no se reemplaza</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../src/maintenance/Maintenance.cpp" line="+30"/>
        <source>You cannot add questions and answers to the Default Test!</source>
        <translation>¡No se pueden añadir preguntas y respuestas a la prueba predeterminada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First, enter text into both question and answer fields!</source>
        <translation>¡Primero escriba texto en los campos de pregunta y de respuesta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot change questions and answers in the Default Test!</source>
        <translation>¡No se pueden cambiar las preguntas y respuestas de la prueba predeterminada!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both question and answer must have text!</source>
        <translation>¡La pregunta y la respuesta deben tener texto!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot delete questions and answers in the Default Test!</source>
        <translation>¡No se pueden eliminar preguntas y respuestas de la prueba predeterminada!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure that you want to delete that Question/Answer?</source>
        <translation>¿Seguro que desea eliminar esa pregunta/respuesta?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+35"/>
        <source>First, select a Test!</source>
        <translation>¡Primero seleccione una prueba!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First, select a question!</source>
        <translation>¡Primero seleccione una pregunta!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quillory Maintenance</source>
        <translation>Mantenimiento de Quillory</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Valid</source>
        <extracomment>A column heading over the tests&apos; Yes/No flags: a narrow column.</extracomment>
        <translation>Válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Load Test File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Test</source>
        <translation>Eliminar prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>Test Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Save Test</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Info</source>
        <translation>Limpiar datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+44"/>
        <source>Current Question</source>
        <translation>Pregunta actual</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Current Answer</source>
        <translation>Respuesta actual</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+3"/>
        <source>Char Count:</source>
        <extracomment>How many characters the field above holds.</extracomment>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+3"/>
        <source>(39 max)</source>
        <translation>(máx.39)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Question / Answer Count:</source>
        <translation>Preguntas y respuestas:</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Add Q/A</source>
        <extracomment>Q/A: a question and its answer. Buttons of fixed width.</extracomment>
        <translation>Añadir P/R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Q/A</source>
        <translation>Eliminar P/R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Q/A</source>
        <translation>Modificar P/R</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question</source>
        <extracomment>The headings over the list&apos;s two columns.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question / Answer</source>
        <translation>Pregunta / respuesta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Question Char Count:</source>
        <translation>Caracteres de la pregunta actual:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Answer Char Count:</source>
        <translation>Caracteres de la respuesta actual:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The test index could not be saved: </source>
        <translation>No se pudo guardar el índice de pruebas: </translation>
    </message>
    <message>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+2"/>
        <source>You have not prepared a test to add!</source>
        <translation>¡No ha preparado ninguna prueba para añadir!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already have a test with this name.  Do you want to replace it?</source>
        <translation>Ya tiene una prueba con este nombre. ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a Text file</source>
        <extracomment>The title of the file dialog that chooses a file to import.</extracomment>
        <translation>Seleccione un archivo de texto</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Are you sure that you want to delete test named %1 and its data?</source>
        <translation>¿Seguro que desea eliminar la prueba llamada %1 y sus datos?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test &quot;%1&quot; was not deleted: the test index could not be saved: </source>
        <translation>La prueba &quot;%1&quot; no se eliminó: no se pudo guardar el índice de pruebas: </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export Test</source>
        <translation>Exportar prueba</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test &quot;%1&quot; was not exported.

Reason: %2</source>
        <translation>La prueba &quot;%1&quot; no se exportó.

Motivo: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test &quot;%1&quot; was exported to %2.</source>
        <translation>La prueba &quot;%1&quot; se exportó a %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printcore/GameCardPdf.cpp" line="+201"/>
        <source>the maker line has a character the font cannot show</source>
        <translation>la línea del autor tiene un carácter que la fuente no puede mostrar</translation>
    </message>
    <message>
        <location line="+219"/>
        <location line="+59"/>
        <source>the pages could not be packed</source>
        <translation>no se pudieron empaquetar las páginas</translation>
    </message>
    <message>
        <location line="-56"/>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="+176"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+155"/>
        <source>no page was printed</source>
        <translation>no se imprimió ninguna página</translation>
    </message>
    <message>
        <location filename="../src/printcore/PaperChoice.cpp" line="+174"/>
        <source>PAPERSIZE names &quot;%1&quot;</source>
        <translation>PAPERSIZE indica &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the paper file names &quot;%1&quot;</source>
        <translation>el archivo de papel indica &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1, a paper size the system&apos;s paper table does not have; the pages go on %2 instead</source>
        <translation>%1, un tamaño de papel que no está en la tabla de papeles del sistema; las páginas salen en %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>scaled to fit %1</source>
        <translation>reducidas para caber en %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pages are designed upright: they print portrait, although landscape was chosen.</source>
        <translation>Las páginas están diseñadas en vertical: se imprimen en vertical, aunque se eligió horizontal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pages are %1, a paper smaller than they are designed for.</source>
        <translation>Las páginas son %1, un papel más pequeño que aquel para el que están diseñadas.</translation>
    </message>
    <message>
        <location filename="../src/printing/CribPages.cpp" line="+64"/>
        <source>Q#</source>
        <extracomment>A printed column heading, over the question numbers: a few characters.</extracomment>
        <translation>P#</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teacher Crib for Test Titled: %1, Test Number %2</source>
        <translation>Hoja del profesor de la prueba: %1, prueba n.º %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Called Number Order:</source>
        <extracomment>A printed heading, over the numbers the teacher calls in order.</extracomment>
        <translation>Números a cantar, en orden:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student Crib for Test Titled: %1, Test Number %2</source>
        <translation>Hoja del alumno de la prueba: %1, prueba n.º %2</translation>
    </message>
    <message>
        <location filename="../src/printing/HelpPages.cpp" line="+28"/>
        <source>page %1</source>
        <extracomment>The printed guide&apos;s page number, in its footer.</extracomment>
        <translation>página %1</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="-4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="-2"/>
        <source>nothing was printed</source>
        <translation>no se imprimió nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the print job has not ended</source>
        <translation>el trabajo de impresión no ha terminado</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+10"/>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+16"/>
        <source>the copies could not be written</source>
        <translation>no se pudieron escribir las copias</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the job is held for another writer</source>
        <translation>el trabajo está reservado para otro proceso de escritura</translation>
    </message>
    <message>
        <location filename="../src/printing/PrintRoutines.cpp" line="+22"/>
        <source>Teacher Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Hoja del profesor: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Student Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Hoja del alumno: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game Cards</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Cartones de juego</translation>
    </message>
    <message>
        <location filename="../src/printing/TextShaping.cpp" line="+586"/>
        <source>The test &quot;%1&quot; has characters that no installed font can print; they will be left blank: %2</source>
        <translation>La prueba &quot;%1&quot; tiene caracteres que ninguna fuente instalada puede imprimir; se dejarán en blanco: %2</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+6"/>
        <source>the pages could not be written as two files</source>
        <translation>no se pudieron escribir las páginas en dos archivos</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/PrefsLock.cpp" line="+24"/>
        <source>the preferences</source>
        <translation>las preferencias</translation>
    </message>
    <message>
        <location filename="../src/settings/TestNoClaim.cpp" line="+58"/>
        <source>the preferences file could not be written: %1</source>
        <translation>no se pudo escribir el archivo de preferencias: %1</translation>
    </message>
</context>
<context>
    <name>TestExport</name>
    <message>
        <location filename="../src/library/TestExport.cpp" line="+57"/>
        <source>The file of the test &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer el archivo de la prueba &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; ends in neither .txt nor .csv: a test is exported as a .txt or a .csv file.</source>
        <translation>&quot;%1&quot; no termina en .txt ni en .csv: una prueba se exporta como archivo .txt o .csv.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <location filename="../src/library/TestImport.cpp" line="-32"/>
        <source>The test &quot;%1&quot; was imported.</source>
        <translation>Se importó la prueba &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <location filename="../src/updatedocument/UpdateDocument.cpp" line="+70"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Ya está disponible la versión %1. (Usted usa la versión %2). Esta actualización es gratuita. ¿Desea descargarla automáticamente (con su navegador web)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Ya está disponible la versión %1. (Usted usa la versión %2). Esta actualización es de pago. ¿Desea descargar automáticamente la versión de evaluación (con su navegador web)?</translation>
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
        <translation>Válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+29"/>
        <source>Selected Test:</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Crib Mode</source>
        <translation>Tipo de hojas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Teacher and 1 Student</source>
        <translation>1 profesor y 1 alumno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Teacher and # Student</source>
        <extracomment># stands for the number of students set below.</extracomment>
        <translation>1 profesor y # alumnos</translation>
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
        <translation>Alumnos:</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Print Cribs</source>
        <extracomment>A button of fixed width.</extracomment>
        <translation>Imprimir hojas</translation>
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
        <translation>Cartones:</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Print Cards</source>
        <extracomment>A button of fixed width; it prints the Game Cards.</extracomment>
        <translation>Imprimir cartones</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Up and Down arrow keys step the number of students (10 - 99)</source>
        <translation>Las flechas Arriba y Abajo cambian el número de alumnos (10 - 99)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Up and Down arrow keys step the number of game cards (1 - 99)</source>
        <translation>Las flechas Arriba y Abajo cambian el número de cartones (1 - 99)</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>First, select a test!</source>
        <translation>¡Primero seleccione una prueba!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The cribs were not printed: the next test number could not be recorded, because %1.</source>
        <translation>No se imprimieron las hojas: no se pudo registrar el siguiente número de prueba, porque %1.</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../src/library/Workbook.cpp" line="+52"/>
        <source>it is too large to be a test: its parts would unpack to more than 20 MB, or it holds more than 1000 parts</source>
        <translation>es demasiado grande para ser una prueba: sus partes ocuparían más de 20 MB al descomprimirse, o contiene más de 1000 partes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is damaged or cut short</source>
        <translation>está dañado o incompleto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is protected with a password; save a copy without the password and import that</source>
        <translation>está protegido con contraseña; guarde una copia sin la contraseña e importe esa copia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a spreadsheet workbook (.xlsx or .ods), whatever its name says</source>
        <translation>no es un libro de hoja de cálculo (.xlsx o .ods), diga lo que diga su nombre</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is an older Excel workbook (.xls); save it as .xlsx and import that</source>
        <translation>es un libro de Excel antiguo (.xls); guárdelo como .xlsx e importe ese archivo</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it holds a document type declaration, which a workbook never has</source>
        <translation>contiene una declaración de tipo de documento, algo que un libro nunca tiene</translation>
    </message>
</context>
<context>
    <name>WorkbookImport</name>
    <message>
        <location filename="../src/library/WorkbookImport.cpp" line="+84"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>No se pudo importar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sheet &quot;%1&quot; holds no pairs and was skipped.</source>
        <translation>La hoja &quot;%1&quot; no contiene pares y se omitió.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; holds no question and answer pairs: column A the question, column B the answer, from the first row.</source>
        <translation>El archivo &quot;%1&quot; no contiene pares de pregunta y respuesta: en la columna A la pregunta, en la columna B la respuesta, desde la primera fila.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its extension. Rename the file and try again.</source>
        <translation>El archivo &quot;%1&quot; no da nombre a la prueba: la prueba toma el nombre del archivo sin su extensión. Cambie el nombre del archivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheet &quot;%1&quot; was not imported: %2</source>
        <translation>La hoja &quot;%1&quot; no se importó: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: the rows past the 25th were left out.</source>
        <translation>&quot;%1&quot;: se omitieron las filas posteriores a la 25.ª.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: texts longer than 39 characters, cut to 39: %2.</source>
        <translation>&quot;%1&quot;: textos de más de 39 caracteres, recortados a 39: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Imported from &quot;%1&quot;: %2.</source>
        <translation>Importado de &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>quillory</name>
    <message>
        <location filename="../src/library/MoodleXml.cpp" line="+109"/>
        <source>it holds a document type declaration or entities, which are not read</source>
        <translation>contiene una declaración de tipo de documento o entidades, que no se leen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is not a question export in Moodle XML</source>
        <translation>no es una exportación de preguntas en Moodle XML</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>it is larger than %1 MB before its first question</source>
        <translation>ocupa más de %1 MB antes de su primera pregunta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not readable XML (line %1: %2)</source>
        <translation>no es XML legible (línea %1: %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it holds no question with a single answer</source>
        <translation>no contiene ninguna pregunta con una sola respuesta</translation>
    </message>
</context>
<context>
    <name>quillory::MenuActions</name>
    <message>
        <location filename="../src/seams/MenuBars.cpp" line="+85"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Print Help</source>
        <translation>Imprimir ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play Game...</source>
        <translation>Jugar partida...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Maintenance</source>
        <translation>Mostrar Mantenimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Test...</source>
        <translation>Exportar prueba...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Help</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Maintenance</source>
        <extracomment>A menu title: the test editor&apos;s menu.</extracomment>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Update</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>A menu title; keep the space at its end.</extracomment>
        <translation>Ayuda </translation>
    </message>
</context>
<context>
    <name>quillory::PlayBoard</name>
    <message>
        <location filename="../src/playwindow/PlayBoard.cpp" line="+22"/>
        <source>Called numbers</source>
        <translation>Números cantados</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1, called</source>
        <translation>%1, cantado</translation>
    </message>
</context>
<context>
    <name>quillory::PlayClaimDialog</name>
    <message>
        <location filename="../src/playwindow/PlayClaimDialog.cpp" line="+50"/>
        <source>Check a claim</source>
        <translation>Comprobar bingo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers the student marked (separated by spaces or commas):</source>
        <translation>&amp;Números que marcó el alumno (separados por espacios o comas):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers the student marked</source>
        <translation>Números que marcó el alumno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each number checked</source>
        <translation>Cada número comprobado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quillory::PlayWindow</name>
    <message>
        <location filename="../src/playwindow/PlayWindow.cpp" line="+35"/>
        <source>No game has been printed yet.</source>
        <translation>Aún no se ha impreso ninguna partida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each game is kept here when Print Cribs prints its Teacher&apos;s Crib.</source>
        <translation>Cada partida se guarda aquí cuando Imprimir hojas imprime su Hoja del profesor.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blank screen: press any key to go back</source>
        <translation>Pantalla en blanco: presione cualquier tecla para volver</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Number %1: %2 (%3)</source>
        <extracomment>An entry of the list of games: the test number, the test&apos;s name, when it was printed.</extracomment>
        <translation>Prueba n.º %1: %2 (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play Game</source>
        <translation>Jugar partida</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Game:</source>
        <translation>&amp;Partida:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left, Up, Page Up or Backspace</source>
        <translation>Izquierda, Arriba, Re Pág o Retroceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Answer</source>
        <extracomment>The tooltip of Show Answer: the key that does the same, which stays A.</extracomment>
        <translation>Ver respuesta</translation>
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
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space, Right, Down, Page Down or Return</source>
        <translation>Espacio, Derecha, Abajo, Av Pág o Intro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check a claim</source>
        <extracomment>The tooltip of Check a claim: the key that does the same, which stays C.</extracomment>
        <translation>Comprobar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+248"/>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>F11 or F5; Escape leaves it</source>
        <translation>F11 o F5; Esc para salir</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1, Test Number %2</source>
        <translation>%1, prueba n.º %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark %1</source>
        <extracomment>The number the students mark on their cards for the question shown.</extracomment>
        <translation>Marcar %1</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Leave Full Screen</source>
        <translation>Modo ventana</translation>
    </message>
</context>
<context>
    <name>quillory::SpellHighlighter</name>
    <message>
        <location filename="../src/widgets/SpellHighlighter.cpp" line="+233"/>
        <source>(no suggestions)</source>
        <translation>(sin sugerencias)</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/app/selfTest.cpp" line="+19"/>
        <source>Self Test</source>
        <translation>Autodiagnóstico</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/updatewindow/updateWindow.cpp" line="+29"/>
        <source>Update</source>
        <extracomment>The Update window&apos;s title.</extracomment>
        <translation>Actualización</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking for update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>This version is current.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Usa la versión actual. No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Hubo un error de comunicación con el sitio web. Inténtelo de nuevo más tarde. (Código: %1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s answer is not an update document. Please try again later.</source>
        <translation>La respuesta del servidor no es un documento de actualización. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>¡Hay una versión nueva!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to Website</source>
        <translation>Ir al sitio web</translation>
    </message>
</context>
</TS>
