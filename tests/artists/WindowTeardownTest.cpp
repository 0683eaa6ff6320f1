/*
 * Checks that closing the artist or notes window while the cursor sits in a field never runs that
 * field's leave rule. LeaveSpy hooks a counter onto a field's LostFocus event.
 * takeDownClosedWindows delivers pending deferred deletions, so a closed window is really
 * destroyed. Each test puts focus in a field, attaches the spy, closes the window one way and
 * flushes deletions. It then requires that the window is gone and that the spy counted nothing.
 */
#include "ArtistFixture.h"
#include "common/TestMain.h"

#include "artists/frmNotes.h"
#include "platform/fields/ControlEvents.h"
#include "platform/forms/MessageService.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Counts the runs of a field's leave rules: a rule added after the field's own, which
// still do their work.
struct LeaveSpy
{
    int runs = 0;
    explicit LeaveSpy(QWidget *field)
    {
        // The handler captures the spy's address, so the spy must stay in place for as long as the
        // field can raise LostFocus.
        ControlEvents::of(field)->LostFocus += [this] { ++runs; };
    }
};

// Passing nullptr delivers the deferred deletions of every object; without this, a closed window
// could still exist when its QPointer is checked.
void takeDownClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

// A window closed with the cursor in a field never runs the field's leave rule: the field
// may be half destroyed by then.
class WindowTeardownTest : public QObject
{
    Q_OBJECT

private slots:
    void closingTheArtistWindowRunsNoLeaveRule_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("its close box") << "close box";
        QTest::newRow("the program's exit") << "exit";
        QTest::newRow("the main window taken down") << "main window gone";
    }

    void closingTheArtistWindowRunsNoLeaveRule()
    {
        QFETCH(QString, how);
        ArtistFixture p;
        QVERIFY(p.activeOk && p.w);
        QTest::mouseClick(p.w->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(p.w->txtName, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p.w->txtName);
        LeaveSpy spy(p.w->txtName);
        QTest::keyClicks(p.w->txtName, QStringLiteral("  Chet Baker  "));
        // While the window is open, leaving the field trims it.
        QTest::keyClick(p.w->txtName, Qt::Key_Tab);
        // One run here proves the spy is wired, so the zero expected after closing means the rule
        // was skipped, not unhooked.
        QCOMPARE(spy.runs, 1);
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Chet Baker"));
        QTest::mouseClick(p.w->txtName, Qt::LeftButton);
        QTest::keyClicks(p.w->txtName, QStringLiteral("  "));
        QCOMPARE(QApplication::focusWidget(), p.w->txtName);

        QPointer<Form> window(p.w);
        // From here, only runs during the close are counted.
        spy.runs = 0;
        if (how == QLatin1String("close box")) {
            p.w->host()->close();
        } else if (how == QLatin1String("exit")) {
            // Yes is set as the answer to any question the main window asks while closing.
            p.messages.answer(Vb::Yes);
            p.main()->close();
        } else {
            p.restart();
        }
        takeDownClosedWindows();
        QVERIFY(!window);
        QCOMPARE(spy.runs, 0);
    }

    void closingTheNotesWindowRunsNoLeaveRule_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("the note") << "txtNote";
        QTest::newRow("the trimmed title") << "txtTitle";
    }

    void closingTheNotesWindowRunsNoLeaveRule()
    {
        QFETCH(QString, field);
        ArtistFixture p;
        QVERIFY(p.activeOk && p.w);
        // Kept on the heap outside the driving lambda, so it outlives that lambda and its captured
        // address stays fixed.
        std::unique_ptr<LeaveSpy> spy;
        QPointer<Form> window;
        QVERIFY(p.drive<frmNotes>([&] { p.w->cmdNotes->click(); },
                                  [&](frmNotes *n) {
                                      QTest::mouseClick(n->cmdAdd, Qt::LeftButton);
                                      QCOMPARE(QApplication::focusWidget(), n->txtTitle);
                                      QTest::keyClicks(n->txtTitle, QStringLiteral("Later years"));
                                      QTest::keyClick(n->txtTitle, Qt::Key_Return); // on to the note
                                      QCOMPARE(QApplication::focusWidget(), n->txtNote);
                                      QTest::keyClicks(n->txtNote, QStringLiteral("Paris.  "));
                                      auto *target = n->findChild<QWidget *>(field);
                                      if (target != n->txtNote)
                                          QTest::mouseClick(target, Qt::LeftButton);
                                      QCOMPARE(QApplication::focusWidget(), target);
                                      // Attached only now, so the title's loss of focus when
                                      // Return moved on to the note is not counted.
                                      spy = std::make_unique<LeaveSpy>(target);
                                      window = n;
                                      n->host()->close();
                                  }));
        takeDownClosedWindows();
        // A null spy would mean the lambda never got this far.
        QVERIFY(spy && !window);
        QCOMPARE(spy->runs, 0);
    }
};

SONDRILLA_TEST(WindowTeardownTest)
#include "WindowTeardownTest.moc"
