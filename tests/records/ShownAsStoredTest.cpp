// What every record window shows is what the catalogue holds, whoever wrote it, checked on
// each window's face as the user meets it: during an edit, each box the user has not typed
// in follows another program's write; a Save that such a write refuses names each field
// both changed with what the other program stored there; and a record another program
// deletes and records again is shown whole once more, with what hangs on it.

#include "OpenedFace.h"

#include "common/Keys.h"
#include "common/TestMain.h"

#include "records/RecordWindow.h"
#include "shell/AppState.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The edit of the face's record, the field typed over, and the other program's write to it
// and to a field left alone, heard of: the box typed in.
QWidget *typedAndChangedElsewhere(Opened &o)
{
    const BothChanged &both = *o.face.bothChanged;
    Keys::alt(o.face.edit);
    auto *box = o.w->findChild<QWidget *>(both.field);
    if (!o.w->isEditing() || !box)
        return nullptr;
    Keys::typeOver(box, both.keys);
    o.otherProgram(both.otherSql);
    return box;
}

// SQL that another program runs to record again every row the catalogue held when `copy`
// was made of it, each under its own row id.
QString recordedAgainFrom(const QString &copy)
{
    const Database &db = App().CatalogDatabase;
    QString sql = QStringLiteral("ATTACH '%1' AS kept;").arg(QString(copy).replace(u'\'', QStringLiteral("''")));
    const Rows tables = db.query(QStringLiteral(
                                     "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))
                            .value();
    for (const QVariantList &table : tables.rows) {
        const QString name = table.value(0).toString();
        QStringList columns;
        bool rowidNamed = false; // a column that is the row id itself brings it along
        const Rows described =
            db.query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {name}).value();
        for (const QVariantList &column : described.rows) {
            columns << QStringLiteral("\"%1\"").arg(column.value(0).toString());
            rowidNamed = rowidNamed
                         || (column.value(2).toInt() == 1
                             && column.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0);
        }
        if (!rowidNamed)
            columns.prepend(QStringLiteral("rowid"));
        sql += QStringLiteral("DELETE FROM main.\"%1\"; INSERT INTO main.\"%1\" (%2) SELECT %2 FROM kept.\"%1\";")
                   .arg(name, columns.join(u','));
    }
    return sql + QStringLiteral("DETACH kept;");
}

} // namespace

class ShownAsStoredTest : public QObject
{
    Q_OBJECT

private slots:
    // During an edit another program writes to the record, a field the user typed in and one
    // left alone: once that is heard of, the box left alone shows what is stored now, the
    // box typed in keeps what was typed.
    void anEditShowsWhatIsStoredInEveryBoxNotTypedIn_data() { addEditingFaces(); }
    void anEditShowsWhatIsStoredInEveryBoxNotTypedIn()
    {
        QFETCH(RecordFace, face);
        QVERIFY2(face.bothChanged, "a window that edits has a field both programs change on its face");
        Opened o(face);
        o.run([&] {
            QWidget *box = typedAndChangedElsewhere(o);
            QVERIFY(box);
            const QString typed = typedText(box);
            QVERIFY(typed != face.bothChanged->theirs);
            QVERIFY(o.w->isEditing());
            QCOMPARE(typedText(box), typed);
            if (!face.bothChanged->left.isEmpty())
                QCOMPARE(typedText(o.w->findChild<QWidget *>(face.bothChanged->left)), face.bothChanged->leftShows);
            QVERIFY(o.program.messages.shown.isEmpty());
        });
    }

