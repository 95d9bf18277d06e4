// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "makers/TableDialog.h"
#include "makers/TableGridModel.h"
#include "makers/TableSizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace orr;
using namespace orr::toolbox;
using orr::test::DialogFixture;
using orr::test::fill;

namespace {

// Drives the table dialogs from the size question to the markup they write. openTable queues one
// script that fills in the size dialog and another that works on the grid, then calls
// showTableSize, which leads through both. Inside the second script the small helpers type, click
// and read cells, while the document bytes and the stored counts are checked after openTable
// returns. Rows and columns count from 1 in the helpers and in CellPosition, but from 0 in the Qt
// model.
TableDialog& table(QDialog& d)
{
    // The cast is not checked at run time, so this may be called only with the grid dialog, not
    // with the size dialog.
    return static_cast<TableDialog&>(d);
}

// Looks a widget up by object name and type. A miss returns null after a warning that names it;
// the callers use the result at once, so a wrong name shows in the log first.
template <typename T>
T* child(QDialog& d, const char* name)
{
    T* widget = d.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no child %s", name);
    return widget;
}

void click(QDialog& d, const char* name)
{
    // QAbstractButton covers push buttons, check boxes and radio buttons alike. Qt ignores click()
    // on a disabled button, so a control has to be enabled first.
    child<QAbstractButton>(d, name)->click();
}

// Selects a data cell the way a click on the grid does.
void clickCell(QDialog& d, int row, int column)
{
    auto* view = child<QTableView>(d, "Grid1");
    const QModelIndex index = view->model()->index(row - 1, column - 1);
    // The rectangle of a cell that is scrolled out lies outside the viewport, and the click would
    // miss it.
    view->scrollTo(index);
    // Mouse events for an item view go to its viewport, whose coordinates visualRect uses.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

QString cell(QDialog& d, int row, int column)
{
    // Reads the grid's own text, not the content box, so a test can compare the two.
    return table(d).grid().cellText({row, column});
}

QString content(QDialog& d)
{
    return child<QLineEdit>(d, "Text7")->text();
}

// Opens the size dialog with the two counts, then runs `work` on the grid.
void openTable(DialogFixture& f, const QString& rows, const QString& columns, std::function<void(QDialog&)> work)
{
    f.script([rows, columns](QDialog& d) {
        fill(d, "Text9", rows);
        fill(d, "Text10", columns);
        click(d, "OKButton");
    });
    f.script(std::move(work));
    // Returns only when the dialogs are closed, so the code after openTable may look at the
    // result.
    showTableSize(f.context());
}

QStringList headers(QDialog& d, Qt::Orientation orientation)
{
    const QAbstractItemModel* model = child<QTableView>(d, "Grid1")->model();
    const int count = orientation == Qt::Vertical ? model->rowCount() : model->columnCount();
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << model->headerData(i, orientation).toString();
    return labels;
}

QStringList numbers(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QString::number(i);
    return list;
}

}  // namespace

// QCOMPARE returns from the function it stands in: a failed check inside a script leaves just that
// lambda, and the checks after openTable still run.
class TableMakerTest : public QObject {
    Q_OBJECT
private slots:
    void sizeDialogSetsTheGrid_data()
    {
        // clang-format off
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("gridRows");
        QTest::addColumn<int>("gridColumns");
        // An empty or zero count falls back to 10.
        QTest::newRow("both empty") << "" << "" << 10 << 10;
        QTest::newRow("zeros") << "0" << "0" << 10 << 10;
        QTest::newRow("three by four") << "3" << "4" << 3 << 4;
        // "3x" is not a number and falls back to 10 as a whole; 2.5 becomes 3.
        QTest::newRow("letters, half") << "3x" << "2.5" << 10 << 3;
        // clang-format on
    }
    void sizeDialogSetsTheGrid()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(int, gridRows);
        QFETCH(int, gridColumns);
        DialogFixture f;
        openTable(f, rows, columns, [&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Table Maker"));
            QCOMPARE(headers(d, Qt::Vertical), numbers(gridRows));
            QCOMPARE(headers(d, Qt::Horizontal), numbers(gridColumns));
            QCOMPARE(table(d).currentCell(), (CellPosition{1, 1}));
        });
        QCOMPARE(f.platform.modalDialogs, QStringList({"TABLESIZ", "TABLE"}));
        QCOMPARE(f.state.TableRows, gridRows);
        QCOMPARE(f.state.TableCols, gridColumns);
        // The script ends without pressing Command1, so nothing is written although the counts are
        // kept.
        QVERIFY(f.bytes().isEmpty());
    }

