// SPDX-License-Identifier: GPL-3.0-or-later
// QScintilla as the build links it: its headers are the patched source's, a
// large document takes an edit at its end, and the accessibility offsets stay
// right where they no longer count from the start of the document.
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#if defined(ORRINTA_QSCINTILLA_FROM_SOURCE) && !defined(QSCINTILLA_ACCESSIBILITY_ON_DEMAND)
#error "<Qsci/qsciscintilla.h> resolved to the packaged headers, not the patched build's"
#endif

namespace {

#if defined(QSCINTILLA_ACCESSIBILITY_ON_DEMAND)
constexpr bool kPatched = true;
#else
constexpr bool kPatched = false;
#endif

using Sci = QsciScintillaBase;

void appendText(QsciScintilla& editor, const QByteArray& bytes) {
  editor.SendScintilla(Sci::SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
}

void insertText(QsciScintilla& editor, long position, const char* text) {
  editor.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<uintptr_t>(position), text);
}

QByteArray documentBytes(const QsciScintilla& editor) {
  const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
  const auto* bytes = reinterpret_cast<const char*>(editor.SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
  return QByteArray(bytes, length);
}

// Generated HTML, CR LF line ends, about `size` bytes.
QByteArray htmlOfSize(qsizetype size) {
  const QByteArray line = "<p class=\"note\">Caf\xc3\xa9 &amp; tea, item <b>bold</b></p>\r\n";
  QByteArray text;
  text.reserve(size + line.size());
  while (text.size() < size) text += line;
  return text;
}

QAccessibleTextInterface* textInterface(QsciScintilla& editor) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
  return accessible ? accessible->textInterface() : nullptr;
}

}  // namespace

class TestQScintillaBuild : public QObject {
  Q_OBJECT

 private slots:
  void largeDocumentTakesAnInsertAtItsEnd() {
    QsciScintilla editor;
    editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    const QByteArray text = htmlOfSize(20 * 1024 * 1024);
    appendText(editor, text);

    QElapsedTimer timer;
    timer.start();
    insertText(editor, text.size(), "x");
    qInfo("one character inserted at the end of %lld MB in %.3f ms (%s QScintilla)",
          static_cast<long long>(text.size() / (1024 * 1024)), timer.nsecsElapsed() / 1e6,
          kPatched ? "patched" : "system");

    QCOMPARE(editor.SendScintilla(Sci::SCI_GETLENGTH), static_cast<long>(text.size() + 1));
    QVERIFY(documentBytes(editor) == text + "x");
  }

  // Offsets index the QString of the text (UTF-16 code units); a document in
  // the single-byte code page decodes one byte to one character.
  void accessibleOffsetsMatchTheText_data() {
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");

    QTest::newRow("empty document") << true << QByteArray() << 0;
    QTest::newRow("first line") << true << QByteArray("<b>x</b>\r\nnext") << 3;
    QTest::newRow("after CR LF line ends") << true << QByteArray("one\r\ntwo\r\nthree") << 12;
    QTest::newRow("after lone CR and LF") << true << QByteArray("a\rb\nc") << 4;
    QTest::newRow("two-byte characters") << true << QByteArray("caf\xc3\xa9\r\nna\xc3\xafve") << 11;
    QTest::newRow("outside the basic plane") << true
        << QByteArray("\xf0\x9f\x98\x80 one\r\n\xf0\x9f\x98\x80\xf0\x9f\x98\x80 two") << 18;
    QTest::newRow("end of the document") << true << QByteArray("\xc3\xa9\r\n\xc3\xa9") << 6;
    QTest::newRow("single-byte code page") << false << QByteArray("caf\xe9\r\nna\xefve") << 8;
  }

