<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/app/AboutBox.cpp" line="+35"/>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Developed by
%1 Team

Sr. Beta Tester
Pilot teachers</source>
        <extracomment>The credits, five centred lines in a small box; %1 is the maker&apos;s name.</extracomment>
        <translation>من تطوير
فريق %1

كبير المختبِرين
معلمو التجربة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email Author</source>
        <translation>مراسلة المؤلف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Web Site</source>
        <translation>زيارة الموقع</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/app/App.cpp" line="+155"/>
        <source>Quillory is already running on this test library but does not answer. Close that copy, or end it, and start Quillory again.</source>
        <translation>برنامج Quillory يعمل بالفعل على مكتبة الاختبارات هذه لكنه لا يستجيب. أغلق تلك النسخة أو أنهِها، ثم شغّل Quillory من جديد.</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <location filename="../src/library/BankImport.cpp" line="+48"/>
        <source>it holds no question with a single answer</source>
        <translation>لا يضم أي سؤال له إجابة واحدة</translation>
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
        <translation>بطاقات اللعب</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="+29"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+2"/>
        <source>writing %1</source>
        <translation>جارٍ كتابة %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--count must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>يجب أن يكون --count عددًا صحيحًا من 1 إلى %1، وليس &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print cards needs --output FILE.pdf</source>
        <translation>يحتاج print cards إلى --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Writes N Game Cards (default 1), one per page, to FILE.pdf.</source>
        <translation>يكتب N من بطاقات اللعب (الافتراضي 1)، بطاقة في كل صفحة، في FILE.pdf.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandParser.cpp" line="+64"/>
        <source>could not write to standard output: %1</source>
        <translation>تعذّرت الكتابة إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>could not write %1: %2</source>
        <extracomment>%1 is a file, or the words &quot;to standard output&quot;; %2 the reason.</extracomment>
        <translation>تعذّرت الكتابة إلى %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to standard output</source>
        <translation>المخرج القياسي</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (see quillory --help)</source>
        <translation>%1 (انظر quillory --help)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status: 0 done, 1 the test was refused or a file could not be written,
2 a bad argument.
</source>
        <translation>حالة الخروج: 0 تم، 1 رُفض الاختبار أو تعذّرت كتابة ملف،
2 وسيط غير صالح.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show this help and exit.</source>
        <translation>عرض هذه المساعدة ثم الخروج.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--%1 given twice</source>
        <translation>أُعطي --%1 مرتين</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>وسيط غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 (see quillory %2 --help)</source>
        <translation>%1 (انظر quillory %2 --help)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="+28"/>
        <source>Advances the test number and writes the test&apos;s Teacher&apos;s Crib to
PREFIX-teacher.pdf and one Student&apos;s Crib (or N copies) to
PREFIX-students.pdf, both from the same shuffle (a PREFIX ending in
.pdf loses it: week3.pdf writes week3-teacher.pdf).</source>
        <translation>يزيد رقم الاختبار ويكتب ورقة المعلم للاختبار في PREFIX-teacher.pdf
وورقة طالب واحدة (أو N من النسخ) في PREFIX-students.pdf، وكلتاهما
من الخلط نفسه (إذا انتهت PREFIX بـ .pdf حُذفت منها:
week3.pdf يكتب week3-teacher.pdf).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test of the test library, in any letter case.</source>
        <translation>الاختبار من مكتبة الاختبارات، بصرف النظر عن حالة الأحرف.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where the two PDF files go, each replaced whole or not at all.</source>
        <translation>مكان ملفَّي PDF، ويُستبدل كل منهما كاملًا أو لا يُستبدل أبدًا.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the user guide to FILE.pdf, as Print Help prints it.</source>
        <translation>يكتب دليل المستخدم في FILE.pdf، كما يطبعه بند القائمة &quot;طباعة المساعدة&quot;.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Usage:
</source>
        <translation>الاستخدام:
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start the desktop program</source>
        <translation>تشغيل برنامج سطح المكتب</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>show this help</source>
        <translation>عرض هذه المساعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version</source>
        <translation>عرض الإصدار</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the options of a command</source>
        <translation>عرض خيارات أمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
N is a whole number from %1 to %2. NAME is a test of the test library, in any
letter case.
</source>
        <translation>
N عدد صحيح من %1 إلى %2. NAME اختبار من مكتبة الاختبارات، بصرف النظر
عن حالة الأحرف.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show this help.</source>
        <translation>عرض هذه المساعدة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version.</source>
        <translation>عرض الإصدار.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>أمر غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> or </source>
        <translation> أو </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command&apos;s first word (print), %2 the words that may follow it.</extracomment>
        <translation>يحتاج %1 إلى %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not &apos;%2&apos;</source>
        <translation>%1، وليس &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/DrawingModule.cpp" line="+23"/>
        <source>cannot tell where the command line is installed</source>
        <translation>تعذّرت معرفة مكان تثبيت سطر الأوامر</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot load the command line&apos;s drawing: %1</source>
        <translation>تعذّر تحميل وحدة الرسم في سطر الأوامر: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no drawing in it</source>
        <translation>%1: لا يحتوي على وحدة الرسم</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be run on this system</source>
        <translation>لا يمكن تشغيل %1 على هذا النظام</translation>
    </message>
    <message>
        <location filename="../src/cli/GameCommands.cpp" line="+33"/>
        <source>game needs one test number N</source>
        <translation>يحتاج game إلى رقم اختبار واحد N</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a test number</source>
        <translation>&apos;%1&apos; ليس رقم اختبار</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is no recorded game %1 (see quillory games)</source>
        <translation>لا توجد لعبة مسجّلة برقم %1 (انظر quillory games)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Test Number %2, printed %3</source>
        <translation>%1، رقم الاختبار %2، طُبع في %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Lists the games recorded by Print Cribs, newest first, one a line:
its test number, the date and time it was printed and the test&apos;s
name, separated by tabs.</source>
        <translation>يسرد الألعاب التي سجّلها الزر &quot;طباعة الأوراق&quot;، الأحدث أولًا، لعبة في كل
سطر: رقم اختبارها، وتاريخ طباعتها ووقتها، واسم الاختبار، مفصولة
بعلامات Tab.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prints the recorded game of test number N: a title line, then its
questions in calling order, one a line: question number, the number
to mark, the question and its answer, separated by tabs.</source>
        <translation>يطبع اللعبة المسجّلة لرقم الاختبار N: سطر عنوان، ثم أسئلتها بترتيب
