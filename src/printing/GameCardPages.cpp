#include "printing/GameCardPages.h"

#include "printing/Game.h"
#include "printing/Maker.h"

namespace quillory {

namespace {

struct Place
{
    int originX;
    int originY;
    bool right;
    bool bottom;
};

// The four games in the order they are drawn: top-left, top-right, bottom-left,
// bottom-right.
constexpr std::array<Place, 4> kGames{{
    {10, 100, false, false},
    {308, 100, true, false},
    {10, 448, false, true},
    {308, 448, true, true},
}};

constexpr int kBoxSize = 50;
constexpr int kBoxStep = 52;

constexpr std::array<const char16_t *, 5> kLetters{u"L", u"E", u"A", u"R", u"N"};
constexpr std::array<int, 5> kLetterXLeft{28, 80, 130, 180, 233};
constexpr std::array<int, 5> kLetterXRight{323, 375, 426, 476, 529};
// Where a one-digit number starts; two-digit numbers start 10 points further left so
// both sit about the middle of their box.
constexpr std::array<int, 5> kNumberXLeft{28, 81, 132, 184, 235};
constexpr std::array<int, 5> kNumberXRight{326, 379, 430, 481, 533};
constexpr std::array<int, 5> kNumberYTop{135, 187, 239, 291, 343};
constexpr std::array<int, 5> kNumberYBottom{485, 537, 589, 641, 693};

} // namespace

void drawGameCard(PrintSurface &surface, Rng &rng)
{
    for (const Place &g : kGames) {
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r)
                surface.drawRect(g.originX + kBoxStep * c, g.originY + kBoxStep * r, kBoxSize,
                                 kBoxSize);
        }
    }

    surface.setFont(QStringLiteral("Helvetica"));
    surface.setTextSize(30);
    for (int c = 0; c < 5; ++c) {
        const QString letter = QString::fromUtf16(kLetters[c]);
        for (const Place &g : kGames)
            surface.drawText(letter, g.right ? kLetterXRight[c] : kLetterXLeft[c],
                             g.bottom ? 438 : 90, 10);
    }

    surface.setTextSize(10);
    const QString maker = makerLine();
    for (const Place &g : kGames)
        surface.drawText(maker, g.originX + 10, g.originY - 45, 300);

    NumberList list;
    surface.setTextSize(30);
    for (const Place &g : kGames) {
        const Game game = makeGame(list, rng);
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                const int n = game[c][r];
                const int x = (g.right ? kNumberXRight[c] : kNumberXLeft[c]) - (n >= 10 ? 10 : 0);
                const int y = g.bottom ? kNumberYBottom[r] : kNumberYTop[r];
                surface.drawText(QString::number(n), x, y, 100);
            }
        }
    }
}

void drawGameCards(PrintSurface &surface, qint32 count, Rng &rng)
{
    for (qint32 i = 1; i <= count; ++i) {
        drawGameCard(surface, rng);
        if (i < count)
            surface.nextPage();
    }
}

} // namespace quillory
