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

// The control's name inside its window, the same for every opening of the window.
QString idOf(const QWidget *w, const QWidget *window)
{
    QStringList path;
    for (const QWidget *at = w; at && at != window; at = at->parentWidget())
        path.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                : at->objectName());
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

// The letter after the last single "&" of a caption, in capitals.
QChar accessKeyOf(const QString &caption)
{
    QChar key;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            key = caption[i + 1].toUpper();
        ++i;
    }
    return key;
}

// Every control of the window that took the focus, or was pressed, while it watched.
class Reach : public QObject
{
public:
    explicit Reach(QWidget *window) : m_window(window)
    {
        qApp->installEventFilter(this);
        for (QWidget *w : controlsOf(window))
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                connect(b, &QAbstractButton::clicked, this, [this, b] { note(b); });
    }
    ~Reach() override { qApp->removeEventFilter(this); }

    QSet<QString> reached;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            note(static_cast<QWidget *>(watched));
        return false;
    }

private:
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

// Brings an open window to a state: each step is an access key ("E"), "enter", "tab", or
// text to type ("=Title").
void enterState(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step == QLatin1String("enter"))
            Keys::press(Qt::Key_Return);
        else if (step == QLatin1String("tab"))
            Keys::press(Qt::Key_Tab);
        else if (step.startsWith(u'='))
            Keys::type(step.mid(1));
        else
            Keys::alt(step.at(0).toLatin1());
    }
}

// Opens the window of a menu item, brings it to a state, and runs the work on the window
// then in front; every window closes afterwards.
void inWindow(SampleProgram &p, const QString &item, const QStringList &state, const std::function<void(Form *)> &work)
{
    bool ran = false;
    auto run = [&] {
        ran = true;
        enterState(state);
        if (Form *f = frontWindow())
            work(f);
    };
    Forms::runtime().setModalHook([&](Form *f) {
        if (!ran)
            run();
        if (f && f->isLoaded())
            f->Unload();
    });
    p.trigger(item);
    QCoreApplication::processEvents();
    if (!ran && Forms::runtime().activeChild())
        run();
    Forms::runtime().setModalHook([](Form *f) { f->Unload(); });
    p.closeAll();
}

