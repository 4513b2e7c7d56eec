// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The Play window's costs in a running program, against Qt's least: opening it against
// opening a bare window with one label, and each step of the game (a key) against a bare
// label of the same size and font changing its text. bench/play.sh runs it, under
// callgrind for the instructions and alone for the CPU times.
//   quillory_play_bench LIBRARY open|keys|fullscreen ROUNDS
// Prints one line per case: its name and the CPU time of one, in microseconds (the
// median of ROUNDS). Under callgrind (--collect-atstart=no) only the measured parts are
// counted, one dump per case.
#include "playwindow/PlayScaledText.h"
#include "playwindow/PlayWindow.h"
#include "seams/PlatformParts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

// The Play window needs none of the platform's printing, network or spelling.
const quillory::PlatformParts *quillory::platformParts(QString *error)
{
    if (error)
        *error = QStringLiteral("not in the benchmark");
    return nullptr;
}

namespace {

double cpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Lets every posted event, the paints among them, run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The median CPU time of `step`, run `rounds` times, counted by callgrind as `name`.
void measure(const char *name, int rounds, const std::function<void(int)> &step)
{
    std::vector<double> times;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < rounds; ++i) {
        const double start = cpuMicroseconds();
        step(i);
        times.push_back(cpuMicroseconds() - start);
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
    std::sort(times.begin(), times.end());
    std::printf("%s %.0f\n", name, times[times.size() / 2]);
    std::fflush(stdout);
}

void waitShown(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "bench: the window did not show\n");
    settle();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString library = QString::fromLocal8Bit(argv[1]);
    const QByteArray mode = argv[2];
    const int rounds = std::max(1, atoi(argv[3]));

    if (mode == "open") {
        // A window of each kind first, so that neither pays the program's first window.
        {
            QLabel warm(QStringLiteral("Quillory"));
            warm.show();
            waitShown(&warm);
        }
        measure("open-bare", rounds, [](int) {
            QMainWindow window;
            window.setCentralWidget(new QLabel(QStringLiteral("Quillory")));
            window.show();
            waitShown(&window);
        });
        measure("open-play", rounds, [&library](int) {
            quillory::PlayWindow window(library);
            window.show();
            waitShown(&window);
        });
        return 0;
    }

    // Each key: Right, then Left, as far as the game goes and back.
    auto window = std::make_unique<quillory::PlayWindow>(library);
    window->show();
    waitShown(window.get());
    if (mode == "fullscreen") {
        window->toggleFullScreen();
        QTest::qWait(200);
        settle();
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        std::fprintf(stderr, "bench: the window did not come to the front\n");
    // The game's questions, for the label below.
    auto *question = window->findChild<quillory::PlayScaledText *>(QStringLiteral("QuestionText"));
    QStringList texts;
    for (int i = 0; i < 25; ++i) {
        texts.append(question->text());
        window->next();
    }
    for (int i = 0; i < 25; ++i)
        window->back();
    settle();
    const auto key = [&window](int i) {
        const bool forward = i / 24 % 2 == 0;
        QTest::keyClick(window.get(), forward ? Qt::Key_Right : Qt::Key_Left);
        settle();
    };
    for (int i = 0; i < 48; ++i) // every question's text shown once
        key(i);
    const QByteArray name = "key-play-" + mode;
    measure(name.constData(), rounds, key);

    // A bare label the question's size, in the font the question was drawn in, changing
    // its text to the game's questions.
    const QSize size = question->size();
    const QFont font = question->fittedFont();
    window.reset();
    QLabel label;
    label.setFont(font);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignCenter);
    label.resize(size);
    label.show();
    waitShown(&label);
    for (int i = 0; i < 25; ++i) {
        label.setText(texts.at(i));
        settle();
    }
    const QByteArray labelName = "key-label-" + mode;
    measure(labelName.constData(), rounds, [&label, &texts](int i) {
        label.setText(texts.at(i % texts.size()));
        settle();
    });
    return 0;
}