    // Save of that edit is refused: it names the field both programs changed and what the
    // other program stored there, as the window shows it (a date day-first), so that the
    // next Save is a choice made on sight. What was typed stays on screen, and the next
    // Save writes it.
    void aRefusedSaveNamesWhatTheOtherProgramStored_data() { addEditingFaces(); }
    void aRefusedSaveNamesWhatTheOtherProgramStored()
    {
        QFETCH(RecordFace, face);
        QVERIFY2(face.bothChanged, "a window that edits has a field both programs change on its face");
        const BothChanged &both = *face.bothChanged;
        Opened o(face);
        o.run([&] {
            QWidget *box = typedAndChangedElsewhere(o);
            QVERIFY(box);
            const QString typed = typedText(box);
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.save);
            const QStringList told = o.program.messages.texts();
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(QStringLiteral("also changed %1;").arg(both.named))
                         && told.first().contains(QStringLiteral("\"%1\"").arg(both.theirs)),
                     qPrintable(told.first()));
            QVERIFY(o.w->isEditing());
            QCOMPARE(typedText(box), typed);

            o.program.messages.clear();
            Keys::alt(face.save);
            QCOMPARE(o.program.messages.texts(), QStringList());
            QVERIFY(!o.w->isEntering());
            QCOMPARE(o.records().scalar(both.storedSql)->toString(), both.stored);
        });
    }

    // During an edit another program writes to the record, in no box the user typed in:
    // once heard of, the window shows each change, and Save stores the edit without a word,
    // keeping them all (nothing is written over unseen). A note's title typed while the
    // other program changes its text, or its text typed while it changes the title and
    // the date the note was added, are saved so too.
    void aSaveOverChangesShownIsNotRefused_data()
    {
        QTest::addColumn<RecordFace>("face");
        QTest::addColumn<QString>("typeIn");   // the box typed in (none: nothing is typed)
        QTest::addColumn<QString>("keys");     // and what is typed there
        QTest::addColumn<QString>("sql");      // the other program's write
        QTest::addColumn<QString>("theirSql"); // reads back a value the other program wrote
        QTest::addColumn<QString>("typedSql"); // reads back what was typed, once saved
        for (const RecordFace &face : RecordFaces::all()) {
            if (!face.edit)
                continue;
            const BothChanged &both = *face.bothChanged;
            QTest::addRow("%s, nothing typed", qPrintable(face.name))
                << face << QString() << QString() << both.otherSql << both.storedSql << QString();
            if (face.name != QLatin1String("note"))
                continue;
            const QString note = QStringLiteral("SELECT %1 FROM ArtistNotes WHERE ArtistID = 1");
            QTest::addRow("note, its title typed")
                << face << QStringLiteral("txtTitle") << QStringLiteral("Youth")
                << QStringLiteral("UPDATE ArtistNotes SET Note = '%1' WHERE ArtistID = 1").arg(both.theirs)
                << note.arg(QLatin1String("Note")) << note.arg(QLatin1String("Title"));
            QTest::addRow("note, its text typed")
                << face << QStringLiteral("txtNote") << both.keys
                << QStringLiteral("UPDATE ArtistNotes SET Title = 'Childhood', DateAdded = '2001-03-04' "
                                  "WHERE ArtistID = 1")
                << note.arg(QLatin1String("Title || DateAdded")) << note.arg(QLatin1String("Note"));
        }
    }
    void aSaveOverChangesShownIsNotRefused()
    {
        QFETCH(RecordFace, face);
        QFETCH(QString, typeIn);
        QFETCH(QString, keys);
        QFETCH(QString, sql);
        QFETCH(QString, theirSql);
        QFETCH(QString, typedSql);
        Opened o(face);
        o.run([&] {
            Keys::alt(face.edit);
            QVERIFY(o.w->isEditing());
            if (!typeIn.isEmpty()) {
                auto *box = o.w->findChild<QWidget *>(typeIn);
                QVERIFY(box);
                Keys::typeOver(box, keys);
            }
            o.otherProgram(sql);
            const QString theirs = o.records().scalar(theirSql)->toString();
            if (typeIn != face.bothChanged->field)
                QCOMPARE(typedText(o.w->findChild<QWidget *>(face.bothChanged->field)), face.bothChanged->theirs);
            Keys::alt(face.save);
            QVERIFY2(o.program.messages.texts().isEmpty(), qPrintable(o.program.messages.texts().join(u'|')));
            QVERIFY(!o.w->isEntering());
            QCOMPARE(o.records().scalar(theirSql)->toString(), theirs);
            if (!typedSql.isEmpty())
                QCOMPARE(o.records().scalar(typedSql)->toString(), keys);
        });
    }

    // A note or lyrics another program stored over those typed over are shown in the
    // refusal so that they can be read: a few lines whole; a long text by its first lines,
    // cut with a visible sign, the message staying short.
    void aRefusalShowsALongTextReadably_data()
    {
        QTest::addColumn<RecordFace>("face");
        QTest::addColumn<QString>("sql");       // the other program's text stored, as %1
        QTest::addColumn<QStringList>("parts"); // the parts of that text, in order
        QTest::addColumn<QString>("between");   // and what stands between them
        const std::pair<const char *, const char *> texts[] = {
            {"note", "UPDATE ArtistNotes SET Note = '%1' WHERE ArtistID = 1"},
            {"lyrics", "UPDATE Lyrics SET Lyrics = '%1' WHERE Track = 1"}};
        const auto sentences = [](int count) {
            QStringList written;
            for (int i = 1; i <= count; ++i)
                written << QStringLiteral("Sentence %1 of the text the other program wrote.").arg(i);
            return written;
        };
        for (const RecordFace &face : RecordFaces::all())
            for (const auto &[name, sql] : texts)
                if (face.name == QLatin1String(name)) {
                    const QString stored = QString::fromLatin1(sql);
                    QTest::addRow("%s, three lines", name) << face << stored << sentences(3) << "\n";
                    QTest::addRow("%s, forty lines", name) << face << stored << sentences(40) << "\n";
                    QTest::addRow("%s, one long line", name) << face << stored << sentences(20) << " ";
                }
    }
    void aRefusalShowsALongTextReadably()
    {
        QFETCH(RecordFace, face);
        QFETCH(QString, sql);
        QFETCH(QStringList, parts);
        QFETCH(QString, between);
        const BothChanged &both = *face.bothChanged;
        Opened o(face);
        o.run([&] {
            Keys::alt(face.edit);
            QWidget *box = o.w->findChild<QWidget *>(both.field);
            QVERIFY(box);
            Keys::typeOver(box, both.keys);
            o.otherProgram(sql.arg(parts.join(between)));
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.save);
            const QStringList told = o.program.messages.texts();
            QCOMPARE(told.size(), 1);
            const QString &text = told.first();
            QVERIFY2(text.contains(QStringLiteral("also changed %1;").arg(both.named)), qPrintable(text));
            QVERIFY2(text.contains(parts.first()), qPrintable(text));
            // Cut where it is cut, and said so; a few lines whole; the message short.
            const bool whole = text.contains(parts.last());
            QVERIFY2(whole == !text.contains(QStringLiteral("not shown")), qPrintable(text));
            QVERIFY2(whole || text.contains(QChar(0x2026)), qPrintable(text));
            QVERIFY2(parts.size() > 5 || whole, qPrintable(text));
            QVERIFY2(text.size() < 1000 && text.count(u'\n') < 15, qPrintable(text));
            QCOMPARE(typedText(box), both.keys);
        });
    }

    // Another program deletes the record shown with what hangs on it, and records the same
    // rows again (the same IDs): once heard of, the window shows it whole again, with its
    // notes, its tracks, its heading, as it showed it before.
    void aRecordDeletedAndRecordedAgainIsShownWhole_data() { addFollowingFaces(); }
    void aRecordDeletedAndRecordedAgainIsShownWhole()
    {
        QFETCH(RecordFace, face);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("kept.mdb"));
        Opened o(face);
        o.run([&] {
            QVERIFY(o.w->showsRecord());
            const QStringList before = o.shown();
            o.otherProgram(QStringLiteral("VACUUM INTO '%1'").arg(copy));
            o.otherProgram(face.goneSql);
            QCOMPARE(o.w->shownState(), RecordState::Gone);
            o.otherProgram(recordedAgainFrom(copy));
            QCOMPARE(o.w->shownState(), RecordState::Shown);
            QCOMPARE(o.shown().join(u'\n'), before.join(u'\n'));
            QVERIFY(o.w->showsRecord());
            o.offersAsItsButtons();
            QVERIFY(o.program.messages.shown.isEmpty());
        });
    }
};

SONDRILLA_TEST(ShownAsStoredTest)
#include "ShownAsStoredTest.moc"
