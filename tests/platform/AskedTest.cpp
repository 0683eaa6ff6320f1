// A dialog asked with a request of its own type: served before it loads, answering its
// opener with a value, cancelled by every way out, and unloaded whichever way it ends.

#include "common/Asking.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/forms/Forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

struct NameRequest
{
    static constexpr const char *kWindow = "dlgName";
    QString suggested;
    using Answer = QString;
};

const QString kRefused = QStringLiteral("(refused)");

// A name to type, suggested by the request. Its answer is whatever the box holds, so only
// the dialog's state can tell a cancel from a choice.
class NameDialog : public AnsweringDialog, public Answers<NameRequest>
{
    Q_OBJECT

public:
    NameDialog() : AnsweringDialog(QString::fromLatin1(NameRequest::kWindow))
    {
        setFixedClientSizeTwips(4000, 1200);
        // Made last, the box would not have the focus first unless the dialog put it there.
        cmdOK = new QPushButton(QStringLiteral("OK"), this);
        cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
        txtName = new QLineEdit(this);
        place(txtName, 100, 100, 3800, 300);
        place(cmdOK, 1600, 600, 1100, 375);
        place(cmdCancel, 2800, 600, 1100, 375);
        setDefaultButton(cmdOK);
        setCancelButton(cmdCancel, CancelCaption::Cancelled);
        setFirstFocus(txtName);
        connect(cmdOK, &QPushButton::clicked, this, &NameDialog::answered);
    }

    void serve(const NameRequest &request) override
    {
        servedLoaded << isLoaded();
        txtName->setText(request.suggested);
    }
    std::optional<QString> answer() const override { return txtName->text(); }

    QLineEdit *txtName;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    // For each serving, whether the dialog was loaded already.
    QList<bool> servedLoaded;
    QString nameAtLoad;
    int loads = 0;

protected:
    void Form_Load() override
    {
        ++loads;
        nameAtLoad = txtName->text();
        if (nameAtLoad == kRefused)
            Unload();
    }
};

// Registered under the dialog's name, but serving no such request.
class OtherWindow : public Form
{
    Q_OBJECT

public:
    OtherWindow() : Form(QString::fromLatin1(NameRequest::kWindow), Kind::Dialog) {}
};

// Served the request, but with no answer to give.
class ServedOnly : public Form, public Serves<NameRequest>
{
    Q_OBJECT

public:
    ServedOnly() : Form(QString::fromLatin1(NameRequest::kWindow), Kind::Dialog) {}
    void serve(const NameRequest &) override {}
};

// A window that loads afresh for each request, unless the one open refuses to go.
struct FreshRequest
{
    static constexpr const char *kWindow = "frmFresh";
    static constexpr bool kAfresh = true;
    QString name;
};

class FreshWindow : public Form, public Serves<FreshRequest>
{
    Q_OBJECT

public:
    FreshWindow() : Form(QString::fromLatin1(FreshRequest::kWindow), Kind::Dialog) {}
    void serve(const FreshRequest &request) override
    {
        served << request.name + (isLoaded() ? QStringLiteral("+") : QString());
    }
    QStringList served; // each name served, with a + when the window was loaded then
    bool staying = false;

protected:
    void Form_QueryUnload(bool &cancel, int) override { cancel = staying; }
};

// Requests that carry nothing but the name of their window: the window opens as it is,
// serving nothing; the one open, or one more each time where the request says so.
struct PlainRequest
{
    static constexpr const char *kWindow = "frmPlain";
};

struct OneMoreRequest
{
    static constexpr const char *kWindow = "frmOneMore";
    static constexpr bool kNewEach = true;
};

class PlainWindow : public Form
{
    Q_OBJECT

public:
    explicit PlainWindow(const char *name) : Form(QString::fromLatin1(name), Kind::Dialog) {}
};

enum class Leaving { CancelButton, Esc, CloseBox, UnloadsItself };
enum class NoDialog { NoneRegistered, ServesNoSuchRequest, UnloadsAsItLoads, ServesWithoutAnswering };

