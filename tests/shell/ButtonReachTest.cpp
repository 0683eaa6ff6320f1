#include "SampleProgram.h"
#include "common/ModalDriver.h"
#include "common/TestMain.h"

#include "platform/forms/Forms.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/WindowRegistry.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

namespace {

// Each button the window shows that a click in its middle would not reach: the control
// that lies over that point instead, by name.
QStringList coveredButtons(const Form *window)
{
    QStringList covered;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->size().isEmpty())
            continue;
        const QPoint middle = button->mapTo(window, button->rect().center());
        QWidget *hit = window->childAt(middle);
        if (hit == button || button->isAncestorOf(hit))
            continue;
        covered << QStringLiteral("%1 under %2")
                       .arg(button->objectName(), hit ? hit->objectName() + u' ' + hit->metaObject()->className()
                                                      : QStringLiteral("nothing"));
    }
    return covered;
}

} // namespace

// Every button of every window the program registers can be clicked: nothing lies over the
// middle of a button, neither a label, nor a frame, nor another control.
class ButtonReachTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingLiesOverAnyButton_data()
    {
        QTest::addColumn<QString>("window");
        const SampleProgram started; // its parts have registered their windows
        const QStringList names = Forms::runtime().windows().names();
        // The registry is read, not a list of names: the sweep finds the windows.
        QVERIFY(names.contains(QStringLiteral("frmArtists")));
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void nothingLiesOverAnyButton()
    {
        QFETCH(QString, window);
        SampleProgram p; // a dialog another opens on the way closes at once
        QStringList covered;
        int buttons = 0;
        const auto look = [&](Form *w, const QString &when) {
            QCoreApplication::processEvents();
            buttons = int(w->findChildren<QAbstractButton *>().size());
            for (const QString &button : coveredButtons(w))
                covered << when + u' ' + button;
        };
        Form *w = Forms::runtime().get(window);
        QVERIFY(w);
        if (w->kind() == Form::Kind::Dialog) {
            QVERIFY(driveModal([w] { w->ShowModal(); }, [w](Form *f) { return f == w; },
                               [&](Form *f) { look(f, QStringLiteral("as it opens:")); }));
        } else {
            QPointer<Form> shown(w);
            w->Show();
            if (shown && shown->isLoaded())
                look(shown, QStringLiteral("as it opens:"));
            // An entry lays its lists over the boxes it shows while browsing.
            if (shown && shown->isLoaded() && (RecordCommands::commandsOf(shown) & RecordCommands::Add)) {
                RecordCommands::carryOut(shown, RecordCommands::Add);
                if (shown && shown->isLoaded())
                    look(shown, QStringLiteral("entering:"));
            }
        }
        if (buttons == 0)
            QSKIP("the window shows no button");
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("; "))));
    }
};

SONDRILLA_TEST(ButtonReachTest)
#include "ButtonReachTest.moc"
