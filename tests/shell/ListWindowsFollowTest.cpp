#include "SampleProgram.h"
#include "common/FileFaults.h"
#include "common/ModalDriver.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "artists/frmAlbumList.h"
#include "grids/frmAGrid.h"
#include "inlay/frmTrkInlay.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Showing.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RowListBox.h"
#include "platform/outline/Outline.h"
#include "records/RecordWindow.h"
#include "shell/AppState.h"
#include "stores/Schema.h"
#include "stores/Tables.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QTest>

#include <QPointer>

namespace {

// The one row another program adds to a table a list window follows, made from the table's
// description alone: a copy of its first row (an empty table: a row of text alone), each text
// renamed "Added Elsewhere" and each ID it belongs by kept, so that it belongs where that row
// does, stands under "A" in an outline, and is refused by no uniqueness.
QString insertInto(const QString &table)
{
    const Schema::Table *described = Schema::table(table);
    if (!described)
        return {};
    const QString added = QStringLiteral("'Added Elsewhere'");
    QStringList columns, copied, texts;
    for (const Schema::Column &c : described->columns) {
        if (qstrcmp(c.type, Schema::Type::Counter) == 0)
            continue;
        columns << c.name();
        copied << (c.kind == Schema::Kind::Text ? added : c.name());
        if (c.kind == Schema::Kind::Text)
            texts << c.name();
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE rowid = (SELECT min(rowid) FROM %1);"
                          "INSERT INTO %1 (%4) SELECT %5 WHERE NOT EXISTS (SELECT 1 FROM %1);")
        .arg(table, columns.join(u','), copied.join(u','), texts.join(u','),
             QStringList(texts.size(), added).join(u','));
}

qint64 firstId(const char *sql) { return App().CatalogDatabase.scalar(QString::fromLatin1(sql))->toLongLong(); }

// What a window lists only once the user or its opener says whose rows it shows: the albums
// of the first album's artist; the tracks of the first track's album, clicked in the album
// grid or chosen in the inlays' track chooser; and in an outline, the items under "A" (where
// the row added stands) opened.
void showAsTheUserDoes(Form *window)
{
    if (qobject_cast<frmAlbumList *>(window))
        Open(AlbumListRequest{firstId("SELECT ArtistID FROM Albums ORDER BY rowid LIMIT 1")});
    const qint64 album = firstId("SELECT Album FROM Tracks ORDER BY rowid LIMIT 1");
    if (auto *chooser = qobject_cast<frmTrkInlay *>(window))
        for (int row = 0; row < chooser->lstAlbums->count(); ++row)
            if (chooser->lstAlbums->value(row).toLongLong() == album)
                chooser->lstAlbums->setCurrentRow(row);
    if (auto *grid = qobject_cast<frmAGrid *>(window)) {
        for (int row = grid->grdDate->fixedRows(); row < grid->grdDate->rows(); ++row)
            if (grid->grdDate->rowData(row).toLongLong() == album) {
                grid->grdDate->setRow(row);
                emit grid->grdDate->Click();
            }
    }
    for (Outline *outline : window->findChildren<Outline *>())
        for (int i = 0; i < outline->listCount(); ++i)
            if (outline->list(i) == QLatin1String("A"))
                outline->setItemExpanded(i, true);
}

// The tables each list of the window follows, in the order it declared them: the tables
// its reads have read so far.
QStringList listTables(const Form *window)
{
    QStringList tables;
    for (const Showing *list : window->showings())
        for (const QString &table : list->tables())
            if (!tables.contains(table))
                tables << table;
    return tables;
}

// The texts each list, grid, outline and drop-down list of the window shows, row by row, by
// its name.
using Shown = QMap<QString, QStringList>;
Shown shown(const Form *window)
{
    Shown lists;
    const std::function<void(const QAbstractItemModel *, const QModelIndex &, QStringList &)> read =
        [&read](const QAbstractItemModel *model, const QModelIndex &parent, QStringList &rows) {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                QStringList cells;
                for (int c = 0; c < model->columnCount(parent); ++c)
                    cells << model->index(r, c, parent).data().toString();
                rows << cells.join(u'|');
                read(model, model->index(r, 0, parent), rows);
            }
        };
    // A header shows its view's rows again; a drop-down's list is read as its box below.
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        if (view->model() && !qobject_cast<const QHeaderView *>(view)
            && !qobject_cast<const QComboBox *>(view->parent()))
            read(view->model(), {}, lists[view->objectName()]);
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        for (int i = 0; i < list->count(); ++i)
            lists[list->objectName()] << list->itemText(i);
    return lists;
}

// Whether the window followed one row added: what it shows changed (a row more, or a count
// or total grown), no list lost a row and none gained more than the one.
QString followedOneRow(const Shown &before, const Shown &after)
{
    bool changed = false;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QStringList now = after.value(it.key());
        if (now.size() < it->size())
            return it.key() + QStringLiteral(" lost rows");
        if (now.size() > it->size() + 1)
            return it.key() + QStringLiteral(" gained %1 rows").arg(now.size() - it->size());
        changed = changed || now != *it;
    }
    return changed ? QString() : QStringLiteral("nothing shown changed");
}

