// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/GiftText.h"

#include "library/HtmlText.h"
#include "library/ImportNotes.h"
#include "library/ImportText.h"
#include "library/PairText.h"

#include <QRegularExpression>

namespace quillory {

namespace {

// The characters GIFT escapes with a backslash. While a question is taken apart, each
// escaped one stands as a character of the private use area, so that it is never read as
// markup, and is put back at the end.
const QString kSpecials = QStringLiteral("~=#{}:");
constexpr char16_t kHiddenBase = 0xE000;

QString hideEscapes(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'\\' && kSpecials.contains(next)) {
            out += QChar(char16_t(kHiddenBase + kSpecials.indexOf(next)));
            ++i;
        } else if (c == u'\\' && next == u'n') {
            out += u'\n';
            ++i;
        } else if (c == u'\\' && next == u'\\') {
            out += u'\\';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString showEscapes(QString text)
{
    for (qsizetype i = 0; i < kSpecials.size(); ++i)
        text.replace(QChar(char16_t(kHiddenBase + i)), kSpecials.at(i));
    return text;
}

struct Choice
{
    QChar mark;     // '=' or '~'
    QString weight; // the percentage between % signs, if any
    QString text;
};

bool isCorrect(const Choice &choice)
{
    return (choice.mark == u'=' && (choice.weight.isEmpty() || choice.weight == u"100")) ||
           (choice.mark == u'~' && choice.weight == u"100");
}

// The one answer an answer block gives, or nothing for a kind without one.
std::optional<QString> answerOf(QString block)
{
    const qsizetype general = block.indexOf(QStringLiteral("####"));
    if (general >= 0)
        block.truncate(general);
    block = block.trimmed();
    if (block.isEmpty())
        return std::nullopt; // an essay
    const bool numerical = block.startsWith(u'#');
    if (numerical) {
        // A number, with a tolerance after a colon, alone or as answers (={weight}4:0);
        // a range is no single answer.
        block = block.mid(1).trimmed();
        if (!block.startsWith(u'=')) {
            const QString number = block.section(u'#', 0, 0).section(u':', 0, 0).trimmed();
            if (number.isEmpty() || number.contains(QStringLiteral("..")) || number.contains(u'~'))
                return std::nullopt;
            return number;
        }
    }
    static const QStringList kTrueFalse = {QStringLiteral("T"), QStringLiteral("F"),
                                           QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    if (!numerical && kTrueFalse.contains(block.section(u'#', 0, 0).trimmed().toUpper()))
        return std::nullopt;
    QList<Choice> choices;
    for (const QChar c : block) {
        if (c == u'=' || c == u'~')
            choices.append({c, QString(), QString()});
        else if (!choices.isEmpty())
            choices.last().text += c;
        else if (!c.isSpace())
            return std::nullopt; // text before the first answer: not a block we know
    }
    bool allEqual = true;
    for (Choice &choice : choices) {
        choice.text = choice.text.section(u'#', 0, 0).trimmed(); // without its feedback
        if (choice.text.startsWith(u'%')) {
            const qsizetype end = choice.text.indexOf(u'%', 1);
            if (end > 0) {
                choice.weight = choice.text.mid(1, end - 1).trimmed();
                choice.text = choice.text.mid(end + 1).trimmed();
            }
        }
        if (choice.text.contains(QStringLiteral("->")))
            return std::nullopt; // matching
        allEqual = allEqual && choice.mark == u'=';
    }
    QList<Choice> correct;
    for (const Choice &choice : std::as_const(choices)) {
        if (isCorrect(choice))
            correct.append(choice);
    }
    // Short answer: its first answer; multiple choice: its one correct choice.
    if (correct.isEmpty() || (!allEqual && correct.size() > 1))
        return std::nullopt;
    if (numerical) {
        const QString number = correct.constFirst().text.section(u':', 0, 0).trimmed();
        if (number.isEmpty() || number.contains(QStringLiteral("..")))
            return std::nullopt;
        return number;
    }
    return correct.constFirst().text;
}

enum class Kind { NotAQuestion, Skipped, Pair };

Kind readQuestion(const QString &block, QAPair *pair)
{
    QString text = hideEscapes(block).trimmed();
    if (text.isEmpty() || text.startsWith(QStringLiteral("$CATEGORY:")))
        return Kind::NotAQuestion;
    QString title;
    if (text.startsWith(QStringLiteral("::"))) {
        const qsizetype end = text.indexOf(QStringLiteral("::"), 2);
        if (end > 0) {
            title = text.mid(2, end - 2);
            text = text.mid(end + 2).trimmed();
        }
    }
    bool html = false;
    if (text.startsWith(u'[')) {
        const qsizetype end = text.indexOf(u']');
        if (end > 0 && end < 12) {
            html = text.mid(1, end - 1).compare(u"html", Qt::CaseInsensitive) == 0;
            text = text.mid(end + 1).trimmed();
        }
    }
    const qsizetype open = text.indexOf(u'{');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
    if (close < 0)
        return Kind::Skipped; // a description, or a block never closed
    const std::optional<QString> answer = answerOf(text.mid(open + 1, close - open - 1));
    if (!answer)
        return Kind::Skipped;
    // Words after the block make it a missing word: the blank stands where it was.
    QString question = text.left(open).trimmed();
    const QString after = text.mid(close + 1).trimmed();
    if (!after.isEmpty())
        question = (question + QStringLiteral(" _____ ") + after).trimmed();
    if (question.isEmpty())
        question = title;
    const auto plain = [html](const QString &t) {
        return showEscapes(html ? plainTextOfHtml(t) : t.simplified());
    };
    *pair = {plain(question), plain(*answer)};
    return Kind::Pair;
}

} // namespace

QAPairs giftPairs(const QString &text, ImportNotes *notes)
{
    // Questions are parted by empty lines; comment lines are no part of them. Each is read
    // as its empty line ends it, and reading stops at the first pair past what a test holds:
    // a bank of thousands of questions costs no more than its first ones.
    QAPairs pairs;
    QString block;
    const auto readBlock = [&] {
        QAPair pair;
        const Kind kind = readQuestion(block, &pair);
        block.clear();
        if (kind == Kind::Pair && pairs.size() == kMaxImportLines) {
            if (notes)
                notes->pairsLeftOut = true;
            return false;
        }
        if (kind == Kind::Pair)
            pairs.append(importedPair(pair.question, pair.answer, notes));
        else if (kind == Kind::Skipped && notes)
            ++notes->skippedQuestions;
        return true;
    };
    bool more = true;
    eachTextLine(text, [&](QStringView line) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u"//"))
            return true;
        if (trimmed.isEmpty()) {
            if (!block.isEmpty())
                more = readBlock();
            return more;
        }
        block += line;
        block += u'\n';
        return true;
    });
    if (more && !block.isEmpty())
        readBlock();
    return pairs;
}

bool looksLikeGift(const QString &text)
{
    // Tabs that indent a line (as answers are indented) part no question from its answer.
    for (const QString &line : textLines(text)) {
        if (line.trimmed().contains(u'\t'))
            return false;
    }
    static const QRegularExpression answerBlock(QStringLiteral(R"(\{[^{}]*[=~][^{}]*\})"));
    return answerBlock.match(hideEscapes(text)).hasMatch();
}

} // namespace quillory
