<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/app/AboutBox.cpp" line="+35"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1 Team

Sr. Beta Tester
Pilot teachers</source>
        <extracomment>The credits, five centred lines in a small box; %1 is the maker&apos;s name.</extracomment>
        <translation>Desenvolvido pela
equipe %1

Testador beta sênior
Professores-piloto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email Author</source>
        <translation>Contatar o autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>Visitar o site</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+155"/>
        <source>Quillory is already running on this test library but does not answer. Close that copy, or end it, and start Quillory again.</source>
        <translation>O Quillory já está aberto com esta biblioteca de testes, mas não responde. Feche essa cópia, ou encerre-a, e abra o Quillory de novo.</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <location filename="../src/library/BankImport.cpp" line="+48"/>
        <source>it holds no question with a single answer</source>
        <translation>não contém nenhuma pergunta com uma única resposta</translation>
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
        <translation>Cartelas</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="+29"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+2"/>
        <source>writing %1</source>
        <translation>gravando %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--count must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--count deve ser um número inteiro de 1 a %1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print cards needs --output FILE.pdf</source>
        <translation>print cards precisa de --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Writes N Game Cards (default 1), one per page, to FILE.pdf.</source>
        <translation>Grava N cartelas (1 se não for indicado), uma por página, em FILE.pdf.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandParser.cpp" line="+64"/>
        <source>could not write to standard output: %1</source>
        <translation>não foi possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>could not write %1: %2</source>
        <extracomment>%1 is a file, or the words &quot;to standard output&quot;; %2 the reason.</extracomment>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to standard output</source>
        <translation>na saída padrão</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (see quillory --help)</source>
        <translation>%1 (veja quillory --help)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status: 0 done, 1 the test was refused or a file could not be written,
2 a bad argument.
</source>
        <translation>Status de saída: 0 concluído, 1 o teste foi recusado ou um arquivo não pôde
ser gravado, 2 um argumento inválido.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--%1 given twice</source>
        <translation>--%1 informado duas vezes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argumento desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 (see quillory %2 --help)</source>
        <translation>%1 (veja quillory %2 --help)</translation>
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
        <translation>Avança o número do teste e grava a Folha do professor do teste em
PREFIX-teacher.pdf e uma Folha do aluno (ou N cópias) em
PREFIX-students.pdf, ambas do mesmo embaralhamento (um PREFIX terminado
em .pdf o perde: week3.pdf grava week3-teacher.pdf).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test of the test library, in any letter case.</source>
        <translation>O teste da biblioteca de testes, em maiúsculas ou minúsculas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where the two PDF files go, each replaced whole or not at all.</source>
        <translation>Onde ficam os dois arquivos PDF; cada um é substituído por inteiro ou fica intacto.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the user guide to FILE.pdf, as Print Help prints it.</source>
        <translation>Grava o guia do usuário em FILE.pdf, como Imprimir ajuda o imprime.</translation>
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
        <translation>abre o programa de desktop</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the options of a command</source>
        <translation>mostra as opções de um comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
N is a whole number from %1 to %2. NAME is a test of the test library, in any
letter case.
</source>
        <translation>
N é um número inteiro de %1 a %2. NAME é um teste da biblioteca de testes,
em maiúsculas ou minúsculas.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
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
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not &apos;%2&apos;</source>
        <translation>%1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/DrawingModule.cpp" line="+23"/>
        <source>cannot tell where the command line is installed</source>
        <translation>não é possível saber onde a linha de comando está instalada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot load the command line&apos;s drawing: %1</source>
        <translation>não é possível carregar o módulo de desenho da linha de comando: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no drawing in it</source>
        <translation>%1: não contém o módulo de desenho</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be run on this system</source>
        <translation>%1 não pode ser executado neste sistema</translation>
    </message>
    <message>
        <location filename="../src/cli/GameCommands.cpp" line="+33"/>
        <source>game needs one test number N</source>
        <translation>game precisa de um número de teste N</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a test number</source>
        <translation>&apos;%1&apos; não é um número de teste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is no recorded game %1 (see quillory games)</source>
        <translation>não há partida registrada com o número %1 (veja quillory games)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Test Number %2, printed %3</source>
        <translation>%1, teste nº %2, impressão: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lists the games recorded by Print Cribs, newest first, one a line:
its test number, the date and time it was printed and the test&apos;s
name, separated by tabs.</source>
        <translation>Lista as partidas registradas por Imprimir folhas, da mais recente à mais
antiga, uma por linha: o número do teste, a data e a hora em que foi
impressa e o nome do teste, separados por tabulações.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prints the recorded game of test number N: a title line, then its
questions in calling order, one a line: question number, the number
to mark, the question and its answer, separated by tabs.</source>
        <translation>Mostra a partida registrada com o número de teste N: uma linha de título
e depois as perguntas na ordem em que são cantadas, uma por linha: número
da pergunta, número a marcar, pergunta e resposta, separados por
tabulações.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test number of a game, as quillory games lists it.</source>
        <translation>O número de teste de uma partida, como quillory games o lista.</translation>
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
        <translation>o teste &quot;%1&quot; estava na biblioteca de testes mas não no seu índice; ele foi listado de novo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>quillory: %1: the test &quot;%2&quot;: %3</source>
        <translation>quillory: %1: o teste &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>import needs at least one FILE</source>
        <translation>import precisa de pelo menos um FILE</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Lists the tests of the test library, one a line: its flag (Yes for a
valid test), a tab and its name.</source>
        <translation>Lista os testes da biblioteca de testes, um por linha: a marca (Yes para um
teste válido), uma tabulação e o nome.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Imports each file as a new test, as Load Test File does (exit status 1
when any file was refused).</source>
        <translation>Importa cada arquivo como um teste novo, como faz Carregar arquivo