// The windows of the dialog's name that still exist, loaded or not, once the deferred
// deletions have run.
int windowsLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList all = QApplication::allWidgets();
    return int(std::count_if(all.begin(), all.end(),
                             [](const QWidget *w) { return w->objectName() == QLatin1String(NameRequest::kWindow); }));
}

} // namespace

Q_DECLARE_METATYPE(Leaving)
Q_DECLARE_METATYPE(NoDialog)

class AskedTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Forms::runtime().windows().registerFactory(QString::fromLatin1(NameRequest::kWindow),
                                                   [] { return new NameDialog; });
    }
    void cleanup()
    {
        for (Form *left : Forms::runtime().loadedForms())
            left->Unload();
        Forms::runtime().windows().unregisterFactory(QString::fromLatin1(NameRequest::kWindow));
    }

    void answersWhatTheUserChose()
    {
        QString nameAtLoad;
        bool focusOnBox = false;
        const std::optional<QString> answer = askWith<NameDialog>(
            NameRequest{QStringLiteral("Ann")}, [&](NameDialog *d) {
                nameAtLoad = d->nameAtLoad;
                focusOnBox = Keys::focus() == d->txtName;
                Keys::typeOver(d->txtName, QStringLiteral("Beth"));
                Keys::press(Qt::Key_Return);
            });
        QCOMPARE(nameAtLoad, QStringLiteral("Ann")); // served before it loaded
        QVERIFY(focusOnBox);
        QCOMPARE(answer, std::optional<QString>(QStringLiteral("Beth")));
        QCOMPARE(windowsLeft(), 0); // the opener's unload
    }

    void leavingAnswersNothing_data()
    {
        QTest::addColumn<Leaving>("way");
        QTest::newRow("Cancel") << Leaving::CancelButton;
        QTest::newRow("Esc") << Leaving::Esc;
        QTest::newRow("close box") << Leaving::CloseBox;
        QTest::newRow("unloads itself") << Leaving::UnloadsItself;
    }

    void leavingAnswersNothing()
    {
        QFETCH(Leaving, way);
        bool ran = false;
        QString caption;
        bool hiddenButLoaded = false;
        const std::optional<QString> answer = askWith<NameDialog>(
            NameRequest{QStringLiteral("Ann")}, [&](NameDialog *d) {
                ran = true;
                const QPointer<NameDialog> asked(d);
                Keys::typeOver(d->txtName, QStringLiteral("Beth"));
                switch (way) {
                case Leaving::CancelButton: d->cmdCancel->click(); break;
                case Leaving::Esc: Keys::press(Qt::Key_Escape); break;
                case Leaving::CloseBox: d->host()->close(); break;
                case Leaving::UnloadsItself: d->Unload(); break;
                }
                if (!asked)
                    return;
                caption = d->cmdCancel->text();
                hiddenButLoaded = d->isLoaded() && !d->host()->isVisible();
            });
        QVERIFY(ran);
        QCOMPARE(answer, std::nullopt);
        if (way != Leaving::UnloadsItself) {
            QCOMPARE(caption, AnsweringDialog::kCancelled);
            QVERIFY(hiddenButLoaded); // the dialog never unloads itself: its opener does
        }
        QCOMPARE(windowsLeft(), 0);
    }

    void noDialogAnswersNothing_data()
    {
        QTest::addColumn<NoDialog>("why");
        QTest::newRow("none registered") << NoDialog::NoneRegistered;
        QTest::newRow("serves no such request") << NoDialog::ServesNoSuchRequest;
        QTest::newRow("unloads as it loads") << NoDialog::UnloadsAsItLoads;
        QTest::newRow("serves it without answering") << NoDialog::ServesWithoutAnswering;
    }

    void noDialogAnswersNothing()
    {
        QFETCH(NoDialog, why);
        WindowRegistry &windows = Forms::runtime().windows();
        const QString name = QString::fromLatin1(NameRequest::kWindow);
        if (why == NoDialog::NoneRegistered)
            windows.unregisterFactory(name);
        if (why == NoDialog::ServesNoSuchRequest)
            windows.registerFactory(name, [] { return new OtherWindow; });
        if (why == NoDialog::ServesWithoutAnswering)
            windows.registerFactory(name, [] { return new ServedOnly; });
        bool shown = false;
        const std::optional<QString> answer = askWith(
            NameRequest{why == NoDialog::UnloadsAsItLoads ? kRefused : QStringLiteral("Ann")},
            [&](Form *) { shown = true; });
        QCOMPARE(answer, std::nullopt);
        QVERIFY(!shown);
        QCOMPARE(windowsLeft(), 0);
    }

    void aRequestServedAfreshReplacesTheWindowOpenUnlessItStays()
    {
        const QString name = QString::fromLatin1(FreshRequest::kWindow);
        Forms::runtime().windows().registerFactory(name, [] { return new FreshWindow; });
        const auto forget = qScopeGuard([&] { Forms::runtime().windows().unregisterFactory(name); });
        QPointer<FreshWindow> first = qobject_cast<FreshWindow *>(LoadFor(FreshRequest{QStringLiteral("a")}));
        QVERIFY(first);
        auto *second = qobject_cast<FreshWindow *>(LoadFor(FreshRequest{QStringLiteral("b")}));
        QVERIFY(second && second != first);
        QVERIFY(!first || !first->isLoaded());
        QCOMPARE(second->served, QStringList{QStringLiteral("b")}); // served before it loaded
        QCOMPARE(Forms::runtime().find(name), second);

        // One the user keeps (its unload refused) is served as it stands.
        second->staying = true;
        QCOMPARE(LoadFor(FreshRequest{QStringLiteral("c")}), second);
        QCOMPARE(second->served, (QStringList{QStringLiteral("b"), QStringLiteral("c+")}));
        second->staying = false;
        second->Unload();
    }

    void aRequestOfNothingOpensItsWindowAsItIs()
    {
        WindowRegistry &windows = Forms::runtime().windows();
        for (const char *name : {PlainRequest::kWindow, OneMoreRequest::kWindow})
            windows.registerFactory(QString::fromLatin1(name), [name] { return new PlainWindow(name); });
        const auto forget = qScopeGuard([&] {
            for (const char *name : {PlainRequest::kWindow, OneMoreRequest::kWindow})
                windows.unregisterFactory(QString::fromLatin1(name));
        });
        Form *plain = Open(PlainRequest{});
        QVERIFY(plain && plain->isLoaded() && plain->isVisible());
        QCOMPARE(Open(PlainRequest{}), plain);

        Form *first = Open(OneMoreRequest{});
        Form *second = Open(OneMoreRequest{});
        QVERIFY(first && second && first != second);
        QVERIFY(first->isLoaded() && second->isLoaded());
        QCOMPARE(Forms::runtime().loadedForms().size(), 3);

        // No window of that name: nothing opens.
        windows.unregisterFactory(QString::fromLatin1(PlainRequest::kWindow));
        plain->Unload();
        QCOMPARE(Open(PlainRequest{}), nullptr);
    }

    void servedBeforeItLoadsAndAgainOnceLoaded()
    {
        QVERIFY(Forms::runtime().windows().names().contains(QString::fromLatin1(NameRequest::kWindow)));
        auto *d = qobject_cast<NameDialog *>(LoadFor(NameRequest{QStringLiteral("Ann")}));
        QVERIFY(d && d->isLoaded());
        QVERIFY(!d->isVisible());
        QCOMPARE(d->nameAtLoad, QStringLiteral("Ann"));

        // Asked again, the loaded window is served, not made again.
        QCOMPARE(Open(NameRequest{QStringLiteral("Beth")}), d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->loads, 1);
        QCOMPARE(d->servedLoaded, (QList<bool>{false, true}));
        QCOMPARE(d->txtName->text(), QStringLiteral("Beth"));
    }
};

SONDRILLA_TEST(AskedTest)
#include "AskedTest.moc"
