#include "SampleProgram.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/outline/RibbonButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <tuple>

namespace {

// A control made of parts (a calendar, a list, a combo box) counts once, as a whole.
bool isWhole(const QWidget *w)
{
    return qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QCalendarWidget *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

bool isControl(const QWidget *w)
{
    if (qobject_cast<const QScrollBar *>(w))
        return false;
    return isWhole(w) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTabBar *>(w);
}

// The control's name inside its window, the same for every opening of the window; a part
// that shares its name with others of its parent is told apart by its place among them.
QString idOf(const QWidget *w, const QWidget *window)
{
    auto nameOf = [](const QObject *o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    };
    QStringList path;
    for (const QWidget *at = w; at && at != window; at = at->parentWidget()) {
        QString name = nameOf(at);
        if (const QWidget *parent = at->parentWidget()) {
            int index = 0;
            int alike = 0;
            for (const QObject *sibling : parent->children()) {
                if (!sibling->isWidgetType() || nameOf(sibling) != name)
                    continue;
                if (sibling == at)
                    index = alike;
                ++alike;
            }
            if (alike > 1)
                name += u'#' + QString::number(index);
        }
        path.prepend(name);
    }
    return path.join(u'/');
}

// The controls a user can see and work with.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> found;
    std::function<void(QWidget *)> visit = [&](QWidget *parent) {
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || !w->isVisible())
                continue;
            if (isControl(w) && w->isEnabled())
                found << w;
            if (!isWhole(w))
                visit(w);
        }
    };
    visit(window);
    return found;
}

// The group a control is one Tab stop of, with the arrows inside it: the options of one
// group, the letter buttons; empty for a control that is a stop of its own.
QString groupOf(const QWidget *w, const QWidget *window)
{
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b || !(qobject_cast<const QRadioButton *>(w) || qobject_cast<const RibbonButton *>(w)))
        return QString();
    if (b->group())
        return QStringLiteral("group:%1").arg(quintptr(b->group()));
    return b->autoExclusive() ? QStringLiteral("group:") + idOf(b->parentWidget(), window) : QString();
}

// Every control of the window that took the focus while it watched, and each move of the
// focus that one key made, from the control that had it to the one that has it after.
class Reach : public QObject
{
public:
    explicit Reach(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~Reach() override { qApp->removeEventFilter(this); }

    QSet<QString> reached;

    // Presses the key, noting where it took the focus from and to.
    void press(int key, Qt::KeyboardModifiers modifiers, QMap<QString, QString> *moves)
    {
        const QString from = focusId();
        Keys::press(key, modifiers);
        const QString to = focusId();
        if (!from.isEmpty() && !to.isEmpty())
            moves->insert(from, to);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            note(static_cast<QWidget *>(watched));
        return false;
    }

private:
    QString focusId() const
    {
        QWidget *focus = Keys::focus();
        return m_window && focus && m_window->isAncestorOf(focus) ? idOf(focus, m_window) : QString();
    }
    void note(QWidget *w)
    {
        if (!m_window)
            return;
        for (QWidget *at = w; at && at != m_window; at = at->parentWidget())
            if (m_window->isAncestorOf(at))
                reached.insert(idOf(at, m_window));
    }
    QPointer<QWidget> m_window;
};

// The window that has the keyboard now: a modal dialog, else the active child window.
Form *frontWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        if (auto *f = modal->findChild<Form *>(QString(), Qt::FindDirectChildrenOnly))
            return f;
    return Forms::runtime().activeChild();
}