// A registered window that keeps lists read whole, with the tables they follow once shown as
// the user does.
struct ListWindow
{
    QString name;
    QStringList tables;
    bool dialog = false;
};

QList<ListWindow> listWindows()
{
    const SampleProgram p;
    WindowRegistry &windows = Forms::runtime().windows();
    QList<ListWindow> found;
    for (const QString &name : windows.names()) {
        // A list follows the tables it has read: those of the rows the user is shown.
        QPointer<Form> made(windows.factory(name)());
        made->Load();
        if (made && made->isLoaded())
            showAsTheUserDoes(made);
        // A record window's record and what it shows beside it follow in every state of an
        // entry, which the records' own test runs.
        const bool lists = made && !qobject_cast<RecordWindow *>(made.data());
        const ListWindow window{name, lists ? listTables(made) : QStringList(),
                                made && made->kind() == Form::Kind::Dialog};
        if (made && made->isLoaded())
            made->Unload();
        delete made;
        if (!window.tables.isEmpty())
            found << window;
    }
    return found;
}

} // namespace

class ListWindowsFollowTest : public QObject
{
    Q_OBJECT

private slots:
    // Every window the program registers that keeps lists read whole sees another
    // program's new row in each table its lists follow, once the program hears of it.
    void everyListWindowFollowsAnotherProgramsInsert_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("beside"); // the other tables the window follows
        QStringList following;
        for (const ListWindow &window : listWindows()) {
            for (const QString &table : window.tables) {
                QStringList beside = window.tables;
                beside.removeAll(table);
                QTest::newRow(qPrintable(window.name + u' ' + table)) << window.name << table << beside;
            }
            following << window.name;
        }
        QVERIFY(following.contains(QStringLiteral("frmAGrid")));
    }

    void everyListWindowFollowsAnotherProgramsInsert()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QStringList, beside);
        const QString insert = insertInto(table);
        QVERIFY2(!insert.isEmpty(), qPrintable(QStringLiteral("no row to add to ") + table));
        SampleProgram p;
        // Each table beside it gets its row first, whatever the sample holds: a row added is
        // shown only where it meets one (an album counted under its label, both named
        // "Added Elsewhere").
        for (const QString &other : beside)
            QVERIFY(otherConnection(App().CatalogDatabase.path(), insertInto(other).toUtf8().constData()));
        Forms::runtime().setModalHook({});
        QString fault = QStringLiteral("not opened");
        const auto follows = [&](Form *w) {
            showAsTheUserDoes(w);
            QCoreApplication::processEvents();
            const Shown before = shown(w);
            QVERIFY(otherConnection(App().CatalogDatabase.path(), insert.toUtf8().constData()));
            Database::noticeOtherWriters();
            ChangeNotices::instance().deliverPending();
            QCoreApplication::processEvents();
            fault = followedOneRow(before, shown(w));
        };
        Form *w = Forms::runtime().get(window);
        QVERIFY(w);
        if (w->kind() == Form::Kind::Dialog) {
            QVERIFY(driveModal([w] { w->ShowModal(); }, [w](Form *f) { return f == w; }, follows));
        } else {
            w->Show();
            follows(w);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(window + u' ' + table + QStringLiteral(": ") + fault));
    }

    // A list that could not be read (another program held the catalogue as a change came) is
    // read again as its window comes back to the front, whichever window it is, and then
    // shows what was written meanwhile. A dialog comes to the front once, as it is shown.
    void everyListWindowReadsAgainInFrontWhatItCouldNotRead_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        for (const ListWindow &window : listWindows())
            if (!window.dialog)
                QTest::newRow(qPrintable(window.name)) << window.name << window.tables.first();
    }

    void everyListWindowReadsAgainInFrontWhatItCouldNotRead()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        const ShortLockWaits waits(50);
        SampleProgram p;
        const QString path = App().CatalogDatabase.path();
        Form *w = Forms::runtime().get(window);
        QVERIFY(w);
        w->Show();
        showAsTheUserDoes(w);
        QCoreApplication::processEvents();
        const Shown before = shown(w);
        QVERIFY(otherConnection(path, insertInto(table).toUtf8().constData()));
        {
            const HeldFile held(path);
            QVERIFY(held.isHeld());
            ChangeNotices::instance().announceEverything(path);
            ChangeNotices::instance().deliverPending();
            QVERIFY(p.messages.toldUnreadable());
        }
        QVERIFY(shown(w) == before); // what it showed stands, and nothing tells it the lock went
        p.trigger(QStringLiteral("mnuCategories"));
        QVERIFY(Forms::runtime().activeChild() != w);
        p.trigger(QStringLiteral("mnuCloseActive"));
        QCOMPARE(Forms::runtime().activeChild(), w);
        const QString fault = followedOneRow(before, shown(w));
        QVERIFY2(fault.isEmpty(), qPrintable(window + QStringLiteral(": ") + fault));
    }
};

SONDRILLA_TEST(ListWindowsFollowTest)
#include "ListWindowsFollowTest.moc"
