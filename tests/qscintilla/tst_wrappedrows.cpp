// SPDX-License-Identifier: GPL-3.0-or-later
// The row of a wrapped long line that holds a position, as the editor finds
// it for the caret's point, for scrolling to the caret and for Home and End
// of a row, against the rows' starts read back from the screen's geometry.
#include <Qsci/qsciscintilla.h>

#include <QRandomGenerator>
#include <QTest>

namespace {

using Sci = QsciScintillaBase;

long send(QsciScintilla& editor, unsigned int message, unsigned long w = 0, long l = 0)
{
    return editor.SendScintilla(message, w, l);
}

}  // namespace

class WrappedRowsTest : public QObject {
    Q_OBJECT
private slots:
    void rowOfEveryPosition_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("words") << QByteArray("<p>tea</p> ");
        QTest::newRow("two- and three-byte characters") << QByteArray("caf\xc3\xa9 \xe2\x86\x92 ");
        QTest::newRow("words longer than a row") << QByteArray("path/to/a/file/of/many/parts/that/runs/on/");
    }
    void rowOfEveryPosition()
    {
        QFETCH(QByteArray, word);
        QsciScintilla editor;
        send(editor, Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
        editor.setWrapMode(QsciScintilla::WrapWord);
        send(editor, Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
        // The caret's row goes to the top on every move, and may go below the last.
        send(editor, Sci::SCI_SETYCARETPOLICY, Sci::CARET_STRICT, 0);
        send(editor, Sci::SCI_SETENDATLASTLINE, 0);
        editor.resize(600, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        // One line long enough to be laid out as a long one, then a short one.
        QByteArray text;
        while (text.size() < 300 * 1024)
            text += word + QByteArray::number(text.size() % 977) + ' ';
        const long lineEnd = long(text.size());
        text += "\r\nnext\r\n";
        send(editor, Sci::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()),
             reinterpret_cast<long>(text.constData()));
        send(editor, Sci::SCI_DOCUMENTEND);
        editor.viewport()->repaint();
        const long rows = send(editor, Sci::SCI_WRAPCOUNT, 0);
        QVERIFY(rows > 1000);
        const long height = send(editor, Sci::SCI_TEXTHEIGHT, 0);

        // A row's start: the position at the left of its middle.
        const auto rowStart = [&](long row) {
            const long top = send(editor, Sci::SCI_GETFIRSTVISIBLELINE);
            return send(editor, Sci::SCI_POSITIONFROMPOINT, 0, (row - top) * height + height / 2);
        };
        QRandomGenerator random(5);
        QList<long> sampled = {0, 1, 2, rows / 2, rows - 3, rows - 2, rows - 1};
        for (int k = 0; k < 40; ++k)
            sampled << long(random.bounded(int(rows)));
        for (const long row : sampled) {
            const long start = rowStart(row);
            const long next = row + 1 < rows ? rowStart(row + 1) : lineEnd + 1;
            QVERIFY2(start < next, qPrintable(QStringLiteral("row %1").arg(row)));
            const long second = send(editor, Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(start));
            const long last = send(editor, Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(next));
            for (const long position : {start, qMin(second, last), (start + last) / 2, last}) {
                const QString where = QStringLiteral("row %1 of %2, position %3").arg(row).arg(rows).arg(position);
                // The caret's point.
                const long top = send(editor, Sci::SCI_GETFIRSTVISIBLELINE);
                QVERIFY2(send(editor, Sci::SCI_POINTYFROMPOSITION, 0, position) == (row - top) * height,
                         qPrintable(where));
                // Scrolling the caret's row to the top.
                send(editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(position));
                QVERIFY2(send(editor, Sci::SCI_GETFIRSTVISIBLELINE) == row, qPrintable(where));
                // Home and End of the row.
                send(editor, Sci::SCI_HOMEDISPLAY);
                QVERIFY2(send(editor, Sci::SCI_GETCURRENTPOS) == start, qPrintable(where));
                send(editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(position));
                send(editor, Sci::SCI_LINEENDDISPLAY);
                const long end = send(editor, Sci::SCI_GETCURRENTPOS);
                QVERIFY2(end >= position && end < next, qPrintable(where + QStringLiteral(", end %1").arg(end)));
            }
        }
    }
};

QTEST_MAIN(WrappedRowsTest)
#include "tst_wrappedrows.moc"
