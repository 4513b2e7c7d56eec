#include "TempLibrary.h"
#include "library/TestIndex.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Copies of the real program that change the library side by side: each change is made
// on the index as it is on disk, so none is lost to another.

namespace {

QByteArray numberedTest(const char *stem)
{
    QByteArray out;
    for (int k = 1; k <= 25; ++k)
        out += stem + QByteArray::number(k) + "?\tAnswer " + QByteArray::number(k) + '\n';
    return out;
}

// Starts the program in the library's preferences folder, without a display.
std::unique_ptr<QProcess> start(const QStringList &args, const QString &prefsRoot,
                                const QString &workDir)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), prefsRoot);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(workDir);
    p->start(QStringLiteral(QUILLORY_EXE), args);
    return p;
}

QStringList indexNames(const QString &folder)
{
    QStringList names;
    for (const quillory::TestIndexEntry &e :
         quillory::readIndex(folder).value_or(quillory::TestIndex{}))
        names.append(e.name);
    return names;
}

} // namespace

class TestLibraryWriters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importsSideBySideAreAllListed();
};

void TestLibraryWriters::importsSideBySideAreAllListed()
{
    // Started together, round after round: a lost entry showed in most rounds.
    const QStringList files{QStringLiteral("Seas.txt"), QStringLiteral("Bays.txt"),
                            QStringLiteral("Gulfs.txt")};
    for (int round = 0; round < 8; ++round) {
        TempLibrary lib;
        lib.make("Yes,Inventions");
        QTemporaryDir work;
        for (const QString &f : files) {
            QFile out(work.filePath(f));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(numberedTest(f.toUtf8().constData()));
        }
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const QString &f : files)
            runs.push_back(start({QStringLiteral("import"), f}, lib.prefsRoot(), work.path()));
        for (const auto &p : runs) {
            QVERIFY(p->waitForFinished(30000));
            QCOMPARE(p->exitCode(), 0);
        }
        const QStringList names = indexNames(lib.folder());
        QCOMPARE(names.size(), 1 + files.size());
        for (const QString &f : files)
            QVERIFY2(names.contains(f.chopped(4)),
                     qPrintable(QStringLiteral("round %1: %2 is missing from %3")
                                    .arg(round)
                                    .arg(f, names.join(u','))));
    }
}

QTEST_GUILESS_MAIN(TestLibraryWriters)
#include "tst_librarywriters.moc"
