// What a teacher gets on paper from real material: long entries in capitals, every
// script, text that copies as it reads, and class sets of copies.
#include "PdfTools.h"
#include "printing/CribPages.h"
#include "printing/PdfPrintDialog.h"
#include "printing/RecordingSurface.h"
#include "printing/TextWidth.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

const QString kWideName = QString(15, u'W');
constexpr qint32 kTestNo = 10000;

// The widest entries the editor allows: 39 capitals, W and M being the widest letters.
CribTable wideTable()
{
    const QStringList questions{QString(39, u'W'), QString(39, u'M'),
                                QStringLiteral("WHAT IS THE CAPITAL CITY OF MADAGASCAR?")};
    const QStringList answers{QString(39, u'M'), QString(38, u'W'),
                              QStringLiteral("ANTANANARIVO IS THE CAPITAL MADAGASCAR")};
    CribTable table;
    for (int r = 1; r <= 25; ++r)
        table.append(CribRow{QString::number(r), QString::number(26 - r),
                             questions[r % questions.size()], answers[r % answers.size()],
                             QString::number(26 - r)});
    return table;
}

double widthAt(const RecordedCall &c, double size)
{
    QFont font(c.font.isEmpty() ? QStringLiteral("Helvetica") : c.font);
    font.setPointSizeF(size);
    return textWidthInPoints(font, c.text);
}

} // namespace

class TestPrintedPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Through the recording: each overlong entry is drawn alone, on its own baseline, at
    // the largest whole-point size that fits its room, and nothing else changes.
    void overlongEntriesShrinkToTheirRoom_data()
    {
        QTest::addColumn<bool>("teacher");
        QTest::newRow("teacher") << true;
        QTest::newRow("student") << false;
    }
    void overlongEntriesShrinkToTheirRoom()
    {
        QFETCH(bool, teacher);
        const CribTable table = wideTable();
        Recording rec;
        {
            RecordingSurface surface(rec);
            if (teacher)
                drawTeacherCrib(surface, table, kWideName, kTestNo);
            else
                drawStudentCrib(surface, table, kWideName, kTestNo, 1);
        }
        const int firstRow = teacher ? 120 : 110;
        int shrunk = 0;
        for (const RecordedCall &c : rec.texts()) {
            int right = 0;
            double size = 12;
            if (c.y == 30) {
                right = 20 + 500, size = 16; // the title, within its wrap width
            } else if (c.y >= firstRow && c.x == 80) {
                right = 325 - 6; // a question, a small gap before the answer column
            } else if (c.y >= firstRow && c.x == 325) {
                right = 595 - 20; // an answer, inside A4's margin (and so Letter's)
            } else {
                QVERIFY2(c.size == 12 || c.size == 10, qPrintable(c.text));
                continue;
            }
            const double width = widthAt(c, c.size);
            QVERIFY2(c.x + width <= right,
                     qPrintable(QStringLiteral("%1 at %2").arg(c.text).arg(c.size)));
            if (c.size < size) {
                ++shrunk;
                // The largest size that fits: a point more would not.
                QVERIFY2(c.x + widthAt(c, c.size + 1) > right, qPrintable(c.text));
                QVERIFY(c.size >= 6);
            }
        }
        QCOMPARE(shrunk, 1 + 25 + 25); // the title, every question, every answer
        // Row baselines and every other text stay where they were.
        QCOMPARE(rec.texts().size(), teacher ? 3 + 4 + 100 + 1 : 1 + 4 + 100 + 1);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
