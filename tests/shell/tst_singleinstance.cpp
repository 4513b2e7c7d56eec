// A second start of the desktop program fronts the first one's Control Panel.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "TempLibrary.h"

#include "library/LibraryFolder.h"
#include "panel/Window1.h"
#include "shell/App.h"
#include "shell/SingleInstance.h"

#include <QLockFile>
#include <QThread>
#include <QtTest>
#include <unistd.h>

using quillory::SingleInstance;

namespace {

// A later start asks from its own thread, as it would from its own process, so that
// this one can answer meanwhile.
SingleInstance::Outcome claimElsewhere(const QString &folder, int waitMs)
{
    SingleInstance::Outcome outcome = SingleInstance::Outcome::OnlyCopy;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later(folder);
        outcome = later.claim(waitMs);
    }));
    thread->start();
    // This thread keeps answering until the other has its answer.
    while (!thread->isFinished())
        QTest::qWait(10);
    return outcome;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TestSingleInstance(App &app) : m_app(app) {}

private Q_SLOTS:
    // A copy that holds the library's lock but does not answer (a hung one, or one of
    // another session): this start says so and ends, no second Control Panel.
    void liveLockWithoutAnswerEnds()
    {
        QVERIFY(QDir().mkpath(quillory::libraryFolder()));
        QLockFile held(SingleInstance::lockPath(quillory::libraryFolder()));
        QVERIFY(held.tryLock(0));
        auto &dialogs = static_cast<FakeDialogs &>(m_app.dialogs());
        QVERIFY(!m_app.becomeOnlyCopy(300));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().startsWith(QStringLiteral(
            "Quillory is already running on this test library but does not answer.")));
        QVERIFY(!m_app.controlPanel());
        dialogs.messages.clear();
    }

    // With no runtime folder named, the socket lies in a folder of the user's alone.
    void socketInAFolderOfTheUsersOwn()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QFileInfo socket(SingleInstance::serverName(QStringLiteral("/some/library")));
        if (!saved.isNull())
            qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY2(socket.isAbsolute(), qPrintable(socket.filePath()));
        const QFileInfo folder(socket.path());
        QVERIFY(folder.isDir());
        QVERIFY(folder.canonicalFilePath() != QFileInfo(QDir::tempPath()).canonicalFilePath());
        QCOMPARE(folder.ownerId(), uint(::getuid()));
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void secondStartFrontsTheControlPanel()
    {
        QVERIFY(m_app.becomeOnlyCopy());
        m_app.startUp();
        Window1 *panel = m_app.controlPanel();
        QVERIFY(panel);
        panel->showMinimized();
        QTRY_VERIFY(panel->windowState() & Qt::WindowMinimized);

        QCOMPARE(claimElsewhere(quillory::libraryFolder(), 5000),
                 SingleInstance::Outcome::Forwarded);
        QTRY_VERIFY(!(panel->windowState() & Qt::WindowMinimized));
        QVERIFY(panel->isVisible());
        // Asked again: still the one window.
        QCOMPARE(claimElsewhere(quillory::libraryFolder(), 5000),
                 SingleInstance::Outcome::Forwarded);
        int panels = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            panels += w->objectName() == u"Window1" && w->isVisible();
        QCOMPARE(panels, 1);
    }

    // A copy that holds the lock but never answers does not keep the teacher out.
    void silentCopyDoesNotBlock()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.claim(), SingleInstance::Outcome::OnlyCopy);
        SingleInstance second(folder.path()); // asked while this thread cannot answer
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(second.claim(300), SingleInstance::Outcome::Unanswered);
        QVERIFY(timer.elapsed() < 3000);
    }

    void unwritableFolderDoesNotBlock()
    {
        QTemporaryDir parent;
        SingleInstance instance(parent.filePath(QStringLiteral("not there")));
        QCOMPARE(instance.claim(), SingleInstance::Outcome::OnlyCopy);
    }

private:
    App &m_app;
};

int main(int argc, char **argv)
{
    TempLibrary lib;
    App app(argc, argv, std::make_unique<FakeDialogs>(), std::make_unique<FakePrintDialog>());
    TestSingleInstance test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