(status de saída 1 quando algum arquivo foi recusado).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A text file of question, tab, answer lines; a .csv file of question, answer rows (separated by commas, semicolons or tabs); a question bank in Moodle XML (.xml) or GIFT (.gift, or a .txt that is plainly GIFT); a flash-card export with its #separator: or #html: header lines (.txt); or a spreadsheet (.xlsx, .ods): column A the question, column B the answer, each sheet a test.</source>
        <translation>Um arquivo de texto com linhas de pergunta, tabulação e resposta; um arquivo .csv com linhas de pergunta e resposta (separadas por vírgulas, pontos e vírgulas ou tabulações); um banco de questões em Moodle XML (.xml) ou GIFT (.gift, ou um .txt que seja claramente GIFT); uma exportação de flashcards com as linhas de cabeçalho #separator: ou #html: (.txt); ou uma planilha (.xlsx, .ods): na coluna A a pergunta, na coluna B a resposta, cada aba um teste.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>Imported &quot;%1&quot; from %2</source>
        <translation>Importado &quot;%1&quot; de %2</translation>
    </message>
    <message>
        <location filename="../src/cli/PrintOptions.cpp" line="+22"/>
        <source>note: %1</source>
        <translation>observação: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--paper must be a paper size such as a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper deve ser um tamanho de papel como a4 ou letter, não &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The paper: a4, letter, legal, a5 or any size of the system&apos;s paper table, in any letter case (default: PAPERSIZE, then /etc/papersize, then the locale&apos;s country).</source>
        <translation>O papel: a4, letter, legal, a5 ou qualquer tamanho da tabela de papéis do sistema, em maiúsculas ou minúsculas (se não for indicado: PAPERSIZE, depois /etc/papersize, depois o país da localidade).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How many %1: a whole number from %2 to %3 (default 1).</source>
        <extracomment>%1 is what is counted (Game Cards, Student&apos;s Cribs).</extracomment>
        <translation>Quantidade de %1: um número inteiro de %2 a %3 (1 se não for indicado).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file to write, replaced whole or not at all; - for standard output.</source>
        <translation>O arquivo PDF a gravar (substituído por inteiro ou mantido intacto); - para a saída padrão.</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="-116"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="-15"/>
        <source>Student&apos;s Cribs</source>
        <translation>Folhas do aluno</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="-74"/>
        <source>print cribs needs --test NAME</source>
        <translation>print cribs precisa de --test NAME</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--students must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--students deve ser um número inteiro de 1 a %1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>print cribs needs --output PREFIX</source>
        <translation>print cribs precisa de --output PREFIX</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print cribs writes two files; --output - is for one</source>
        <translation>print cribs grava dois arquivos; --output - é para um só</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>there is no test named &quot;%1&quot; in the test library</source>
        <translation>não há nenhum teste chamado &quot;%1&quot; na biblioteca de testes</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>could not save the test number: %1</source>
        <translation>não foi possível salvar o número do teste: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not write %1</source>
        <translation>não foi possível gravar %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>print help needs --output FILE.pdf</source>
        <translation>print help precisa de --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>no command %1 to draw</source>
        <translation>não há nenhum comando %1 a desenhar</translation>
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
        <translation>O módulo da plataforma não foi carregado: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not this version&apos;s module.</source>
        <translation>%1 não é o módulo desta versão.</translation>
    </message>
    <message>
        <location filename="../src/platform/QtPrintDialog.cpp" line="+91"/>
        <source>The Game Cards could not be saved to %1. %2</source>
        <translation>Não foi possível salvar as cartelas em %1. %2</translation>
    </message>
    <message>
        <location filename="../src/seams/Browser.cpp" line="+50"/>
        <source>No mail program could be started. Write to: %1</source>
        <translation>Não foi possível abrir nenhum programa de e-mail. Escreva para: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started. The address is: %1</source>
        <translation>Não foi possível abrir nenhum navegador. O endereço é: %1</translation>
    </message>
    <message>
        <location filename="../src/seams/PlatformPrintDialog.cpp" line="+22"/>
        <source>The print dialog cannot open: Quillory could not load its printing part. %1</source>
        <translation>A caixa de diálogo de impressão não pode ser aberta: o Quillory não conseguiu carregar seu módulo de impressão. %1</translation>
    </message>
    <message>
        <location filename="../src/seams/Dialogs.cpp" line="+89"/>
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location line="-34"/>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <location filename="../src/games/ClaimCheck.cpp" line="+44"/>
        <source>%1: called with question %2</source>
        <translation>%1: cantado com a pergunta %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not called yet</source>
        <translation>%1: ainda não cantado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not on the cards (they hold 1 to %2)</source>
        <translation>%1: não está nas cartelas (elas vão de 1 a %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: typed more than once, checked once</source>
        <translation>%1: digitado mais de uma vez, conferido uma vez</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: not a number</source>
        <translation>&quot;%1&quot;: não é um número</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Type the numbers the student marked, separated by spaces or commas.</source>
        <translation>Digite os números que o aluno marcou, separados por espaços ou vírgulas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No number from 1 to %1 was typed.</source>
        <translation>Nenhum número de 1 a %1 foi digitado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not called yet: %1.</source>
        <translation>Ainda não cantados: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number was called.</source>
        <translation>Todos os números foram cantados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number typed from 1 to %1 was called; the other entries are listed above.</source>
        <translation>Todos os números digitados de 1 a %1 foram cantados; as outras entradas estão listadas acima.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Only the first %1 entries were checked.</source>
        <translation> Só as primeiras %1 entradas foram conferidas.</translation>
    </message>
    <message>
        <location filename="../src/games/GamesFolder.cpp" line="+124"/>
        <source>The game could not be recorded for playing on the screen: %1</source>
        <translation>Não foi possível registrar a partida para jogá-la na tela: %1</translation>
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
        <translation>Ajuda do Quillory</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Start: %1 Length: %2</source>
        <translation>Início: %1 Tamanho: %2</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../src/printing/HelpText.cpp" line="+16"/>
        <source>Quillory lets you test a class on any subject in a way that is fun: the students play a bingo-style game while they answer your questions.</source>
        <extracomment>The user guide, one paragraph or list step at a time: name the buttons and menus as the windows&apos; translation does.</extracomment>
        <translation>O Quillory permite avaliar uma turma em qualquer matéria de um jeito divertido: os alunos jogam um jogo parecido com o bingo enquanto respondem às suas perguntas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When Quillory starts you see the Control Panel, a window you can move anywhere on the screen. Its table lists the tests you can use. The test &quot;Inventions&quot; is built in so that you can practice with it, and you can make as many tests of your own as you like.</source>
        <translation>Ao abrir o Quillory, você vê o Painel de controle, uma janela que pode ser movida para qualquer lugar da tela. A tabela dele lista os testes que você pode usar. O teste &quot;Inventions&quot; já vem incluído para você praticar com ele, e você pode criar quantos testes próprios quiser.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Every test must have 25 questions and answers. Click a test in the table and its name appears in the field below the table, ready for printing cribs.</source>
        <translation>Todo teste deve ter 25 perguntas e respostas. Clique em um teste na tabela e o nome dele aparece no campo abaixo da tabela, pronto para imprimir folhas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Teacher&apos;s Crib is one page titled with the test&apos;s name and test number. Across the top are the numbers 1 to 25 in random order: these are the numbers you call, from left to right. Below are four columns: question number, answer number, question and answer. The questions are shuffled, and the answers are shuffled again on their own. Read the questions from the top row down. For example, if row 1 asks a question whose answer number is 14, its answer stands in row 14; 14 is the first number across the top, and it is the number the students mark.</source>
        <translation>A Folha do professor é uma página com o nome e o número do teste como título. No alto estão os números de 1 a 25 em ordem aleatória: são os números que você canta, da esquerda para a direita. Abaixo há quatro colunas: número da pergunta, número da resposta, pergunta e resposta. As perguntas são embaralhadas, e as respostas são embaralhadas de novo, separadamente. Leia as perguntas de cima para baixo. Por exemplo, se a linha 1 faz uma pergunta cujo número de resposta é 14, a resposta está na linha 14; 14 é o primeiro número no alto da página, e é o número que os alunos marcam.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Student&apos;s Crib is the same page without the called numbers, and with the answer number column left blank. A student finds the answer to the question you read, writes the number of the answer&apos;s row in the blank, and marks that number on the game card.</source>
        <translation>A Folha do aluno é a mesma página sem os números cantados e com a coluna do número da resposta em branco. O aluno procura a resposta da pergunta que você lê, escreve no espaço em branco o número da linha da resposta e marca esse número na cartela.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each Game Card holds four games. Each game is a 5 x 5 grid of the numbers 1 to 25 in random order, and every game on every card is unique.</source>
        <translation>Cada cartela tem quatro partidas. Cada partida é uma grade de 5 x 5 com os números de 1 a 25 em ordem aleatória, e todas as partidas de todas as cartelas são diferentes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before you start, announce the winning pattern, for example an X, the four corners, or all the outside numbers.</source>
        <translation>Antes de começar, anuncie a figura vencedora, por exemplo um X, os quatro cantos ou todos os números da borda.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a crib mode on the Control Panel. &quot;1 Teacher and 1 Student&quot; prints one teacher crib and one student crib for you to copy. &quot;1 Teacher and # Student&quot; prints one teacher crib and a student crib for every student: set the number of students, 10 to 99, before you press &quot;Print Cribs&quot;. Then set the number of game cards, 1 to 99, and press &quot;Print Cards&quot;. A number is set with the arrows beside it, or from the keyboard: Tab to the number, then Up and Down step it by one, Page Up and Page Down by ten.</source>
        <translation>Escolha um tipo de folha no Painel de controle. &quot;1 professor e 1 aluno&quot; imprime uma folha do professor e uma folha do aluno para você copiar. &quot;1 professor e # alunos&quot; imprime uma folha do professor e uma folha do aluno para cada aluno: defina o número de alunos, de 10 a 99, antes de apertar &quot;Imprimir folhas&quot;. Depois defina o número de cartelas, de 1 a 99, e aperte &quot;Imprimir cartelas&quot;. Um número é ajustado com as setas ao lado dele ou pelo teclado: vá até o número com Tab; depois as setas para cima e para baixo mudam de um em um, e Page Up e Page Down de dez em dez.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To make a test, choose the menu &quot;Maintenance&quot;, item &quot;Show Maintenance&quot;, and in the Maintenance window:</source>
        <translation>Para criar um teste, escolha o menu &quot;Manutenção&quot;, item &quot;Mostrar Manutenção&quot;, e na janela Manutenção:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  1. Type a new, unique test name of at most 15 characters.</source>
        <translation>  1. Digite um nome de teste novo, que ainda não exista, com no máximo 15 caracteres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  2. Type a question of at most 39 characters.</source>
        <translation>  2. Digite uma pergunta com no máximo 39 caracteres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  3. Type its answer of at most 39 characters.</source>
        <translation>  3. Digite a resposta dela com no máximo 39 caracteres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  4. Press the button &quot;Add Q/A&quot;.</source>
        <translation>  4. Aperte o botão &quot;Adicionar P/R&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  5. Repeat steps 2 to 4 until all 25 questions and answers are in.</source>
        <translation>  5. Repita os passos 2 a 4 até ter as 25 perguntas e respostas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  6. Press the button &quot;Save Test&quot;.</source>
        <translation>  6. Aperte o botão &quot;Salvar teste&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may save a test before it is complete and work on it later. An incomplete test is not valid: it cannot make cribs, and it shows &quot;No&quot; in the column left of its name.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Você pode salvar um teste antes de completá-lo e continuar depois. Um teste incompleto não é válido: não serve para fazer folhas e mostra &quot;No&quot; na coluna à esquerda do nome dele.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can also prepare a test in a text editor: one question, a tab and its answer on each line, each at most 39 characters. Save it as plain UTF-8 text with the suffix &quot;.txt&quot;; the file name without the suffix becomes the test name, at most 15 characters. Load it with the button &quot;Load Test File&quot; at the top right of the Maintenance window, or drop the file on that window. It also reads a spreadsheet&apos;s .csv file (cells separated by commas, semicolons or tabs), a question bank exported from Moodle (Moodle XML or GIFT) and flash cards exported as plain text, and tells you what it cut or left out: the questions past the 25th, and those without a single answer.</source>
        <translation>Você também pode preparar um teste em um editor de texto: em cada linha, uma pergunta, uma tabulação e a resposta, cada uma com no máximo 39 caracteres. Salve-o como texto simples UTF-8 com a extensão &quot;.txt&quot;; o nome do arquivo sem a extensão vira o nome do teste, com no máximo 15 caracteres. Carregue-o com o botão &quot;Carregar arquivo&quot;, no alto à direita da janela Manutenção, ou solte o arquivo nessa janela. O Quillory também lê o arquivo .csv de uma planilha (células separadas por vírgulas, pontos e vírgulas ou tabulações), um banco de questões exportado do Moodle (Moodle XML ou GIFT) e flashcards exportados como texto simples, e informa o que cortou ou deixou de fora: as perguntas depois da 25ª e as que não têm uma única resposta.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A spreadsheet loads the same way: save it as &quot;.xlsx&quot; (Excel, LibreOffice, Google Sheets) or &quot;.ods&quot;, with each question in column A and its answer in column B from the first row; a heading row such as Question and Answer is skipped. A workbook with one sheet of questions becomes a test named after the file; with several, each sheet becomes a test named after the sheet. Quillory then says which tests it made and what it left out.</source>
        <translation>Uma planilha é carregada do mesmo jeito: salve-a como &quot;.xlsx&quot; (Excel, LibreOffice, Google Sheets) ou &quot;.ods&quot;, com cada pergunta na coluna A e a resposta na coluna B a partir da primeira linha; uma linha de cabeçalho como Question e Answer é ignorada. Uma planilha com uma só aba de perguntas vira um teste com o nome do arquivo; com várias, cada aba vira um teste com o nome da aba. Depois o Quillory informa quais testes criou e o que deixou de fora.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To share a test, select it in the Maintenance window and choose the menu &quot;Maintenance&quot;, item &quot;Export Test...&quot;: it is saved as a .txt or .csv file that &quot;Load Test File&quot; reads back as the same test.</source>
        <translation>Para compartilhar um teste, selecione-o na janela Manutenção e escolha o menu &quot;Manutenção&quot;, item &quot;Exportar teste...&quot;: ele é salvo como um arquivo .txt ou .csv que &quot;Carregar arquivo&quot; lê de volta como o mesmo teste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To delete any test but the built-in one, select it and press the button &quot;Delete Test&quot; at the upper right of the Maintenance window.</source>
        <translation>Para excluir qualquer teste, menos o que já vem incluído, selecione-o e aperte o botão &quot;Excluir teste&quot;, no alto à direita da janela Manutenção.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When you close the Maintenance window, the Control Panel&apos;s table shows all your tests. Only valid tests, marked &quot;Yes&quot;, can make cribs.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>Ao fechar a janela Manutenção, a tabela do Painel de controle mostra todos os seus testes. Só os testes válidos, marcados com &quot;Yes&quot;, servem para fazer folhas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Control Panel&apos;s settings and the tests you make in the Maintenance window are saved between runs, in the folder Quillory inside your preferences folder (on Linux usually ~/.config/Quillory).</source>
        <translation>As configurações do Painel de controle e os testes que você cria na janela Manutenção ficam salvos de uma sessão para outra, na pasta Quillory dentro da sua pasta de preferências (no Linux, geralmente ~/.config/Quillory).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You can also play the game from the screen, for example on a projector. Quillory keeps every game whose Teacher&apos;s Crib it has printed, the last 100 of them. Choose File &gt; Play Game... to open the Play window on the latest game, or pick another from its list. It shows one question at a time: Space, Right or Page Down goes on, Left or Page Up goes back, as does a presenter remote. Press A to show the answer and the number to mark, which then lights up on the board of numbers. F11 or F5 fills the screen and Escape leaves it; B blanks the screen until you press any key. When a student calls &quot;Bingo!&quot;, press C (&quot;Check a claim&quot;) and type the numbers the student marked: Quillory tells you for each one whether it has been called, and with which question.</source>
        <translation>Você também pode jogar a partida na tela, por exemplo com um projetor. O Quillory guarda cada partida cuja Folha do professor ele imprimiu, as 100 últimas. Escolha Arquivo &gt; Jogar partida... para abrir a janela Jogar partida na partida mais recente, ou escolha outra na lista dela. Ela mostra uma pergunta por vez: Espaço, seta para a direita ou Page Down avança; seta para a esquerda ou Page Up volta, assim como um passador de slides. Aperte A para mostrar a resposta e o número a marcar, que então se acende no painel de números. F11 ou F5 ocupa a tela inteira e Esc sai dela; B deixa a tela em branco até você apertar qualquer tecla. Quando um aluno gritar &quot;Bingo!&quot;, aperte C (&quot;Conferir bingo&quot;) e digite os números que o aluno marcou: o Quillory diz, para cada um, se já foi cantado e com qual pergunta.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You can print this text with the menu item File &gt; Print Help.</source>
        <translation>Você pode imprimir este texto com o item de menu Arquivo &gt; Imprimir ajuda.</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <location filename="../src/library/ImportNotes.cpp" line="+27"/>
        <source>Only the first %1 pairs were taken: the rest of the file was left out.</source>
        <translation>Só os primeiros %1 pares foram usados: o resto do arquivo ficou de fora.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is too large to be read to its end: only its beginning was read.</source>
        <translation>O arquivo é grande demais para ser lido até o fim: só o início dele foi lido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 text longer than %1 characters was cut to %1.</source>
        <translation>1 texto com mais de %1 caracteres foi cortado para %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 texts longer than %2 characters were cut to %2.</source>
        <translation>%1 textos com mais de %2 caracteres foram cortados para %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 question of a kind that has no single answer (such as essay, matching or true/false) was skipped.</source>
        <translation>1 pergunta de um tipo que não tem uma única resposta (como dissertação, associação ou verdadeiro/falso) foi ignorada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 questions of kinds that have no single answer (such as essay, matching or true/false) were skipped.</source>
        <translation>%1 perguntas de tipos que não têm uma única resposta (como dissertação, associação ou verdadeiro/falso) foram ignoradas.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <location filename="../src/library/DefaultTest.h" line="+26"/>
        <source>You cannot replace the Default Test!</source>
        <translation>Não é possível substituir o teste padrão!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot delete the default Default Test!</source>
        <translation>Não é possível excluir o teste padrão!</translation>
    </message>
    <message>
        <location filename="../src/library/FilePair.cpp" line="+366"/>
        <source>%1: the files were not written</source>
        <translation>%1: os arquivos não foram gravados</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryFolder.cpp" line="+48"/>
        <source>%1 is a link to another place, not a folder of the test library; nothing is written through it</source>
        <translation>%1 é um link para outro lugar, não uma pasta da biblioteca de testes; nada é gravado por meio dele</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be made</source>
        <translation>não foi possível criar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryLock.cpp" line="+22"/>
        <source>the test library</source>
        <translation>a biblioteca de testes</translation>
    </message>
    <message>
        <location filename="../src/library/LockFile.cpp" line="+44"/>
        <location filename="../src/library/TextFiles.cpp" line="+243"/>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-2"/>
        <location line="+14"/>
        <source>a link</source>
        <translation>um link</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-10"/>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="+2"/>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/library/TextFiles.cpp" line="-8"/>
        <location line="+16"/>
        <source>not a file</source>
        <translation>outra coisa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a program that keeps the lock file open</source>
        <translation>um programa que mantém o arquivo de bloqueio aberto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another copy of Quillory (process %1 on %2)</source>
        <translation>outra cópia do Quillory (processo %1 em %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another copy of Quillory (process %1)</source>
        <translation>outra cópia do Quillory (processo %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 keeps %2 locked</source>
        <translation>%1 bloqueia %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be locked: the lock file %2 is damaged (%3)</source>
        <translation>não é possível bloquear %1: o arquivo de bloqueio %2 está danificado (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the lock file %2 cannot be read (%3)</source>
        <translation>não é possível bloquear %1: o arquivo de bloqueio %2 não pode ser lido (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the test library folder cannot be written (%2)</source>
        <translation>não é possível bloquear %1: não é possível gravar na pasta da biblioteca de testes (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 in its place, which cannot be removed: %2</source>
        <translation>%1 no lugar dele, impossível de remover: %2</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>another copy of Quillory</source>
        <translation>outra cópia do Quillory</translation>
    </message>
    <message>
        <location filename="../src/library/Module1.cpp" line="+69"/>
        <source>the test index could not be written: %1</source>
        <translation>não foi possível gravar o índice de testes: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

The file &quot;%1&quot; could not be put back as it was.</source>
        <translation>

Não foi possível devolver o arquivo &quot;%1&quot; ao estado anterior.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>a test named &quot;%1&quot; was added to the library meanwhile. Save again to replace it.</source>
        <translation>enquanto isso, um teste chamado &quot;%1&quot; foi adicionado à biblioteca. Salve de novo para substituí-lo.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The test &quot;%1&quot; was saved, but the old file &quot;%2&quot; could not be removed: %3</source>
        <translation>O teste &quot;%1&quot; foi salvo, mas não foi possível remover o arquivo antigo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no such test to delete.</source>
        <translation>Esse teste não existe para ser excluído.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test &quot;%1&quot; was deleted, but its file could not be removed: %2</source>
        <translation>O teste &quot;%1&quot; foi excluído, mas não foi possível remover o arquivo dele: %2</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.cpp" line="+231"/>
        <source>line %1 is longer than %2 bytes, so its answer cannot be read</source>
        <translation>a linha %1 tem mais de %2 bytes, então a resposta dela não pode ser lida</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its first %1 lines run past %2 MB, far more than a test holds</source>
        <translation>as primeiras %1 linhas passam de %2 MB, muito mais do que cabe em um teste</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.h" line="+43"/>
        <source>not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.cpp" line="+54"/>
        <source>The name &quot;%1&quot; cannot be used: its file, &quot;%2&quot;, is one of the test library&apos;s own files. Please choose another name.</source>
        <translation>O nome &quot;%1&quot; não pode ser usado: o arquivo dele, &quot;%2&quot;, é um dos arquivos da própria biblioteca de testes. Escolha outro nome.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A test name cannot be used as a file name when it is empty, is &quot;.&quot; or &quot;..&quot;, or holds a slash, a backslash or a control character. Please choose another name.</source>
        <translation>Um nome de teste não pode ser usado como nome de arquivo quando está vazio, é &quot;.&quot; ou &quot;..&quot;, ou contém uma barra, uma barra invertida ou um caractere de controle. Escolha outro nome.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The file of the test &quot;%1&quot; is missing, so no cribs can be made from it.</source>
        <translation>O arquivo do teste &quot;%1&quot; está faltando, então não é possível fazer folhas com ele.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file of the test &quot;%1&quot; cannot be read: %2.</source>
        <translation>O arquivo do teste &quot;%1&quot; não pode ser lido: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test &quot;%1&quot; does not hold 25 questions and answers on its first 25 lines, so no cribs can be made from it.</source>
        <translation>O teste &quot;%1&quot; não tem 25 perguntas e respostas nas primeiras 25 linhas, então não é possível fazer folhas com ele.</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.h" line="+101"/>
        <source>Sorry, you can only make Cribs from a Valid Test!</source>
        <translation>Desculpe, só é possível fazer folhas com um teste válido!</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.cpp" line="+21"/>
        <source>The test &quot;%1&quot; was not saved; the library is as it was.

Reason: %2</source>
        <translation>O teste &quot;%1&quot; não foi salvo; a biblioteca ficou como estava.

Motivo: %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its last four characters (&quot;.txt&quot;). Rename the file and try again.</source>
        <translation>O arquivo &quot;%1&quot; não dá nenhum nome de teste: o teste recebe o nome do arquivo sem os últimos quatro caracteres (&quot;.txt&quot;). Renomeie o arquivo e tente de novo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>Não foi possível importar o arquivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.h" line="+16"/>
        <source>That is the name of the default test.  Try another name.</source>
        <translation>Esse é o nome do teste padrão. Escolha outro nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That name has already been used.  Try another name.</source>
        <translation>Esse nome já foi usado. Escolha outro nome.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.cpp" line="+63"/>
        <source>The test index %1 cannot be read: %2.</source>
        <translation>O índice de testes %1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The test index %1 is damaged: it holds characters that no test name has.</source>
        <translation>O índice de testes %1 está danificado: contém caracteres que nenhum nome de teste tem.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.h" line="+26"/>
        <source>There is no Test Index file!</source>
        <translation>Não existe o arquivo do índice de testes!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The test index lists more than 10000 tests, more than Quillory can keep. It was left as it is, so that no test is lost from it.</source>
        <translation>O índice de testes lista mais de 10000 testes, mais do que o Quillory consegue manter. Ele foi deixado como estava, para que nenhum teste se perca.</translation>
    </message>
    <message>
        <location filename="../src/library/TextFiles.cpp" line="-183"/>
        <location line="+13"/>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>%1 is %2, not a regular file, and is not replaced</source>
        <translation>%1 é %2, não um arquivo comum, e não é substituído</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../src/maintenance/Maintenance.cpp" line="+30"/>
        <source>You cannot add questions and answers to the Default Test!</source>
        <translation>Não é possível adicionar perguntas e respostas ao teste padrão!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First, enter text into both question and answer fields!</source>
        <translation>Primeiro, digite um texto nos campos de pergunta e de resposta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot change questions and answers in the Default Test!</source>
        <translation>Não é possível alterar as perguntas e respostas do teste padrão!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both question and answer must have text!</source>
        <translation>A pergunta e a resposta devem ter texto!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot delete questions and answers in the Default Test!</source>
        <translation>Não é possível excluir perguntas e respostas do teste padrão!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure that you want to delete that Question/Answer?</source>
        <translation>Tem certeza de que deseja excluir essa pergunta/resposta?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+35"/>
        <source>First, select a Test!</source>
        <translation>Primeiro, selecione um teste!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First, select a question!</source>
        <translation>Primeiro, selecione uma pergunta!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quillory Maintenance</source>
        <translation>Manutenção do Quillory</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Valid</source>
        <extracomment>A column heading over the tests&apos; Yes/No flags: a narrow column.</extracomment>
        <translation>Válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Tests</source>
        <translation>Testes</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Load Test File</source>
        <translation>Carregar arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Test</source>
        <translation>Excluir teste</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>Test Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Save Test</source>
        <translation>Salvar teste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Info</source>
        <translation>Limpar dados</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+44"/>
        <source>Current Question</source>
        <translation>Pergunta atual</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Current Answer</source>
        <translation>Resposta atual</translation>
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
        <translation>(até 39)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Question / Answer Count:</source>
        <translation>Perguntas e respostas:</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Add Q/A</source>
        <extracomment>Q/A: a question and its answer. Buttons of fixed width.</extracomment>
        <translation>Adicionar P/R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Q/A</source>
        <translation>Excluir P/R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Q/A</source>
        <translation>Alterar P/R</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question</source>
        <extracomment>The headings over the list&apos;s two columns.</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question / Answer</source>
        <translation>Pergunta / resposta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Question Char Count:</source>
        <translation>Caracteres da pergunta atual:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Answer Char Count:</source>
        <translation>Caracteres da resposta atual:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The test index could not be saved: </source>
        <translation>Não foi possível salvar o índice de testes: </translation>
    </message>
    <message>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+2"/>
        <source>You have not prepared a test to add!</source>
        <translation>Você não preparou nenhum teste para adicionar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already have a test with this name.  Do you want to replace it?</source>
        <translation>Você já tem um teste com este nome. Deseja substituí-lo?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a Text file</source>
        <extracomment>The title of the file dialog that chooses a file to import.</extracomment>
        <translation>Selecione um arquivo de texto</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Are you sure that you want to delete test named %1 and its data?</source>
        <translation>Tem certeza de que deseja excluir o teste chamado %1 e seus dados?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test &quot;%1&quot; was not deleted: the test index could not be saved: </source>
        <translation>O teste &quot;%1&quot; não foi excluído: não foi possível salvar o índice de testes: </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export Test</source>
        <translation>Exportar teste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test &quot;%1&quot; was not exported.

Reason: %2</source>
        <translation>O teste &quot;%1&quot; não foi exportado.

Motivo: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test &quot;%1&quot; was exported to %2.</source>
        <translation>O teste &quot;%1&quot; foi exportado para %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printcore/GameCardPdf.cpp" line="+201"/>
        <source>the maker line has a character the font cannot show</source>
        <translation>a linha do autor tem um caractere que a fonte não consegue mostrar</translation>
    </message>
    <message>
        <location line="+219"/>
        <location line="+59"/>
        <source>the pages could not be packed</source>
        <translation>não foi possível empacotar as páginas</translation>
    </message>
    <message>
        <location line="-56"/>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="+176"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+155"/>
        <source>no page was printed</source>
        <translation>nenhuma página foi impressa</translation>
    </message>
    <message>
        <location filename="../src/printcore/PaperChoice.cpp" line="+174"/>
        <source>PAPERSIZE names &quot;%1&quot;</source>
        <translation>PAPERSIZE indica &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the paper file names &quot;%1&quot;</source>
        <translation>o arquivo de papel indica &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1, a paper size the system&apos;s paper table does not have; the pages go on %2 instead</source>
        <translation>%1, um tamanho de papel que não está na tabela de papéis do sistema; as páginas saem em %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>scaled to fit %1</source>
        <translation>reduzidas para caber em %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pages are designed upright: they print portrait, although landscape was chosen.</source>
        <translation>As páginas foram projetadas na vertical: são impressas em retrato, embora paisagem tenha sido escolhida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pages are %1, a paper smaller than they are designed for.</source>
        <translation>As páginas são %1, um papel menor do que aquele para o qual foram projetadas.</translation>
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
        <translation>Pergunta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>Resposta</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teacher Crib for Test Titled: %1, Test Number %2</source>
        <translation>Folha do professor do teste: %1, teste nº %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Called Number Order:</source>
        <extracomment>A printed heading, over the numbers the teacher calls in order.</extracomment>
        <translation>Números a cantar, em ordem:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student Crib for Test Titled: %1, Test Number %2</source>
        <translation>Folha do aluno do teste: %1, teste nº %2</translation>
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
        <translation>nada foi impresso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the print job has not ended</source>
        <translation>o trabalho de impressão não terminou</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+10"/>
        <source>the pages could not be drawn</source>
        <translation>não foi possível desenhar as páginas</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+16"/>
        <source>the copies could not be written</source>
        <translation>não foi possível gravar as cópias</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the job is held for another writer</source>
        <translation>o trabalho está reservado para outro processo de gravação</translation>
    </message>
    <message>
        <location filename="../src/printing/PrintRoutines.cpp" line="+22"/>
        <source>Teacher Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Folha do professor: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Student Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Folha do aluno: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game Cards</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>Cartelas</translation>
    </message>
    <message>
        <location filename="../src/printing/TextShaping.cpp" line="+586"/>
        <source>The test &quot;%1&quot; has characters that no installed font can print; they will be left blank: %2</source>
        <translation>O teste &quot;%1&quot; tem caracteres que nenhuma fonte instalada consegue imprimir; eles ficarão em branco: %2</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+6"/>
        <source>the pages could not be written as two files</source>
        <translation>não foi possível gravar as páginas como dois arquivos</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/PrefsLock.cpp" line="+24"/>
        <source>the preferences</source>
        <translation>as preferências</translation>
    </message>
    <message>
        <location filename="../src/settings/TestNoClaim.cpp" line="+58"/>
        <source>the preferences file could not be written: %1</source>
        <translation>não foi possível gravar o arquivo de preferências: %1</translation>
    </message>
</context>
<context>
    <name>TestExport</name>
    <message>
        <location filename="../src/library/TestExport.cpp" line="+57"/>
        <source>The file of the test &quot;%1&quot; could not be read: %2</source>
        <translation>Não foi possível ler o arquivo do teste &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; ends in neither .txt nor .csv: a test is exported as a .txt or a .csv file.</source>
        <translation>&quot;%1&quot; não termina em .txt nem em .csv: um teste é exportado como arquivo .txt ou .csv.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <location filename="../src/library/TestImport.cpp" line="-32"/>
        <source>The test &quot;%1&quot; was imported.</source>
        <translation>O teste &quot;%1&quot; foi importado.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <location filename="../src/updatedocument/UpdateDocument.cpp" line="+70"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>A versão %1 já está disponível. (Você usa a versão %2.) Esta atualização é gratuita. Deseja baixá-la automaticamente (com o seu navegador)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>A versão %1 já está disponível. (Você usa a versão %2.) Esta atualização é paga. Deseja baixar automaticamente a versão de avaliação (com o seu navegador)?</translation>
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
        <translation>Válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <source>Tests</source>
        <translation>Testes</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+29"/>
        <source>Selected Test:</source>
        <translation>Teste:</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Crib Mode</source>
        <translation>Tipo de folha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Teacher and 1 Student</source>
        <translation>1 professor e 1 aluno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Teacher and # Student</source>
        <extracomment># stands for the number of students set below.</extracomment>
        <translation>1 professor e # alunos</translation>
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
        <translation>Alunos:</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Print Cribs</source>
        <extracomment>A button of fixed width.</extracomment>
        <translation>Imprimir folhas</translation>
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
        <translation>Cartelas:</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Print Cards</source>
        <extracomment>A button of fixed width; it prints the Game Cards.</extracomment>
        <translation>Imprimir cartelas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Up and Down arrow keys step the number of students (10 - 99)</source>
        <translation>As setas para cima e para baixo mudam o número de alunos (10 - 99)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Up and Down arrow keys step the number of game cards (1 - 99)</source>
        <translation>As setas para cima e para baixo mudam o número de cartelas (1 - 99)</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>First, select a test!</source>
        <translation>Primeiro, selecione um teste!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The cribs were not printed: the next test number could not be recorded, because %1.</source>
        <translation>As folhas não foram impressas: não foi possível registrar o próximo número de teste, porque %1.</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../src/library/Workbook.cpp" line="+52"/>
        <source>it is too large to be a test: its parts would unpack to more than 20 MB, or it holds more than 1000 parts</source>
        <translation>é grande demais para ser um teste: as partes dele ocupariam mais de 20 MB ao descompactar, ou ele contém mais de 1000 partes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is damaged or cut short</source>
        <translation>está danificado ou incompleto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is protected with a password; save a copy without the password and import that</source>
        <translation>está protegido por senha; salve uma cópia sem a senha e importe essa cópia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a spreadsheet workbook (.xlsx or .ods), whatever its name says</source>
        <translation>não é uma planilha (.xlsx ou .ods), apesar do nome</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is an older Excel workbook (.xls); save it as .xlsx and import that</source>
        <translation>é uma planilha antiga do Excel (.xls); salve-a como .xlsx e importe esse arquivo</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it holds a document type declaration, which a workbook never has</source>
        <translation>contém uma declaração de tipo de documento, que uma planilha nunca tem</translation>
    </message>
</context>
<context>
    <name>WorkbookImport</name>
    <message>
        <location filename="../src/library/WorkbookImport.cpp" line="+84"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>Não foi possível importar o arquivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sheet &quot;%1&quot; holds no pairs and was skipped.</source>
        <translation>A aba &quot;%1&quot; não contém pares e foi ignorada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; holds no question and answer pairs: column A the question, column B the answer, from the first row.</source>
        <translation>O arquivo &quot;%1&quot; não contém pares de pergunta e resposta: na coluna A a pergunta, na coluna B a resposta, a partir da primeira linha.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its extension. Rename the file and try again.</source>
        <translation>O arquivo &quot;%1&quot; não dá um nome ao teste: o teste recebe o nome do arquivo sem a extensão. Renomeie o arquivo e tente de novo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheet &quot;%1&quot; was not imported: %2</source>
        <translation>A aba &quot;%1&quot; não foi importada: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: the rows past the 25th were left out.</source>
        <translation>&quot;%1&quot;: as linhas depois da 25ª ficaram de fora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: texts longer than 39 characters, cut to 39: %2.</source>
        <translation>&quot;%1&quot;: textos com mais de 39 caracteres, cortados para 39: %2.</translation>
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
        <translation>contém uma declaração de tipo de documento ou entidades, que não são lidas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is not a question export in Moodle XML</source>
        <translation>não é uma exportação de questões em Moodle XML</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>it is larger than %1 MB before its first question</source>
        <translation>tem mais de %1 MB antes da primeira pergunta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not readable XML (line %1: %2)</source>
        <translation>não é um XML legível (linha %1: %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it holds no question with a single answer</source>
        <translation>não contém nenhuma pergunta com uma única resposta</translation>
    </message>
</context>
<context>
    <name>quillory::MenuActions</name>
    <message>
        <location filename="../src/seams/MenuBars.cpp" line="+85"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Print Help</source>
        <translation>Imprimir ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play Game...</source>
        <translation>Jogar partida...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Maintenance</source>
        <translation>Mostrar Manutenção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Test...</source>
        <translation>Exportar teste...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Help</source>
        <translation>Mostrar ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Maintenance</source>
        <extracomment>A menu title: the test editor&apos;s menu.</extracomment>
        <translation>Manutenção</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Update</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>A menu title; keep the space at its end.</extracomment>
        <translation>Ajuda </translation>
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
        <translation>Conferir bingo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers the student marked (separated by spaces or commas):</source>
        <translation>&amp;Números que o aluno marcou (separados por espaços ou vírgulas):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers the student marked</source>
        <translation>Números que o aluno marcou</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each number checked</source>
        <translation>Cada número conferido</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>quillory::PlayWindow</name>
    <message>
        <location filename="../src/playwindow/PlayWindow.cpp" line="+35"/>
        <source>No game has been printed yet.</source>
        <translation>Nenhuma partida foi impressa ainda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each game is kept here when Print Cribs prints its Teacher&apos;s Crib.</source>
        <translation>Cada partida fica guardada aqui quando Imprimir folhas imprime a Folha do professor dela.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blank screen: press any key to go back</source>
        <translation>Tela em branco: aperte qualquer tecla para voltar</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Number %1: %2 (%3)</source>
        <extracomment>An entry of the list of games: the test number, the test&apos;s name, when it was printed.</extracomment>
        <translation>Teste nº %1: %2 (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play Game</source>
        <translation>Jogar partida</translation>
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
        <translation>&lt; Voltar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left, Up, Page Up or Backspace</source>
        <translation>Esquerda, Cima, Page Up ou Backspace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Answer</source>
        <extracomment>The tooltip of Show Answer: the key that does the same, which stays A.</extracomment>
        <translation>Ver resposta</translation>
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
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space, Right, Down, Page Down or Return</source>
        <translation>Espaço, Direita, Baixo, Page Down ou Enter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check a claim</source>
        <extracomment>The tooltip of Check a claim: the key that does the same, which stays C.</extracomment>
        <translation>Conferir bingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+248"/>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>F11 or F5; Escape leaves it</source>
        <translation>F11 ou F5; Esc para sair</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1, Test Number %2</source>
        <translation>%1, teste nº %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question %1 of %2</source>
        <translation>Pergunta %1 de %2</translation>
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
        <translation>Sair da tela cheia</translation>
    </message>
</context>
<context>
    <name>quillory::SpellHighlighter</name>
    <message>
        <location filename="../src/widgets/SpellHighlighter.cpp" line="+233"/>
        <source>(no suggestions)</source>
        <translation>(sem sugestões)</translation>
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
        <translation>Versão:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/updatewindow/updateWindow.cpp" line="+29"/>
        <source>Update</source>
        <extracomment>The Update window&apos;s title.</extracomment>
        <translation>Atualização</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking for update...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>This version is current.</source>
        <translation>Esta versão está em dia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>Você está usando a versão atual. Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Houve um erro de comunicação com o site. Tente de novo mais tarde. (Código: %1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s answer is not an update document. Please try again later.</source>
        <translation>A resposta do servidor não é um documento de atualização. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>Nova versão disponível!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to Website</source>
        <translation>Ir para o site</translation>
    </message>
</context>
</TS>