    void cancellingEitherDialogWritesNothing()
    {
        DialogFixture f;
        f.setText("keep");
        // Cancelling the size dialog must also keep the grid from opening, which the single
        // recorded name shows.
        f.script([](QDialog& d) { click(d, "CancelButton"); });
        showTableSize(f.context());
        QCOMPARE(f.platform.modalDialogs, QStringList{"TABLESIZ"});

        openTable(f, "2", "2", [](QDialog& d) {
            // Typed text goes into the grid at once, but Command2 drops it and the document stays
            // as it was.
            fill(d, "Text7", "typed");
            click(d, "Command2");
        });
        QCOMPARE(f.bytes(), QByteArray("keep"));
    }

    // The content box follows the current cell and writes into it; a key on
    // the grid starts the cell afresh; Enter moves one row down.
    void contentBoxFollowsTheCurrentCell()
    {
        DialogFixture f;
        openTable(f, "3", "3", [](QDialog& d) {
            fill(d, "Text7", "first");
            QCOMPARE(cell(d, 1, 1), QStringLiteral("first"));
            clickCell(d, 2, 3);
            QCOMPARE(table(d).currentCell(), (CellPosition{2, 3}));
            QCOMPARE(content(d), QString());
            fill(d, "Text7", "old");
            // The key goes to the grid, not the box: it replaces "old" instead of being added to
            // it, and the cursor ends up behind the letter so typing can go on.
            QTest::keyClick(child<QTableView>(d, "Grid1"), Qt::Key_Q);
            QCOMPARE(content(d), QStringLiteral("q"));
            QCOMPARE(child<QLineEdit>(d, "Text7")->cursorPosition(), 1);
            QCOMPARE(cell(d, 2, 3), QStringLiteral("q"));
            clickCell(d, 1, 1);
            QCOMPARE(content(d), QStringLiteral("first"));

            // From row 2 Enter goes to row 3; there it stays, because row 3 is the last.
            clickCell(d, 2, 1);
            orr::test::pressEnter(d, "Text7");
            QCOMPARE(table(d).currentCell(), (CellPosition{3, 1}));
            orr::test::pressEnter(d, "Text7");
            QCOMPARE(table(d).currentCell(), (CellPosition{3, 1}));
            click(d, "Command1");
        });
        // Empty cells leave no line, so "q" from column 3 is the only entry of its row. An empty
        // row still gets its TR pair.
        QCOMPARE(f.bytes(), QByteArray("<TABLE>\r\n"
                                       "     <TR>\r\n          first\r\n     </TR>\r\n"
                                       "     <TR>\r\n          q\r\n     </TR>\r\n"
                                       "     <TR>\r\n     </TR>\r\n</TABLE>"));
    }

    void doubleClickOnTheGridGoesToTheContentBox()
    {
        DialogFixture f;
        openTable(f, "2", "2", [](QDialog& d) {
            // hasFocus is true only in an active window, hence the wait.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* view = child<QTableView>(d, "Grid1");
            view->setFocus();
            const QRect rect = view->visualRect(view->model()->index(1, 1));
            // The view takes a double click only after the press that starts it.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
            QVERIFY(view->hasFocus());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
            // QTRY_VERIFY allows the focus change to arrive through the event loop.
            QTRY_VERIFY(child<QLineEdit>(d, "Text7")->hasFocus());
            QCOMPARE(table(d).currentCell(), (CellPosition{2, 2}));
        });
    }

    // The example table: a header cell and a data cell, a border and a
    // caption aligned at the top.
    void insertedCellsAndAttributesAreWritten()
    {
        DialogFixture f;
        // The table has to land between the brackets, at position 1.
        f.setText("[]", 1);
        openTable(f, "1", "2", [](QDialog& d) {
            fill(d, "Text7", "A");
            child<QCheckBox>(d, "Check3D2")->setChecked(true);
            // Command3 wraps the text in a cell tag, TH while Check3D2 is checked and TD
            // otherwise, and goes to the next column.
            click(d, "Command3");
            QCOMPARE(cell(d, 1, 1), QStringLiteral("<TH> A</TH>"));
            QCOMPARE(table(d).currentCell(), (CellPosition{1, 2}));
            child<QCheckBox>(d, "Check3D2")->setChecked(false);
            fill(d, "Text7", "5");
            click(d, "Command3");
            // In the last cell there is nowhere to go, so the box now shows the wrapped text.
            QCOMPARE(table(d).currentCell(), (CellPosition{1, 2}));
            QCOMPARE(content(d), QStringLiteral("<TD> 5</TD>"));
            child<QCheckBox>(d, "Check3D1")->setChecked(true);
            // The caption must be filled in first: the alignment buttons are disabled without one,
            // and a click on them would be lost.
            fill(d, "Text1", "Prices");
            child<QRadioButton>(d, "Option3D2")->click();
            click(d, "Command1");
        });
        QCOMPARE(f.bytes(), QByteArray("[<TABLE BORDER>\r\n<CAPTION ALIGN=top>Prices</CAPTION>\r\n"
                                       "     <TR>\r\n          <TH> A</TH>\r\n          <TD> 5</TD>\r\n"
                                       "     </TR>\r\n</TABLE>]"));
    }