// One step towards a window's state: an access key ("E"), "enter", "tab", "down", Tab until
// a control has the focus ("tab-to:Grid1"), or text to type ("=Title").
void takeStep(const QString &step)
{
    if (step == QLatin1String("enter")) {
        Keys::press(Qt::Key_Return);
    } else if (step == QLatin1String("tab")) {
        Keys::press(Qt::Key_Tab);
    } else if (step == QLatin1String("down")) {
        Keys::press(Qt::Key_Down);
    } else if (step.startsWith(QLatin1String("tab-to:"))) {
        const QString name = step.mid(7);
        for (int i = 0; i < 60 && Keys::focus() && Keys::focus()->objectName() != name; ++i)
            Keys::press(Qt::Key_Tab);
    } else if (step.startsWith(u'=')) {
        Keys::type(step.mid(1));
    } else {
        Keys::alt(step.at(0).toLatin1());
    }
}

// Opens the window of a menu item, takes the steps to a state, and runs the work on the
// window then in front; every window closes afterwards. A step may open a modal window:
// the steps after it are taken there.
void inWindow(SampleProgram &p, const QString &item, const QStringList &steps, const std::function<void(Form *)> &work)
{
    qsizetype next = 0;
    bool done = false;
    std::function<void()> run = [&] {
        while (next < steps.size())
            takeStep(steps[next++]);
        if (done)
            return;
        done = true;
        if (Form *f = frontWindow())
            work(f);
    };
    Forms::runtime().setModalHook([&](Form *f) {
        QPointer<Form> shown(f);
        if (!done)
            run();
        if (shown && shown->isLoaded())
            shown->Unload();
    });
    p.trigger(item);
    QCoreApplication::processEvents();
    if (!done && Forms::runtime().activeChild())
        run();
    Forms::runtime().setModalHook([](Form *f) { f->Unload(); });
    p.closeAll();
}

// Where one key, pressed again and again, takes the focus in a window.
struct Walk
{
    QSet<QString> reached;        // every control that took the focus
    QMap<QString, QString> moves; // from the control that had the focus to where the key took it
    QStringList order;            // the controls the focus rested on, in turn
};

// The key pressed round the window twice over: what the first round does to the window (a
// list that takes its first row as the focus comes) is settled by the second, which is the
// one noted.
Walk walkWith(Form *window, int key, Qt::KeyboardModifiers modifiers, int presses)
{
    QPointer<Form> alive(window);
    for (int i = 0; i < presses && alive; ++i)
        Keys::press(key, modifiers);
    Walk walk;
    Reach reach(window);
    for (int i = 0; i < presses && alive; ++i) {
        reach.press(key, modifiers, &walk.moves);
        if (QWidget *focus = Keys::focus(); alive && focus && window->isAncestorOf(focus))
            walk.order << idOf(focus, window);
    }
    walk.reached = reach.reached;
    return walk;
}

// From every option or letter button that Tab came to, the arrows go on along its group.
QSet<QString> walkGroups(Form *window, const QSet<QString> &tabbed)
{
    QPointer<Form> alive(window);
    Reach reach(window);
    QSet<QString> tried;
    for (int round = 0; round < 200 && alive; ++round) {
        QPointer<QWidget> from;
        for (QWidget *w : controlsOf(window)) {
            const QString id = idOf(w, window);
            if (!groupOf(w, window).isEmpty() && (tabbed.contains(id) || reach.reached.contains(id))
                && !tried.contains(id)) {
                tried.insert(id);
                from = w;
                break;
            }
        }
        if (!from)
            break;
        for (int key : {Qt::Key_Right, Qt::Key_Left}) {
            if (!alive || !from)
                break;
            // Back on the option the walk came to, as the walk left it.
            from->setFocus(Qt::TabFocusReason);
            Keys::press(key);
        }
    }
    return reach.reached;
}

} // namespace