// Tab, Shift+Tab, and the arrow keys inside a group of options or letter buttons.
void walk(Form *window, const Reach &reach, int presses)
{
    QPointer<Form> alive(window);
    for (int i = 0; i < presses && alive; ++i)
        Keys::press(Qt::Key_Tab);
    for (int i = 0; i < presses && alive; ++i)
        Keys::press(Qt::Key_Backtab, Qt::ShiftModifier);
    // From every option the walk has come to, the arrows go on along its group.
    QSet<QString> tried;
    for (int round = 0; round < presses && alive; ++round) {
        QPointer<QWidget> from;
        for (QWidget *w : controlsOf(window)) {
            const QString id = idOf(w, window);
            if ((qobject_cast<QRadioButton *>(w) || qobject_cast<RibbonButton *>(w)) && reach.reached.contains(id)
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
}

// A box that shows a record's value while browsing, when its window hands the focus on
// from it, and that a list stands in for while a record is entered: the list counts.
const QHash<QString, QString> kStandIns{{"frmAlbumEntry.txtCategory", "cboCats"},
                                         {"frmAlbumEntry.txtMedium", "cboMedium"},
                                         {"frmAlbumEntry.txtArtist", "cboArtist"},
                                         {"frmArtists.txtCat", "cboCats"},
                                         {"frmTracksEntry.txtTrackArtist", "cboArtist"}};

} // namespace

// Every window the menus open, on the sample catalogue, walked with the keyboard alone:
// Tab and Shift+Tab, the arrow keys inside groups, then the access keys of what is left.
// Every visible, enabled control must be reached.
class WindowWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlCanBeReached_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<QStringList>>("states"); // the steps that bring each state
        const QList<QStringList> opened{{}};
        for (const char *item :
             {"mnuNewCat", "mnuOpenCat", "mnuDestroyCat", "mnuUpdateDB", "mnuViewAlbums", "mnuViewArtists",
              "mnuMusiciansView", "mnuViewTracks", "mnuAlbumGrid", "mnuArtistGrid", "mnuTrackGrid", "mnuCustomGrid",
              "mnuShowGraph", "mnuStartQuiz", "mnuScoreboard", "mnuCalculator", "mnuCalendar", "mnuCDInlay",
              "mnuCDPlayer", "mnuInlayMaker", "mnuValueAdjuster", "mnuVideoPlayer", "mnuWavePlayer", "mnuOptions",
              "mnuAbout"})
            QTest::newRow(item) << QString::fromLatin1(item) << opened;
        // Record windows: browsing, and entering a record (a track's other fields want
        // its title first).
        const QList<QStringList> edited{{}, {"E"}};
        for (const char *item : {"mnuAlbums", "mnuArtists", "mnuLoans"})
            QTest::newRow(item) << QString::fromLatin1(item) << edited;
        const QList<QStringList> added{{}, {"A"}};
        for (const char *item : {"mnuCategories", "mnuMediums"})
            QTest::newRow(item) << QString::fromLatin1(item) << added;
        QTest::newRow("mnuTracks") << "mnuTracks" << QList<QStringList>{{}, {"A", "enter", "=Walk"}};
        // A question's answers want the boxes before them filled.
        QTest::newRow("mnuQuizMaker") << "mnuQuizMaker"
                                      << QList<QStringList>{{}, {"A", "=Who?", "tab", "=One", "tab", "=Two", "tab", "=Three"}};
        // The report window, run from the Reports window.
        QTest::newRow("report window") << "mnuViewReports" << QList<QStringList>{{}, {"R"}};
    }

    void everyControlCanBeReached()
    {
        QFETCH(QString, item);
        QFETCH(QList<QStringList>, states);
        SampleProgram p;
        QVERIFY(p.showActive());
        // Per window: the state each control was first seen in, its access key, and
        // whether the keyboard came to it.
        QMap<QString, QMap<QString, int>> seenIn;
        QMap<QString, QMap<QString, QChar>> keys;
        QMap<QString, QSet<QString>> reached;
        for (int state = 0; state < states.size(); ++state) {
            inWindow(p, item, states[state], [&](Form *f) {
                const QString name = f->objectName();
                const QList<QWidget *> all = controlsOf(f);
                seenIn[name];
                for (QWidget *w : all) {
                    const QString id = idOf(w, f);
                    if (!seenIn[name].contains(id))
                        seenIn[name][id] = state;
                    if (auto *b = qobject_cast<QAbstractButton *>(w); b && !accessKeyOf(b->text()).isNull())
                        keys[name][id] = accessKeyOf(b->text());
                }
                Reach reach(f);
                if (f->focusWidget())
                    reach.reached.insert(idOf(f->focusWidget(), f));
                walk(f, reach, int(all.size()) + 5);
                reached[name] += reach.reached;
            });
        }
        QVERIFY2(!seenIn.isEmpty(), qPrintable(item + " opened no window"));
        // What is left is tried by its access key, in a fresh window each time: a pressed
        // button may well close it.
        for (auto it = seenIn.cbegin(); it != seenIn.cend(); ++it) {
            const QString &name = it.key();
            for (auto control = it.value().cbegin(); control != it.value().cend(); ++control) {
                const QString &id = control.key();
                if (reached[name].contains(id) || !keys[name].contains(id))
                    continue;
                inWindow(p, item, states[control.value()], [&](Form *f) {
                    if (f->objectName() != name)
                        return;
                    Reach reach(f);
                    for (int i = 0; i < 4 && !reach.reached.contains(id); ++i)
                        Keys::alt(keys[name][id].toLatin1());
                    reached[name] += reach.reached;
                });
            }
        }
        QStringList unreached;
        for (auto it = seenIn.cbegin(); it != seenIn.cend(); ++it)
            for (const QString &id : it.value().keys())
                if (!reached[it.key()].contains(id) && !reached[it.key()].contains(kStandIns.value(it.key() + u'.' + id)))
                    unreached << it.key() + u'.' + id;
        unreached.sort();
        QVERIFY2(unreached.isEmpty(), qPrintable(QStringLiteral("cannot be reached: ") + unreached.join(u' ')));
    }
};

SONDRILLA_TEST(WindowWalkTest)
#include "WindowWalkTest.moc"