الإعلان، سؤال في كل سطر: رقم السؤال، والرقم الذي توضع عليه العلامة،
والسؤال وإجابته، مفصولة بعلامات Tab.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test number of a game, as quillory games lists it.</source>
        <translation>رقم اختبار لعبة، كما يسرده quillory games.</translation>
    </message>
    <message>
        <location filename="../src/cli/LibraryCommands.cpp" line="+45"/>
        <location line="+14"/>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="+74"/>
        <location line="+13"/>
        <source>warning: %1</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>the test &quot;%1&quot; was in the test library but not in its index; it is listed again</source>
        <translation>الاختبار &quot;%1&quot; كان في مكتبة الاختبارات لكنه لم يكن في فهرسها؛ وقد أُدرج فيه من جديد</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>quillory: %1: the test &quot;%2&quot;: %3</source>
        <translation>quillory: %1: الاختبار &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>import needs at least one FILE</source>
        <translation>يحتاج import إلى ملف FILE واحد على الأقل</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Lists the tests of the test library, one a line: its flag (Yes for a
valid test), a tab and its name.</source>
        <translation>يسرد اختبارات مكتبة الاختبارات، اختبارًا في كل سطر: حالته (Yes للاختبار
الصالح)، ثم علامة Tab، ثم اسمه.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Imports each file as a new test, as Load Test File does (exit status 1
when any file was refused).</source>
        <translation>يستورد كل ملف اختبارًا جديدًا، كما يفعل الزر &quot;استيراد اختبار&quot; (حالة
الخروج 1 إذا رُفض أي ملف).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A text file of question, tab, answer lines; a .csv file of question, answer rows (separated by commas, semicolons or tabs); a question bank in Moodle XML (.xml) or GIFT (.gift, or a .txt that is plainly GIFT); a flash-card export with its #separator: or #html: header lines (.txt); or a spreadsheet (.xlsx, .ods): column A the question, column B the answer, each sheet a test.</source>
        <translation>ملف نصي أسطره سؤال ثم علامة Tab ثم إجابة؛ أو ملف .csv صفوفه سؤال وإجابة (مفصولين بفواصل أو فواصل منقوطة أو علامات Tab)؛ أو بنك أسئلة بصيغة Moodle XML (.xml) أو GIFT (.gift، أو ملف .txt بصيغة GIFT بوضوح)؛ أو بطاقات تعليمية مصدَّرة بأسطر الترويسة #separator: أو #html: (.txt)؛ أو جدول بيانات (.xlsx، .ods): العمود A للسؤال والعمود B للإجابة، وكل ورقة عمل اختبار.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>Imported &quot;%1&quot; from %2</source>
        <translation>استُورد &quot;%1&quot; من %2</translation>
    </message>
    <message>
        <location filename="../src/cli/PrintOptions.cpp" line="+22"/>
        <source>note: %1</source>
        <translation>ملاحظة: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--paper must be a paper size such as a4 or letter, not &apos;%1&apos;</source>
        <translation>يجب أن يكون --paper مقاس ورق مثل a4 أو letter، وليس &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The paper: a4, letter, legal, a5 or any size of the system&apos;s paper table, in any letter case (default: PAPERSIZE, then /etc/papersize, then the locale&apos;s country).</source>
        <translation>الورق: a4 أو letter أو legal أو a5 أو أي مقاس في جدول الورق بالنظام، بصرف النظر عن حالة الأحرف (الافتراضي: PAPERSIZE، ثم /etc/papersize، ثم بلد الإعدادات المحلية).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How many %1: a whole number from %2 to %3 (default 1).</source>
        <extracomment>%1 is what is counted (Game Cards, Student&apos;s Cribs).</extracomment>
        <translation>عدد %1: عدد صحيح من %2 إلى %3 (الافتراضي 1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file to write, replaced whole or not at all; - for standard output.</source>
        <translation>ملف PDF المراد كتابته، ويُستبدل كاملًا أو لا يُستبدل أبدًا؛ و- للمخرج القياسي.</translation>
    </message>
    <message>
        <location filename="../src/cli/Commands.cpp" line="-116"/>
        <location filename="../src/cli/drawing/CribFiles.cpp" line="-15"/>
        <source>Student&apos;s Cribs</source>
        <translation>أوراق الطالب</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/DrawnCommands.cpp" line="-74"/>
        <source>print cribs needs --test NAME</source>
        <translation>يحتاج print cribs إلى --test NAME</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--students must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>يجب أن يكون --students عددًا صحيحًا من 1 إلى %1، وليس &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>print cribs needs --output PREFIX</source>
        <translation>يحتاج print cribs إلى --output PREFIX</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print cribs writes two files; --output - is for one</source>
        <translation>يكتب print cribs ملفين؛ و--output - لملف واحد فقط</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>there is no test named &quot;%1&quot; in the test library</source>
        <translation>لا يوجد اختبار باسم &quot;%1&quot; في مكتبة الاختبارات</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>could not save the test number: %1</source>
        <translation>تعذّر حفظ رقم الاختبار: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not write %1</source>
        <translation>تعذّرت كتابة %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>print help needs --output FILE.pdf</source>
        <translation>يحتاج print help إلى --output FILE.pdf</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>no command %1 to draw</source>
        <translation>لا يوجد أمر رسم باسم %1</translation>
    </message>
    <message>
        <location filename="../src/cli/drawing/ProgressPrintDialog.cpp" line="+91"/>
        <source>%1: page %2 of %3</source>
        <extracomment>Progress on the terminal: what is drawn (Game Cards), the page, and of how many.</extracomment>
        <translation>%1: الصفحة %2 من %3</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <location filename="../src/desktop/PlatformPartsLoaded.cpp" line="+28"/>
        <source>The platform module was not loaded: %1.</source>
        <translation>لم تُحمَّل وحدة المنصة: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not this version&apos;s module.</source>
        <translation>%1 ليست وحدة هذا الإصدار.</translation>
    </message>
    <message>
        <location filename="../src/platform/QtPrintDialog.cpp" line="+91"/>
        <source>The Game Cards could not be saved to %1. %2</source>
        <translation>تعذّر حفظ بطاقات اللعب في %1. %2</translation>
    </message>
    <message>
        <location filename="../src/seams/Browser.cpp" line="+50"/>
        <source>No mail program could be started. Write to: %1</source>
        <translation>تعذّر تشغيل أي برنامج بريد. اكتب إلى: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could be started. The address is: %1</source>
        <translation>تعذّر تشغيل أي متصفح ويب. العنوان هو: %1</translation>
    </message>
    <message>
        <location filename="../src/seams/PlatformPrintDialog.cpp" line="+22"/>
        <source>The print dialog cannot open: Quillory could not load its printing part. %1</source>
        <translation>لا يمكن فتح نافذة الطباعة: تعذّر على Quillory تحميل جزء الطباعة. %1</translation>
    </message>
    <message>
        <location filename="../src/seams/Dialogs.cpp" line="+89"/>
        <source>Explanation</source>
        <translation>شرح</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location line="-34"/>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <location filename="../src/games/ClaimCheck.cpp" line="+44"/>
        <source>%1: called with question %2</source>
        <translation>%1: أُعلن مع السؤال %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not called yet</source>
        <translation>%1: لم يُعلن بعد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not on the cards (they hold 1 to %2)</source>
        <translation>%1: ليس على البطاقات (فيها من 1 إلى %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: typed more than once, checked once</source>
        <translation>%1: كُتب أكثر من مرة، وجرى التحقق منه مرة واحدة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: not a number</source>
        <translation>&quot;%1&quot;: ليس رقمًا</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Type the numbers the student marked, separated by spaces or commas.</source>
        <translation>اكتب الأرقام التي وضع الطالب عليها علامة، مفصولة بمسافات أو فواصل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No number from 1 to %1 was typed.</source>
        <translation>لم يُكتب أي رقم من 1 إلى %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not called yet: %1.</source>
        <translation>لم يُعلن بعد: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number was called.</source>
        <translation>أُعلنت الأرقام كلها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every number typed from 1 to %1 was called; the other entries are listed above.</source>
        <translation>كل رقم مكتوب من 1 إلى %1 قد أُعلن؛ والمُدخلات الأخرى مذكورة أعلاه.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Only the first %1 entries were checked.</source>
        <translation> لم يُتحقق إلا من أول %1 من المُدخلات.</translation>
    </message>
    <message>
        <location filename="../src/games/GamesFolder.cpp" line="+124"/>
        <source>The game could not be recorded for playing on the screen: %1</source>
        <translation>تعذّر تسجيل اللعبة للعب على الشاشة: %1</translation>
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
        <translation>مساعدة Quillory</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Start: %1 Length: %2</source>
        <translation>البداية: %1 الطول: %2</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../src/printing/HelpText.cpp" line="+16"/>
        <source>Quillory lets you test a class on any subject in a way that is fun: the students play a bingo-style game while they answer your questions.</source>
        <extracomment>The user guide, one paragraph or list step at a time: name the buttons and menus as the windows&apos; translation does.</extracomment>
        <translation>يتيح لك Quillory أن تختبر صفك في أي مادة بطريقة ممتعة: يلعب الطلاب لعبة تشبه البنغو وهم يجيبون عن أسئلتك.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When Quillory starts you see the Control Panel, a window you can move anywhere on the screen. Its table lists the tests you can use. The test &quot;Inventions&quot; is built in so that you can practice with it, and you can make as many tests of your own as you like.</source>
        <translation>عند بدء Quillory تظهر لوحة التحكم، وهي نافذة يمكنك نقلها إلى أي مكان على الشاشة. يسرد جدولها الاختبارات التي يمكنك استخدامها. الاختبار &quot;Inventions&quot; مضمَّن في البرنامج لتتدرب عليه، ويمكنك إنشاء ما تشاء من الاختبارات الخاصة بك.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Every test must have 25 questions and answers. Click a test in the table and its name appears in the field below the table, ready for printing cribs.</source>
        <translation>يجب أن يضم كل اختبار 25 سؤالًا وإجابة. انقر اختبارًا في الجدول فيظهر اسمه في الحقل أسفل الجدول، جاهزًا لطباعة الأوراق.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Teacher&apos;s Crib is one page titled with the test&apos;s name and test number. Across the top are the numbers 1 to 25 in random order: these are the numbers you call, from left to right. Below are four columns: question number, answer number, question and answer. The questions are shuffled, and the answers are shuffled again on their own. Read the questions from the top row down. For example, if row 1 asks a question whose answer number is 14, its answer stands in row 14; 14 is the first number across the top, and it is the number the students mark.</source>
        <translation>ورقة المعلم صفحة واحدة عنوانها اسم الاختبار ورقمه. في أعلاها الأرقام من 1 إلى 25 بترتيب عشوائي: هذه هي الأرقام التي تعلنها، من اليسار إلى اليمين. وتحتها أربعة أعمدة: رقم السؤال، ورقم الإجابة، والسؤال، والإجابة. الأسئلة مخلوطة، والإجابات مخلوطة مرة أخرى وحدها. اقرأ الأسئلة من الصف الأول نزولًا. مثلًا، إذا كان الصف 1 فيه سؤال رقم إجابته 14، فإجابته في الصف 14؛ و14 هو أول رقم في الأعلى، وهو الرقم الذي يضع الطلاب عليه علامة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Student&apos;s Crib is the same page without the called numbers, and with the answer number column left blank. A student finds the answer to the question you read, writes the number of the answer&apos;s row in the blank, and marks that number on the game card.</source>
        <translation>ورقة الطالب هي الصفحة نفسها بدون الأرقام المُعلنة، مع ترك عمود رقم الإجابة فارغًا. يجد الطالب إجابة السؤال الذي تقرؤه، ويكتب رقم صف الإجابة في الفراغ، ثم يضع علامة على ذلك الرقم في بطاقة اللعب.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each Game Card holds four games. Each game is a 5 x 5 grid of the numbers 1 to 25 in random order, and every game on every card is unique.</source>
        <translation>تحمل كل بطاقة لعب أربع ألعاب. كل لعبة شبكة 5 × 5 من الأرقام 1 إلى 25 بترتيب عشوائي، ولا تتكرر أي لعبة في أي بطاقة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before you start, announce the winning pattern, for example an X, the four corners, or all the outside numbers.</source>
        <translation>قبل أن تبدأ، أعلن نمط الفوز، مثل شكل X أو الزوايا الأربع أو جميع الأرقام الخارجية.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a crib mode on the Control Panel. &quot;1 Teacher and 1 Student&quot; prints one teacher crib and one student crib for you to copy. &quot;1 Teacher and # Student&quot; prints one teacher crib and a student crib for every student: set the number of students, 10 to 99, before you press &quot;Print Cribs&quot;. Then set the number of game cards, 1 to 99, and press &quot;Print Cards&quot;. A number is set with the arrows beside it, or from the keyboard: Tab to the number, then Up and Down step it by one, Page Up and Page Down by ten.</source>
        <translation>اختر نوع الأوراق في لوحة التحكم. &quot;1 للمعلم و1 للطالب&quot; يطبع ورقة معلم واحدة وورقة طالب واحدة لتنسخها. &quot;1 للمعلم و# للطلاب&quot; يطبع ورقة معلم واحدة وورقة طالب لكل طالب: اضبط عدد الطلاب، من 10 إلى 99، قبل أن تضغط &quot;طباعة الأوراق&quot;. ثم اضبط عدد بطاقات اللعب، من 1 إلى 99، واضغط &quot;طباعة البطاقات&quot;. يُضبط العدد بالسهمين اللذين بجانبه، أو من لوحة المفاتيح: انتقل إليه بمفتاح Tab، ثم يغيّره السهمان الأعلى والأسفل بمقدار واحد، وPage Up وPage Down بمقدار عشرة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To make a test, choose the menu &quot;Maintenance&quot;, item &quot;Show Maintenance&quot;, and in the Maintenance window:</source>
        <translation>لإنشاء اختبار، اختر القائمة &quot;الاختبارات&quot;، البند &quot;إدارة الاختبارات&quot;، ثم في نافذة إدارة الاختبارات:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  1. Type a new, unique test name of at most 15 characters.</source>
        <translation>  1. اكتب اسمًا جديدًا غير مستخدم للاختبار، لا يزيد على 15 حرفًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  2. Type a question of at most 39 characters.</source>
        <translation>  2. اكتب سؤالًا لا يزيد على 39 حرفًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  3. Type its answer of at most 39 characters.</source>
        <translation>  3. اكتب إجابته بما لا يزيد على 39 حرفًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  4. Press the button &quot;Add Q/A&quot;.</source>
        <translation>  4. اضغط الزر &quot;إضافة س/ج&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  5. Repeat steps 2 to 4 until all 25 questions and answers are in.</source>
        <translation>  5. كرّر الخطوات من 2 إلى 4 حتى تُدخل الأسئلة والإجابات الـ25 كلها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  6. Press the button &quot;Save Test&quot;.</source>
        <translation>  6. اضغط الزر &quot;حفظ الاختبار&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may save a test before it is complete and work on it later. An incomplete test is not valid: it cannot make cribs, and it shows &quot;No&quot; in the column left of its name.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>يمكنك حفظ اختبار قبل أن يكتمل ومتابعة العمل عليه لاحقًا. الاختبار غير المكتمل غير صالح: لا تُطبع منه أوراق، ويظهر &quot;No&quot; في العمود الذي على يمين اسمه.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can also prepare a test in a text editor: one question, a tab and its answer on each line, each at most 39 characters. Save it as plain UTF-8 text with the suffix &quot;.txt&quot;; the file name without the suffix becomes the test name, at most 15 characters. Load it with the button &quot;Load Test File&quot; at the top right of the Maintenance window, or drop the file on that window. It also reads a spreadsheet&apos;s .csv file (cells separated by commas, semicolons or tabs), a question bank exported from Moodle (Moodle XML or GIFT) and flash cards exported as plain text, and tells you what it cut or left out: the questions past the 25th, and those without a single answer.</source>
        <translation>يمكنك أيضًا إعداد اختبار في محرر نصوص: في كل سطر سؤال، ثم علامة Tab، ثم إجابته، ولا يزيد كل منهما على 39 حرفًا. احفظه نصًا عاديًا بترميز UTF-8 بالامتداد &quot;.txt&quot;؛ ويصبح اسم الملف بدون الامتداد اسمَ الاختبار، ولا يزيد على 15 حرفًا. استورده بالزر &quot;استيراد اختبار&quot; في أعلى يسار نافذة إدارة الاختبارات، أو أفلت الملف على تلك النافذة. ويقرأ البرنامج أيضًا ملف .csv من جدول بيانات (خلاياه مفصولة بفواصل أو فواصل منقوطة أو علامات Tab)، وبنك أسئلة مصدَّرًا من Moodle (Moodle XML أو GIFT)، وبطاقات تعليمية مصدَّرة نصًا عاديًا، ويخبرك بما قصّه أو تركه: الأسئلة التي بعد السؤال الخامس والعشرين، والأسئلة التي ليست لها إجابة واحدة.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A spreadsheet loads the same way: save it as &quot;.xlsx&quot; (Excel, LibreOffice, Google Sheets) or &quot;.ods&quot;, with each question in column A and its answer in column B from the first row; a heading row such as Question and Answer is skipped. A workbook with one sheet of questions becomes a test named after the file; with several, each sheet becomes a test named after the sheet. Quillory then says which tests it made and what it left out.</source>
        <translation>ويُستورد جدول البيانات بالطريقة نفسها: احفظه بالامتداد &quot;.xlsx&quot; (Excel أو LibreOffice أو Google Sheets) أو &quot;.ods&quot;، وضع كل سؤال في العمود A وإجابته في العمود B بدءًا من الصف الأول؛ ويُتخطى صف العناوين مثل Question وAnswer. المصنف الذي فيه ورقة عمل واحدة للأسئلة يصبح اختبارًا يحمل اسم الملف؛ وإذا كانت فيه عدة أوراق عمل، أصبحت كل ورقة عمل اختبارًا يحمل اسمها. ثم يخبرك Quillory بالاختبارات التي أنشأها وبما تركه.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To share a test, select it in the Maintenance window and choose the menu &quot;Maintenance&quot;, item &quot;Export Test...&quot;: it is saved as a .txt or .csv file that &quot;Load Test File&quot; reads back as the same test.</source>
        <translation>لمشاركة اختبار، حدّده في نافذة إدارة الاختبارات واختر القائمة &quot;الاختبارات&quot;، البند &quot;تصدير الاختبار...&quot;: فيُحفظ في ملف .txt أو .csv يعيد الزر &quot;استيراد اختبار&quot; قراءته الاختبارَ نفسه.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To delete any test but the built-in one, select it and press the button &quot;Delete Test&quot; at the upper right of the Maintenance window.</source>
        <translation>لحذف أي اختبار عدا الاختبار المضمَّن، حدّده واضغط الزر &quot;حذف الاختبار&quot; في أعلى يسار نافذة إدارة الاختبارات.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When you close the Maintenance window, the Control Panel&apos;s table shows all your tests. Only valid tests, marked &quot;Yes&quot;, can make cribs.</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the flags the list of tests shows: they stay in English.</extracomment>
        <translation>عند إغلاق نافذة إدارة الاختبارات، يعرض جدول لوحة التحكم كل اختباراتك. لا تُطبع الأوراق إلا من الاختبارات الصالحة، أي المعلَّمة بـ &quot;Yes&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Control Panel&apos;s settings and the tests you make in the Maintenance window are saved between runs, in the folder Quillory inside your preferences folder (on Linux usually ~/.config/Quillory).</source>
        <translation>تُحفظ إعدادات لوحة التحكم والاختبارات التي تنشئها في نافذة إدارة الاختبارات بين مرة تشغيل وأخرى، في المجلد Quillory داخل مجلد التفضيلات (في لينكس عادةً ~/.config/Quillory).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You can also play the game from the screen, for example on a projector. Quillory keeps every game whose Teacher&apos;s Crib it has printed, the last 100 of them. Choose File &gt; Play Game... to open the Play window on the latest game, or pick another from its list. It shows one question at a time: Space, Right or Page Down goes on, Left or Page Up goes back, as does a presenter remote. Press A to show the answer and the number to mark, which then lights up on the board of numbers. F11 or F5 fills the screen and Escape leaves it; B blanks the screen until you press any key. When a student calls &quot;Bingo!&quot;, press C (&quot;Check a claim&quot;) and type the numbers the student marked: Quillory tells you for each one whether it has been called, and with which question.</source>
        <translation>يمكنك أيضًا تشغيل اللعبة من الشاشة، على جهاز عرض مثلًا. يحتفظ Quillory بكل لعبة طبع ورقة المعلم الخاصة بها، وهي آخر 100 لعبة. اختر ملف &gt; تشغيل اللعبة... لفتح نافذة اللعب على آخر لعبة، أو اختر لعبة أخرى من قائمتها. تعرض النافذة سؤالًا واحدًا في كل مرة: المسافة أو السهم الأيمن أو Page Down للتقدم، والسهم الأيسر أو Page Up للرجوع، وكذلك يفعل جهاز التحكم عن بُعد للعروض التقديمية. اضغط A لإظهار الإجابة والرقم الذي توضع عليه العلامة، فيُضاء بعدها على لوحة الأرقام. F11 أو F5 يملأ الشاشة، وEsc يُنهي ملء الشاشة؛ وB يجعل الشاشة سوداء حتى تضغط أي مفتاح. عندما يصيح طالب &quot;بنغو!&quot;، اضغط C (&quot;التحقق من الفوز&quot;) واكتب الأرقام التي وضع الطالب عليها علامة: يخبرك Quillory عن كل رقم هل أُعلن، ومع أي سؤال.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You can print this text with the menu item File &gt; Print Help.</source>
        <translation>يمكنك طباعة هذا النص من بند القائمة ملف &gt; طباعة المساعدة.</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <location filename="../src/library/ImportNotes.cpp" line="+27"/>
        <source>Only the first %1 pairs were taken: the rest of the file was left out.</source>
        <translation>لم يؤخذ إلا أول %1 من أزواج الأسئلة والإجابات: وتُرك باقي الملف.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is too large to be read to its end: only its beginning was read.</source>
        <translation>الملف أكبر من أن يُقرأ إلى نهايته: فلم تُقرأ إلا بدايته.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 text longer than %1 characters was cut to %1.</source>
        <translation>نص واحد أطول من %1 حرفًا قُصّ إلى %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 texts longer than %2 characters were cut to %2.</source>
        <translation>النصوص الأطول من %2 حرفًا قُصّت إلى %2، وعددها: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 question of a kind that has no single answer (such as essay, matching or true/false) was skipped.</source>
        <translation>تُخطي سؤال واحد من نوع ليست له إجابة واحدة (مثل المقالي أو المطابقة أو الصواب والخطأ).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 questions of kinds that have no single answer (such as essay, matching or true/false) were skipped.</source>
        <translation>تُخطيت أسئلة من أنواع ليست لها إجابة واحدة (مثل المقالي أو المطابقة أو الصواب والخطأ)، وعددها: %1.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <location filename="../src/library/DefaultTest.h" line="+26"/>
        <source>You cannot replace the Default Test!</source>
        <translation>لا يمكنك استبدال الاختبار الافتراضي!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot delete the default Default Test!</source>
        <translation>لا يمكنك حذف الاختبار الافتراضي!</translation>
    </message>
    <message>
        <location filename="../src/library/FilePair.cpp" line="+366"/>
        <source>%1: the files were not written</source>
        <translation>%1: لم تُكتب الملفات</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryFolder.cpp" line="+48"/>
        <source>%1 is a link to another place, not a folder of the test library; nothing is written through it</source>
        <translation>%1 رابط إلى مكان آخر، وليس مجلدًا لمكتبة الاختبارات؛ فلا يُكتب شيء عبره</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be made</source>
        <translation>تعذّر إنشاء %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <location filename="../src/library/LibraryLock.cpp" line="+22"/>
        <source>the test library</source>
        <translation>مكتبة الاختبارات</translation>
    </message>
    <message>
        <location filename="../src/library/LockFile.cpp" line="+44"/>
        <location filename="../src/library/TextFiles.cpp" line="+243"/>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-2"/>
        <location line="+14"/>
        <source>a link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="-10"/>
        <source>a FIFO</source>
        <translation>أنبوب FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/library/TextFiles.cpp" line="+2"/>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/library/TextFiles.cpp" line="-8"/>
        <location line="+16"/>
        <source>not a file</source>
        <translation>عنصر ليس ملفًا</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a program that keeps the lock file open</source>
        <translation>برنامج يُبقي ملف القفل مفتوحًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another copy of Quillory (process %1 on %2)</source>
        <translation>نسخة أخرى من Quillory (العملية %1 على %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another copy of Quillory (process %1)</source>
        <translation>نسخة أخرى من Quillory (العملية %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 keeps %2 locked</source>
        <translation>%2 مقفلة من قِبل %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be locked: the lock file %2 is damaged (%3)</source>
        <translation>تعذّر قفل %1: ملف القفل %2 تالف (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the lock file %2 cannot be read (%3)</source>
        <translation>تعذّر قفل %1: تتعذّر قراءة ملف القفل %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be locked: the test library folder cannot be written (%2)</source>
        <translation>تعذّر قفل %1: تتعذّر الكتابة في مجلد مكتبة الاختبارات (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>another program</source>
        <translation>برنامج آخر</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 in its place, which cannot be removed: %2</source>
        <translation>في مكانه %1 لا يمكن إزالته: %2</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>another copy of Quillory</source>
        <translation>نسخة أخرى من Quillory</translation>
    </message>
    <message>
        <location filename="../src/library/Module1.cpp" line="+69"/>
        <source>the test index could not be written: %1</source>
        <translation>تعذّرت كتابة فهرس الاختبارات: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

The file &quot;%1&quot; could not be put back as it was.</source>
        <translation>

تعذّرت إعادة الملف &quot;%1&quot; إلى ما كان عليه.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>a test named &quot;%1&quot; was added to the library meanwhile. Save again to replace it.</source>
        <translation>أُضيف في الأثناء اختبار باسم &quot;%1&quot; إلى المكتبة. احفظ مرة أخرى لاستبداله.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The test &quot;%1&quot; was saved, but the old file &quot;%2&quot; could not be removed: %3</source>
        <translation>حُفظ الاختبار &quot;%1&quot;، لكن تعذّرت إزالة الملف القديم &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no such test to delete.</source>
        <translation>لا يوجد اختبار كهذا لحذفه.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test &quot;%1&quot; was deleted, but its file could not be removed: %2</source>
        <translation>حُذف الاختبار &quot;%1&quot;، لكن تعذّرت إزالة ملفه: %2</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.cpp" line="+231"/>
        <source>line %1 is longer than %2 bytes, so its answer cannot be read</source>
        <translation>السطر %1 أطول من %2 بايت، فلا يمكن قراءة إجابته</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its first %1 lines run past %2 MB, far more than a test holds</source>
        <translation>أسطره الـ%1 الأولى تتجاوز %2 ميغابايت، وهذا أكثر بكثير مما يضمه اختبار</translation>
    </message>
    <message>
        <location filename="../src/library/PairText.h" line="+43"/>
        <source>not a text file</source>
        <translation>ليس ملفًا نصيًا</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.cpp" line="+54"/>
        <source>The name &quot;%1&quot; cannot be used: its file, &quot;%2&quot;, is one of the test library&apos;s own files. Please choose another name.</source>
        <translation>لا يمكن استخدام الاسم &quot;%1&quot;: ملفه، &quot;%2&quot;، من ملفات مكتبة الاختبارات نفسها. يُرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A test name cannot be used as a file name when it is empty, is &quot;.&quot; or &quot;..&quot;, or holds a slash, a backslash or a control character. Please choose another name.</source>
        <translation>لا يمكن استخدام اسم الاختبار اسمًا لملف إذا كان فارغًا، أو كان &quot;.&quot; أو &quot;..&quot;، أو احتوى على شرطة مائلة أو شرطة مائلة عكسية أو حرف تحكم. يُرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The file of the test &quot;%1&quot; is missing, so no cribs can be made from it.</source>
        <translation>ملف الاختبار &quot;%1&quot; مفقود، فلا يمكن طباعة أوراق منه.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file of the test &quot;%1&quot; cannot be read: %2.</source>
        <translation>تتعذّر قراءة ملف الاختبار &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test &quot;%1&quot; does not hold 25 questions and answers on its first 25 lines, so no cribs can be made from it.</source>
        <translation>لا يضم الاختبار &quot;%1&quot; 25 سؤالًا وإجابة في أسطره الـ25 الأولى، فلا يمكن طباعة أوراق منه.</translation>
    </message>
    <message>
        <location filename="../src/library/TestFile.h" line="+101"/>
        <source>Sorry, you can only make Cribs from a Valid Test!</source>
        <translation>عذرًا، لا يمكن طباعة الأوراق إلا من اختبار صالح!</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.cpp" line="+21"/>
        <source>The test &quot;%1&quot; was not saved; the library is as it was.

Reason: %2</source>
        <translation>لم يُحفظ الاختبار &quot;%1&quot;؛ وبقيت المكتبة كما كانت.

السبب: %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its last four characters (&quot;.txt&quot;). Rename the file and try again.</source>
        <translation>الملف &quot;%1&quot; لا يعطي اسمًا للاختبار: يأخذ الاختبار اسم الملف بدون أحرفه الأربعة الأخيرة (&quot;.txt&quot;). غيّر اسم الملف وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>تعذّر استيراد الملف &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/library/TestImport.h" line="+16"/>
        <source>That is the name of the default test.  Try another name.</source>
        <translation>هذا اسم الاختبار الافتراضي. جرّب اسمًا آخر.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That name has already been used.  Try another name.</source>
        <translation>هذا الاسم مستخدم من قبل. جرّب اسمًا آخر.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.cpp" line="+63"/>
        <source>The test index %1 cannot be read: %2.</source>
        <translation>تتعذّر قراءة فهرس الاختبارات %1: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The test index %1 is damaged: it holds characters that no test name has.</source>
        <translation>فهرس الاختبارات %1 تالف: فيه أحرف لا يحملها أي اسم اختبار.</translation>
    </message>
    <message>
        <location filename="../src/library/TestIndex.h" line="+26"/>
        <source>There is no Test Index file!</source>
        <translation>لا يوجد ملف فهرس الاختبارات!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The test index lists more than 10000 tests, more than Quillory can keep. It was left as it is, so that no test is lost from it.</source>
        <translation>يسرد فهرس الاختبارات أكثر من 10000 اختبار، وهذا أكثر مما يستطيع Quillory الاحتفاظ به. تُرك كما هو حتى لا يضيع منه أي اختبار.</translation>
    </message>
    <message>
        <location filename="../src/library/TextFiles.cpp" line="-183"/>
        <location line="+13"/>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>%1 is %2, not a regular file, and is not replaced</source>
        <translation>%1 هو %2 وليس ملفًا عاديًا، فلا يُستبدل</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../src/maintenance/Maintenance.cpp" line="+30"/>
        <source>You cannot add questions and answers to the Default Test!</source>
        <translation>لا يمكنك إضافة أسئلة وإجابات إلى الاختبار الافتراضي!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First, enter text into both question and answer fields!</source>
        <translation>أدخل أولًا نصًا في حقلي السؤال والإجابة كليهما!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot change questions and answers in the Default Test!</source>
        <translation>لا يمكنك تغيير الأسئلة والإجابات في الاختبار الافتراضي!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both question and answer must have text!</source>
        <translation>يجب أن يكون في السؤال والإجابة كليهما نص!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot delete questions and answers in the Default Test!</source>
        <translation>لا يمكنك حذف الأسئلة والإجابات من الاختبار الافتراضي!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure that you want to delete that Question/Answer?</source>
        <translation>هل أنت متأكد أنك تريد حذف هذا السؤال وإجابته؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+35"/>
        <source>First, select a Test!</source>
        <translation>حدّد اختبارًا أولًا!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First, select a question!</source>
        <translation>حدّد سؤالًا أولًا!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quillory Maintenance</source>
        <translation>إدارة الاختبارات - Quillory</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Valid</source>
        <extracomment>A column heading over the tests&apos; Yes/No flags: a narrow column.</extracomment>
        <translation>صالح</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Tests</source>
        <translation>الاختبارات</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Load Test File</source>
        <translation>استيراد اختبار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Test</source>
        <translation>حذف الاختبار</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+33"/>
        <source>Test Name:</source>
        <translation>اسم الاختبار:</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Save Test</source>
        <translation>حفظ الاختبار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Info</source>
        <translation>مسح الحقول</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+44"/>
        <source>Current Question</source>
        <translation>السؤال الحالي</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Current Answer</source>
        <translation>الإجابة الحالية</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+3"/>
        <source>Char Count:</source>
        <extracomment>How many characters the field above holds.</extracomment>
        <translation>عدد الأحرف:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+3"/>
        <source>(39 max)</source>
        <translation>(حتى 39)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Question / Answer Count:</source>
        <translation>عدد الأسئلة والإجابات:</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Add Q/A</source>
        <extracomment>Q/A: a question and its answer. Buttons of fixed width.</extracomment>
        <translation>إضافة س/ج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Q/A</source>
        <translation>حذف س/ج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Q/A</source>
        <translation>تعديل س/ج</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question</source>
        <extracomment>The headings over the list&apos;s two columns.</extracomment>
        <translation>السؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question / Answer</source>
        <translation>الأسئلة والإجابات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Question Char Count:</source>
        <translation>عدد أحرف السؤال الحالي:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Answer Char Count:</source>
        <translation>عدد أحرف الإجابة الحالية:</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The test index could not be saved: </source>
        <translation>تعذّر حفظ فهرس الاختبارات: </translation>
    </message>
    <message>
        <location filename="../src/maintenance/MaintenanceCommands.cpp" line="+2"/>
        <source>You have not prepared a test to add!</source>
        <translation>لم تُعدّ اختبارًا لإضافته!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already have a test with this name.  Do you want to replace it?</source>
        <translation>لديك بالفعل اختبار بهذا الاسم. هل تريد استبداله؟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a Text file</source>
        <extracomment>The title of the file dialog that chooses a file to import.</extracomment>
        <translation>اختر ملفًا نصيًا</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Are you sure that you want to delete test named %1 and its data?</source>
        <translation>هل أنت متأكد أنك تريد حذف الاختبار المسمّى %1 وبياناته؟</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test &quot;%1&quot; was not deleted: the test index could not be saved: </source>
        <translation>لم يُحذف الاختبار &quot;%1&quot;: تعذّر حفظ فهرس الاختبارات: </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export Test</source>
        <translation>تصدير الاختبار</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test &quot;%1&quot; was not exported.

Reason: %2</source>
        <translation>لم يُصدَّر الاختبار &quot;%1&quot;.

السبب: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test &quot;%1&quot; was exported to %2.</source>
        <translation>صُدِّر الاختبار &quot;%1&quot; إلى %2.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printcore/GameCardPdf.cpp" line="+201"/>
        <source>the maker line has a character the font cannot show</source>
        <translation>في سطر الصانع حرف لا يستطيع الخط عرضه</translation>
    </message>
    <message>
        <location line="+219"/>
        <location line="+59"/>
        <source>the pages could not be packed</source>
        <translation>تعذّر تجميع الصفحات</translation>
    </message>
    <message>
        <location line="-56"/>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="+176"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+155"/>
        <source>no page was printed</source>
        <translation>لم تُطبع أي صفحة</translation>
    </message>
    <message>
        <location filename="../src/printcore/PaperChoice.cpp" line="+174"/>
        <source>PAPERSIZE names &quot;%1&quot;</source>
        <translation>PAPERSIZE يسمّي &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the paper file names &quot;%1&quot;</source>
        <translation>ملف الورق يسمّي &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1, a paper size the system&apos;s paper table does not have; the pages go on %2 instead</source>
        <translation>%1، وهو مقاس ورق ليس في جدول الورق بالنظام؛ فتُطبع الصفحات على %2 بدلًا منه</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> and </source>
        <translation> و</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>scaled to fit %1</source>
        <translation>صُغّرت الصفحات لتلائم %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pages are designed upright: they print portrait, although landscape was chosen.</source>
        <translation>صُممت الصفحات بالطول: فتُطبع طوليًا رغم اختيار الوضع العرضي.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pages are %1, a paper smaller than they are designed for.</source>
        <translation>%1، وهو ورق أصغر مما صُممت له.</translation>
    </message>
    <message>
        <location filename="../src/printing/CribPages.cpp" line="+64"/>
        <source>Q#</source>
        <extracomment>A printed column heading, over the question numbers: a few characters.</extracomment>
        <translation>س</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A#</source>
        <extracomment>A printed column heading, over the answer numbers: a few characters.</extracomment>
        <translation>ج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>السؤال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>A printed column heading.</extracomment>
        <translation>الإجابة</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teacher Crib for Test Titled: %1, Test Number %2</source>
        <translation>ورقة المعلم للاختبار: %1، رقم الاختبار %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Called Number Order:</source>
        <extracomment>A printed heading, over the numbers the teacher calls in order.</extracomment>
        <translation>ترتيب الأرقام المُعلنة:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student Crib for Test Titled: %1, Test Number %2</source>
        <translation>ورقة الطالب للاختبار: %1، رقم الاختبار %2</translation>
    </message>
    <message>
        <location filename="../src/printing/HelpPages.cpp" line="+28"/>
        <source>page %1</source>
        <extracomment>The printed guide&apos;s page number, in its footer.</extracomment>
        <translation>صفحة %1</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfFilePrinter.cpp" line="-4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="-2"/>
        <source>nothing was printed</source>
        <translation>لم يُطبع شيء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the print job has not ended</source>
        <translation>لم تنتهِ مهمة الطباعة</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+10"/>
        <source>the pages could not be drawn</source>
        <translation>تعذّر رسم الصفحات</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+16"/>
        <source>the copies could not be written</source>
        <translation>تعذّرت كتابة النسخ</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the job is held for another writer</source>
        <translation>المهمة محجوزة لجهة كتابة أخرى</translation>
    </message>
    <message>
        <location filename="../src/printing/PrintRoutines.cpp" line="+22"/>
        <source>Teacher Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>ورقة المعلم: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Student Crib: %1</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>ورقة الطالب: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game Cards</source>
        <extracomment>The print job&apos;s name in the print queue.</extracomment>
        <translation>بطاقات اللعب</translation>
    </message>
    <message>
        <location filename="../src/printing/TextShaping.cpp" line="+586"/>
        <source>The test &quot;%1&quot; has characters that no installed font can print; they will be left blank: %2</source>
        <translation>في الاختبار &quot;%1&quot; أحرف لا يستطيع أي خط مثبّت طباعتها؛ وستُترك فارغة: %2</translation>
    </message>
    <message>
        <location filename="../src/printing/PdfPairPrinter.cpp" line="+6"/>
        <source>the pages could not be written as two files</source>
        <translation>تعذّرت كتابة الصفحات في ملفين</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/PrefsLock.cpp" line="+24"/>
        <source>the preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <location filename="../src/settings/TestNoClaim.cpp" line="+58"/>
        <source>the preferences file could not be written: %1</source>
        <translation>تعذّرت كتابة ملف التفضيلات: %1</translation>
    </message>
</context>
<context>
    <name>TestExport</name>
    <message>
        <location filename="../src/library/TestExport.cpp" line="+57"/>
        <source>The file of the test &quot;%1&quot; could not be read: %2</source>
        <translation>تعذّرت قراءة ملف الاختبار &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; ends in neither .txt nor .csv: a test is exported as a .txt or a .csv file.</source>
        <translation>لا ينتهي &quot;%1&quot; بـ .txt ولا بـ .csv: يُصدَّر الاختبار ملفَّ .txt أو ملفَّ .csv.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <location filename="../src/library/TestImport.cpp" line="-32"/>
        <source>The test &quot;%1&quot; was imported.</source>
        <translation>استُورد الاختبار &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <location filename="../src/updatedocument/UpdateDocument.cpp" line="+70"/>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>الإصدار %1 متوفر الآن. (أنت تستخدم الإصدار %2.) هذه الترقية مجانية. هل تريد تنزيل هذا التحديث تلقائيًا (باستخدام متصفح الويب)؟</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>الإصدار %1 متوفر الآن. (أنت تستخدم الإصدار %2.) هذه الترقية مدفوعة. هل تريد تنزيل النسخة التجريبية تلقائيًا (باستخدام متصفح الويب)؟</translation>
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
        <translation>صالح</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <source>Tests</source>
        <translation>الاختبارات</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+29"/>
        <source>Selected Test:</source>
        <translation>الاختبار المحدد:</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Crib Mode</source>
        <translation>نوع الأوراق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Teacher and 1 Student</source>
        <translation>1 للمعلم و1 للطالب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Teacher and # Student</source>
        <extracomment># stands for the number of students set below.</extracomment>
        <translation>1 للمعلم و# للطلاب</translation>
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
        <translation>عدد الطلاب:</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Print Cribs</source>
        <extracomment>A button of fixed width.</extracomment>
        <translation>طباعة الأوراق</translation>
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
        <translation>عدد البطاقات:</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Print Cards</source>
        <extracomment>A button of fixed width; it prints the Game Cards.</extracomment>
        <translation>طباعة البطاقات</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Up and Down arrow keys step the number of students (10 - 99)</source>
        <translation>يغيّر السهمان الأعلى والأسفل عدد الطلاب (10 - 99)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Up and Down arrow keys step the number of game cards (1 - 99)</source>
        <translation>يغيّر السهمان الأعلى والأسفل عدد بطاقات اللعب (1 - 99)</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>First, select a test!</source>
        <translation>حدّد اختبارًا أولًا!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The cribs were not printed: the next test number could not be recorded, because %1.</source>
        <translation>لم تُطبع الأوراق: تعذّر تسجيل رقم الاختبار التالي، والسبب: %1.</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../src/library/Workbook.cpp" line="+52"/>
        <source>it is too large to be a test: its parts would unpack to more than 20 MB, or it holds more than 1000 parts</source>
        <translation>أكبر من أن يكون اختبارًا: فأجزاؤه تتجاوز 20 ميغابايت بعد فك ضغطها، أو يضم أكثر من 1000 جزء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is damaged or cut short</source>
        <translation>تالف أو مبتور</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is protected with a password; save a copy without the password and import that</source>
        <translation>محمي بكلمة مرور؛ احفظ نسخة بدون كلمة المرور واستوردها</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a spreadsheet workbook (.xlsx or .ods), whatever its name says</source>
        <translation>ليس مصنف جدول بيانات (.xlsx أو .ods)، مهما دلّ عليه اسمه</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is an older Excel workbook (.xls); save it as .xlsx and import that</source>
        <translation>مصنف Excel قديم (.xls)؛ احفظه بصيغة .xlsx واستورده</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it holds a document type declaration, which a workbook never has</source>
        <translation>يضم تعريف نوع مستند، وهو ما لا يكون في مصنف أبدًا</translation>
    </message>
</context>
<context>
    <name>WorkbookImport</name>
    <message>
        <location filename="../src/library/WorkbookImport.cpp" line="+84"/>
        <source>The file &quot;%1&quot; could not be imported: %2.</source>
        <translation>تعذّر استيراد الملف &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sheet &quot;%1&quot; holds no pairs and was skipped.</source>
        <translation>لا تضم ورقة العمل &quot;%1&quot; أي زوج من سؤال وإجابة، فتُخطيت.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; holds no question and answer pairs: column A the question, column B the answer, from the first row.</source>
        <translation>لا يضم الملف &quot;%1&quot; أزواجًا من الأسئلة والإجابات: العمود A للسؤال والعمود B للإجابة، بدءًا من الصف الأول.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; gives no test name: the test takes the file&apos;s name without its extension. Rename the file and try again.</source>
        <translation>الملف &quot;%1&quot; لا يعطي اسمًا للاختبار: يأخذ الاختبار اسم الملف بدون امتداده. غيّر اسم الملف وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sheet &quot;%1&quot; was not imported: %2</source>
        <translation>لم تُستورد ورقة العمل &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: the rows past the 25th were left out.</source>
        <translation>&quot;%1&quot;: تُركت الصفوف التي بعد الصف الخامس والعشرين.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: texts longer than 39 characters, cut to 39: %2.</source>
        <translation>&quot;%1&quot;: نصوص أطول من 39 حرفًا قُصّت إلى 39: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Imported from &quot;%1&quot;: %2.</source>
        <translation>استُورد من &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>quillory</name>
    <message>
        <location filename="../src/library/MoodleXml.cpp" line="+109"/>
        <source>it holds a document type declaration or entities, which are not read</source>
        <translation>يضم تعريف نوع مستند أو كيانات، وهي لا تُقرأ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is not a question export in Moodle XML</source>
        <translation>ليس أسئلة مصدَّرة بصيغة Moodle XML</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>it is larger than %1 MB before its first question</source>
        <translation>يتجاوز %1 ميغابايت قبل سؤاله الأول</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not readable XML (line %1: %2)</source>
        <translation>ليس XML قابلًا للقراءة (السطر %1: %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it holds no question with a single answer</source>
        <translation>لا يضم أي سؤال له إجابة واحدة</translation>
    </message>
</context>
<context>
    <name>quillory::MenuActions</name>
    <message>
        <location filename="../src/seams/MenuBars.cpp" line="+85"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Print Help</source>
        <translation>طباعة المساعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play Game...</source>
        <translation>تشغيل اللعبة...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Maintenance</source>
        <translation>إدارة الاختبارات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Test...</source>
        <translation>تصدير الاختبار...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Now</source>
        <translation>البحث الآن</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Help</source>
        <translation>عرض المساعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Maintenance</source>
        <extracomment>A menu title: the test editor&apos;s menu.</extracomment>
        <translation>الاختبارات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Update</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help </source>
        <extracomment>A menu title; keep the space at its end.</extracomment>
        <translation>مساعدة </translation>
    </message>
</context>
<context>
    <name>quillory::PlayBoard</name>
    <message>
        <location filename="../src/playwindow/PlayBoard.cpp" line="+22"/>
        <source>Called numbers</source>
        <translation>الأرقام المُعلنة</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1, called</source>
        <translation>%1، مُعلن</translation>
    </message>
</context>
<context>
    <name>quillory::PlayClaimDialog</name>
    <message>
        <location filename="../src/playwindow/PlayClaimDialog.cpp" line="+50"/>
        <source>Check a claim</source>
        <translation>التحقق من الفوز</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Numbers the student marked (separated by spaces or commas):</source>
        <translation>&amp;الأرقام التي وضع الطالب عليها علامة (مفصولة بمسافات أو فواصل):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers the student marked</source>
        <translation>الأرقام التي وضع الطالب عليها علامة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each number checked</source>
        <translation>نتيجة كل رقم</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>quillory::PlayWindow</name>
    <message>
        <location filename="../src/playwindow/PlayWindow.cpp" line="+35"/>
        <source>No game has been printed yet.</source>
        <translation>لم تُطبع أي لعبة بعد.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each game is kept here when Print Cribs prints its Teacher&apos;s Crib.</source>
        <translation>تُحفظ كل لعبة هنا عندما يطبع زر &quot;طباعة الأوراق&quot; ورقة المعلم الخاصة بها.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blank screen: press any key to go back</source>
        <translation>شاشة سوداء: اضغط أي مفتاح للعودة</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Number %1: %2 (%3)</source>
        <extracomment>An entry of the list of games: the test number, the test&apos;s name, when it was printed.</extracomment>
        <translation>رقم الاختبار %1: %2 (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play Game</source>
        <translation>تشغيل اللعبة</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Game:</source>
        <translation>&amp;اللعبة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&lt; Back</source>
        <translation>&lt; السابق</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left, Up, Page Up or Backspace</source>
        <translation>السهم الأيسر أو الأعلى، أو Page Up أو Backspace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Answer</source>
        <extracomment>The tooltip of Show Answer: the key that does the same, which stays A.</extracomment>
        <translation>إظهار الإجابة</translation>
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
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space, Right, Down, Page Down or Return</source>
        <translation>المسافة أو السهم الأيمن أو الأسفل، أو Page Down أو Enter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check a claim</source>
        <extracomment>The tooltip of Check a claim: the key that does the same, which stays C.</extracomment>
        <translation>التحقق من الفوز</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+248"/>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>F11 or F5; Escape leaves it</source>
        <translation>F11 أو F5؛ وEsc للخروج منه</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1, Test Number %2</source>
        <translation>%1، رقم الاختبار %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question %1 of %2</source>
        <translation>السؤال %1 من %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark %1</source>
        <extracomment>The number the students mark on their cards for the question shown.</extracomment>
        <translation>ضعوا علامة على %1</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Leave Full Screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
</context>
<context>
    <name>quillory::SpellHighlighter</name>
    <message>
        <location filename="../src/widgets/SpellHighlighter.cpp" line="+233"/>
        <source>(no suggestions)</source>
        <translation>(لا اقتراحات)</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <location filename="../src/app/selfTest.cpp" line="+19"/>
        <source>Self Test</source>
        <translation>فحص ذاتي</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <location filename="../src/updatewindow/updateWindow.cpp" line="+29"/>
        <source>Update</source>
        <extracomment>The Update window&apos;s title.</extracomment>
        <translation>التحديث</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking for update...</source>
        <translation>جارٍ البحث عن تحديث...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>This version is current.</source>
        <translation>هذا الإصدار هو الأحدث.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using the current version. No update is available.</source>
        <translation>أنت تستخدم الإصدار الحالي. لا يتوفر أي تحديث.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>حدث خطأ في الاتصال بالموقع. يُرجى المحاولة لاحقًا. (الرمز: %1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s answer is not an update document. Please try again later.</source>
        <translation>رد الخادم ليس مستند تحديث. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New version available!</source>
        <translation>يتوفر إصدار جديد!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to Website</source>
        <translation>الانتقال إلى الموقع</translation>
    </message>
</context>
</TS>
