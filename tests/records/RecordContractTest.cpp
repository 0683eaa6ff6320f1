// What every record window does alike, checked on each window as the user meets it: keys
// pressed in the real main window, the Data menu's commands, another program deleting the
// record shown.

#include "OpenedFace.h"

#include "common/CursorProbe.h"
#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "platform/forms/Forms.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/WindowRegistry.h"
#include "records/RecordWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The controls an entry is typed into now: every box, list and box of several lines of the
// window that is shown, on and takes the focus (a list's own line is the list's).
QList<QWidget *> openToTyping(const QWidget *window)
{
    QList<QWidget *> open;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        const auto *line = qobject_cast<const QLineEdit *>(c);
        const auto *plain = qobject_cast<const QPlainTextEdit *>(c);
        const auto *rich = qobject_cast<const QTextEdit *>(c);
        const bool typedIn = (line && !line->isReadOnly()) || (plain && !plain->isReadOnly())
                             || (rich && !rich->isReadOnly()) || qobject_cast<const QComboBox *>(c);
        if (typedIn && c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus
            && !qobject_cast<const QComboBox *>(c->parentWidget()))
            open << c;
    }
    return open;
}

// The button of the window that the access key presses.
QAbstractButton *buttonOfKey(const QWidget *window, char key)
{
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(QChar::fromLatin1(key).toUpper().unicode())));
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && QKeySequence::mnemonic(b->text()) == pressed)
            return b;
    return nullptr;
}

QStringList namesOf(const QList<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *c : controls)
        names << c->objectName();
    return names;
}

// Whether a window shows nothing of a record: every one of its boxes, lists and values empty.
bool blank(const QStringList &shown)
{
    return std::all_of(shown.cbegin(), shown.cend(), [](const QString &entry) { return entry.endsWith(u'='); });
}

// The boxes a step shows: the text given, or none for an empty one.
QStringList said(const QString &text) { return text.isEmpty() ? QStringList() : QStringList{text}; }

// The name of the window the face opens, from a run of its own.
QString windowOf(const RecordFace &face)
{
    QString name;
    Opened o(face);
    o.run([&] { name = o.w->name(); });
    return name;
}

// Whether a record window has ended its load: shown, on the record it read, or in the
// entry a key started since.
bool recordWindowLoaded()
{
    const QList<Form *> &loaded = Forms::runtime().windows().loaded();
    return std::any_of(loaded.begin(), loaded.end(), [](Form *form) {
        auto *w = qobject_cast<RecordWindow *>(form);
        return w && w->isVisible() && (w->shownState() == RecordState::Shown || w->isEntering());
    });
}

void addFaces()
{
    QTest::addColumn<RecordFace>("face");
    for (const RecordFace &face : RecordFaces::all())
        QTest::newRow(qPrintable(face.name)) << face;
}

void addOwnedFaces()
{
    QTest::addColumn<RecordFace>("face");
    for (const RecordFace &face : RecordFaces::all())
        if (!face.ownerGoneSql.isEmpty())
            QTest::newRow(qPrintable(face.name)) << face;
}

// The faces whose commands the main window offers (the others leave its menus to the
// window under them).
void addMenuFaces()
{
    QTest::addColumn<RecordFace>("face");
    for (const RecordFace &face : RecordFaces::all())
        if (face.mainMenus)
            QTest::newRow(qPrintable(face.name)) << face;
}

// Each face, with each way a window that could not read comes to read again: by itself,
// at the look for other writers or at a notice of a change, or as it comes back to the
// front. `moving`: the faces that move from record to record.
void addReadingAgain(bool moving = false)
{
    QTest::addColumn<RecordFace>("face");
    QTest::addColumn<QString>("how");
    for (const RecordFace &face : RecordFaces::all()) {
        if (moving && !face.moves)
            continue;
        // A window on a file of its own hears neither a look nor a notice of the catalogue,
        // and a modal window is in front until it closes.
        for (const char *how : {"the look", "a notice", "back in front"})
            if (QLatin1String(how) == QLatin1String("back in front") ? !face.openModal : !face.records)
                QTest::newRow(qPrintable(face.name + QStringLiteral(", ") + QLatin1String(how)))
                    << face << QString::fromLatin1(how);
    }
}

