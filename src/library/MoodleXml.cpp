// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/MoodleXml.h"

#include "library/HtmlText.h"
#include "library/ImportNotes.h"
#include "library/ImportText.h"
#include "library/PairText.h"
#include "library/TextFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

namespace quillory {

namespace {

// The reader is fed this much at a time, so reading stops at the bound without loading the whole
// file.
constexpr qint64 kChunkBytes = qint64(64) * 1024;
// The most of a file read: pictures are kept in the file with their questions.
constexpr qint64 kMaxXmlBytes = 4 * kMaxBankTextBytes;
// The longest text kept of one element: far beyond what a question shows.
constexpr qsizetype kMaxElementText = qsizetype(64) * 1024;

struct Answer
{
    // The answer's credit in percent, taken from its fraction attribute; a missing or unreadable
    // value gives 0, which is never taken as the answer.
    double fraction = 0;
    QString format;
    QString text;
};

struct Question
{
    QString type;
    QString format;
    QString text;
    // The text of the question's single element; empty when there is none.
    QString single;
    QList<Answer> answers;
};

QString plainText(const QString &text, const QString &format)
{
    // Any format other than "plain_text", an empty one included, is treated as HTML.
    return format == u"plain_text" ? text.simplified() : plainTextOfHtml(text);
}

// The answer a question gives, or nothing for a kind without one.
std::optional<QString> answerOf(const Question &q)
{
    // A multiple-choice question counts as having one answer unless its single element, trimmed,
    // reads "false"; so " false " is excluded, while a missing element is included.
    const bool oneAnswer = q.type == u"shortanswer" || q.type == u"numerical" ||
                           (q.type == u"multichoice" && q.single.trimmed() != u"false");
    if (!oneAnswer)
        return std::nullopt;
    // The first answer with full credit wins; later ones are ignored.
    for (const Answer &answer : q.answers) {
        if (answer.fraction >= 100)
            return plainText(answer.text, answer.format);
    }
    return std::nullopt;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("MoodleXml", text);
}

} // namespace

std::optional<QAPairs> readMoodleXml(const QString &path, ImportNotes *notes, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<QAPairs> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!openRegularFile(file, error))
        return std::nullopt;
    QXmlStreamReader xml;
    qint64 read = 0;
    bool cut = false;
    // The next token, fed from the file a chunk at a time up to the bound.
    const auto next = [&] {
        for (;;) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            // Only a premature end of the document asks for more input; any other token or error
            // goes back to the caller as it is.
            if (token != QXmlStreamReader::Invalid ||
                xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return token;
            // Reads at most what is left below the bound; once the bound is reached, the empty
            // chunk ends the input.
            const QByteArray chunk = read < kMaxXmlBytes
                                         ? file.read(qMin(kChunkBytes, kMaxXmlBytes - read))
                                         : QByteArray();
            if (chunk.isEmpty()) {
                // Marked cut only when bytes remain past the bound, so a file exactly at the bound
                // is read whole.
                cut = read >= kMaxXmlBytes && !file.atEnd();
                return token;
            }
            read += chunk.size();
            xml.addData(chunk);
        }
    };

    QAPairs pairs;
    QStringList open; // the elements the reader is in, from the root
    Question question;
    QString *textTarget = nullptr;
    bool moreAfter = false;
    while (!moreAfter) {
        const QXmlStreamReader::TokenType token = next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            break;
        // Seeing either token refuses the file before any entity can be expanded.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return fail(tr("it holds a document type declaration or entities, which are not "
                           "read"));
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            open.append(name);
            const QXmlStreamAttributes attributes = xml.attributes();
            if (open.size() == 1 && name != u"quiz")
                return fail(tr("it is not a question export in Moodle XML"));
            // Depths count from the root: quiz is 1, question 2, questiontext, answer and single
            // 3, and their text 4.
            if (open.size() == 2 && name == u"question")
                question = {attributes.value(QStringLiteral("type")).toString(), {}, {}, {}, {}};
            else if (open.size() == 3 && name == u"questiontext")
                question.format = attributes.value(QStringLiteral("format")).toString();
            else if (open.size() == 3 && name == u"answer")
                question.answers.append({attributes.value(QStringLiteral("fraction")).toDouble(),
                                         attributes.value(QStringLiteral("format")).toString(),
                                         {}});
            // Cleared at every start, so text of nested elements such as an answer's feedback is
            // not collected.
            textTarget = nullptr;
            if (open.size() == 4 && name == u"text" && open.at(2) == u"questiontext")
                textTarget = &question.text;
            else if (open.size() == 4 && name == u"text" && open.at(2) == u"answer")
                textTarget = &question.answers.last().text;
            else if (open.size() == 3 && name == u"single")
                textTarget = &question.single;
        } else if (token == QXmlStreamReader::Characters) {
            // For example, with 65,530 characters already kept, a run of 100 adds only 6.
            if (textTarget && textTarget->size() < kMaxElementText)
                *textTarget += xml.text().left(kMaxElementText - textTarget->size());
        } else if (token == QXmlStreamReader::EndElement) {
            textTarget = nullptr;
            // open still holds the question element here; categories are neither taken nor
            // counted.
            if (open.size() == 2 && open.last() == u"question" && question.type != u"category") {
                const std::optional<QString> answer = answerOf(question);
                // One more answerable question past the limit ends the loop, is not taken, and
                // marks pairs as left out.
                if (answer && pairs.size() == kMaxImportLines)
                    moreAfter = true;
                else if (answer)
                    pairs.append(
                        importedPair(plainText(question.text, question.format), *answer, notes));
                else if (notes && pairs.size() < kMaxImportLines)
                    ++notes->skippedQuestions;
            }
            if (!open.isEmpty())
                open.removeLast();
        }
    }
    // An error after stopping early is ignored. A read cut at the bound keeps the pairs already
    // taken, provided there are any.
    if (!moreAfter && xml.hasError()) {
        // A file too large to read whole keeps the questions read before the bound.
        if (!cut || pairs.isEmpty()) {
            if (cut)
                return fail(tr("it is larger than %1 MB before its first question")
                                .arg(kMaxXmlBytes / (qint64(1024) * 1024)));
            // Nothing read at all means an empty file rather than broken XML.
            if (read == 0)
                return fail(tr("the file is empty"));
            return fail(tr("it is not readable XML (line %1: %2)")
                            .arg(xml.lineNumber())
                            .arg(xml.errorString()));
        }
        if (notes)
            notes->restUnread = true;
    }
    if (notes)
        notes->pairsLeftOut = moreAfter;
    if (pairs.isEmpty())
        return fail(tr("it holds no question with a single answer"));
    return pairs;
}

} // namespace quillory
