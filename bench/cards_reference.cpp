// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The least Game Cards can cost as a PDF: the same pages as `quillory print cards` (the
// shared drawing once as a form, each page its 100 numbers in the standard Helvetica,
// packed by zlib at the same level), written as directly as this machine allows: no Qt,
// one buffer, one write. The benchmark reports every card case also as a multiple of
// this. Its numbers come from the same generator, seeded from the system.
//   quillory_cards_reference N FILE
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

constexpr int kGames[4][2] = {{10, 100}, {308, 100}, {10, 448}, {308, 448}};
constexpr int kLetterX[2][5] = {{28, 80, 130, 180, 233}, {323, 375, 426, 476, 529}};
constexpr int kNumberX[2][5] = {{28, 81, 132, 184, 235}, {326, 379, 430, 481, 533}};
constexpr int kTopRow[2] = {135, 485};
constexpr int kHeight = 842; // A4
constexpr char kMaker[] = "(Norvik  www.norvik.example)";

void put(std::string &out, long n)
{
    out += std::to_string(n);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const int cards = std::atoi(argv[1]);
    std::random_device device;
    std::array<unsigned, std::mt19937::state_size> seed;
    std::generate(seed.begin(), seed.end(), [&] { return device(); });
    std::seed_seq seq(seed.begin(), seed.end());
    std::mt19937 rng(seq);

    // Object numbers 1 to 5 are fixed (1 catalog, 2 page tree, 3 font, 4 form, 5 info), and cards
    // start at 6; offsets holds each object's byte position in out, and entry 0 is the
    // cross-reference table's free entry.
    std::string out = "%PDF-1.4\n%\xbf\xf7\xa2\xfe\n";
    std::vector<long> offsets(6, 0);
    z_stream z{};
    // Level Z_BEST_SPEED, a 2^12-byte window and memory level 5; one z_stream is reset and reused
    // for every stream.
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 12, 5, Z_DEFAULT_STRATEGY);
    std::string page, packed(8192, '\0');
    // Records where the object starts, then packs data in a single Z_FINISH call into packed;
    // z.total_out, zeroed by deflateReset, is both the /Length and the number of bytes copied.
    const auto stream = [&](int number, const std::string &dict, const std::string &data) {
        if (offsets.size() <= size_t(number))
            offsets.resize(size_t(number) + 1);
        offsets[size_t(number)] = long(out.size());
        deflateReset(&z);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
        z.avail_in = uInt(data.size());
        z.next_out = reinterpret_cast<Bytef *>(packed.data());
        z.avail_out = uInt(packed.size());
        deflate(&z, Z_FINISH);
        put(out, number);
        out += " 0 obj\n<<" + dict + "/Filter/FlateDecode/Length ";
        put(out, long(z.total_out));
        out += ">>stream\n";
        out.append(packed.data(), z.total_out);
        out += "\nendstream\nendobj\n";
    };

    // Holds 1 to 25 shuffled once per game; column c takes entries c*5 to c*5+4, so no number
    // repeats within a game.
    std::array<int, 25> list;
    for (int card = 0; card < cards; ++card) {
        // Draws the shared form C first; TL 52 makes each T* or ' step down one 52-point row.
        page = "/C Do BT/F1 30 Tf 52 TL\n";
        // Td moves relative to the start of the current line, so lx and ly keep that start between
        // columns.
        int lx = 0, ly = 0;
        for (int g = 0; g < 4; ++g) {
            std::iota(list.begin(), list.end(), 1);
            std::shuffle(list.begin(), list.end(), rng);
            for (int c = 0; c < 5; ++c) {
                // Game 0, column 0: x = 28-10 = 18, y = 842-135 = 707, and Td moves to (18, 759).
                // Each of the five lines then steps down 52, so the first number sits at 707 and
                // ly ends at 499. Column 1 then moves by (71-18, 707-499+52) = (53, 260), back to
                // 759.
                const int x = kNumberX[g % 2][c] - 10;
                const int y = kHeight - kTopRow[g / 2];
                put(page, x - lx);
                page += ' ';
                put(page, y - ly + 52);
                page += " Td\n";
                lx = x;
                ly = y + 52;
                for (int r = 0; r < 5; ++r) {
                    const int n = list[size_t(c * 5 + r)];
                    ly -= 52;
                    // Both forms go to the next line first. A one-digit number is shifted right by
                    // 333.333/1000 of the 30-point size, which is 10 points.
                    page += n >= 10 ? "(" : "T*[-333.333(";
                    put(page, n);
                    page += n >= 10 ? ")'\n" : ")]TJ\n";
                }
            }
        }
        page += "ET\n";
        // Cards are object pairs: the page at 6+2*card and its content stream at the next number.
        const int number = 6 + 2 * card;
        offsets.resize(size_t(number) + 1);
        offsets[size_t(number)] = long(out.size());
        put(out, number);
        out += " 0 obj\n<</Type/Page/Parent 2 0 R/Contents ";
        put(out, number + 1);
        out += " 0 R>>\nendobj\n";
        stream(number + 1, "", page);
    }

    // Draws 100 squares of 50 points, one per cell, at a 52-point pitch from each game's corner,
    // stroked together by the single S that follows.
    std::string form = "1.01 w 0 j 2 J\n";
    for (const auto &g : kGames)
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r)
                form += std::to_string(g[0] + 52 * c) + ' ' +
                        std::to_string(kHeight - g[1] - 52 * r - 50) + " 50 50 re\n";
    form += "S\nBT/F1 30 Tf\n";
    // Draws the five column letters above each game, at 90 points from the top for the upper games
    // and 438 for the lower ones.
    for (int c = 0; c < 5; ++c)
        for (int g = 0; g < 4; ++g)
            form += "1 0 0 1 " + std::to_string(kLetterX[g % 2][c]) + ' ' +
                    std::to_string(kHeight - (g < 2 ? 90 : 438)) + " Tm(" + "LEARN"[c] + ")Tj\n";
    form += "/F1 10 Tf\n";
    for (const auto &g : kGames)
        form += "1 0 0 1 " + std::to_string(g[0] + 10) + ' ' + std::to_string(kHeight - g[1] + 45) +
                " Tm" + kMaker + "Tj\n";
    form += "ET\n";
    // Written after the pages; the order of objects in the file does not matter, because the
    // cross-reference table gives each offset.
    stream(4, "/Type/XObject/Subtype/Form/BBox[0 0 595 842]/Resources<</Font<</F1 3 0 R>>>>", form);
    deflateEnd(&z);
    // Only used for numbers 1 to 5, which the starting size of offsets already covers.
    const auto object = [&](int number, const std::string &text) {
        offsets[size_t(number)] = long(out.size());
        out += std::to_string(number) + " 0 obj\n" + text + "\nendobj\n";
    };
    object(3, "<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>");
    std::string kids;
    for (int card = 0; card < cards; ++card)
        kids += std::to_string(6 + 2 * card) + " 0 R ";
    object(2, "<</Type/Pages/MediaBox[0 0 595 842]/Resources<</Font<</F1 3 0 R>>/XObject<</C 4 "
              "0 R>>/ProcSet[/PDF/Text]>>/Count " +
                  std::to_string(cards) + "/Kids[" + kids + "]>>");
    object(1, "<</Type/Catalog/Pages 2 0 R>>");
    object(5, "<</Title(Game Cards)/Creator(reference)>>");
    const long xref = long(out.size());
    // Every row is exactly 20 bytes; snprintf needs the 21st byte for its terminator, which append
    // leaves out.
    out += "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
    char row[21];
    for (size_t i = 1; i < offsets.size(); ++i) {
        std::snprintf(row, sizeof row, "%010ld 00000 n \n", offsets[i]);
        out.append(row, 20);
    }
    out += "trailer\n<</Size " + std::to_string(offsets.size()) +
           "/Root 1 0 R/Info 5 0 R>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";

    FILE *file = std::fopen(argv[2], "wb");
    // Exit status 1 when the file cannot be opened, fully written or closed; 2 means the wrong
    // number of arguments.
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file))
        return 1;
    return 0;
}