// Every window the menus open, on the sample catalogue, walked with Tab alone and with
// Shift+Tab alone: each visible, enabled control is reached either way (an option or letter
// button as one stop with the arrows inside its group), and Shift+Tab goes back the way Tab
// came. An access key does not count: a keyboard user must not need to know it.
class WindowWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void tabAndShiftTabReachEveryControl_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<QStringList>>("states"); // the steps that bring each state
        QTest::addColumn<QString>("window");            // the window walked; empty: the one the item opens
        const QList<QStringList> opened{{}};
        for (const char *item :
             {"mnuNewCat",        "mnuOpenCat",       "mnuDestroyCat", "mnuUpdateDB",  "mnuViewAlbums",
              "mnuViewArtists",   "mnuMusiciansView", "mnuViewTracks", "mnuAlbumGrid", "mnuArtistGrid",
              "mnuTrackGrid",     "mnuCustomGrid",    "mnuShowGraph",  "mnuStartQuiz", "mnuScoreboard",
              "mnuCalculator",    "mnuCalendar",      "mnuCDInlay",    "mnuCDPlayer",  "mnuInlayMaker",
              "mnuValueAdjuster", "mnuVideoPlayer",   "mnuWavePlayer", "mnuOptions",   "mnuAbout"})
            QTest::newRow(item) << QString::fromLatin1(item) << opened << QString();
        // Record windows: browsing, and entering a record, its first field filled where the
        // fields after it want it first.
        const QList<QStringList> edited{{}, {"E"}};
        for (const char *item : {"mnuAlbums", "mnuArtists", "mnuLoans"})
            QTest::newRow(item) << QString::fromLatin1(item) << edited << QString();
        QTest::newRow("mnuCategories") << "mnuCategories" << QList<QStringList>{{}, {"A"}} << QString();
        QTest::newRow("mnuMediums") << "mnuMediums" << QList<QStringList>{{}, {"A", "=Reel"}} << QString();
        QTest::newRow("mnuTracks") << "mnuTracks" << QList<QStringList>{{}, {"A", "enter", "=Walk"}} << QString();
        QTest::newRow("mnuQuizMaker")
            << "mnuQuizMaker" << QList<QStringList>{{}, {"A", "=Who?", "tab", "=One", "tab", "=Two", "tab", "=Three"}}
            << QString();
        // Windows opened from a record window's buttons.
        QTest::newRow("album musicians") << "mnuAlbums" << QList<QStringList>{{"M"}, {"M", "A", "=Bass"}}
                                         << "frmAlbumMusicians";
        QTest::newRow("album notes") << "mnuAlbums" << QList<QStringList>{{"N"}, {"N", "A", "=Sleeve"}} << "frmNotes";
        QTest::newRow("track musicians") << "mnuTracks"
                                         << QList<QStringList>{{"tab-to:Grid1", "down", "enter", "M"},
                                                               {"tab-to:Grid1", "down", "enter", "M", "A", "=Bass"}}
                                         << "frmTrackMusicians";
        QTest::newRow("lyrics") << "mnuTracks" << QList<QStringList>{{"tab-to:Grid1", "down", "enter", "Y"}}
                                << "frmLyrics";
        // Dialogs opened from a window's buttons.
        const QList<std::tuple<const char *, const char *, const char *, const char *>> dialogs{
            {"find window", "mnuAlbums", "F", "frmFind"},
            {"sound-alike search", "mnuAlbums", "K", "frmSoundex"},
            {"media window", "mnuAlbums", "P enter", "frmMultimedia"},
            {"album selection", "mnuAlbumGrid", "S", "frmAlbumSelect"},
            {"sort dialog", "mnuAlbumGrid", "R", "frmSort"},
            {"grid search", "mnuAlbumGrid", "F", "frmSGrid"},
            {"artist selection", "mnuArtistGrid", "S enter", "frmArtistSelect"},
            {"track selection", "mnuTrackGrid", "S enter", "frmTrackSelect"},
            {"custom sort", "mnuCustomGrid", "S", "frmCustomSort"},
            {"inlay tracks", "mnuInlayMaker", "T", "frmTrkInlay"},
            {"new quiz", "mnuQuizMaker", "N", "frmNewQuiz"}};
        for (const auto &[row, item, key, name] : dialogs)
            QTest::newRow(row) << QString::fromLatin1(item) << QList<QStringList>{QString::fromLatin1(key).split(u' ')}
                               << QString::fromLatin1(name);
        // The report window, run from the Reports window.
        QTest::newRow("report window") << "mnuViewReports" << QList<QStringList>{{}, {"R"}} << QString();
    }

    void tabAndShiftTabReachEveryControl()
    {
        QFETCH(QString, item);
        QFETCH(QList<QStringList>, states);
        QFETCH(QString, window);
        SampleProgram p;
        QVERIFY(p.showActive());
        QStringList faults;
        int walked = 0;
        for (int state = 0; state < states.size(); ++state) {
            inWindow(p, item, states[state], [&](Form *f) {
                if (!window.isEmpty() && f->objectName() != window)
                    return;
                ++walked;
                const QString where = f->objectName() + u'[' + states[state].join(u' ') + u']';
                const QList<QWidget *> all = controlsOf(f);
                QHash<QString, QString> groups;
                for (QWidget *w : all)
                    groups.insert(idOf(w, f), groupOf(w, f));
                const int presses = int(all.size()) + 5;
                const Walk tab = walkWith(f, Qt::Key_Tab, Qt::NoModifier, presses);
                const Walk back = walkWith(f, Qt::Key_Backtab, Qt::ShiftModifier, presses);
                const QSet<QString> arrowed = walkGroups(f, tab.reached + back.reached);
                auto reachedBy = [&](const Walk &walk, const QString &id) {
                    if (walk.reached.contains(id))
                        return true;
                    // A member of a group: the group is a stop, and the arrows reach the rest.
                    const QString group = groups.value(id);
                    if (group.isEmpty() || !arrowed.contains(id))
                        return false;
                    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
                        if (it.value() == group && walk.reached.contains(it.key()))
                            return true;
                    return false;
                };
                QStringList missedByTab, missedByBacktab;
                for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
                    if (!reachedBy(tab, it.key()))
                        missedByTab << it.key();
                    if (!reachedBy(back, it.key()))
                        missedByBacktab << it.key();
                }
                missedByTab.sort();
                missedByBacktab.sort();
                if (!missedByTab.isEmpty())
                    faults << where + QStringLiteral(" Tab misses ") + missedByTab.join(u' ')
                                  + QStringLiteral(" (Tab runs ") + tab.order.join(u',') + u')';
                if (!missedByBacktab.isEmpty())
                    faults << where + QStringLiteral(" Shift+Tab misses ") + missedByBacktab.join(u' ')
                                  + QStringLiteral(" (Shift+Tab runs ") + back.order.join(u',') + u')';
                // A key that leaves the focus where it was holds it there for good.
                for (const Walk *walk : {&tab, &back})
                    for (auto it = walk->moves.cbegin(); it != walk->moves.cend(); ++it)
                        if (it.key() == it.value() && walk->reached.size() > 1)
                            faults << where + (walk == &tab ? QStringLiteral(" Tab") : QStringLiteral(" Shift+Tab"))
                                          + QStringLiteral(" stays on ") + it.key();
                // Shift+Tab from where Tab went goes back where Tab came from, when that
                // control takes the focus on the way back too (a box that chooses what a
                // later control applies to may leave it disabled going the other way).
                for (auto it = tab.moves.cbegin(); it != tab.moves.cend(); ++it)
                    if (it.key() != it.value() && back.moves.contains(it.value()) && back.moves[it.value()] != it.key()
                        && back.reached.contains(it.key()))
                        faults << where
                                      + QStringLiteral(" Tab goes %1 -> %2, Shift+Tab goes %2 -> %3")
                                            .arg(it.key(), it.value(), back.moves[it.value()]);
            });
        }
        QCOMPARE(walked, states.size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

SONDRILLA_TEST(WindowWalkTest)
#include "WindowWalkTest.moc"