    void cellFieldsGoIntoTheMarkup()
    {
        DialogFixture f;
        openTable(f, "2", "2", [](QDialog& d) {
            clickCell(d, 1, 2);
            fill(d, "Text5", "2");
            fill(d, "Text4", "3");
            child<QComboBox>(d, "Combo2")->setCurrentText("Center");
            child<QComboBox>(d, "Combo1")->setCurrentText("Middle");
            child<QCheckBox>(d, "Check3D2")->setChecked(true);
            fill(d, "Text7", "x");
            click(d, "Command3");
            QCOMPARE(cell(d, 1, 2), QStringLiteral("<TH ROWSPAN=2 COLSPAN=3 ALIGN=Center VALIGN=Middle> x</TH>"));
            // Column 2 is the last, so the next cell is the first of row 2.
            QCOMPARE(table(d).currentCell(), (CellPosition{2, 1}));
            // The fields stay for the next cell, until a double click on the form.
            QCOMPARE(child<QLineEdit>(d, "Text5")->text(), QStringLiteral("2"));
            QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(2, 2));
            for (const char* name : {"Text4", "Text5"})
                QVERIFY(child<QLineEdit>(d, name)->text().isEmpty());
            // Index -1 means that no entry is chosen, not that the first one is.
            QCOMPARE(child<QComboBox>(d, "Combo1")->currentIndex(), -1);
            QCOMPARE(child<QComboBox>(d, "Combo2")->currentIndex(), -1);
            QVERIFY(!child<QCheckBox>(d, "Check3D2")->isChecked());
            fill(d, "Text7", "y");
            click(d, "Command3");
            QCOMPARE(cell(d, 2, 1), QStringLiteral("<TD> y</TD>"));
        });
    }

    void tableFieldsEnableTheirDependants()
    {
        DialogFixture f;
        openTable(f, "1", "1", [](QDialog& d) {
            auto* size = child<QLineEdit>(d, "Text6");
            auto* top = child<QRadioButton>(d, "Option3D2");
            auto* bottom = child<QRadioButton>(d, "Option3D3");
            QVERIFY(!size->isEnabled());
            QVERIFY(!top->isEnabled() && !bottom->isEnabled());
            child<QCheckBox>(d, "Check3D1")->setChecked(true);
            QVERIFY(size->isEnabled());
            size->setText("4");
            // Unchecking disables the size box but leaves its 4, which still reaches the tag as
            // BORDER=4.
            child<QCheckBox>(d, "Check3D1")->setChecked(false);
            QVERIFY(!size->isEnabled());
            // No alignment is clicked afterwards, so the caption is written without ALIGN.
            fill(d, "Text1", "c");
            QVERIFY(top->isEnabled() && bottom->isEnabled());
            fill(d, "Combo3", "50%");
            fill(d, "Combo4", "200");
            fill(d, "Text2", "1");
            fill(d, "Text3", "2");
            fill(d, "Text7", "z");
            click(d, "Command1");
        });
        QCOMPARE(f.bytes(),
                 QByteArray("<TABLE BORDER=4 CELLSPACING=1 CELLPADDING=2 WIDTH=\"50%\" HEIGHT=\"200\">\r\n"
                            "<CAPTION>c</CAPTION>\r\n"
                            "     <TR>\r\n          z\r\n     </TR>\r\n</TABLE>"));
    }

    void resizeBoxes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("five rows") << "Text9" << "5" << 5 << 3;
        QTest::newRow("one column") << "Text10" << "1" << 3 << 1;
        QTest::newRow("largest") << "Text10" << "999" << 3 << 999;
        // From here on the input is not a count above 0 and leaves the 3 by 3 grid as it is;
        // unlike the size dialog, the box does not fall back to 10.
        QTest::newRow("cleared") << "Text9" << "" << 3 << 3;
        QTest::newRow("zero") << "Text10" << "0" << 3 << 3;
        QTest::newRow("negative") << "Text9" << "-4" << 3 << 3;
        QTest::newRow("letters") << "Text10" << "2b" << 3 << 3;
        // clang-format on
    }
    void resizeBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(int, columns);
        DialogFixture f;
        openTable(f, "3", "3", [&](QDialog& d) {
            fill(d, "Text7", "a");
            clickCell(d, 3, 3);
            fill(d, "Text7", "corner");
            fill(d, qPrintable(box), text);
            QCOMPARE(headers(d, Qt::Vertical), numbers(rows));
            QCOMPARE(headers(d, Qt::Horizontal), numbers(columns));
            QCOMPARE(cell(d, 1, 1), QStringLiteral("a"));
            // The corner shows only while both its row and its column exist: with one column it is
            // hidden, with 5 rows or 999 columns it stays.
            QCOMPARE(cell(d, 3, 3), rows >= 3 && columns >= 3 ? QStringLiteral("corner") : QString());
            click(d, "Command1");
        });
        QCOMPARE(f.state.TableRows, rows);
        QCOMPARE(f.state.TableCols, columns);
        // The written table has exactly the grid's rows, and no hidden cell.
        QCOMPARE(QString::fromUtf8(f.bytes()).count("<TR>"), rows);
        // Hidden text may come back on screen later but must not be written.
        QCOMPARE(QString::fromUtf8(f.bytes()).contains("corner"), rows >= 3 && columns >= 3);
    }

    // Typing a count passes through its first digits: "12" makes the grid
    // one row high on the "1", and the cells below come back on the "2".
    void typingACountKeepsTheCells()
    {
        DialogFixture f;
        openTable(f, "5", "2", [&](QDialog& d) {
            for (int row = 1; row <= 5; ++row) {
                clickCell(d, row, 2);
                fill(d, "Text7", QStringLiteral("r%1").arg(row));
            }
            auto* rowsBox = child<QLineEdit>(d, "Text9");
            // Selecting the old count first makes the typed digits replace it instead of joining
            // it.
            rowsBox->selectAll();
            // Keys arrive one at a time, so the grid is resized to 1 row and then to 12.
            QTest::keyClicks(rowsBox, "12");
            QCOMPARE(headers(d, Qt::Vertical), numbers(12));
            for (int row = 1; row <= 5; ++row)
                QCOMPARE(cell(d, row, 2), QStringLiteral("r%1").arg(row));
            click(d, "Command1");
        });
        const QString written = QString::fromUtf8(f.bytes());
        QCOMPARE(written.count("<TR>"), 12);
        for (int row = 1; row <= 5; ++row)
            QVERIFY2(written.contains(QStringLiteral("r%1").arg(row)), qPrintable(written));
    }

    void resizingMakesTheFirstCellCurrent()
    {
        DialogFixture f;
        openTable(f, "3", "3", [](QDialog& d) {
            clickCell(d, 2, 2);
            // The resize moves the current cell back to 1, 1 although 2, 2 still exists in the
            // larger grid.
            fill(d, "Text9", "7");
            QCOMPARE(table(d).currentCell(), (CellPosition{1, 1}));
            // Shrinking hides texts, and growing again brings them back.
            clickCell(d, 7, 3);
            fill(d, "Text7", "low");
            fill(d, "Text9", "2");
            fill(d, "Text9", "7");
            QCOMPARE(cell(d, 7, 3), QStringLiteral("low"));
        });
    }

    void browseForImage_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("result");
        // The folder is dropped and the file name keeps its case.
        QTest::newRow("picked") << std::optional<QString>("/pics/Photo.GIF") << "<IMG SRC=\"Photo.GIF\">";
        // An empty optional stands for a cancelled file dialog.
        QTest::newRow("cancelled keeps the box") << std::optional<QString>() << "before";
    }
    void browseForImage()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, result);
        DialogFixture f;
        f.settings.imageDir = "/pics";
        f.platform.fileAnswers.push_back(answer);
        openTable(f, "2", "2", [&](QDialog& d) {
            fill(d, "Text7", "before");
            click(d, "Command4");
            QCOMPARE(content(d), result);
            // The tag goes through the content box into the cell, replacing what was typed.
            QCOMPARE(cell(d, 1, 1), result);
        });
        QCOMPARE(f.platform.fileRequests.size(), 1);
        const ui::FileDialogRequest& request = f.platform.fileRequests.front();
        QCOMPARE(request.filter, QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|"
                                                "*.bmp|JPEG Files (*.jpg)|*.jpg"));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.initialDir, QStringLiteral("/pics"));
    }
};

// Widgets need an application object, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(TableMakerTest)
#include "tst_tablemaker.moc"