// The faces, each window's fields typed in; `escKept`: where Esc leaves an entry alone.
void addTypingFaces(bool escKept = false)
{
    QTest::addColumn<RecordFace>("face");
    for (const RecordFace &face : RecordFaces::all())
        if (!(escKept && face.escCancels))
            QTest::newRow(qPrintable(face.name)) << face;
}

} // namespace

class RecordContractTest : public QObject
{
    Q_OBJECT

private slots:
    // The window just opened, before anything is done in it: the main window offers its
    // commands as browsing wants them, and the Window menu's items with it in front.
    void aWindowOpenedTellsTheMainWindow_data() { addMenuFaces(); }
    void aWindowOpenedTellsTheMainWindow()
    {
        QFETCH(RecordFace, face);
        Opened o(face);
        o.run([&] {
            QCOMPARE(Forms::runtime().activeChild(), o.w);
            QVERIFY(o.commandOffered("mnuAdd") && !o.commandOffered("mnuConfirm"));
            for (const char *item : {"mnuCascade", "mnuTileH", "mnuCloseActive", "mnuCloseAll"})
                QVERIFY2(o.program.main()->menuItem(QString::fromLatin1(item))->isVisible(), item);
        });
    }

    // Add by its access key: the focus in the first field, only Save and Cancel offered;
    // Cancel by its key says nothing was stored and comes back to the first command.
    void anAddStartsInItsFirstField_data() { addFaces(); }
    void anAddStartsInItsFirstField()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            const int before = o.count();
            Keys::alt(face.add);
            QVERIFY(o.w->isAdding());
            QCOMPARE(o.focused(), face.addField);
            QVERIFY(o.offeredAsWanted("mnuConfirm", true) && o.offeredAsWanted("mnuAdd", false));
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.cancel);
            QCOMPARE(o.program.messages.texts(), said(face.notAdded));
            QVERIFY(!o.w->isEntering());
            QCOMPARE(o.focused(), face.afterEntry);
            QCOMPARE(o.count(), before);
        });
    }

    void anEditStartsInItsFirstField_data() { addEditingFaces(); }
    void anEditStartsInItsFirstField()
    {
        QFETCH(RecordFace, face);
        Opened o(face);
        o.run([&] {
            const QVariant shown = o.w->shownId();
            Keys::alt(face.edit);
            QVERIFY(o.w->isEditing());
            QCOMPARE(o.focused(), face.editField);
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.cancel);
            QCOMPARE(o.program.messages.texts(), said(face.notEdited));
            QCOMPARE(o.focused(), face.afterEdit.isEmpty() ? face.afterEntry : face.afterEdit);
            QCOMPARE(o.w->shownId(), shown);
        });
    }

    // During an entry no command that would leave it acts, whichever route sends it: the
    // main window sends them to the window in front, as its menu and toolbar do.
    void nothingLeavesAnEntryButSaveOrCancel_data() { addFaces(); }
    void nothingLeavesAnEntryButSaveOrCancel()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            Keys::alt(face.add);
            QVERIFY(o.w->isAdding());
            const std::pair<RecordCommands::Command, const char *> commands[] = {
                {RecordCommands::First, "First"},  {RecordCommands::Previous, "Previous"},
                {RecordCommands::Next, "Next"},    {RecordCommands::Last, "Last"},
                {RecordCommands::Add, "Add"},      {RecordCommands::Edit, "Edit"},
                {RecordCommands::Delete, "Delete"}};
            for (const auto &[command, name] : commands) {
                RecordCommands::carryOut(o.w, command);
                QVERIFY2(o.w->isAdding(), name);
                QCOMPARE(o.focused(), face.addField);
            }
            QVERIFY(o.program.messages.shown.isEmpty());
        });
    }

    // A new record typed and saved by the keys is stored once and shown, and the focus
    // ends on a command. Another program holding the write lock of the file as Save is
    // pressed, until the save has met it (as a second copy of the program saving does),
    // holds the save up, as every write is, never refuses it because it read before it wrote.
    void aSavedAddIsStoredAndShown_data()
    {
        QTest::addColumn<RecordFace>("face");
        QTest::addColumn<bool>("locked");
        for (const RecordFace &face : RecordFaces::all()) {
            QTest::newRow(qPrintable(face.name)) << face << false;
            QTest::addRow("%s, the write lock held a moment", qPrintable(face.name)) << face << true;
        }
    }
    void aSavedAddIsStoredAndShown()
    {
        QFETCH(RecordFace, face);
        QFETCH(bool, locked);
        Opened o(face, true);
        o.run([&] {
            const int before = o.count();
            Keys::alt(face.add);
            face.typeNew();
            std::optional<BriefWriteLock> other;
            if (locked) {
                other.emplace(o.records().path());
                QVERIFY(other->isHeld());
            }
            Keys::alt(face.save);
            QVERIFY2(o.program.messages.shown.isEmpty(), qPrintable(o.program.messages.texts().join(u'|')));
            QVERIFY(!other || other->wasMet()); // the save waited for the lock, and did not pass it by
            QVERIFY(!o.w->isEntering());
            QCOMPARE(o.count(), before + 1);
            QVERIFY(o.w->showsRecord());
            QCOMPARE(o.focused(), face.afterAdd);
            QVERIFY(o.commandOffered("mnuAdd") && !o.commandOffered("mnuConfirm"));
        });
    }

    // Whatever the window shows stands above its foot, browsing and adding: a field added to
    // its form moves what stands under the fields, and the window's foot, down with it.
    void everythingShownStandsAboveTheFoot_data() { addFaces(); }
    void everythingShownStandsAboveTheFoot()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            const auto outside = [&o] {
                QStringList out;
                for (const QWidget *c : o.w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (c->isVisibleTo(o.w) && c->geometry().bottom() >= o.w->height())
                        out << c->objectName();
                return out.join(u' ');
            };
            QCOMPARE(outside(), QString());
            Keys::alt(face.add);
            face.typeNew();
            QCOMPARE(outside(), QString());
        });
    }

    // Every field takes as many characters as it is meant to and no more, typed into the
    // real box: a text of its length (a box that stores in a column, as many as the layout
    // describes that column to take), a number of its figures, a date through its mask; a
    // box of several lines any text.
    void everyFieldTakesItsLengthAndNoMore_data() { addTypingFaces(); }
    void everyFieldTakesItsLengthAndNoMore()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            o.typeEveryField([&](QWidget *box, const TypedField &field) {
                const QString text = typedText(box);
                // A box of several lines keeps the lines before the one typed over.
                QVERIFY2(qobject_cast<QLineEdit *>(box) ? text == field.holds : text.endsWith(field.holds),
                         qPrintable(field.name + QStringLiteral(" holds ") + text));
            });
            QVERIFY2(o.program.messages.shown.isEmpty(), qPrintable(o.program.messages.texts().join(u'|')));
            QVERIFY(o.w->isAdding());
        });
    }

    // Every box a new record is typed into is a field of the window's field table, so that
    // the checks on lengths, Enter and Esc reach it: a box the window makes beside its table
    // is named. The lists chosen from take what they list, and are left out.
    void everyBoxTypedInHasItsLine_data() { addFaces(); }
    void everyBoxTypedInHasItsLine()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            QSet<QString> lined;
            for (const TypedField &field : typedFields(*o.w))
                lined << field.name;
            Keys::alt(face.add);
            QVERIFY(o.w->isAdding());
            face.typeNew();
            QStringList unlined;
            for (const QWidget *box : openToTyping(o.w))
                if (!qobject_cast<const QComboBox *>(box) && !lined.contains(box->objectName()))
                    unlined << box->objectName();
            QVERIFY2(unlined.isEmpty(), qPrintable(unlined.join(u' ') + QStringLiteral(": not in the field table")));
        });
    }

    // Enter walks a new record from its first field through every field then open to
    // typing, each once, and ends on Save, which it does not press: a field Enter passes
    // over, or one it comes back to, is named.
    void enterWalksEveryFieldToSave_data() { addTypingFaces(); }
    void enterWalksEveryFieldToSave()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            const int before = o.count();
            Keys::alt(face.add);
            face.typeNew();
            QVERIFY2(o.program.messages.shown.isEmpty(), qPrintable(o.program.messages.texts().join(u'|')));
            const QList<QWidget *> open = openToTyping(o.w);
            QAbstractButton *save = buttonOfKey(o.w, face.save);
            QVERIFY(save && !open.isEmpty());
            auto *first = o.w->findChild<QWidget *>(face.addField);
            QVERIFY(first && Keys::tabTo(first));
            if (face.enterTypesLines) {
                Keys::press(Qt::Key_Return);
                QCOMPARE(Keys::focus(), first);
                QVERIFY2(typedText(first).endsWith(u'\n'), qPrintable(typedText(first)));
                QVERIFY(o.w->isAdding());
                return;
            }
            QList<QWidget *> walked;
            while (Keys::focus() != save && walked.size() <= open.size()) {
                walked << Keys::focus();
                Keys::press(Qt::Key_Return);
            }
            QVERIFY2(Keys::focus() == save, qPrintable(namesOf(walked).join(u' ')));
            for (QWidget *field : open)
                QVERIFY2(walked.count(field) == 1,
                         qPrintable(field->objectName() + QStringLiteral(" in ") + namesOf(walked).join(u' ')));
            QCOMPARE(walked.size(), open.size());
            QVERIFY2(o.program.messages.shown.isEmpty(), qPrintable(o.program.messages.texts().join(u'|')));
            QVERIFY(o.w->isAdding());
            QCOMPARE(o.count(), before);
        });
    }

    // Esc is no character: in a field during an entry it changes nothing, no field refuses
    // it with a message, and the entry goes on where it was.
    void escInAFieldChangesNothing_data() { addTypingFaces(true); }
    void escInAFieldChangesNothing()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            o.typeEveryField([&](QWidget *box, const TypedField &field) {
                QWidget *focus = Keys::focus();
                const QString before = typedText(box);
                Keys::press(Qt::Key_Escape);
                QVERIFY2(o.program.messages.shown.isEmpty(),
                         qPrintable(field.name + u':' + o.program.messages.texts().join(u'|')));
                QVERIFY2(o.w->isAdding(), qPrintable(field.name));
                QCOMPARE(Keys::focus(), focus);
                QCOMPARE(typedText(box), before);
            });
        });
    }

    // Delete, the user saying yes to what it asks, deletes the record the window shows (or
    // the entry the user chose beside it) and that alone, and tells of no failure: a window
    // whose Delete is on deletes.
    void deleteDeletesWhatTheWindowShows_data() { addFaces(); }
    void deleteDeletesWhatTheWindowShows()
    {
        QFETCH(RecordFace, face);
        Opened o(face);
        o.run([&] {
            QVERIFY(o.w->showsRecord());
            if (!face.chooseIn.isEmpty()) {
                auto *list = o.w->findChild<QAbstractItemView *>(face.chooseIn);
                QVERIFY(list);
                const QModelIndex row = list->model()->index(face.chooseRow, 0);
                QVERIFY(row.isValid());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
            }
            const int before = o.count();
            o.program.messages.clear();
            for (int i = 0; i < 4; ++i)
                o.program.messages.answer(Vb::Yes);
            Keys::alt(face.remove);
            for (const MessageBoxRequest &box : std::as_const(o.program.messages.shown))
                QVERIFY2(box.buttons() == Vb::YesNo, qPrintable(box.text));
            QVERIFY(!o.w->isEntering());
            QCOMPARE(o.count(), before - 1);
        });
    }

    // The record shown deleted by another program: nothing acts on it any more, and a move
    // shows a record again.
    void aRecordGoneWhileBrowsingIsLeftAlone_data() { addFollowingFaces(); }
    void aRecordGoneWhileBrowsingIsLeftAlone()
    {
        QFETCH(RecordFace, face);
        Opened o(face);
        o.run([&] {
            QVERIFY(o.w->showsRecord());
            const int before = o.count();
            o.otherProgram(face.goneSql);
            QCOMPARE(o.w->shownState(), RecordState::Gone);
            QVERIFY2(o.w->windowTitle().endsWith(QStringLiteral("no longer recorded)")),
                     qPrintable(o.w->windowTitle()));
            QVERIFY(o.offeredAsWanted("mnuDelete", false));
            o.offersAsItsButtons();
            RecordCommands::carryOut(o.w, RecordCommands::Edit);
            RecordCommands::carryOut(o.w, RecordCommands::Delete);
            QVERIFY(!o.w->isEntering());
            QVERIFY(o.program.messages.shown.isEmpty());
            QCOMPARE(o.count(), before - 1);
        });
    }

    // Opened while another program holds its file locked, a window says once that it cannot
    // read, shows that it cannot (never an empty catalogue) and offers nothing but Close;
    // once the lock is gone it reads again by itself, at the next look for other writers
    // or notice of a change, or as it comes back to the front, and shows its records.
    void aWindowOpenedOnALockedFileSaysSoAndReadsAgain_data() { addReadingAgain(); }
    void aWindowOpenedOnALockedFileSaysSoAndReadsAgain()
    {
        QFETCH(RecordFace, face);
        QFETCH(QString, how);
        const QString form = windowOf(face);
        QVERIFY(!form.isEmpty());
        const ShortLockWaits waits(50);
        std::unique_ptr<LockedAsMade> locked;
        std::unique_ptr<LockWaitWatch> watch;
        Opened o(face, false, [&](Opened &opening) {
            locked = std::make_unique<LockedAsMade>(form, [&opening] { return opening.records().path(); });
            watch = std::make_unique<LockWaitWatch>();
        });
        o.run([&] {
            HeldFile *lock = locked->lock();
            QVERIFY(lock && lock->isHeld());
            const QStringList told = o.program.messages.texts();
            QCOMPARE(told.size(), 1);
            // Opening is one action: it waits for the lock once, not once for every read.
            QCOMPARE(watch->waits(), 1);
            QVERIFY2(told.first().contains(QStringLiteral("in use by another program")), qPrintable(told.first()));
            QCOMPARE(o.w->shownState(), RecordState::Unreadable);
            QVERIFY2(o.w->windowTitle().endsWith(QStringLiteral("cannot be read)")), qPrintable(o.w->windowTitle()));
            o.offersOnlyClose();
            Keys::alt(face.add);
            QVERIFY(!o.w->isEntering());

            lock->release();
            o.readAgainBy(how);
            QCOMPARE(o.w->shownState(), RecordState::Shown);
            QVERIFY(o.w->showsRecord());
            QVERIFY2(!o.w->windowTitle().endsWith(QStringLiteral("cannot be read)")), qPrintable(o.w->windowTitle()));
            QVERIFY(o.offeredAsWanted("mnuAdd", !face.openToAdd));
            o.offersAsItsButtons();
            QCOMPARE(o.program.messages.texts(), told);
        });
    }

    // A window showing a record when another program locks its file, and a move that then
    // cannot read: said once, and what the window showed stays whole (no name or note of it
    // emptied beside the rest); nothing but Close is offered, and once the lock has gone the
    // window reads again by itself and shows the record as stored.
    void aWindowThatCannotReadKeepsWhatItShowed_data() { addReadingAgain(true); }
    void aWindowThatCannotReadKeepsWhatItShowed()
    {
        QFETCH(RecordFace, face);
        QFETCH(QString, how);
        const ShortLockWaits waits(50);
        Opened o(face);
        o.run([&] {
            auto *next = o.w->findChild<QAbstractButton *>(QStringLiteral("cmdNext"));
            QVERIFY(next && next->isEnabled() && o.w->showsRecord());
            const QStringList before = o.shown();
            auto lock = std::make_unique<HeldFile>(o.records().path());
            QVERIFY(lock->isHeld());
            const LockWaitWatch watch;
            QTest::mouseClick(next, Qt::LeftButton);
            const QStringList told = o.program.messages.texts();
            QVERIFY2(told.size() == 1, qPrintable(told.join(u'|')));
            QCOMPARE(watch.waits(), 1); // one click, one wait
            QVERIFY2(told.first().contains(QStringLiteral("in use by another program")), qPrintable(told.join(u'|')));
            QCOMPARE(o.w->shownState(), RecordState::Unreadable);
            // Kept whole, or (a quiz that cannot be read may be a damaged one) cleared whole.
            const QStringList unread = o.shown();
            QVERIFY2(unread == before || blank(unread), qPrintable(unread.join(u'\n')));
            o.offersOnlyClose();
            QTest::mouseClick(next, Qt::LeftButton);
            QCOMPARE(o.program.messages.texts(), told);

            lock->release();
            o.readAgainBy(how);
            QCOMPARE(o.w->shownState(), RecordState::Shown);
            QCOMPARE(o.shown().join(u'\n'), before.join(u'\n'));
            QVERIFY(next->isEnabled());
            o.offersAsItsButtons();
            QCOMPARE(o.program.messages.texts(), told);
        });
    }

    // Opened on a catalogue without its records, a window offers Add and Close alone, and
    // the main window offers what its buttons do: nothing to move to or look for. The first
    // record added is shown, and what acts on it comes on.
    void aWindowWithoutRecordsOffersOnlyAdd_data()
    {
        QTest::addColumn<RecordFace>("face");
        for (const RecordFace &face : RecordFaces::all())
            if (face.emptyCatalog)
                QTest::newRow(qPrintable(face.name)) << face;
    }
    void aWindowWithoutRecordsOffersOnlyAdd()
    {
        QFETCH(RecordFace, face);
        RecordFace empty = face;
        empty.catalog = *face.emptyCatalog;
        Opened o(empty);
        o.run([&] {
            QCOMPARE(o.w->shownState(), RecordState::Empty);
            QCOMPARE(o.w->captionNote(), QString()); // empty, neither gone nor unreadable
            for (const QPushButton *b : o.w->findChildren<QPushButton *>())
                if (b->isVisibleTo(o.w) && b->isEnabled())
                    QVERIFY2(b->objectName() == QLatin1String("cmdAdd") || b->objectName() == QLatin1String("cmdClose")
                                 || face.offeredUnreadable.contains(b->objectName()),
                             qPrintable(b->objectName()));
            o.offersAsItsButtons();
            QVERIFY(o.commandOffered("mnuAdd") && !o.commandOffered("mnuDelete"));

            Keys::alt(face.add);
            face.typeNew();
            Keys::alt(face.save);
            QVERIFY2(o.program.messages.shown.isEmpty(), qPrintable(o.program.messages.texts().join(u'|')));
            QCOMPARE(o.count(), 1);
            QVERIFY(o.w->showsRecord());
            QVERIFY(o.w->findChild<QAbstractButton *>(QStringLiteral("cmdFirst"))->isEnabled());
            o.offersAsItsButtons();
            QVERIFY(o.commandOffered("mnuFirst"));
        });
    }

    // Save of an edit whose record another program deleted says so plainly and keeps what
    // was typed; Cancel then shows the record gone.
    void anEditWhoseRecordWentIsNotSaved_data() { addEditingFaces(); }
    void anEditWhoseRecordWentIsNotSaved()
    {
        QFETCH(RecordFace, face);
        Opened o(face);
        o.run([&] {
            const int before = o.count();
            Keys::alt(face.edit);
            QVERIFY(o.w->isEditing());
            Keys::type(QStringLiteral("x"));
            QWidget *typedIn = Keys::focus();
            const QString typed = typedText(typedIn);
            o.otherProgram(face.goneSql);
            QVERIFY(o.w->isEditing());
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.save);
            QCOMPARE(o.program.messages.texts(), QStringList{face.goneAtSave});
            QVERIFY(o.w->isEditing());
            QCOMPARE(typedText(typedIn), typed);
            QCOMPARE(o.count(), before - 1);
            o.program.messages.clear();
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.cancel);
            QCOMPARE(o.program.messages.texts(), said(face.notEdited));
            QCOMPARE(o.w->shownState(), RecordState::Gone);
            QVERIFY(o.offeredAsWanted("mnuEdit", false));
            QCOMPARE(o.count(), before - 1);
        });
    }

    // Save of a new record whose owner another program deleted meanwhile (a track's
    // album) says so plainly and keeps what was typed; Cancel then shows the owner gone,
    // and no add is offered on it.
    void anAddWhoseOwnerWentIsNotSaved_data() { addOwnedFaces(); }
    void anAddWhoseOwnerWentIsNotSaved()
    {
        QFETCH(RecordFace, face);
        Opened o(face);
        o.run([&] {
            Keys::alt(face.add);
            face.typeNew();
            QWidget *typedIn = Keys::focus();
            const QString typed = typedIn->property("text").toString();
            o.otherProgram(face.ownerGoneSql);
            const int before = o.count();
            QVERIFY(o.w->isAdding());
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.save);
            QCOMPARE(o.program.messages.texts(), QStringList{face.ownerGoneAtSave});
            QVERIFY(o.w->isAdding());
            QCOMPARE(typedIn->property("text").toString(), typed);
            QCOMPARE(o.count(), before);
            o.program.messages.clear();
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.cancel);
            QCOMPARE(o.program.messages.texts(), said(face.notAdded));
            QCOMPARE(o.w->shownState(), RecordState::Gone);
            QVERIFY(o.offeredAsWanted("mnuAdd", false));
            QCOMPARE(o.count(), before);
        });
    }

    // A key and a click that come while a window loads are acted on once it has loaded:
    // Add by its access key starts an add in it, and a button of the window in front before
    // acts as it is clicked (the reports window closes).
    void keysAndClicksWaitForTheWindowToLoad_data() { addMenuFaces(); }
    void keysAndClicksWaitForTheWindowToLoad()
    {
        QFETCH(RecordFace, face);
        std::optional<bool> loadedAtClick;
        Opened o(face, true, [&](Opened &before) {
            before.program.trigger(QStringLiteral("mnuViewReports"));
            auto *close = Forms::runtime().activeChild()->findChild<QPushButton *>(QStringLiteral("cmdClose"));
            QVERIFY(close);
            connect(close, &QPushButton::pressed, close, [&] { loadedAtClick = recordWindowLoaded(); });
            const QChar letter = QChar::fromLatin1(face.add);
            Keys::postKey(before.program.main(), letter.toUpper().unicode(), Qt::AltModifier,
                          QString(letter.toLower()));
            Keys::postClick(close);
        });
        QVERIFY(o.w);
        QVERIFY(!loadedAtClick); // nothing came in while it loaded
        QVERIFY(Forms::runtime().find(QStringLiteral("frmReports")));
        // The access key clicks its button a moment later, as a button pressed shows itself.
        QVERIFY(
            QTest::qWaitFor([&] { return o.w->isAdding() && !Forms::runtime().find(QStringLiteral("frmReports")); }));
        QCOMPARE(loadedAtClick, std::optional<bool>(true));
    }

    // Every window the program registers that is a record window has a face here, so that
    // the checks above run on it too: one registered without a face is named.
    void everyRecordWindowHasAFace()
    {
        QSet<QString> faced;
        for (const RecordFace &face : RecordFaces::all())
            faced << windowOf(face);
        ProgramFixture program;
        program.start();
        WindowRegistry &windows = Forms::runtime().windows();
        QStringList recordWindows;
        QStringList missing;
        for (const QString &name : windows.names()) {
            const std::unique_ptr<Form> made(windows.factory(name)());
            if (!qobject_cast<RecordWindow *>(made.get()))
                continue;
            recordWindows << name;
            if (!faced.contains(name))
                missing << name;
        }
        QVERIFY(recordWindows.contains(QStringLiteral("frmArtists")));
        QCOMPARE(missing, QStringList());
    }
};

SONDRILLA_TEST_EACH_FUNCTION(RecordContractTest)
#include "RecordContractTest.moc"