  void accessibleOffsetsMatchTheText() {
    if (!kPatched) QSKIP("the packaged library counts code points, not UTF-16 code units");
    QFETCH(bool, utf8);
    QFETCH(QByteArray, text);
    QFETCH(int, position);

    QsciScintilla editor;
    editor.SendScintilla(Sci::SCI_SETCODEPAGE, utf8 ? Sci::SC_CP_UTF8 : 0);
    appendText(editor, text);
    QAccessibleTextInterface* accessible = textInterface(editor);
    QVERIFY(accessible);

    const auto decode = [utf8](const QByteArray& bytes) {
      return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    };
    const QString whole = decode(text);
    const int offset = static_cast<int>(decode(text.left(position)).size());

    QCOMPARE(accessible->characterCount(), static_cast<int>(whole.size()));
    QCOMPARE(accessible->text(offset, static_cast<int>(whole.size())), whole.mid(offset));
    QCOMPARE(accessible->text(0, offset), whole.left(offset));
    if (offset < whole.size()) {
      // Offset to position and back again.
      int start = -1;
      int end = -1;
      const QString character = accessible->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
      const int units = whole.at(offset).isHighSurrogate() ? 2 : 1;
      QCOMPARE(start, offset);
      QCOMPARE(end, offset + units);
      QCOMPARE(character, whole.mid(offset, units));
    }

    // Back from an offset to the byte position, after an edit before it.
    insertText(editor, 0, utf8 ? "\xf0\x9f\x98\x80\r\n" : "\xe9\r\n");
    accessible->setCursorPosition(offset + (utf8 ? 4 : 3));
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETCURRENTPOS), static_cast<long>(position + (utf8 ? 6 : 3)));
  }

  // A jump near the end right after a wrapped document is loaded (Ctrl+End,
  // or a selection set as Find sets it) shows its target at once, wraps only
  // the lines about it (the middle still waits for the background pass), and
  // stays on the target while the background pass wraps the lines before it.
  void jumpPastTheBackgroundWrappingShowsItsTarget_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("linesBeforeEnd");
    QTest::newRow("Ctrl+End") << true << 0;
    QTest::newRow("selection near the end") << false << 40;
  }

  void jumpPastTheBackgroundWrappingShowsItsTarget() {
    QsciScintilla editor;
    editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
    editor.setWrapMode(QsciScintilla::WrapWord);
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Every line wraps at this width.
    QByteArray line = "<p>";
    for (int k = 0; k < 8; ++k) line += "word caf\xc3\xa9 and tea ";
    line += "</p>\r\n";
    QByteArray text;
    while (text.size() < 4 * 1024 * 1024) text += line;
    appendText(editor, text);
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    // Display lines before a document line: the wrapped heights of the lines above it.
    const auto displayLine = [&](long documentLine) {
      return editor.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(documentLine));
    };

    QFETCH(bool, byKey);
    QFETCH(int, linesBeforeEnd);
    const long target = text.size() - linesBeforeEnd * line.size();
    if (byKey)
      editor.SendScintilla(Sci::SCI_DOCUMENTEND);
    else
      editor.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(target - 4), target);
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    QCOMPARE(caret, target);
    const long targetLine = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const auto caretOnScreen = [&] {
      const long y = editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, caret);
      return y >= 0 && y < editor.viewport()->height();
    };
    // The paint wraps the lines it shows: the target must still be among them.
    editor.viewport()->repaint();
    QVERIFY(caretOnScreen());
    // The lines about the target are wrapped (each takes several display lines).
    QVERIFY(displayLine(targetLine - 1) - displayLine(targetLine - 2) > 1);
    if (kPatched) QVERIFY(displayLine(lines - 1) < 2 * lines);

    QTRY_VERIFY_WITH_TIMEOUT(displayLine(lines - 1) > 3 * lines, 60000);
    QVERIFY(caretOnScreen());
  }

  // Far into a line of many megabytes the characters still sit where the
  // font puts them: in a fixed-pitch font, 60 characters of one wrapped row
  // span 60 advances (positions held in too coarse a type drifted by tens of
  // pixels there, and the row's text ran past the window edge).
  void positionsStayExactFarIntoALongLine() {
    QsciScintilla editor;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(10);
    if (!QFontInfo(font).fixedPitch()) QSKIP("no fixed-pitch font installed");
    editor.setFont(font);
    editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
    editor.setWrapMode(QsciScintilla::WrapWord);
    editor.resize(900, 300);
    QByteArray text;
    const QByteArray word = "abcdefghij ";
    while (text.size() < 12 * 1024 * 1024) text += word;
    appendText(editor, text);
    editor.SendScintilla(Sci::SCI_DOCUMENTEND);

    const auto rowOf = [&](long position) {
      return editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position);
    };
    // 60 characters on one row, a few rows above the end.
    long start = text.size() - 100 * word.size();
    while (rowOf(start + 60) != rowOf(start) && start < text.size() - 61) start += word.size();
    const long end = start + 60;
    QCOMPARE(rowOf(end), rowOf(start));
    const double advance = QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char('a'));
    const long span = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, end) -
                      editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, start);
    QVERIFY2(qAbs(span - 60 * advance) <= 1, qPrintable(QStringLiteral("%1 px for 60 advances of %2 px").arg(span).arg(advance)));
  }

  // Without an assistive technology the notifiers convert nothing: edits
  // leave no character index behind (the conversions would allocate one).
  void notifiersIdleWithoutAssistiveTechnology() {
    if (!kPatched) QSKIP("the packaged library converts on every edit");
    if (QAccessible::isActive()) QSKIP("an assistive technology is active");
    QsciScintilla editor;
    editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    appendText(editor, htmlOfSize(64 * 1024));

    insertText(editor, editor.SendScintilla(Sci::SCI_GETLENGTH), "x");
    editor.SendScintilla(Sci::SCI_DELETERANGE, 0, 10L);
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETLINECHARACTERINDEX),
             static_cast<long>(Sci::SC_LINECHARACTERINDEX_NONE));
  }
};

QTEST_MAIN(TestQScintillaBuild)
#include "tst_qscintilla_build.moc"
